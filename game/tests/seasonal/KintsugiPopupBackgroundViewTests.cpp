/*
 * Runs the scene behind the vase popup from its initial state through stage intros, tap claims and
 * the final stage, and checks it at three depths: the animation calls recorded, the haptics
 * played, and the pixels of frames rendered off-screen. Initialize picks the vase and stage, and
 * the animation methods then act on that active vase. Stages count from 1 in those calls, while
 * the piece lists count from 0, so stage 3 is piece 2. The timed tests step fixed frames and look
 * on both sides of a delay. The last test checks the vase and plant content itself.
 */
#include "game/animations/PlantFeatureController.h"
#include "game/seasonal/KintsugiPopupBackgroundView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/animations/KintsugiShardView.h"
#include "game/animations/KintsugiVaseView.h"
#include "game/presentation/OrbVFXController.h"
#include "game/presentation/VFXConfig.h"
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
#include "platform/engine/Material.h"
#include "platform/engine/Screen.h"
#include "platform/engine/SkeletonAnimation.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace Game::Tests {
namespace {

// The scene behind the vase-repair popup over the shipped vases, with a recording haptic provider.
class KintsugiBackgroundTest : public GameFixture {
protected:
    KintsugiBackgroundTest() {
        // A bare component, enough for the tests that look at calls and haptics. The tests that
        // draw replace view_ with an instance of the full template before they call Init.
        view_ = &Platform::Engine::GameObject::Create("KintsugiBackground").AddComponent<KintsugiPopupBackgroundView>();
    }
    // Stage first, then vase, in the order Initialize takes them. A vase of -1 selects the
    // tutorial one. The first null is the effects configuration, which the orb test supplies by
    // calling Initialize itself.
    void Init(int stage, int vase) {
        view_->Initialize(*vases_, stage, vase, nullptr, nullptr, &haptics_, [] {}, 6, nullptr);
    }

    RecordedAnimations recorded_;   // the vase animations' calls
    std::shared_ptr<KintsugiVaseConfig> vases_ = SeasonalContent::MakeKintsugiVaseConfig();
    KintsugiPopupBackgroundView* view_ = nullptr;
    RecordingHapticProvider haptics_;
    PlayedFeedback played_;
};

// The same view is initialised three times, and each time the active vase must follow the new
// index. The list holds five vases, 0 to 4, so 5 is the first index past its end: it gives the
// plain vase and a log message instead of a failure.
TEST_F(KintsugiBackgroundTest, TheVaseOfTheIndexTheTutorialOneAndTheFallbackPastTheList) {
    Init(2, -1);
    ASSERT_NE(view_->ActiveVase(), nullptr);
    EXPECT_EQ(view_->ActiveVase()->name, "Kintsugi_Tutorial");
    EXPECT_EQ(view_->Animation().calls, std::vector<std::string>{"InitialState 2"});
    EXPECT_EQ(view_->waterRenderersEnabled, 1);
    Init(0, 3);
    EXPECT_EQ(view_->ActiveVase()->name, "Kintsugi_Reed");
    // Empties the log so that the message found below can come from the fallback alone.
    ClearLog();
    Init(0, 5);
    EXPECT_EQ(view_->ActiveVase()->name, "Kintsugi_Plain");
    const auto log = CaptureLog();
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const auto& entry) { return entry.Message == "No vase found for index: 5"; }));
}

TEST_F(KintsugiBackgroundTest, ATapClaimOfTheFifthStagePlaysTheFinalStageAndEarlierOnesGlueThePiece) {
    Init(1, 0);
    // No intro and no frame come between the claims, so the calls must be made at once and in
    // order. Stages 1 to 4 take the outro and 5 the final stage, which replaces the outro rather
    // than following it.
    for (int stage = 1; stage <= 5; ++stage) view_->StageCompletedBackgroundTapAnimation(stage);
    const std::vector<std::string> expected{"InitialState 1", "StageOutro 1", "StageOutro 2", "StageOutro 3", "StageOutro 4", "FinalStage 5"};
    EXPECT_EQ(view_->Animation().calls, expected);
    EXPECT_EQ(view_->StageIndex(), 5);
}

struct ChargingCase {
    const char* name;
    float interval;   // the curve's constant wait
    std::vector<VibrationType> haptics;
    // Zero means that the routine must finish inside the call, without a frame.
    double seconds;   // how long the routine runs
};

class KintsugiChargingTest : public KintsugiBackgroundTest, public testing::WithParamInterface<ChargingCase> {};

TEST_P(KintsugiChargingTest, TheChargingHapticsFollowTheCurve) {
    using V = VibrationType;
    const ChargingCase& c = GetParam();
    Init(5, 0);
    // A constant curve gives the same wait wherever the routine samples it, so the expected times
    // do not depend on the progress along it.
    view_->hapticCurve = Platform::Engine::AnimationCurve::Constant(0, 1, c.interval);
    view_->ChargingRoutine();
    if (c.seconds > 0) {
        EXPECT_EQ(played_.haptics, (std::vector<V>{V::Success, V::Light})) << "the waits are real";
        // Five extra frames of 0.01 s cover rounding at the end: 2.5 s gives 255 frames, or 2.55
        // s. That fits five ticks half a second apart and the closing Failure.
        StepFrames(static_cast<int>(c.seconds * 100) + 5, 0.01);
    }
    // Compares the full list, so an extra tick or a wrong order fails as well. In the zero case no
    // frame has been stepped by now.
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

// The pixels of the area near the colour.
int CountNear(const Platform::Engine::Texture2D& frame, const Platform::Engine::Rect& area, Platform::Engine::Color colour, int tolerance) {
    // Probes one point per unit, starting at the area's corner and leaving out its far edges: an
    // area of 100 x 50 takes 5000 probes. An area without width or height counts 0.
    int count = 0;
    for (float y = area.y; y < area.y + area.height; y += 1) {
        for (float x = area.x; x < area.x + area.width; x += 1) count += Picture::Near(Picture::Pixel(frame, {x, y}), colour, tolerance) ? 1 : 0;
    }
    return count;
}

// Channels are written as bytes over 255: 0xD4 is 212, so the gold's red is about 0.83. They have
// to match the vase's drawn colours to within the tolerance given at each probe.
const Platform::Engine::Color WAVE_BODY{0x3D / 255.0f, 0x6E / 255.0f, 0x8A / 255.0f, 1};
const Platform::Engine::Color GOLD{0xD4 / 255.0f, 0xA9 / 255.0f, 0x3A / 255.0f, 1};

// The scene drawn off-screen at 390 x 844 holds the week's vase: at stage 3 the pieces of the first
// two stages in the vase's colour, a later one only as the faint silhouette over the wall, the gold
// glue lines of the placed pieces (the skeleton's "WaveGlue/Initial_3"), and the pieces of stages 3
// to 5 lying on the ground; a tap claim of stage 3 without its intro stands the third stage's piece
// in its slot at once.
TEST_F(KintsugiBackgroundTest, TheDrawnSceneShowsTheWeeksVaseWithThePiecesOfTheEarlierStages) {
    // Set before the scene is made, since the areas and pixels read below are positions in a frame
    // of this size.
    Platform::Engine::Screen::SetResolution(390, 844);
    view_ = &Platform::Engine::GameObject::Instantiate(KintsugiPopupBackgroundView::MakeTemplate());
    Init(3, 1);
    StepFrames(2);
    ASSERT_NE(view_->ActiveVase()->skeletonAnimation, nullptr) << "the vase's skeleton made by the content tool";
    EXPECT_EQ(view_->ActiveVase()->skeletonAnimation->CurrentAnimation(), "WaveGlue/Initial_3");
    ASSERT_NE(view_->VaseImage(), nullptr);
    const KintsugiVaseView& vase = *view_->ActiveVase();
    EXPECT_EQ(vase.name, "Kintsugi_Wave");
    const auto frame = Picture::Render("kintsugi-scene-stage-2");
    const auto area = Picture::AreaOf(view_->VaseImage());
    ASSERT_GT(area.width, 100);
    const Platform::Engine::Color body{0x3D / 255.0f, 0x6E / 255.0f, 0x8A / 255.0f, 1};
    const Platform::Engine::Color gold{0xD4 / 255.0f, 0xA9 / 255.0f, 0x3A / 255.0f, 1};
    // Indices from 0: at stage 3 the pieces of stages 1 and 2, here 0 and 1, are in place.
    for (int stage : {0, 1}) {
        EXPECT_TRUE(Picture::Near(Picture::Pixel(*frame, VasePieceMiddle(vase, stage, area)), body, 8)) << "stage " << stage << " on the vase";
    }
    for (int stage : {2, 3, 4}) {
        const auto pixel = Picture::Pixel(*frame, VasePieceMiddle(vase, stage, area));
        // Two conditions together describe the silhouette: the pixel is far from the vase's
        // colour, yet differs from the wall sampled two pixels inside a corner of the area. A
        // missing silhouette would pass the first and fail the second.
        EXPECT_FALSE(Picture::Near(pixel, body, 40)) << "stage " << stage << " not yet on the vase";
        EXPECT_FALSE(Picture::Near(pixel, Picture::Of(Picture::Pixel(*frame, {area.x + 2, area.y + area.height - 2})), 6))
            << "stage " << stage << "'s silhouette shows over the wall";
    }
    int seams = 0;
    for (float y = area.y; y < area.y + area.height; y += 1) {
        for (float x = area.x; x < area.x + area.width; x += 1) seams += Picture::Near(Picture::Pixel(*frame, {x, y}), gold, 10) ? 1 : 0;
    }
    EXPECT_GT(seams, 20) << "gold between the placed pieces";
    const auto& ground = vase.groundPieces;
    ASSERT_EQ(ground.size(), 5u);
    for (int stage = 0; stage < 5; ++stage) {
        const KintsugiPieceView* piece = ground[static_cast<std::size_t>(stage)];
        ASSERT_NE(piece->sprite, nullptr);
        // A piece is either on the vase or on the ground: 0 and 1 are placed and so hidden here, 2
        // to 4 still lie there.
        EXPECT_EQ(piece->GetGameObject().ActiveInHierarchy(), stage >= 2) << "ground piece " << stage;
        if (stage >= 2) {
            // Being active does not prove that a piece is drawn, so some of its pixels must show
            // the vase's colour too.
            EXPECT_GT(CountNear(*frame, Picture::AreaOf(piece->sprite), body, 12), 5) << "ground piece " << stage << " drawn";
        }
    }

    // StageCompletedBackgroundAnimation has not been called, so there is no hovering piece to fly
    // back and a single frame is enough. The piece after it, index 3, must stay off the vase.
    view_->StageCompletedBackgroundTapAnimation(3);
    StepFrames(1);
    const auto glued = Picture::Render("kintsugi-scene-stage-3");
    EXPECT_TRUE(Picture::Near(Picture::Pixel(*glued, VasePieceMiddle(vase, 2, area)), body, 8)) << "the claimed stage's piece glued on";
    EXPECT_FALSE(Picture::Near(Picture::Pixel(*glued, VasePieceMiddle(vase, 3, area)), body, 40));
}

// A stage's intro lifts its piece off its slot into the hover while the ground piece fades; the tap
// flies it back into its slot, and the glue step ("WaveGlue/Step_3") grows the gold along its crack
// and the seam below it, with the Heavy haptic, 0.6 s after the tap.
TEST_F(KintsugiBackgroundTest, TheTapFliesTheHoveringPieceIntoItsSlotAndTheGlueLineGrows) {
    Platform::Engine::Screen::SetResolution(390, 844);
    view_ = &Platform::Engine::GameObject::Instantiate(KintsugiPopupBackgroundView::MakeTemplate());
    Init(3, 1);
    const KintsugiVaseView& vase = *view_->ActiveVase();
    const KintsugiPieceView* piece = vase.vasePieces.at(2);
    // The slot is the piece's resting place in local coordinates, the same space offSlot reads the
    // piece in.
    const Platform::Engine::Vector3 slot = vase.vasePlacementPositions.at(2);
    const auto offSlot = [&] {
        const Platform::Engine::Vector3 at = piece->GetGameObject().LocalPosition();
        // Distance in the plane, depth left out. An offset of 0.3 and 0.4 gives 0.5, the limit the
        // hovering piece has to exceed.
        return std::hypot(at.x - slot.x, at.y - slot.y);
    };
    view_->StageCompletedBackgroundAnimation(3);
    // 150 frames at 60 a second are 2.5 s, enough for the lift and for the ground piece to fade to
    // nothing.
    StepFrames(150, 1.0 / 60);
    EXPECT_TRUE(piece->GetGameObject().ActiveInHierarchy());
    EXPECT_GT(offSlot(), 0.5f) << "hovering off its slot";
    EXPECT_NEAR(vase.groundPieces.at(2)->sprite->GetColor().a, 0, 0.01f) << "the ground piece dissolved";
    const auto area = Picture::AreaOf(view_->VaseImage());
    // Gold already shows between the pieces placed earlier, so the count before the tap is the
    // base; the new lines must add more than 40 pixels to it.
    const int goldBefore = CountNear(*Picture::Render("kintsugi-hover"), area, GOLD, 10);

    view_->StageCompletedBackgroundTapAnimation(3);
    // Stops 0.1 s short of the glue step. Neither its animation nor the Heavy haptic may have
    // started, which ties both to the delay and not to the tap.
    StepFrames(30, 1.0 / 60);   // 0.5 s
    EXPECT_EQ(vase.skeletonAnimation->CurrentAnimation(), "WaveGlue/Initial_3") << "the glue waits for 0.6 s";
    EXPECT_TRUE(std::find(played_.haptics.begin(), played_.haptics.end(), VibrationType::Heavy) == played_.haptics.end());
    StepFrames(120, 1.0 / 60);   // 2.5 s
    EXPECT_EQ(vase.skeletonAnimation->CurrentAnimation(), "WaveGlue/Step_3");
    EXPECT_TRUE(std::find(played_.haptics.begin(), played_.haptics.end(), VibrationType::Heavy) != played_.haptics.end());
    EXPECT_LT(offSlot(), 0.01f) << "in its slot";
    const auto glued = Picture::Render("kintsugi-glued");
    EXPECT_TRUE(Picture::Near(Picture::Pixel(*glued, VasePieceMiddle(vase, 2, area)), WAVE_BODY, 8)) << "the piece on the vase";
    EXPECT_GT(CountNear(*glued, area, GOLD, 10), goldBefore + 40) << "its glue lines drawn";
}

// The final stage fades the vase's silhouette out, and the gold orb crosses the scene from the left
// panel mask towards the right one, drawn over the scene, then goes; the vase's lines swell gold on
// the skeleton's second track.
TEST_F(KintsugiBackgroundTest, TheFinalStageSendsTheGoldOrbBetweenThePanelMasks) {
    Platform::Engine::Screen::SetResolution(390, 844);
    // Initialize is given this object's address, so it is declared ahead of the call and lives
    // until the end of the test, through all the stepped frames.
    VFXConfig vfx = VFXConfig::Load(App().Content());
    view_ = &Platform::Engine::GameObject::Instantiate(KintsugiPopupBackgroundView::MakeTemplate());
    view_->Initialize(*vases_, 5, 1, &vfx, nullptr, &haptics_, [] {}, 6, nullptr);
    const KintsugiVaseView& vase = *view_->ActiveVase();
    ASSERT_NE(view_->PanelMaskLeft(), nullptr);
    ASSERT_NE(view_->PanelMaskRight(), nullptr);
    view_->KintsugiCompletedBackgroundAnimation(5);
    // One second in, the silhouette has to be gone, well before the orb sets off.
    StepFrames(60, 1.0 / 60);
    EXPECT_NEAR(vase.vaseMaterial->GetFloat("_Opacity"), 0, 0.01f) << "the vase mesh faded";
    StepFrames(90, 1.0 / 60);   // 2.5 s: the orb flies from 2 s
    Platform::Engine::GameObject* orb = nullptr;
    for (Platform::Engine::GameObject* child : view_->OrbSpace()->GetGameObject().Children()) {
        // Children of the orb space may be inactive or of another kind, so the orb is recognised
        // by being active and carrying its controller.
        if (child->ActiveSelf() && child->GetComponent<OrbVFXController>() != nullptr) orb = child;
    }
    ASSERT_NE(orb, nullptr) << "the orb in flight";
    const float left = view_->PanelMaskLeft()->GetGameObject().Position().x;
    const float right = view_->PanelMaskRight()->GetGameObject().Position().x;
    const Platform::Engine::Vector3 at = orb->Position();
    // One unit of slack at either mask allows for an orb just at the start or the end of its path.
    EXPECT_GE(at.x, left - 1);
    EXPECT_LE(at.x, right + 1);
    // The same moment is drawn with and without the orb, no frame stepped between. A difference at
    // its position can then come from the orb alone, whatever the scene shows behind it.
    const auto with = Picture::Render("kintsugi-gold-orb");
    orb->SetActive(false);
    const auto without = Picture::Render("kintsugi-gold-orb-hidden");
    // Must be switched on again: the closing count takes active children, so an orb left hidden
    // would make it 0 without ever having finished its flight.
    orb->SetActive(true);
    const auto a = Picture::Pixel(*with, {at.x, at.y});
    EXPECT_FALSE(Picture::Near(a, Picture::Of(Picture::Pixel(*without, {at.x, at.y})), 25)) << "the orb drawn where it flies";
    StepFrames(120, 1.0 / 60);   // 4.5 s
    EXPECT_EQ(vase.skeletonAnimation->TrackAnimation(1), "WaveGold");
    StepFrames(330, 1.0 / 60);   // 10 s
    int orbs = 0;
    // Counts any active child, with or without an orb controller, so nothing else may be left
    // showing in the orb space either. By now 600 frames, 10 s, have passed.
    for (Platform::Engine::GameObject* child : view_->OrbSpace()->GetGameObject().Children()) orbs += child->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(orbs, 0) << "the orb gone";
}

// Needs no fixture, as the two configurations are built by plain calls without a scene.
TEST(SeasonalContentTest, FiveVasesOfFiveStagesAndFivePlantsFromSeedToBloom) {
    const auto vases = SeasonalContent::MakeKintsugiVaseConfig();
    ASSERT_EQ(vases->Count(), 5);
    EXPECT_EQ(vases->GetVaseName(0), "Heron");
    // Starts at -1 to take in the tutorial vase, which Count leaves out: five counted vases make
    // six templates checked.
    for (int i = -1; i < vases->Count(); ++i) {
        const auto vase = vases->GetVaseTemplate(i);
        ASSERT_NE(vase, nullptr);
        ASSERT_EQ(vase->stages.size(), 5u) << vase->name;
        for (const auto& stage : vase->stages) {
            for (const auto& piece : stage.pieces) {
                for (const auto& point : piece.outline) {
                    // Outlines are given as fractions of the vase's area, so a point outside 0 to
                    // 1 would lie off the picture.
                    EXPECT_TRUE(point.x >= 0 && point.x <= 1 && point.y >= 0 && point.y <= 1) << vase->name;
                }
            }
        }
    }
    const auto plants = SeasonalContent::MakeBotanicConfig();
    ASSERT_EQ(plants->Count(), 5);
    EXPECT_EQ(plants->GetPlantName(4), "Camellia");
    // Index -1 is valid for plants as well, and the last of that plant's growth states has to be
    // the bloom.
    EXPECT_EQ(plants->GetPlantTemplate(-1)->growthStates.back().name, "Bloom");
}

}  // namespace
}  // namespace Game::Tests
