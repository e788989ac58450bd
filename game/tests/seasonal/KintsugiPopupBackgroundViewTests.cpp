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
#include "game/tests/support/PlayedFeedback.h"
#include "game/tests/support/RecordingHapticProvider.h"
#include "platform/engine/GameObject.h"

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
