#include "game/seasonal/KintsugiPopupBackgroundView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/animations/KintsugiVaseView.h"
#include "game/presentation/VibrationType.h"
#include "game/seasonal/BotanicConfig.h"
#include "game/seasonal/KintsugiVaseConfig.h"
#include "game/seasonal/SeasonalContent.h"
#include "game/tests/support/GameFixture.h"
#include "game/tests/support/PictureProbe.h"
#include "game/tests/support/RecordedAnimations.h"
#include "game/tests/support/PlayedFeedback.h"
#include "game/tests/support/RecordingHapticProvider.h"
#include "game/tests/support/VasePictures.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/Image.h"

namespace Game::Tests {
namespace {

// The scene behind the vase-repair popup over the shipped vases, with a recording haptic provider.
class KintsugiBackgroundTest : public GameFixture {
protected:
    KintsugiBackgroundTest() {
        view_ = &Platform::Engine::GameObject::Create("KintsugiBackground").AddComponent<KintsugiPopupBackgroundView>();
    }
    void Init(int stage, int vase) {
        view_->Initialize(*vases_, stage, vase, nullptr, nullptr, &haptics_, [] {}, 6, nullptr);
    }

    RecordedAnimations recorded_;   // the vase animations' calls
    std::shared_ptr<KintsugiVaseConfig> vases_ = SeasonalContent::MakeKintsugiVaseConfig();
    KintsugiPopupBackgroundView* view_ = nullptr;
    RecordingHapticProvider haptics_;
    PlayedFeedback played_;
};

TEST_F(KintsugiBackgroundTest, TheVaseOfTheIndexTheTutorialOneAndTheFallbackPastTheList) {
    Init(2, -1);
    ASSERT_NE(view_->ActiveVase(), nullptr);
    EXPECT_EQ(view_->ActiveVase()->name, "Kintsugi_Tutorial");
    EXPECT_EQ(view_->Animation().calls, std::vector<std::string>{"InitialState 2"});
    EXPECT_EQ(view_->waterRenderersEnabled, 1);
    Init(0, 3);
    EXPECT_EQ(view_->ActiveVase()->name, "Kintsugi_Reed");
    ClearLog();
    Init(0, 5);
    EXPECT_EQ(view_->ActiveVase()->name, "Kintsugi_Plain");
    const auto log = CaptureLog();
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const auto& entry) { return entry.Message == "No vase found for index: 5"; }));
}

TEST_F(KintsugiBackgroundTest, ATapClaimOfTheFifthStagePlaysTheFinalStageAndEarlierOnesGlueThePiece) {
    Init(1, 0);
    for (int stage = 1; stage <= 5; ++stage) view_->StageCompletedBackgroundTapAnimation(stage);
    const std::vector<std::string> expected{"InitialState 1", "StageOutro 1", "StageOutro 2", "StageOutro 3", "StageOutro 4", "FinalStage 5"};
    EXPECT_EQ(view_->Animation().calls, expected);
    EXPECT_EQ(view_->StageIndex(), 5);
}

struct ChargingCase {
    const char* name;
    float interval;   // the curve's constant wait
    std::vector<VibrationType> haptics;
    double seconds;   // how long the routine runs
};

class KintsugiChargingTest : public KintsugiBackgroundTest, public testing::WithParamInterface<ChargingCase> {};

TEST_P(KintsugiChargingTest, TheChargingHapticsFollowTheCurve) {
    using V = VibrationType;
    const ChargingCase& c = GetParam();
    Init(5, 0);
    view_->hapticCurve = Platform::Engine::AnimationCurve::Constant(0, 1, c.interval);
    view_->ChargingRoutine();
    if (c.seconds > 0) {
        EXPECT_EQ(played_.haptics, (std::vector<V>{V::Success, V::Light})) << "the waits are real";
        StepFrames(static_cast<int>(c.seconds * 100) + 5, 0.01);
    }
    EXPECT_EQ(played_.haptics, c.haptics);
}

INSTANTIATE_TEST_SUITE_P(
    Curves, KintsugiChargingTest,
    testing::Values(ChargingCase{"AZeroCurveTicksOnceEachWithoutWaiting", 0,
                                 {VibrationType::Success, VibrationType::Light, VibrationType::Medium, VibrationType::Failure}, 0},
                    ChargingCase{"HalfASecondGivesThreeLightAndTwoMediumTicks", 0.5f,
                                 {VibrationType::Success, VibrationType::Light, VibrationType::Light, VibrationType::Light,
                                  VibrationType::Medium, VibrationType::Medium, VibrationType::Failure},
                                 2.5}),
    [](const auto& info) { return std::string(info.param.name); });

// The scene drawn off-screen at 390 x 844 holds the week's vase: at stage 3 the pieces of the first
// two stages in the vase's colour, a later one only as the faint silhouette over the wall, gold
// seams between the placed pieces; a tap claim of stage 3 glues the third stage's piece on.
TEST_F(KintsugiBackgroundTest, TheDrawnSceneShowsTheWeeksVaseWithThePiecesOfTheEarlierStages) {
    Platform::Engine::Screen::SetResolution(390, 844);
    view_ = &Platform::Engine::GameObject::Instantiate(KintsugiPopupBackgroundView::MakeTemplate());
    Init(3, 1);
    StepFrames(2);
    ASSERT_NE(view_->VaseImage(), nullptr);
    const KintsugiVaseView& vase = *view_->ActiveVase();
    EXPECT_EQ(vase.name, "Kintsugi_Wave");
    const auto frame = Picture::Render("kintsugi-scene-stage-2");
    const auto area = Picture::AreaOf(view_->VaseImage());
    ASSERT_GT(area.width, 100);
    const Platform::Engine::Color body{0x3D / 255.0f, 0x6E / 255.0f, 0x8A / 255.0f, 1};
    const Platform::Engine::Color gold{0xD4 / 255.0f, 0xA9 / 255.0f, 0x3A / 255.0f, 1};
    for (int stage : {0, 1}) {
        EXPECT_TRUE(Picture::Near(Picture::Pixel(*frame, VasePieceMiddle(vase, stage, area)), body, 8)) << "stage " << stage << " on the vase";
    }
    for (int stage : {2, 3, 4}) {
        const auto pixel = Picture::Pixel(*frame, VasePieceMiddle(vase, stage, area));
        EXPECT_FALSE(Picture::Near(pixel, body, 40)) << "stage " << stage << " not yet on the vase";
        EXPECT_FALSE(Picture::Near(pixel, Picture::Of(Picture::Pixel(*frame, {area.x + 2, area.y + area.height - 2})), 6))
            << "stage " << stage << "'s silhouette shows over the wall";
    }
    int seams = 0;
    for (float y = area.y; y < area.y + area.height; y += 1) {
        for (float x = area.x; x < area.x + area.width; x += 1) seams += Picture::Near(Picture::Pixel(*frame, {x, y}), gold, 10) ? 1 : 0;
    }
    EXPECT_GT(seams, 20) << "gold between the placed pieces";

    view_->StageCompletedBackgroundTapAnimation(3);
    StepFrames(1);
    const auto glued = Picture::Render("kintsugi-scene-stage-3");
    EXPECT_TRUE(Picture::Near(Picture::Pixel(*glued, VasePieceMiddle(vase, 2, area)), body, 8)) << "the claimed stage's piece glued on";
    EXPECT_FALSE(Picture::Near(Picture::Pixel(*glued, VasePieceMiddle(vase, 3, area)), body, 40));
}

TEST(SeasonalContentTest, FiveVasesOfFiveStagesAndFivePlantsFromSeedToBloom) {
    const auto vases = SeasonalContent::MakeKintsugiVaseConfig();
    ASSERT_EQ(vases->Count(), 5);
    EXPECT_EQ(vases->GetVaseName(0), "Heron");
    for (int i = -1; i < vases->Count(); ++i) {
        const auto vase = vases->GetVaseTemplate(i);
        ASSERT_NE(vase, nullptr);
        ASSERT_EQ(vase->stages.size(), 5u) << vase->name;
        for (const auto& stage : vase->stages) {
            for (const auto& piece : stage.pieces) {
                for (const auto& point : piece.outline) {
                    EXPECT_TRUE(point.x >= 0 && point.x <= 1 && point.y >= 0 && point.y <= 1) << vase->name;
                }
            }
        }
    }
    const auto plants = SeasonalContent::MakeBotanicConfig();
    ASSERT_EQ(plants->Count(), 5);
    EXPECT_EQ(plants->GetPlantName(4), "Camellia");
    EXPECT_EQ(plants->GetPlantTemplate(-1)->growthStates.back().name, "Bloom");
}

}  // namespace
}  // namespace Game::Tests
