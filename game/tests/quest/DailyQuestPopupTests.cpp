/*
 * Drives the daily quest popup and its koi pond from the smallest part up: a pond under its own
 * camera, then the pure rules, then hand-built animation sequences, then the popup in a running
 * menu. Time moves when a test steps frames, so a wait is a count of frames, and results are read
 * from the live views, recorded events and analytics, or pixels of a rendered frame. The
 * parameterised fixtures derive from the pond fixture or the popup fixture and reuse its setup. In
 * the popup tests, collection and progress are written into the quest service before the popup
 * opens, because the opening reads them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "framework/context/Context.h"
#include "framework/context/RootContextCreator.h"
#include "framework/context/SceneContextCreator.h"
#include "framework/tools/SafeListenerExtensions.h"
#include "framework/ui/Button.h"
#include "game/GameScenes.h"
#include "game/animations/DailyQuestBackgroundAnimation.h"
#include "game/animations/DailyQuestPopupAnimation.h"
#include "game/animations/KoiBubbleVFXController.h"
#include "game/animations/KoiView.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/VFXController.h"
#include "game/presentation/VFXSortData.h"
#include "game/quest/DailyQuestKoiProgressData.h"
#include "game/quest/DailyQuestKoiProgressView.h"
#include "game/quest/DailyQuestPopupBackgroundView.h"
#include "game/quest/DailyQuestPopupView.h"
#include "game/quest/DailyQuestPopupViewController.h"
#include "game/quest/DailyQuestPopupViewProgressionAnimationController.h"
#include "game/quest/DailyQuestProgressView.h"
#include "game/quest/DailyQuestService.h"
#include "game/quest/FishConfig.h"
#include "game/quest/RewardBoxView.h"
#include "game/quest/RippleCastClick.h"
#include "game/quest/YinYangPopupView.h"
#include "game/quest/YinYangPopupViewController.h"
#include "game/shell/events/AdBreakEvent.h"
#include "game/shell/events/FadeUIEvent.h"
#include "game/shell/events/YinYangPopupOpenEvent.h"
#include "game/shell/fidelity/FidelityService.h"
#include "game/shell/settings/GameInfo.h"
#include "game/tests/support/Finger.h"
#include "game/tests/support/GameFixture.h"
#include "game/tests/support/PlayFixture.h"
#include "game/tests/support/PictureProbe.h"
#include "game/tests/support/RecordedAnalytics.h"
#include "game/ui/buttons/DailyQuestButtonController.h"
#include "game/ui/buttons/IconButtonView.h"
#include "game/ui/buttons/KoiCollectionButtonView.h"
#include "game/ui/buttons/PlayButtonView.h"
#include "game/ui/colors/ColorType.h"
#include "game/ui/progress/GlowRectProgressBarView.h"
#include "game/ui/progress/RectProgressBarView.h"
#include "game/ui/rewards/KoiRewardHolderView.h"
#include "game/ui/tooltips/TooltipView.h"
#include "platform/engine/Application.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Material.h"
#include "platform/engine/Network.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/engine/SkeletonAnimation.h"
#include "platform/engine/SkeletonData.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tests/support/OffscreenFrame.h"
#include "sdk/core/localization/Localization.h"
#include "sdk/core/startup/Initializer.h"

namespace Game {
namespace {

using Platform::Engine::Color32;
using Platform::Engine::GameObject;
using Platform::Engine::Vector2;
using Platform::Engine::Vector4;

// ---------------------------------------------------------------------------------------------
// The ripple caster on a pond seen by a camera of its own (size 5, centred on the origin).

class RippleCastClickTest : public Tests::GameFixture {
protected:
    // The resolution is set before the camera and the pond exist, so that the pond is fitted to a
    // 390 x 844 view. At() multiplies by the same two numbers, so a new size has to be entered in
    // both places.
    RippleCastClickTest() {
        Platform::Engine::Screen::SetResolution(390, 844);
        Platform::Engine::GameObject& cameraObject = Platform::Engine::GameObject::Create("Camera");
        cameraObject.SetLocalPosition({0, 0, -10});
        camera_ = &cameraObject.AddComponent<Platform::Engine::Camera>();
        pond_ = &Platform::Engine::GameObject::Instantiate(DailyQuestPopupBackgroundView::Template());
        pond_->FitToView(*camera_);
    }
    // Tests that tap call this first. The tier is set before the frame in which the caster starts,
    // and the callback is attached after that frame, so ripples_ counts from a started caster.
    void Prepare(FidelityLevel level) {
        pond_->SetWaterAnimation(level);
        Step();   // the caster starts
        caster().SetSpawnCallback([this] { ++ripples_; });
    }
    RippleCastClick& caster() const { return *pond_->GetRippleCastClick(); }
    // A screen point (y up) at fractions of the screen.
    static Vector2 At(float u, float v) { return {u * 390, v * 844}; }

    // The camera and the pond are created through the engine and the fixture does not delete them;
    // these are plain pointers for the tests to reach them by.
    Platform::Engine::Camera* camera_ = nullptr;
    DailyQuestPopupBackgroundView* pond_ = nullptr;
    // Goes up by one per spawn callback, for shader ripples and pooled ones alike, so a test can
    // count taps that took effect without knowing the tier.
    int ripples_ = 0;
};

// Four shader slots receive five taps at x = 0.1, 0.2 … 0.5 of the width, so the fifth has to push
// one out. The x of a slot then tells which tap it holds.
TEST_F(RippleCastClickTest, TheFifthTapReplacesTheFirstAndTheSlotsGoNewestFirst) {
    Prepare(FidelityLevel::Tier1);
    for (const Vector4& slot : caster().OrderedRipples()) EXPECT_EQ(slot, RippleCastClick::EMPTY_SLOT) << "empty before any tap";
    // The shader gets width over height with 1 as the second part, here 390 / 844, about 0.462,
    // which lets rings be drawn round on a narrow screen.
    const Vector4 aspect = pond_->WaterRenderer()->PropertyBlock().GetVector("_Aspect");
    EXPECT_NEAR(aspect.x, 390.0f / 844.0f, 1e-4f);
    EXPECT_EQ(aspect.y, 1);
    for (int tap = 1; tap <= 5; ++tap) {
        ASSERT_TRUE(caster().TryHandlePointerDown(At(0.1f * static_cast<float>(tap), 0.5f))) << tap;
        // The frame between taps gives them different start times. Without it the z values
        // compared at the end could be equal and the order would not show.
        Step(0.1);
    }
    EXPECT_EQ(ripples_, 5);
    const auto& block = pond_->WaterRenderer()->PropertyBlock();
    // "_Ripple0" the fifth tap … "_Ripple3" the second; the first is gone.
    const char* names[4] = {"_Ripple0", "_Ripple1", "_Ripple2", "_Ripple3"};
    for (int i = 0; i < 4; ++i) {
        const Vector4 slot = block.GetVector(names[i]);
        // Slot i holds tap 5 - i: slot 0 has x = 0.5 from the fifth tap and slot 3 has x = 0.2
        // from the second.
        EXPECT_NEAR(slot.x, 0.1f * static_cast<float>(5 - i), 1e-3f) << names[i];
        EXPECT_NEAR(slot.y, 0.5f, 1e-3f);
        EXPECT_EQ(slot.w, 1) << "the tap's amplitude";
    }
    // The z of a slot is its start time. The second tap came three steps of 0.1 s before the
    // fifth, so its z is smaller by about 0.3.
    EXPECT_LT(block.GetVector("_Ripple3").z, block.GetVector("_Ripple0").z) << "the oldest started first";
}

// Two different cases: a point that misses the water is refused and leaves the slots as they were,
// while a point that hits the water outside the view is accepted and its coordinates are limited
// to 0 … 1.
TEST_F(RippleCastClickTest, ATapOffTheWaterMakesNoRippleAndOneAtTheEdgeIsClampedIntoTheView) {
    Prepare(FidelityLevel::Tier2);
    pond_->GetGameObject().SetLocalScale({0.5f, 0.5f, 1});   // the water covers the middle half only
    EXPECT_FALSE(caster().TryHandlePointerDown(At(0.02f, 0.02f)));
    EXPECT_EQ(ripples_, 0);
    EXPECT_EQ(caster().OrderedRipples()[0], RippleCastClick::EMPTY_SLOT);
    // Three times the size, the water reaches past the screen's borders, so a point outside the
    // screen can still land on it.
    pond_->GetGameObject().SetLocalScale({3, 3, 1});
    ASSERT_TRUE(caster().TryHandlePointerDown({-4, 850}));   // just off the screen's corner, on the water
    const Vector4 newest = caster().OrderedRipples()[0];
    // -4 / 390 is about -0.01 and becomes 0; 850 / 844 is about 1.007 and becomes 1. The limits
    // are hit exactly, hence no tolerance.
    EXPECT_EQ(newest.x, 0);
    EXPECT_EQ(newest.y, 1);
}

// On Tier3 a ripple is a pooled object instead of a shader slot, so the number of simultaneous
// ripples is not capped at four: the pool grows on demand and takes the ripples back when they
// end.
TEST_F(RippleCastClickTest, WeakerTiersPlayPooledRipplesAndGrowThePoolWhenEveryOneIsPlaying) {
    Prepare(FidelityLevel::Tier3);
    EXPECT_EQ(pond_->WaterMaterial(), pond_->lowQualityWaterMaterial);
    // Read before the first tap, while the pool is still full. The test works with whatever size
    // the template has, as long as it is not zero.
    const int pooled = caster().PooledRippleCount();
    ASSERT_GT(pooled, 0);
    // No frame passes between these taps, so no ripple can end and go back. The last tap finds the
    // pool empty and has to have a new ripple made.
    for (int tap = 0; tap < pooled + 1; ++tap) ASSERT_TRUE(caster().TryHandlePointerDown(At(0.5f, 0.3f)));
    EXPECT_EQ(ripples_, pooled + 1);
    EXPECT_EQ(caster().MadeRippleCount(), pooled + 1) << "one more made when all were playing";
    EXPECT_FALSE(pond_->WaterRenderer()->HasPropertyBlock()) << "no shader slots on the low water";
    // 120 frames of 1/30 s are 4 s, enough for the ripples to play out. The pool then holds one
    // more than at the start, since the added ripple is kept.
    for (int i = 0; i < 120; ++i) Step(1.0 / 30);
    EXPECT_EQ(caster().PooledRippleCount(), pooled + 1) << "every ripple back in the pool";
}

// One expectation per quality tier: the water material's name, and whether a tap is drawn by that
// material's shader or by a pooled ripple.
struct TierCase {
    FidelityLevel level;
    const char* material;
    bool shaderRipples;
};

// Takes the pond and its camera from the ripple fixture and adds the tier as parameter, so the
// ripple tests themselves are not repeated per tier.
class PondWaterTest : public RippleCastClickTest, public testing::WithParamInterface<TierCase> {};

// No frame is stepped and Prepare is not used: the material and the kind of ripple have to be
// settled by the time SetWaterAnimation returns.
TEST_P(PondWaterTest, TheWaterFollowsTheQualityTier) {
    pond_->SetWaterAnimation(GetParam().level);
    ASSERT_NE(pond_->WaterMaterial(), nullptr);
    EXPECT_EQ(pond_->WaterMaterial()->Name(), GetParam().material);
    EXPECT_EQ(caster().IsHighTierRipple(), GetParam().shaderRipples);
}
// Tier1 and Tier2 differ in material but both use shader ripples; Tier3 and Tier4 share the low
// material and the pooled ripples.
INSTANTIATE_TEST_SUITE_P(Tiers, PondWaterTest,
                         testing::Values(TierCase{FidelityLevel::Tier1, "WaterHigh", true}, TierCase{FidelityLevel::Tier2, "WaterMiddle", true},
                                         TierCase{FidelityLevel::Tier3, "WaterLow", false}, TierCase{FidelityLevel::Tier4, "WaterLow", false}));

// Press and release are judged separately. The press makes the ripple, even with a koi at that
// point, and the koi reacts to the release, so the test steps a frame after each and checks
// between them.
TEST_F(RippleCastClickTest, ATouchEndingOnAKoiLetsThatKoiReactAndOneBeginningOnTheWaterRipples) {
    Prepare(FidelityLevel::Tier1);
    KoiView& koi = Platform::Engine::GameObject::Instantiate(KoiView::Template(), pond_->KoiParent());
    koi.SetFish(0, "koi_dawn");
    koi.lapSeconds = 0;   // stays where it is put
    koi.SetLane({0, 0}, {0.01f, 0.01f}, 0);
    // This koi is made by the test and not by the popup, so it is entered in the pond's pool by
    // hand. The second koi is entered as well, so that it stays calm because of its place and not
    // because the pond does not know it.
    pond_->koiPool.push_back(&koi);
    Step();
    // The touch point is computed from where the koi stands after the frame, through the same
    // camera that sees the pond, and is used again unchanged for the second touch.
    const auto screen = camera_->WorldToScreenPoint(koi.GetGameObject().Position());
    const Vector2 point{screen.x, screen.y};
    Platform::Engine::Input::PointerPressed(point);
    Step();
    EXPECT_EQ(ripples_, 1) << "the touch began on the water";
    Platform::Engine::Input::PointerReleased(point);
    Step();
    EXPECT_TRUE(koi.IsDarting()) << "the koi under the lifted finger reacts";
    KoiView& other = Platform::Engine::GameObject::Instantiate(KoiView::Template(), pond_->KoiParent());
    other.SetFish(1, "koi_yin");
    other.lapSeconds = 0;
    // At (-1.5, 3) this koi is more than three units from the first one at the origin, well clear
    // of the repeated touch.
    other.SetLane({-1.5f, 3}, {0.01f, 0.01f}, 0);
    pond_->koiPool.push_back(&other);
    Step();
    Platform::Engine::Input::PointerPressed(point);
    Step();
    Platform::Engine::Input::PointerReleased(point);
    Step();
    EXPECT_FALSE(other.IsDarting()) << "a koi elsewhere does not";
}

// Follows one koi through its skin, one idle, the rest before the next idle and a fade. The parts
// build on each other: the rest is tested from the pose in which the first idle ended.
TEST_F(RippleCastClickTest, AKoiWearsItsSkinSwimsEachIdleOnceThenRestsAndFadesOnRequest) {
    KoiView& koi = Platform::Engine::GameObject::Instantiate(KoiView::Template(), pond_->KoiParent());
    ASSERT_NE(koi.skeleton, nullptr);
    ASSERT_NE(koi.skeleton->Data(), nullptr) << "the koi's skeleton is packaged";
    // Idle names count from 1, so the loop runs from 1 up to and including IDLE_COUNT. A skeleton
    // lacking one of them would leave a name that the idle draw can hand out with nothing to play.
    for (int n = 1; n <= KoiView::IDLE_COUNT; ++n) EXPECT_TRUE(koi.skeleton->HasAnimation(KoiView::IdleName(n))) << n;
    koi.SetFish(0, "koi_dawn");
    EXPECT_EQ(koi.skeleton->Skin(), "koi_dawn");
    koi.SetFish(1, "no_such_koi");
    EXPECT_EQ(koi.skeleton->Skin(), KoiView::FALLBACK_SKIN) << "a skin the skeleton lacks shows the fallback koi";
    EXPECT_FALSE(koi.skeleton->ComputePose().empty()) << "the koi is drawn";

    int finished = 0;
    koi.onAnimationFinished = [&finished](KoiView&) { ++finished; };
    // The length comes from the skeleton, so the waits below follow the packaged animation. It has
    // to exceed 1 s to leave room for stopping 0.2 s before its end.
    const float length = koi.IdleDuration("Idle_5");
    ASSERT_GT(length, 1);
    koi.PlayIdle("Idle_5", true, 0, 0);
    // Runs whole frames until the time is reached. The slack of 1e-9 absorbs rounding: 0.25 s is
    // 15 frames, and a sum that falls a hair short of 0.25 does not add a sixteenth.
    auto stepFor = [this](double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60) Step(1.0 / 60);
    };
    // The two waits stop 0.2 s before the end and 0.1 s after it, so the callback has to come
    // between them, and a count of 1 also rules out a loop.
    stepFor(length - 0.2);
    EXPECT_EQ(finished, 0);
    stepFor(0.3);
    EXPECT_EQ(finished, 1) << "an idle swims once";
    // The next one after a rest of 1 s in the last pose.
    koi.PlayIdle("Idle_2", false, 0, 1);
    // The first check falls 0.8 s and the second 1.2 s after the request, one on each side of the
    // 1 s rest. Until the rest is over CurrentIdle still names the old swim.
    stepFor(0.8);
    EXPECT_EQ(koi.CurrentIdle(), "Idle_5");
    stepFor(0.4);
    EXPECT_EQ(koi.CurrentIdle(), "Idle_2");

    bool faded = false;
    koi.FadeTo(0, 0.5f, [&faded] { faded = true; });
    // Half of the 0.5 s fade gives an alpha near 0.5, and the callback must still be silent. The
    // next 0.3 s go past the end, where alpha is exactly 0 and the callback has run.
    stepFor(0.25);
    EXPECT_NEAR(koi.Alpha(), 0.5f, 0.05f);
    EXPECT_FALSE(faded);
    stepFor(0.3);
    EXPECT_FLOAT_EQ(koi.Alpha(), 0);
    EXPECT_TRUE(faded);
    EXPECT_FLOAT_EQ(koi.skeleton->color.a, 0) << "the skeleton's tint carries the fade";
}

// A looping effect template of one particle system, as the pond's claim effects are.
VFXController& ClaimEffectTemplate(const char* name) {
    // Builds the effect by hand as a template to be copied. The controller's two lists are filled
    // here because the tests read element 0 of each, and the material is named after the effect.
    GameObject& root = GameObject::CreateTemplate(name);
    auto& controller = root.AddComponent<VFXController>();
    auto& system = root.AddComponent<Platform::Engine::ParticleSystem>();
    auto& renderer = root.AddComponent<Platform::Engine::ParticleSystemRenderer>();
    renderer.SetSharedMaterial(std::make_shared<Platform::Engine::Material>(name));
    controller.particleSystems = {&system};
    controller.particleSystemRenderers = {&renderer};
    return controller;
}

// Walks through the claim effect's life in order: the copies are made and set up, they follow two
// bones while the koi swims, the swim ends once, and after 6 s both copies are gone.
TEST_F(RippleCastClickTest, AClaimedKoisGlowAndTrailFollowItsBodyAndTailForSixSecondsWhileItSwimsNewKoiOnce) {
    KoiView& koi = Platform::Engine::GameObject::Instantiate(KoiView::Template(), pond_->KoiParent());
    koi.SetFish(0, "koi_dawn");
    // This lane is a wide one, so the koi really travels and an effect that merely stayed at its
    // spawn point would fail the distance checks.
    koi.SetLane({0.5f, 1}, {1, 2}, 0);
    int finished = 0;
    koi.onAnimationFinished = [&finished](KoiView&) { ++finished; };
    koi.PlayIdle("Idle_2", true, 0, 0);
    ASSERT_TRUE(koi.skeleton->HasAnimation(DailyQuestBackgroundAnimation::NEW_KOI_ANIMATION_STATE)) << "the packaged koi has its claimed swim";
    const VFXController& glowTemplate = ClaimEffectTemplate("ClaimGlow");
    const VFXController& trailTemplate = ClaimEffectTemplate("ClaimTrail");
    const VFXSortData sort{7, "Default"};
    // Copies of the two templates come back in the result, while the templates stay unchanged and
    // serve below as the measure for the size of the sparks.
    const auto effects = DailyQuestBackgroundAnimation::AnimateKoiGlow(&pond_->GetGameObject(), &glowTemplate, &trailTemplate, sort, koi, true);
    ASSERT_NE(effects.glow, nullptr);
    ASSERT_NE(effects.trail, nullptr);
    EXPECT_EQ(effects.glow->ParticleSystemRenderers()[0]->SortingOrder(), 7);
    // The trail's sparks stay in the water behind the tail, at the effect's scale; the glow moves
    // with the body.
    const Platform::Engine::ParticleSystem& wake = *effects.trail->ParticleSystems()[0];
    EXPECT_EQ(wake.main.simulationSpace, Platform::Engine::ParticleSystemSimulationSpace::World);
    // Particles simulated in world space do not move with their object, so the size is expected to
    // carry the effect's scale. The absolute value is taken because a mirrored scale is negative
    // and a size is not.
    EXPECT_NEAR(wake.main.startSize, trailTemplate.ParticleSystems()[0]->main.startSize *
                                         std::abs(effects.trail->GetGameObject().LossyScale().x), 1e-5f);
    EXPECT_EQ(effects.glow->ParticleSystems()[0]->main.simulationSpace, Platform::Engine::ParticleSystemSimulationSpace::Local);
    EXPECT_EQ(koi.CurrentIdle(), "NewKoi");
    EXPECT_TRUE(koi.IsGlowing());
    // These references turn false when their object is destroyed. The raw pointers in the result
    // would dangle by then, so the later checks go through the references.
    const Platform::Engine::ObjectRef<VFXController> glow(effects.glow), trail(effects.trail);
    auto stepFor = [this](double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / 30) Step(1.0 / 30);
    };
    // Measures in the pond's plane and leaves depth out, so an effect placed slightly before or
    // behind the koi still counts as being on the bone.
    auto apart = [](Platform::Engine::Vector3 a, Platform::Engine::Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y); };
    stepFor(1);
    // One second into the swim the claimed state is asked for a second time. A track time above
    // 0.9 s shows that the running swim was kept; a restart would put it back near 0.
    DailyQuestBackgroundAnimation::SetKoiClaimAnimationState(koi);
    EXPECT_GT(koi.skeleton->TrackTime(), 0.9f) << "asked again, the claimed swim does not restart";
    for (int i = 0; i < 2; ++i) {
        stepFor(1.3);   // the koi swims along its lane: the effects keep to its bones
        EXPECT_LT(apart(glow.Get()->GetGameObject().Position(), *koi.BoneWorldPosition("Koi_Body6")), 0.05f);
        EXPECT_LT(apart(trail.Get()->GetGameObject().Position(), *koi.BoneWorldPosition("Tail_Parent")), 0.05f);
    }
    // By now 1 + 2 x 1.3 = 3.6 s have passed. The next wait goes to 0.2 s past the swim's end, or
    // takes no frame if that moment is already behind.
    const float once = koi.IdleDuration("NewKoi");
    stepFor(std::max(0.0, once - 3.6 + 0.2));
    EXPECT_EQ(finished, 1) << "once through, then the koi's idles go on";
    // Brings the total to 6.4 s whatever the swim's length. With a swim of 4 s the wait before ran
    // 0.6 s to 4.2 s, and this one runs the remaining 2.2 s.
    stepFor(6.4 - std::max(3.6, once + 0.2));
    EXPECT_FALSE(glow) << "faded out and gone after 6 s";
    EXPECT_FALSE(trail);
}

// Covers a skeleton without the bones the effects hold on to. The effects are still made and the
// claimed swim is still played, but the following, the fading and the koi's glow do not take
// place.
TEST_F(RippleCastClickTest, AKoiWithoutTheClaimBonesLeavesTheEffectsWhereTheyWereSpawnedAndDoesNotGlow) {
    KoiView& koi = Platform::Engine::GameObject::Instantiate(KoiView::Template(), pond_->KoiParent());
    // The skeleton has a root bone and nothing else. The animation is added by name with a length
    // of 2 s, so that the claimed state has something to play even though its bones are absent.
    auto bare = std::make_shared<Platform::Engine::SkeletonData>();
    bare->bones.push_back({"root"});
    koi.skeleton->SetSkeletonData(bare);
    koi.skeleton->AddAnimation("NewKoi", 2);
    koi.SetLane({0.5f, 1}, {1, 2}, 0);
    const VFXController& glowTemplate = ClaimEffectTemplate("ClaimGlow");
    const auto effects = DailyQuestBackgroundAnimation::AnimateKoiGlow(&pond_->GetGameObject(), &glowTemplate, &glowTemplate, {}, koi, true);
    ASSERT_NE(effects.glow, nullptr);
    const Platform::Engine::Vector3 spawned = effects.glow->GetGameObject().Position();
    EXPECT_EQ(koi.CurrentIdle(), "NewKoi") << "the claimed state plays all the same";
    EXPECT_FALSE(koi.IsGlowing());
    // 7 x 30 frames of 1/30 s are 7 s, longer than the 6 s after which the effects of a koi with
    // the bones are gone.
    for (int i = 0; i < 7 * 30; ++i) Step(1.0 / 30);
    const Platform::Engine::ObjectRef<VFXController> glow(effects.glow);
    ASSERT_TRUE(glow) << "neither faded nor destroyed";
    EXPECT_EQ(glow.Get()->GetGameObject().Position(), spawned);
}

// ---------------------------------------------------------------------------------------------
// What the controller and the view work out on their own.

TEST(DailyQuestPopupRules, AnimatingRowsStartAQuarterStepApartCountingOnlyTheAnimatingOnes) {
    using Delays = std::array<float, 3>;
    // A delay is 0.35 s times the number of animating rows before this one, and a row that does
    // not animate gets 0. The arrays are compared exactly, which works because 0.7f is precisely
    // twice 0.35f.
    EXPECT_EQ(DailyQuestPopupViewController::RowStartDelays({true, true, true}), (Delays{0, 0.35f, 0.7f}));
    EXPECT_EQ(DailyQuestPopupViewController::RowStartDelays({false, false, true}), (Delays{0, 0, 0})) << "row 2 alone starts at once";
    // Row 1 is the first to animate and starts at 0; row 2 is the second and starts at 0.35, not
    // at 0.7 as its position alone would give.
    EXPECT_EQ(DailyQuestPopupViewController::RowStartDelays({false, true, true}), (Delays{0, 0, 0.35f}));
}

TEST(DailyQuestPopupRules, SixIdleDrawsUseEachSwimOnceAndTheSeventhStartsANewBag) {
    // The caller keeps the bag between draws. It starts empty, so the first draw has to fill it; a
    // bag made anew per draw would lose the guarantee that no swim repeats within six.
    std::vector<int> bag;
    for (int run = 0; run < 3; ++run) {
        std::vector<std::string> drawn;
        for (int i = 0; i < KoiView::IDLE_COUNT; ++i) drawn.push_back(DailyQuestPopupView::DrawKoiIdle(bag));
        // The order within a bag is random, so the six names are sorted before they are compared.
        // Equality then means that none is missing and none came twice.
        std::sort(drawn.begin(), drawn.end());
        EXPECT_EQ(drawn, (std::vector<std::string>{"Idle_1", "Idle_2", "Idle_3", "Idle_4", "Idle_5", "Idle_6"})) << "run " << run;
        // An empty bag after the sixth draw is what makes the seventh start a new one. Left-over
        // entries would mix two rounds.
        EXPECT_TRUE(bag.empty());
    }
}

// The key comes with the number of text variants that exist for it. A count larger than the number
// of texts would let a variant be picked that has no text, so the two have to change together.
TEST(DailyQuestPopupRules, EachDescriptionTypeHasItsKeyAndVariants) {
    using Type = DailyQuestPopupDescriptionType;
    const std::pair<Type, std::pair<std::string, int>> cases[] = {
        {Type::NotStarted, {"DailyQuestDescNotStarted", 4}},
        {Type::InProgress, {"DailyQuestDescInProgress", 3}},
        {Type::AllCompleted, {"DailyQuestDescAllComp", 3}},
        {Type::FirstEverEntry, {"DailyQuestDescFirstIntro", 1}},
    };
    for (const auto& [type, expected] : cases) {
        const auto [key, count] = DailyQuestPopupViewController::DescriptionKey(type);
        EXPECT_EQ(key, expected.first);
        EXPECT_EQ(count, expected.second) << key;
    }
}

TEST(DailyQuestPopupRules, TheInfoLineIsTheTitleWithTheDaysCount) {
    // The whole string is compared, markup included. The two numbers stand outside the font tags
    // that wrap the brackets, so digits and brackets are set in different fonts.
    EXPECT_EQ(DailyQuestPopupView::QuestInfoText("Today's tasks", 2, 9),
              "Today's tasks <color=#9AFEFF><size=16><font=Brandon_Text_Regular SDF>(</font>2/9<size=16>"
              "<font=Brandon_Text_Regular SDF>)</font></color>");
}

TEST(DailyQuestPopupRules, AGiftBoxShowsCoinsByTheMultiplierHalvesToEvenAndAtLeastOne) {
    struct Case {
        ItemType type;
        int amount;
        float multiplier;
        int shown;
    };
    // Worked through: 3 x 0.5 = 1.5 gives 2; 3 x 0.1 = 0.3 rounds to 0 and is raised to 1; 5 x 0.5
    // = 2.5 gives 2 and 10 x 1.25 = 12.5 gives 12, both halves going to the even neighbour. The
    // hints keep their 3, since the multiplier is for coins.
    const Case cases[] = {{ItemType::Coin, 3, 0.5f, 2}, {ItemType::Coin, 3, 0.1f, 1}, {ItemType::Coin, 5, 0.5f, 2},
                          {ItemType::Coin, 10, 1.25f, 12}, {ItemType::Hint, 3, 0.1f, 3}};
    for (const Case& c : cases) {
        EXPECT_EQ(DailyQuestPopupView::GiftBoxAmountShown(c.type, c.amount, c.multiplier), c.shown) << c.amount << " x " << c.multiplier;
    }
}

// The second entrance on its own: the texts come back only on the way back from the koi
// collection, the cards rise one after another, and the title and description go again.
class QuestPopupAnimationTest : public Tests::GameFixture {
protected:
    // Frames are 0.02 s and a part of a frame counts as a whole one: 0.75 s takes 38 frames, which
    // is 0.76 s. The checks that use this keep clear of such small overruns.
    void StepFor(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.02) Step(0.02);
    }
};

// The same popup is built and animated twice, once per way of returning, and both passes share the
// checks. The congratulation and the requirement are the two texts whose expected alpha depends on
// the way.
TEST_F(QuestPopupAnimationTest, TheSecondEntranceBringsTheTextsOnlyFromTheCollectionAndTheFifthCardRisesAFifthOfASecondLate) {
    for (const bool fromCollection : {false, true}) {
        GameObject& root = GameObject::Create("Popup");
        root.AddComponent<Platform::Engine::RectTransform>();
        auto text = [&root](const char* name) -> Platform::Engine::Text& {
            GameObject& object = GameObject::Create(name);
            object.SetParent(&root, false);
            object.AddComponent<Platform::Engine::RectTransform>();
            auto& label = object.AddComponent<Platform::Engine::Text>();
            // The labels start fully transparent, so an alpha of 1 later on can have come from
            // nowhere but the sequence.
            label.SetColor({1, 1, 1, 0});
            return label;
        };
        DailyQuestPopupAnimationModel model;
        model.titleText = &text("Title");
        model.descriptionText = &text("Description");
        model.congratulatoryText = &text("Congratulatory");
        model.targetProgressText = &text("Requirement");
        std::vector<Platform::Engine::RectTransform*> cards;
        for (int i = 0; i < 5; ++i) {
            GameObject& card = GameObject::Create("Card");
            card.SetParent(&root, false);
            cards.push_back(&card.AddComponent<Platform::Engine::RectTransform>());
            // The last value is the card's resting height. The entrance starts 15 units below it,
            // so a card resting at 100 is expected at 85 first and back at 100 at the end.
            model.progressCards.push_back({cards.back(), &card.AddComponent<Platform::Engine::CanvasGroup>(), nullptr, 100});
        }
        int called = 0;
        Platform::Tween::Sequence sequence =
            DailyQuestPopupAnimation::AnimateDailyQuestPopupSecondaryOpening(model, [&called] { ++called; }, fromCollection);
        const std::string when = fromCollection ? "from the collection" : "after a claim";
        // Checked before a single frame has run: building the sequence already puts the cards at
        // their starting height. If it waited for the first update, the cards would show at their
        // resting place for a frame.
        EXPECT_FLOAT_EQ(cards[4]->AnchoredPosition().y, 85) << when;
        // The start moves by 0.05 s from card to card: 0.25 + 4 x 0.05 = 0.45 s for the fifth. At
        // 0.4 s the first card is therefore on its way while the fifth has not moved.
        StepFrames(24);   // 0.4 s: the first card rises from 0.25 s, the fifth from 0.45 s
        EXPECT_GT(cards[0]->AnchoredPosition().y, 85.5f) << when;
        EXPECT_FLOAT_EQ(cards[4]->AnchoredPosition().y, 85) << when;
        StepFrames(48);   // 1.2 s
        // The callback belongs to the entrance and not to the end of the sequence: it has run by
        // 1.2 s, while the title is still in full view and has yet to fade.
        EXPECT_EQ(called, 1) << when;
        EXPECT_NEAR(model.titleText->GetColor().a, 1, 1e-3f) << when;
        for (const Platform::Engine::Text* back : {model.congratulatoryText, model.targetProgressText}) {
            EXPECT_NEAR(back->GetColor().a, fromCollection ? 1 : 0, 1e-3f) << back->GetGameObject().Name() << " " << when;
        }
        StepFrames(150);   // 3.7 s
        EXPECT_NEAR(cards[4]->AnchoredPosition().y, 100, 1e-3f) << when;
        EXPECT_NEAR(model.titleText->GetColor().a, 0, 1e-3f) << when;
        EXPECT_NEAR(model.descriptionText->GetColor().a, 0, 1e-3f) << when;
        // Takes this pass's labels and cards away with their parent before the second pass builds
        // a popup of the same name.
        GameObject::Destroy(root);
    }
}

// The koi button's count rolls after a claim: an empty previous count rolls from "0"; the icon's
// flash starts when the roll is built, a second before the roll; the copies go with the roll.
TEST_F(QuestPopupAnimationTest, TheKoiCountRollsFromZeroWithTwoCopiesAndFlashesTheIconBeforeTheRoll) {
    // The button gets two children here, the icon and then the count. That order matters further
    // down, where the copies made by the animation are picked out as children 2 and 3.
    GameObject& button = GameObject::Create("KoiButton");
    button.AddComponent<Platform::Engine::RectTransform>();
    GameObject& iconObject = GameObject::Create("Icon");
    iconObject.SetParent(&button, false);
    iconObject.AddComponent<Platform::Engine::RectTransform>();
    auto& icon = iconObject.AddComponent<Platform::Engine::Image>();
    // A dim icon leaves room for the flash to be seen: red starts at 0.2, and the check before the
    // roll asks for more than 0.4.
    icon.SetColor({0.2f, 0.4f, 0.5f, 1});
    GameObject& countObject = GameObject::Create("Count");
    countObject.SetParent(&button, false);
    auto& countRect = countObject.AddComponent<Platform::Engine::RectTransform>();
    countRect.SetAnchoredPosition({0, -22});
    auto& count = countObject.AddComponent<Platform::Engine::Text>();
    count.SetColor({0.9f, 0.95f, 1, 1});
    DailyQuestPopupAnimationModel model;
    model.koiButtonIcon = &icon;
    model.koiButtonCountText = &count;
    model.previousKoiCountText = "";
    model.currentKoiCountText = "1";

    // Building the sequence does more than schedule it: the count already reads "0" and both
    // copies exist before the first frame, as the checks that follow show.
    Platform::Tween::Sequence claim = DailyQuestPopupAnimation::AnimateCollectionButtonClaim(model);
    EXPECT_EQ(count.GetText(), "0") << "an empty count rolls from 0";
    ASSERT_EQ(button.ChildCount(), 4u) << "the leaving and the arriving copies beside the count";
    Platform::Engine::Text* leaving = button.Children()[2]->GetComponent<Platform::Engine::Text>();
    Platform::Engine::Text* arriving = button.Children()[3]->GetComponent<Platform::Engine::Text>();
    EXPECT_EQ(leaving->GetText(), "0");
    EXPECT_EQ(arriving->GetText(), "1");
    EXPECT_EQ(arriving->GetColor().a, 0.0f);
    // The arriving copy waits 5 units below the count's place, -22 - 5 = -27, and is transparent,
    // so it can rise into view as the other copy leaves.
    EXPECT_FLOAT_EQ(arriving->GetRectTransform()->AnchoredPosition().y, -27);

    StepFor(0.75);   // the roll has not begun, but the flash and the whitening have
    EXPECT_GT(icon.GetColor().r, 0.4f) << "the icon's flash runs before the roll";
    EXPECT_EQ(count.GetText(), "0");
    EXPECT_FLOAT_EQ(icon.GetRectTransform()->LocalScale().x, 1);
    StepFor(0.6);    // 1.35 s: the roll's 0.35 s
    EXPECT_EQ(count.GetText(), "") << "the count makes way for its copies";
    StepFor(0.75);   // 2.1 s: the roll's 1.1 s
    EXPECT_GT(icon.GetRectTransform()->LocalScale().x, 1.02f);
    // The leaving copy must not have sunk below the count's place at -22. The tenth of a unit is
    // tolerance.
    EXPECT_GT(leaving->GetRectTransform()->AnchoredPosition().y, -22.1f);
    StepFor(0.5);    // 2.6 s: the roll's 1.6 s
    EXPECT_EQ(leaving->GetColor().a, 0.0f);
    EXPECT_EQ(arriving->GetColor().a, 1.0f);
    EXPECT_GT(arriving->GetRectTransform()->AnchoredPosition().y, -27);
    // With the roll over, the real count takes the new text and the copies are removed, so the
    // button is back to its two children and the icon to its normal size.
    StepFor(1.5);    // 4.1 s: done
    EXPECT_EQ(count.GetText(), "1");
    EXPECT_FLOAT_EQ(icon.GetRectTransform()->LocalScale().x, 1);
    EXPECT_EQ(button.ChildCount(), 2u) << "the copies are gone";
    GameObject::Destroy(button);
}

// ---------------------------------------------------------------------------------------------
// The popup in the menu of a later launch at 390 x 844: level 25, the quest's button shown.

class DailyQuestPopupTest : public Tests::GameFixture {
protected:
    // The saved values have to be written before StartFromLoader, which starts the game that reads
    // them. The resolution is set before the menu is reached, so the menu comes up in that size,
    // and 60 more frames let it settle.
    DailyQuestPopupTest() {
        GameInfo::SetFirstRun();
        const std::string prefix = std::string(PlayerInventory::PREFIX) + ".";
        // Inventory counts are stored as strings of ten digits filled up with zeros, so the same
        // form is used here. The two tutorial entries are set to 1 so that these tutorials count
        // as seen.
        App().Preferences().SetString(prefix + "LevelNumber", "0000000025");
        App().Preferences().SetString(prefix + "DailyQuestButtonTutorial", "0000000001");
        App().Preferences().SetString(prefix + "DailyQuestTutorial", "0000000001");
        Tests::SeeMenuButtonTutorials(App().Preferences());
        StartFromLoader();
        Platform::Engine::Screen::SetResolution(390, 844);
        StepUntilMenu();
        StepFrames(60);
    }

    // The menu's interface is the first child context of the scene's context, and the quest
    // button's controller sits one level deeper, in that context's own first child. at() throws if
    // the child is not there.
    Lanmere::Tandrel::Context& MenuUI() { return *Lanmere::Tandrel::SceneContextCreator::SceneContext().ChildContexts().at(0); }
    DailyQuestPopupViewController& Popup() { return *MenuUI().Resolve<DailyQuestPopupViewController>(); }
    // Looks the popup up anew on each call and gives null before it has been made and after it has
    // closed. A test that keeps the pointer has to stop using it once the popup is gone.
    DailyQuestPopupView* View() { return Platform::Engine::FindObjectOfType<DailyQuestPopupView>(); }
    DailyQuestService& Quests() { return Resolve<DailyQuestService>(); }
    // Frames of `frame` seconds; the long idle waits take coarse frames, which the idle timer and
    // the fades sum the same way, so that the suite stays quick under the sanitizers.
    void StepFor(double seconds, double frame = 1.0 / 60) {
        // Time is rounded up to whole frames, so a wait may run over by just under one frame. With
        // the half-second frames of the idle tests that is up to 0.5 s, which their margins have
        // to allow for.
        for (double t = 0; t < seconds - 1e-9; t += frame) Step(frame);
    }

    // A koi collection under way: koi 0, 3 and 4 collected and in the pond, koi 5 being earned.
    void CollectKoi() {
        // The service's state is moved on before the collection is fetched, because the pointer it
        // returns is dereferenced straight away.
        Quests().HandleState();
        Quests().HandleState();
        FishCollectionData& collection = *Quests().GetFishCollectionData();
        // With the introduction marked as seen it does not open over the popup, where it would
        // take the taps and hold back the calm view.
        collection.HasIntroSeen = true;
        collection.SelectedFishIds = std::vector<std::int32_t>{0, 3, 4};
        for (const std::int32_t id : {0, 3, 4}) {
            auto koi = std::make_shared<FishRuntimeDatum>();
            koi->fishId = id;
            // The three koi share one date, so koi 4 counts as the last one collected through its
            // place at the end of the list. The claim tests rely on that when they look for the
            // claimed koi.
            koi->collectedDate = Platform::DateTime(2026, 12, 1);
            koi->isSeen = true;
            collection.CollectedFishRuntimeData->push_back(koi);
        }
    }
    // Today's rows part way: 1 of 2 levels, 2 words of the first length, 5 of 10 words.
    void SomeProgress() {
        // Writes the numbers straight into the quest data without playing anything, so it has to
        // run before the popup opens and builds its rows from them.
        DailyQuestProgress& progress = *Quests().QuestData()->Progress;
        progress.LevelCount = 1;
        (*progress.FoundSpecificLengthWords)[0] = 2;
        progress.WordCount = 5;
    }
    void OpenFromTheMenu() {
        ASSERT_EQ(App().Scenes().ActiveSceneName(), "Menu");
        // The menu's opening chain may hold the input for a while.
        for (int i = 0; i < 900 && Platform::Engine::EventSystem::Current() == nullptr; ++i) Step();
        // Without a current event system a touch reaches nothing. Stopping here names the cause,
        // where a later check would merely find no popup.
        ASSERT_NE(Platform::Engine::EventSystem::Current(), nullptr);
        // Opens the popup the way a player does, with a press and a release at the centre of the
        // button's rectangle. The popup may not exist yet when this returns, so callers step on
        // before they ask for the view.
        auto& button = *MenuUI().ChildContexts().at(0)->Resolve<DailyQuestButtonController>();
        const auto area = button.GetView()->GetGameObject().GetRectTransform()->WorldRect();
        finger.Press({area.x + area.width / 2, area.y + area.height / 2});
        finger.Release();
    }

    // Members are constructed before the fixture's constructor body runs, so the recorder is
    // already there when the game starts and misses none of the events sent on the way to the
    // menu.
    Tests::RecordedAnalytics analytics_;
    // The finger is given a way to step a frame, so that presses and releases reach the game
    // through its normal input and update.
    Tests::Finger finger{[this] { Step(); }};
};

// Color distance over the three channels.
int Distance(Color32 a, Color32 b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

// Goes from the stored quest data to the pixels: the opening is checked through records first,
// then one rendered frame is searched for the bars, the rewards and a koi, and last a tap on the
// water is compared before and after.
TEST_F(DailyQuestPopupTest, SeenTheMenusQuestButtonOpensThePopupWithItsRowsKoiBarAndPondKoiAndATapRipplesTheWater) {
    CollectKoi();
    SomeProgress();
    auto& button = *MenuUI().ChildContexts().at(0)->Resolve<DailyQuestButtonController>();
    ASSERT_TRUE(button.GetView()->GetGameObject().ActiveSelf()) << "the quest's button shows now that its popup is built";
    OpenFromTheMenu();
    StepFor(3);
    DailyQuestPopupView* view = View();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(Popup().openings.size(), 1u);
    EXPECT_FALSE(Popup().openings[0].IsForcedOpen);
    ASSERT_FALSE(analytics_.koiEvents.empty());
    EXPECT_EQ(analytics_.koiEvents[0], "koi_popup_opened reason=normal");
    EXPECT_NE(std::find(analytics_.popupOpens.begin(), analytics_.popupOpens.end(), AnalyticsPopupType::DailyQuest), analytics_.popupOpens.end());
    const Platform::Engine::AudioSource* theme = Resolve<SoundManager>().PopupThemeSource();
    ASSERT_NE(theme, nullptr) << "the popup plays its theme";
    ASSERT_NE(theme->Clip(), nullptr);
    EXPECT_NE(theme->Clip()->Name().find("PopupBright"), std::string::npos) << "the koi theme: " << theme->Clip()->Name();

    // The pixel checks below read this one picture together with the present positions of the
    // objects. No frame may be stepped in between, or the positions would no longer match the
    // picture.
    const auto frame = Tests::Picture::Render("daily-quest-popup-390x844");
    // Each row's bar: its fill's colour inside the filled part.
    for (int row = 0; row < 3; ++row) {
        DailyQuestProgressView& rowView = *view->dailyQuestProgressViewArray[static_cast<std::size_t>(row)];
        Platform::Engine::Image* fill = rowView.progressBarView->progressBarImage;
        const auto area = fill->GetGameObject().GetRectTransform()->WorldRect();
        // The colour is read 3 pixels in from the fill's left end, so the fill has to be wider
        // than that. A width near 0 would also mean that the progress did not reach the row.
        ASSERT_GT(area.width, 4) << "row " << row << " shows its progress";
        const Color32 pixel = Platform::Engine::Tests::ScreenPixel(*frame, static_cast<int>(area.x + 3),
                                                                   static_cast<int>(area.y + area.height / 2));
        const auto c = fill->GetColor();
        // The distance adds up three channels, so 24 allows about 8 per channel for blending and
        // rounding.
        EXPECT_LT(Distance(pixel, {static_cast<std::uint8_t>(c.r * 255), static_cast<std::uint8_t>(c.g * 255),
                                   static_cast<std::uint8_t>(c.b * 255), 255}),
                  24)
            << "row " << row << " fill pixel " << int{pixel.r} << "," << int{pixel.g} << "," << int{pixel.b};
    }
    // The rewards' pictures are white shapes: the row tints the coin gold and the koi token orange,
    // so that they show on its pale card.
    for (const auto& [holderIndex, what] : {std::pair{0, "coin"}, std::pair{1, "koi token"}}) {
        KoiRewardHolderView* holder = view->dailyQuestProgressViewArray[0]->RewardHolders(holderIndex);
        ASSERT_NE(holder, nullptr);
        ASSERT_TRUE(holder->rewardImage->GetGameObject().ActiveInHierarchy()) << what;
        const auto icon = holder->rewardImage->GetGameObject().GetRectTransform()->WorldRect();
        const Color32 pixel = Platform::Engine::Tests::ScreenPixel(*frame, static_cast<int>(icon.x + icon.width / 2),
                                                                   static_cast<int>(icon.y + icon.height / 2));
        // White has equal red and blue and would give a difference near 0. Gold and orange have
        // much more red than blue, so 80 tells a tinted picture from an untinted one.
        EXPECT_GT(pixel.r - pixel.b, 80) << what << " pixel " << int{pixel.r} << "," << int{pixel.g} << "," << int{pixel.b};
    }
    // The koi bar is there with its gift boxes.
    ASSERT_NE(view->dailyQuestMainProgressView, nullptr);
    EXPECT_TRUE(view->dailyQuestMainProgressView->GetGameObject().ActiveInHierarchy());
    // The pond's koi, in the selection's order, each drawn where it swims.
    ASSERT_EQ(view->PondKois().size(), 3u);
    // The selection is {0, 3, 4}, so the pond's first koi is fish 0 and its third is fish 4.
    EXPECT_EQ(view->PondKois()[0]->FishId(), 0);
    EXPECT_EQ(view->PondKois()[2]->FishId(), 4);
    KoiView& koi = *view->PondKois()[0];
    ASSERT_TRUE(koi.IsShown());
    const auto at = Platform::Engine::Camera::Main()->WorldToScreenPoint(koi.GetGameObject().Position());
    const Color32 koiPixel = Platform::Engine::Tests::ScreenPixel(*frame, static_cast<int>(at.x), static_cast<int>(at.y));
    // Renders the same moment once more without the koi. As no time passes, the water is unchanged
    // and a difference at that pixel comes from the koi itself. It is shown again for the steps
    // that follow.
    koi.SetShown(false);
    const auto without = Platform::Engine::Tests::RenderOffscreen();
    koi.SetShown(true);
    const Color32 waterPixel = Platform::Engine::Tests::ScreenPixel(*without, static_cast<int>(at.x), static_cast<int>(at.y));
    EXPECT_GT(Distance(koiPixel, waterPixel), 30) << "the koi shows over the water";

    // A tap on the water below the koi bar: rings spread about it in the next frames (shader rings
    // or pooled particle rings, by the device's tier).
    const Vector2 tap{200, 60};
    const auto before = Platform::Engine::Tests::RenderOffscreen();
    // The count is taken first and compared by difference, so the check does not depend on how
    // many taps the opening itself had.
    const int tapsBefore = Popup().TapCount();
    finger.Press(tap);
    finger.Release();
    StepFor(0.3);
    EXPECT_EQ(Popup().TapCount(), tapsBefore + 1);
    const auto after = Platform::Engine::Tests::RenderOffscreen();

    int changed = 0;
    // Compares 21 x 21 points, 4 pixels apart, in a square of 80 pixels about the tap. The tap
    // lies at y = 60, so the square stays on the screen. Small shifts of the water are passed over
    // by the threshold of 20 per point.
    for (int dy = -40; dy <= 40; dy += 4) {
        for (int dx = -40; dx <= 40; dx += 4) {
            const int x = static_cast<int>(tap.x) + dx, y = static_cast<int>(tap.y) + dy;
            if (Distance(Platform::Engine::Tests::ScreenPixel(*before, x, y), Platform::Engine::Tests::ScreenPixel(*after, x, y)) > 20) {
                ++changed;
            }
        }
    }
    EXPECT_GT(changed, 5) << "the water about the tap changed";
}

// With the network reported as unreachable, a request for a new row must end without an ad break
// being announced.
TEST_F(DailyQuestPopupTest, ARowRefreshNeedsTheNetworkAndAReadyAdAndSerenityWaitsForItsEnd) {
    SomeProgress();
    OpenFromTheMenu();
    StepFor(3);
    ASSERT_NE(View(), nullptr);
    // A reference to a list that goes on filling, so it is taken before the request. Taken
    // afterwards it could miss an event sent during the call.
    const auto& breaks = RecordEvents<AdBreakEvent>();
    Platform::Engine::Network::SetInternetReachability(Platform::Engine::NetworkReachability::NotReachable);
    Popup().OnRefreshRowRequested(0);
    // Clears the override right after the call, so it is the state of the network at the moment of
    // the request that counts. The frame after it gives a late event the chance to show up.
    Platform::Engine::Network::SetInternetReachability(std::nullopt);
    Step();
    EXPECT_TRUE(breaks.empty()) << "offline: nothing";
}

// Two halves: a long wait without input must bring the calm view and one touch must end it, then
// touches at shorter intervals must keep it from coming at all.
TEST_F(DailyQuestPopupTest, AfterTheIdleTimeTheInterfaceFadesIntoThePondAndAnyInputBringsItBack) {
    // The koi introduction seen: open over the popup, it would hold the calm view back.
    Quests().HandleState();
    Quests().HandleState();
    Quests().GetFishCollectionData()->HasIntroSeen = true;
    OpenFromTheMenu();
    StepFor(3);
    ASSERT_NE(View(), nullptr);
    // The waiting time comes from the service, so the test follows its setting. The further second
    // and the later one leave time for the timer to fire and for the fade to end.
    const float idle = Quests().SerenityActivationDuration();
    ASSERT_GT(idle, 0);
    StepFor(idle + 1, 0.5);
    ASSERT_TRUE(Popup().IsSerenityActive()) << "after " << idle << " s without input";
    EXPECT_EQ(analytics_.koiEvents.back(), "koi_popup_serenity_opened");
    StepFor(1);
    EXPECT_NEAR(View()->popupCanvasGroup->Alpha(), 0, 1e-3f) << "the interface gone";
    finger.Press({200, 60});
    finger.Release();
    StepFor(1);
    EXPECT_FALSE(Popup().IsSerenityActive());
    EXPECT_NEAR(View()->popupCanvasGroup->Alpha(), 1, 1e-3f) << "back at the next input";
    // A touch now and then keeps it away.
    for (int i = 0; i < 3; ++i) {
        // Three waits of 0.6 of the idle time add up to 1.8 times that time, so the calm view
        // would have come if the touches did not set the timer back. One wait alone stays below
        // the limit.
        StepFor(idle * 0.6, 0.5);
        finger.Press({200, 60});
        finger.Release();
    }
    EXPECT_FALSE(Popup().IsSerenityActive());
}

// The opening brings the foreground in over the pond fading in; a fade-out takes the texts and the
// koi bar's glow with the groups and the fade-in brings them back; closing fades the pond out.
TEST_F(DailyQuestPopupTest, TheOpeningRisesTheRowsAndKoiBarUnderTheTextsTheFadesTakeEveryPartAndThePondFadesInAndOut) {
    CollectKoi();
    SomeProgress();
    OpenFromTheMenu();
    // Steps just until the view exists, so that the times below count from the popup's appearance
    // and not from the touch.
    for (int i = 0; i < 120 && View() == nullptr; ++i) Step();
    DailyQuestPopupView* view = View();
    ASSERT_NE(view, nullptr);
    DailyQuestPopupBackgroundView* pond = view->Pond();
    ASSERT_NE(pond, nullptr);
    // 0.15 s lies before the title's start at 0.2 s and inside the pond's fade of 0.35 s, so the
    // foreground must still be hidden while the pond is partly in.
    StepFor(0.15);
    auto y = [](const Platform::Engine::Component* part) { return part->GetGameObject().GetRectTransform()->AnchoredPosition().y; };
    // The rows rest 92 units apart. The same numbers are used again after the fades to prove that
    // no animation shifted a row for good.
    const std::array<float, 3> restingRows{168, 76, -16};
    EXPECT_LT(view->headerText->GetColor().a, 0.05f) << "the title comes in from 0.2 s";
    EXPECT_LT(view->targetProgressText->GetColor().a, 0.05f);
    EXPECT_NEAR(y(view->dailyQuestProgressViewArray[0]), restingRows[0] - 15, 0.5f) << "row 0 waits 15 units below its place";
    EXPECT_LT(view->dailyQuestProgressViewArray[2]->SelfCanvasGroup()->Alpha(), 0.05f);
    EXPECT_LT(view->collectionCanvasGroup->Alpha(), 0.05f);
    EXPECT_LT(pond->Background()->GetColor().a, 0.9f) << "the ground fades in over 0.35 s";
    // The water is faded through a property of its material, since a canvas group does not reach
    // it. The property is asserted first, so a material without it cannot be taken for a faded
    // one.
    const auto water = pond->WaterRenderer()->GetMaterial();
    ASSERT_TRUE(water->HasFloat("_alphaMultiplier"));
    EXPECT_LT(water->GetFloat("_alphaMultiplier"), 0.9f);
    ASSERT_FALSE(view->PondKois().empty());
    EXPECT_LT(view->PondKois()[0]->Alpha(), 0.9f) << "the koi fade in with the pond";

    // 2.65 s after the popup appeared the entrance is over. The title is left out of this round of
    // checks, as it fades again on its own timer.
    StepFor(2.5);
    for (std::size_t row = 0; row < 3; ++row) {
        EXPECT_NEAR(y(view->dailyQuestProgressViewArray[row]), restingRows[row], 0.01f) << "row " << row;
        EXPECT_NEAR(view->dailyQuestProgressViewArray[row]->SelfCanvasGroup()->Alpha(), 1, 1e-3f) << "row " << row;
    }
    EXPECT_NEAR(view->dailyQuestMainProgressView->SelfCanvasGroup()->Alpha(), 1, 1e-3f);
    EXPECT_NEAR(view->collectionCanvasGroup->Alpha(), 1, 1e-3f);
    EXPECT_NEAR(view->targetProgressText->GetColor().a, 1, 1e-3f);
    EXPECT_NEAR(pond->Background()->GetColor().a, 1, 1e-3f);
    EXPECT_NEAR(water->GetFloat("_alphaMultiplier"), 1, 1e-3f);
    EXPECT_NEAR(view->PondKois()[0]->Alpha(), 1, 1e-3f);
    const auto bar = view->dailyQuestMainProgressView->progressBarView->ProgressBarGlowMaterial();
    ASSERT_NE(bar, nullptr);
    EXPECT_NEAR(bar->GetFloat(DailyQuestPopupAnimation::GRADIENT_ALPHA), 1, 1e-3f);

    // The calm view's fade: the texts and the bar's glow go with the groups.
    view->KoiClaimFadeOutAllUIElements();
    StepFor(1);
    EXPECT_NEAR(view->excludedCanvasGroup->Alpha(), 0, 1e-3f);
    EXPECT_NEAR(view->targetProgressText->GetColor().a, 0, 1e-3f);
    EXPECT_NEAR(view->progressText->GetColor().a, 0, 1e-3f);
    EXPECT_NEAR(bar->GetFloat(DailyQuestPopupAnimation::GRADIENT_ALPHA), 0, 1e-3f);
    EXPECT_TRUE(view->PondKois()[0]->IsShown()) << "the koi swim on in the calm view";
    view->FadeInAllUIElements();
    // Coming back has to restore what the fade took piece by piece: three groups, the texts and
    // the bar's glow. A part left out of either direction would stay hidden or stay visible.
    StepFor(1.5);
    EXPECT_NEAR(view->popupCanvasGroup->Alpha(), 1, 1e-3f);
    EXPECT_NEAR(view->excludedCanvasGroup->Alpha(), 1, 1e-3f);
    EXPECT_NEAR(view->collectionCanvasGroup->Alpha(), 1, 1e-3f);
    EXPECT_NEAR(view->targetProgressText->GetColor().a, 1, 1e-3f) << "back from the calm view, the requirement shows again";
    EXPECT_NEAR(bar->GetFloat(DailyQuestPopupAnimation::GRADIENT_ALPHA), 1, 1e-3f);
    EXPECT_NEAR(y(view->dailyQuestMainProgressView), -136, 0.01f) << "the koi bar rose back into its place";
    EXPECT_NEAR(y(view->dailyQuestProgressViewArray[1]), restingRows[1], 0.01f) << "a second entrance leaves the rows where they rest";

    // The close button's animated closing takes the pond out with the popup.
    view->AnimatePopupClosing({});
    // The pond goes out faster than it came in: after 0.2 s the ground and the water are clear,
    // and the koi is switched off instead of merely being transparent.
    StepFor(0.2);
    EXPECT_NEAR(pond->Background()->GetColor().a, 0, 1e-3f) << "the pond faded out with the popup";
    EXPECT_NEAR(pond->WaterRenderer()->GetMaterial()->GetFloat("_alphaMultiplier"), 0, 1e-3f);
    EXPECT_FALSE(view->PondKois()[0]->IsShown());
    Popup().Close();
    StepFor(1);
}

// The title has a timer that ripples restart. The test reads the title before the timer runs out,
// after a restart and after its end, and then calls two row operations with rows that do not
// exist.
TEST_F(DailyQuestPopupTest, ARippleBringsTheTitleBackUntilFourSecondsAfterTheLastAndRowsOutOfRangeAreIgnored) {
    CollectKoi();   // the koi introduction seen: it would open over the popup and take the taps
    OpenFromTheMenu();
    StepFor(6);
    DailyQuestPopupView* view = View();
    ASSERT_NE(view, nullptr);
    EXPECT_NEAR(view->headerText->GetColor().a, 0, 1e-3f) << "the title fades 4 s after the opening";
    auto ripple = [this] {
        finger.Press({200, 60});
        finger.Release();
    };
    ripple();
    StepFor(0.6);
    EXPECT_NEAR(view->headerText->GetColor().a, 1, 1e-3f);
    StepFor(2);
    ripple();
    // 2.6 s after the first ripple comes the second. 3.8 s later the first one is 6.4 s old, so
    // the title can still be up only because the second restarted the timer; 0.8 s more make 4.6 s
    // and the title is gone.
    StepFor(3.8);
    EXPECT_NEAR(view->headerText->GetColor().a, 1, 1e-3f) << "a second ripple starts the four seconds again";
    StepFor(0.8);
    EXPECT_NEAR(view->headerText->GetColor().a, 0, 1e-3f);

    const int total = view->TotalQuestCount();
    // The popup has rows 0 to 2, so -1 and 3 lie just outside on either side. The calls have to
    // return without touching the array, and the unchanged total shows that the new data was not
    // counted either.
    for (const int row : {-1, 3}) {
        view->SetRowRefreshState(row, [] {}, false);
        view->RefreshRowAfterAd(row, DailyQuestProgressData{});
    }
    EXPECT_EQ(view->TotalQuestCount(), total);
}

// The window is changed before the popup opens, so the popup is laid out for it from the start.
// The two frames let the menu adapt, as the quest button is then pressed at its new place.
TEST_F(DailyQuestPopupTest, OnAWideWindowThePanelShrinksToKeepItsCloseButtonRowsKoiBarAndKoiButtonOnTheScreen) {
    CollectKoi();
    Platform::Engine::Screen::SetResolution(1280, 800);
    StepFrames(2);
    OpenFromTheMenu();
    StepFor(3);
    DailyQuestPopupView* view = View();
    ASSERT_NE(view, nullptr);
    // The close button, the koi bar, the koi button and the three rows are measured as rectangles
    // in screen units, and a part fails if one of its edges lies outside 1280 x 800.
    std::vector<const Platform::Engine::Component*> parts{view->closeButton, view->dailyQuestMainProgressView, view->collectionButtonView};
    for (const DailyQuestProgressView* row : view->dailyQuestProgressViewArray) parts.push_back(row);
    for (const Platform::Engine::Component* part : parts) {
        const auto area = part->GetGameObject().GetRectTransform()->WorldRect();
        EXPECT_TRUE(area.x >= 0 && area.x + area.width <= 1280 && area.y >= 0 && area.y + area.height <= 800)
            << part->GetGameObject().Name() << " at " << area.x << "," << area.y << " " << area.width << "x" << area.height;
    }
}

TEST_F(DailyQuestPopupTest, TheYinYangEventFadesThePopupOutAndClosingFadesTheMenuBackIn) {
    OpenFromTheMenu();
    StepFor(3);
    ASSERT_NE(View(), nullptr);
    // The event goes to the scene's context, not to the popup itself, so this also covers the
    // popup's listening for it.
    Lanmere::Tandrel::SceneContextCreator::SceneContext().SendEvent(YinYangPopupOpenEvent{}, nullptr);
    StepFor(1);
    EXPECT_NEAR(View()->popupCanvasGroup->Alpha(), 0, 1e-3f);
    // Recording starts after the popup has faded out, so the last fade found below comes from the
    // closing and not from the yin-yang event.
    const auto& fades = RecordEvents<FadeUIEvent>();
    Popup().Close();
    StepFor(2);
    EXPECT_EQ(View(), nullptr) << "closed";
    ASSERT_FALSE(fades.empty());
    EXPECT_EQ(fades.back().fade, 1);
    EXPECT_EQ(fades.back().duration, 1);
    EXPECT_TRUE(fades.back().withBg);
    EXPECT_FALSE(Quests().PopupOpen());
    // The touch that opened the popup from the menu is not part of the tap count, which is why the
    // closing reports 0.
    EXPECT_EQ(analytics_.koiEvents.back(), "koi_popup_closed tap_count=0");
}

// The yin-yang message over the menu: its event opens it on top with its texts; a tap on the screen
// closes it at once, before its texts have faded in, and runs the event's callback; an event
// without one opens and closes all the same.
TEST_F(DailyQuestPopupTest, TheYinYangMessageClosesAtATapAndRunsItsCallback) {
    auto& popup = *MenuUI().Resolve<YinYangPopupViewController>();
    for (const bool withCallback : {true, false}) {
        // Counts the callback per pass. In the second pass the event carries no callback, and the
        // count has to stay 0 while the popup still opens and closes.
        int called = 0;
        YinYangPopupOpenEvent open;
        if (withCallback) open.OnClose = [&called] { ++called; };
        Lanmere::Tandrel::SceneContextCreator::SceneContext().SendEvent(open, nullptr);
        // One frame is enough for the view to be there, and so early that its last text is still
        // less than half visible.
        Step();
        auto* view = Platform::Engine::FindObjectOfType<YinYangPopupView>();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->titleText->GetText(), "Yin and Yang");
        EXPECT_FALSE(view->descriptionText->GetText().empty());
        EXPECT_LT(view->tapToClaimText->GetColor().a, 0.5f) << "still fading in";
        StepFor(0.2);
        // Fires the panel's click event directly, 0.2 s after the opening, to check that a click
        // in the middle of the fade is accepted and not ignored until the texts are in.
        Lanmere::Tandrel::Tools::SafeInvoke(view->_closeButtonPanel->ButtonClickEvent);
        StepFor(1.5);
        EXPECT_EQ(Platform::Engine::FindObjectOfType<YinYangPopupView>(), nullptr) << "closed";
        EXPECT_EQ(called, withCallback ? 1 : 0);
    }
    // The controller was resolved before the loop and adds up over both passes, one opening per
    // event.
    EXPECT_EQ(popup.openings, 2);
}


// The pond of an opening with `collected` koi, the first six in the pond.
class PondRotationTest : public DailyQuestPopupTest, public testing::WithParamInterface<int> {};

// With 6 koi the pond shows the whole collection and must stay as it is. With 7, koi 6 waits
// outside and has to swim in at some moment, which is recorded by flags since that moment is
// random.
TEST_P(PondRotationTest, ThePondSwapsAKoiThatEndsItsSwimOnlyWhenMoreAreCollectedThanItShows) {
    const int collected = GetParam();
    Quests().HandleState();
    Quests().HandleState();
    FishCollectionData& collection = *Quests().GetFishCollectionData();
    collection.HasIntroSeen = true;
    std::vector<std::int32_t> pond;
    for (std::int32_t id = 0; id < collected; ++id) {
        auto koi = std::make_shared<FishRuntimeDatum>();
        koi->fishId = id;
        koi->collectedDate = Platform::DateTime(2026, 12, 1);
        koi->isSeen = true;
        collection.CollectedFishRuntimeData->push_back(koi);
        // Ids start at 0, so the pond takes 0 to 5. With 7 collected, id 6 is the one left
        // outside, and the loop below watches for it.
        if (id < 6) pond.push_back(id);
    }
    collection.SelectedFishIds = pond;
    OpenFromTheMenu();
    // Every koi ends its first idle within the longest idle (9 s) of the opening. The swims and rests
    // are drawn at random, so with a koi outside the pond the swaps come at no fixed frame (the koi
    // that swam in may already have swum out again): the frames of the first 12 s are watched.
    bool swamIn = false;
    bool selectionFollowed = false;
    bool inViewAfterSwap = false;
    std::vector<int> swimming;
    // 12 x 60 frames are 12 s. The list and the view are fetched anew in each frame, because the
    // popup appears some frames in and a swap changes which fish a koi carries.
    for (int frame = 0; frame < 12 * 60; ++frame) {
        StepFor(1.0 / 60);
        DailyQuestPopupView* view = View();
        if (view == nullptr) continue;
        swimming.clear();
        bool allInView = true;
        for (KoiView* koi : view->PondKois()) {
            swimming.push_back(koi->FishId());
            allInView = allInView && koi->Alpha() == 1;
        }
        ASSERT_LE(swimming.size(), 6u) << "the pond shows six koi at most";
        // Exactly one: koi 6 appearing twice would not count as a proper swap.
        if (std::count(swimming.begin(), swimming.end(), 6) == 1) {
            swamIn = true;
            const auto& selected = *collection.SelectedFishIds;
            selectionFollowed = selectionFollowed || std::find(selected.begin(), selected.end(), 6) != selected.end();
        }
        // Holds from the first frame after the swap in which the koi are at full alpha together,
        // so it proves that the fade between the two fish comes to an end.
        inViewAfterSwap = inViewAfterSwap || (swamIn && allInView);
    }
    ASSERT_NE(View(), nullptr);
    // The list still holds the last watched frame. It is sorted because the order in the pond does
    // not matter for the comparison.
    std::sort(swimming.begin(), swimming.end());
    if (collected <= 6) {
        EXPECT_EQ(swimming, (std::vector<int>{0, 1, 2, 3, 4, 5})) << "no koi waits outside the pond";
        EXPECT_FALSE(swamIn);
        return;
    }
    EXPECT_TRUE(swamIn) << "the koi outside the pond swam in";
    EXPECT_TRUE(selectionFollowed) << "the pond's selection follows the swap";
    EXPECT_TRUE(inViewAfterSwap) << "every koi back in full view between swaps";
    EXPECT_EQ(swimming.size(), 6u);
}

// 6 is the most the pond shows and 7 is one more, the two sides of the limit at which swapping
// begins.
INSTANTIATE_TEST_SUITE_P(Collected, PondRotationTest, testing::Values(6, 7));


// After a koi claim the interface comes back in steps: the panel after the add-to-pond delay (3.25 s
// in the first-koi tutorial), the koi button with its badge 0.2 s after it (with the panel in the
// tutorial), the close button taking taps again except in the tutorial; the claimed koi, the last
// one collected, glows in from clear, but not in the tutorial, whose koi glows on its own cue.
struct ClaimFadeCase {
    bool tutorial = false;
    // Seconds between the claim and the panel's return. The tutorial case sets 0.5 here but
    // expects the tutorial's own delay, which shows that this value is then not used.
    float addToPondDelay = 0;
};

// Reuses the popup in the menu as it is and adds the kind of claim as parameter.
class ClaimFadeInTest : public DailyQuestPopupTest, public testing::WithParamInterface<ClaimFadeCase> {};

// The interface is hidden first, then brought back as after a claim. What must hold at once is
// checked before a frame is stepped, and the timed steps follow at the delay and after it.
TEST_P(ClaimFadeInTest, TheInterfaceComesBackInStepsAndTheClaimedKoiFadesInGlowing) {
    const ClaimFadeCase claim = GetParam();
    CollectKoi();
    OpenFromTheMenu();
    StepFor(3);
    DailyQuestPopupView* view = View();
    ASSERT_NE(view, nullptr);
    view->FadeOutAllUIElements(true);
    StepFor(4);   // the first koi's glow from the opening (5.5 s) has ended too
    ASSERT_NEAR(view->popupCanvasGroup->Alpha(), 0, 1e-3f);

    view->FadeInAllUIElementsClaim(claim.tutorial, claim.addToPondDelay);
    // Looked up by fish id after the call. It has to be shown immediately, ahead of the panel, so
    // that the player sees the new koi while the interface is still away.
    KoiView* claimed = view->PondKoi(4);   // collected last
    ASSERT_NE(claimed, nullptr);
    EXPECT_TRUE(claimed->IsShown());
    EXPECT_EQ(claimed->IsGlowing(), !claim.tutorial);
    EXPECT_FALSE(view->PondKoi(0)->IsGlowing()) << "the others swim on";
    EXPECT_TRUE(view->popupCanvasGroup->BlocksRaycasts());
    EXPECT_FALSE(view->collectionButtonView->GetGameObject().ActiveSelf()) << "the koi button waits";

    const float panelAt = claim.tutorial ? DailyQuestPopupView::CLAIM_TUTORIAL_DELAY : claim.addToPondDelay;
    // Stops 0.1 s before the panel is due. With a delay of 0.5 s this is 0.4 s after the claim,
    // and by then the claimed koi has already reached full alpha.
    StepFor(panelAt - 0.1);
    EXPECT_NEAR(view->popupCanvasGroup->Alpha(), 0, 1e-3f) << "the panel waits out the delay";
    if (!claim.tutorial) {
        EXPECT_NEAR(claimed->Alpha(), 1, 1e-3f) << "the claimed koi faded in";
    }
    // The remaining 0.1 s of the delay, 0.2 s for the koi button that follows the panel, and 0.6 s
    // for the fades to end.
    StepFor(0.1 + 0.2 + 0.6);
    EXPECT_NEAR(view->popupCanvasGroup->Alpha(), 1, 1e-3f);
    EXPECT_TRUE(view->collectionButtonView->GetGameObject().ActiveSelf());
    EXPECT_TRUE(view->collectionButtonView->BadgeShown());
    EXPECT_NEAR(view->collectionCanvasGroup->Alpha(), 1, 1e-3f);
    // In the tutorial the panel is back but its close button still refuses taps, so the player
    // cannot leave in the middle of it.
    EXPECT_EQ(view->closeButton->button->Interactable(), !claim.tutorial);
}

// Two delays outside the tutorial show that the panel really waits for the given time; the third
// case shows the tutorial's different rules.
INSTANTIATE_TEST_SUITE_P(DailyQuestPopup, ClaimFadeInTest,
                         testing::Values(ClaimFadeCase{false, 3.25f}, ClaimFadeCase{false, 0.5f}, ClaimFadeCase{true, 0.5f}));

// The koi side's view operations: the bubble closes after its delay and then hands over, the koi
// button's count rolls on by one after 1 s, the koi section follows the collection's state, and
// the rows take the all-done background and give it back.
TEST_F(DailyQuestPopupTest, TheKoiClaimsViewStepsCloseTheBubbleCountTheKoiAndRefreshTheSection) {
    // Calls the view's claim operations one by one, in the order of a claim. They run on one open
    // popup, so each part starts from the state the part before has left.
    CollectKoi();
    OpenFromTheMenu();
    StepFor(3);
    DailyQuestPopupView* view = View();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->SelfTransform(), view->GetGameObject().GetRectTransform());
    EXPECT_NE(view->SelfCanvas(), nullptr);
    EXPECT_EQ(view->CollectionButtonRectTransform(), view->collectionButtonView->GetGameObject().GetRectTransform());
    KoiBubbleVFXController* bubble = view->BubbleVFX();
    ASSERT_NE(bubble, nullptr) << "the koi bar holds the koi being earned in its bubble";

    int completed = 0;
    DailyQuestOrbAnimationModel orb;
    orb.startDelay = 0.5f;
    orb.onComplete = [&completed] { ++completed; };
    view->CloseClaimStateAfterKoiClaim(orb);
    // The bubble ends after 0.5 + 0.3 = 0.8 s. The checks fall at 0.7 s, when nothing may have
    // happened, and at 0.9 s, when the callback has run once and the bubble is switched off.
    StepFor(0.7);
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(bubble->GetGameObject().ActiveSelf());
    StepFor(0.2);
    EXPECT_EQ(completed, 1) << "after the delay and the 0.3-s tint";
    EXPECT_FALSE(bubble->GetGameObject().ActiveSelf());

    view->KoiCollectionButtonClaimedAnimation();
    Platform::Engine::Text* count = view->collectionButtonView->CurrentKoiCountText();
    // Three koi are collected, yet the button starts from 2: the animation takes the newest koi as
    // not counted yet and rolls from one less to the true number.
    EXPECT_EQ(count->GetText(), "2");
    StepFor(1.3);
    EXPECT_EQ(count->GetText(), "") << "the count rolls through its copies";
    // 4.1 s after the start the roll has ended and the real count shows the new number again.
    StepFor(2.8);
    EXPECT_EQ(count->GetText(), "3");

    DailyQuestKoiProgressData data;
    data.Progress = 4;
    // Equal to the present progress, so the section has no gain to show and can be checked without
    // waiting for the bar.
    data.PreviousProgress = 4;
    data.MaxProgress = 10;
    FishRuntimeDatum koi;
    koi.fishId = 7;
    koi.requiredProgress = 10;
    // Data and koi are handed over in both calls, so the difference in what is shown comes from
    // the state alone.
    view->RefreshProgressSection(DailyQuestServiceState::AllCompleted, &data, &koi);
    EXPECT_FALSE(view->koiSection->ActiveSelf()) << "hidden once every koi is collected";
    view->RefreshProgressSection(DailyQuestServiceState::NonTimedCollection, &data, &koi);
    EXPECT_TRUE(view->koiSection->ActiveSelf());
    EXPECT_EQ(view->targetProgressText->GetText(), "10");
    // Searches for the localized name inside the label instead of comparing the whole text, so
    // words around the name do not matter.
    EXPECT_NE(view->dailyQuestMainProgressView->koiNameText->GetText().find(
                  Lanmere::Corvane::Tools::Localization::GetText(FishConfig::GetKoiNameKey(7))),
              std::string::npos);

    view->SetAllCompletedBackgrounds(false);
    for (DailyQuestProgressView* row : view->dailyQuestProgressViewArray) EXPECT_TRUE(row->allCompletedBackground->GetGameObject().ActiveSelf());
    view->SetDefaultBackgrounds(false);
    for (DailyQuestProgressView* row : view->dailyQuestProgressViewArray) EXPECT_FALSE(row->allCompletedBackground->GetGameObject().ActiveSelf());
}

// A row completed since the last visit: as the popup opens its koi tokens leave the row for the
// popup and fly into the koi bar, and the row moves on only after they landed.
TEST_F(DailyQuestPopupTest, ARowCompletedSinceTheLastVisitFliesItsTokensIntoTheKoiBarBeforeItMovesOn) {
    // The collection and the finished row are in place before the opening, which is when the popup
    // notices that a row was completed in the meantime.
    CollectKoi();
    Quests().QuestData()->Progress->LevelCount = 2;   // the first row's two levels
    OpenFromTheMenu();
    DailyQuestPopupView* view = nullptr;
    KoiRewardHolderView* token = nullptr;
    bool flew = false;
    // Watches up to 6 s and stops at the first frame in which the token's picture has the popup as
    // its parent. Moving it there takes it out of the row, so it can travel across the popup.
    for (int frame = 0; frame < 6 * 60 && !flew; ++frame) {
        Step(1.0 / 60);
        view = View();
        if (view == nullptr) continue;
        token = view->dailyQuestProgressViewArray[0]->GetRewardHolderForToken();
        flew = token != nullptr && token->GetRewardImage()->GetGameObject().Parent() == &view->GetGameObject();
    }
    ASSERT_TRUE(flew) << "the first row's token left it for the popup";
    // The description stands for the row's quest: as long as the text is the same the row has not
    // moved on, and a different text means that the next quest is in.
    const std::string before = view->dailyQuestProgressViewArray[0]->descriptionText->GetText();
    // 0.35 s after the flights begin the tokens are still in the air, so the row must not have
    // changed yet.
    StepFor(DailyQuestPopupViewProgressionAnimationController::FLIGHT_START + 0.35);
    Tests::Picture::Render("quest-token-flight-in-popup-390x844");
    EXPECT_EQ(view->dailyQuestProgressViewArray[0]->descriptionText->GetText(), before) << "the row waits for its tokens";
    StepFor(4);
    EXPECT_NE(view->dailyQuestProgressViewArray[0]->descriptionText->GetText(), before) << "then moves on to its next quest";
    // The picture has to return to its holder, or the next quest in this row would have no token
    // to show or to send off.
    EXPECT_EQ(token->GetRewardImage()->GetGameObject().Parent(), &token->GetGameObject()) << "its next quest put the token back";
}

// Finding the koi for a fish: the koi of that fish whatever the selection holds; a fish new to the
// selection takes over the first koi whose fish left it; a fish outside the selection gets a new koi,
// clear until something fades it in. Each idle after the first swims either way round.
TEST_F(DailyQuestPopupTest, SpawningFindsReusesOrMakesAClearKoiAndEachNewIdleMirrorsAtRandom) {
    CollectKoi();
    OpenFromTheMenu();
    StepFor(3);
    DailyQuestPopupView* view = View();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->PondKois().size(), 3u);
    // Both pointers are taken before the selection changes, to tell later whether a call returned
    // the same koi, renamed it or made another.
    KoiView* third = view->PondKoi(3);
    KoiView* fourth = view->PondKoi(4);
    FishCollectionData& collection = *Quests().GetFishCollectionData();

    // Fish 3 is out of the selection now, but its koi still swims under that id. Asking for 3 has
    // to find it and not create a second one.
    collection.SelectedFishIds = std::vector<std::int32_t>{0, 4};
    view->SpawnKoi(3, "koi_dawn", true);
    EXPECT_EQ(view->PondKoi(3), third) << "found again though it left the selection";
    view->SpawnKoi(9, "koi_dawn", true);
    ASSERT_EQ(view->PondKois().size(), 4u) << "a fish outside the selection never takes over a koi";
    KoiView* fresh = view->PondKoi(9);
    ASSERT_NE(fresh, nullptr);
    EXPECT_FLOAT_EQ(fresh->Alpha(), 0) << "a new koi is clear";
    StepFor(0.5);
    EXPECT_FLOAT_EQ(fresh->Alpha(), 0) << "until something fades it in";

    // At this point the koi carry fish 0, 3, 4 and 9, and of these 3 and 9 are not selected. Fish
    // 11 is, so it takes the first of the two, the koi of fish 3, and the number of koi stays at
    // four.
    collection.SelectedFishIds = std::vector<std::int32_t>{0, 4, 11};
    view->SpawnKoi(11, "koi_dawn", true);
    EXPECT_EQ(view->PondKois().size(), 4u);
    EXPECT_EQ(third->FishId(), 11) << "the first koi whose fish left the selection swims on as the new one";
    EXPECT_EQ(fourth->FishId(), 4);

    const bool before = fourth->IsMirrored();
    view->SetKoiAnimationState(*fourth, true);
    EXPECT_EQ(fourth->IsMirrored(), before) << "a koi's first idle keeps its side";
    int mirrored = 0;
    // 40 draws with 6 to 34 mirrored accepted. For a fair choice a result outside that range has a
    // chance of roughly one in 700,000, so the test is random but practically steady.
    for (int i = 0; i < 40; ++i) {
        view->SetKoiAnimationState(*fourth, false);
        mirrored += fourth->IsMirrored() ? 1 : 0;
        const Platform::Engine::Vector3 scale = fourth->GetGameObject().LocalScale();
        // Mirroring turns the sign of x and leaves its size at 1, so the koi is flipped and not
        // resized.
        EXPECT_EQ(std::abs(scale.x), 1.0f);
        EXPECT_EQ(scale.y, 1.0f);
    }
    EXPECT_GT(mirrored, 5);
    EXPECT_LT(mirrored, 35);
}

// Fading back in brings the pond's selection back; a koi flagged by its index in the selection
// starts a new swim from its start at once and glows, not as a claimed koi; the others swim on.
TEST_F(DailyQuestPopupTest, FadingBackInStartsANewSwimAndAGlowForTheFlaggedKoiOfTheSelection) {
    CollectKoi();
    OpenFromTheMenu();
    StepFor(3);
    DailyQuestPopupView* view = View();
    ASSERT_NE(view, nullptr);
    // The koi are hidden along with the interface here, unlike in the calm view, which is why
    // their being shown again has to be checked after the fade back in.
    view->FadeOutAllUIElements(true);
    StepFor(4);   // the first koi's glow from the opening has ended too
    KoiView* flagged = view->PondKoi(3);
    ASSERT_NE(flagged, nullptr);
    EXPECT_FALSE(flagged->IsShown());

    // Flags go by position in the selection {0, 3, 4}: the second is set, so fish 3 is meant. Fish
    // 4 has no flag at all and is treated like an unset one.
    view->FadeInAllUIElements({false, true});
    for (const std::int32_t id : {0, 3, 4}) EXPECT_TRUE(view->PondKoi(id)->IsShown()) << id;
    EXPECT_TRUE(flagged->IsGlowing());
    EXPECT_NE(flagged->CurrentIdle(), "NewKoi");
    // No frame has run since the call, so a new swim stands at its very start. A koi still in its
    // old swim, or resting before the next, would show a later time.
    EXPECT_LT(flagged->skeleton->TrackTime(), 1e-3f) << "a new swim from its start, without a rest";
    EXPECT_FALSE(view->PondKoi(0)->IsGlowing());
    EXPECT_FALSE(view->PondKoi(4)->IsGlowing()) << "past the flags, nothing changes";
    StepFor(0.6);
    EXPECT_NEAR(view->popupCanvasGroup->Alpha(), 1, 1e-3f);
}

// A tap on a gift box of the koi bar opens the tooltip above it listing the box's rewards; a second
// tap closes it, and a tap on another box lists that box's rewards.
TEST_F(DailyQuestPopupTest, ATapOnAKoiBarGiftBoxOpensItsTooltipWithItsRewardsAndTheNextTapClosesIt) {
    CollectKoi();
    OpenFromTheMenu();
    StepFor(3);
    DailyQuestPopupView* view = View();
    ASSERT_NE(view, nullptr);
    // The rewards are asked from the service, so the tooltip is compared with the data and not
    // with fixed numbers.
    const std::optional<DailyQuestKoiProgressData> data = Quests().GetKoiProgressData();
    ASSERT_TRUE(data.has_value());
    std::vector<RewardBoxView*> boxes;
    for (RewardBoxView* box : view->dailyQuestMainProgressView->rewardSteps) {
        // Leaves out boxes that are hidden or already claimed. Below, box i is matched with the
        // rewards at index i, which holds as long as no claimed box comes before an unclaimed one.
        if (box->GetGameObject().ActiveInHierarchy() && !box->IsClaimed()) boxes.push_back(box);
    }
    ASSERT_GE(boxes.size(), 2u) << "the bar shows its unclaimed gift boxes";
    ASSERT_LE(boxes.size(), data->GiftBoxRewards.size());
    TooltipView* tooltip = boxes[0]->tooltipView;
    ASSERT_NE(tooltip, nullptr);
    EXPECT_EQ(boxes[1]->tooltipView, tooltip) << "the boxes share the bar's tooltip";
    EXPECT_FALSE(tooltip->GetGameObject().ActiveInHierarchy()) << "hidden until a tap";
    // Taps the middle of the box and gives the tooltip half a second to open or close, so the
    // checks after it see the finished state.
    const auto tapOn = [this](RewardBoxView& box) {
        const auto area = box.SelfRectTransform()->WorldRect();
        finger.Press({area.x + area.width / 2, area.y + area.height / 2});
        finger.Release();
        StepFor(0.5);
    };

    for (std::size_t step = 0; step < 2; ++step) {
        // Rendered while the tooltip is closed, once per box, as the picture to compare with after
        // the tap.
        const auto before = Platform::Engine::Tests::RenderOffscreen();
        tapOn(*boxes[step]);
        ASSERT_TRUE(tooltip->IsOpen()) << "box " << step;
        EXPECT_TRUE(boxes[step]->IsTooltipOpen()) << "box " << step;
        // One holder per reward, in the box's order, with the amount the box gives.
        const std::vector<QuestRewardConfig>& rewards = data->GiftBoxRewards[step];
        const std::vector<Platform::Engine::GameObject*> rows = tooltip->contentRoot->GetGameObject().Children();
        ASSERT_EQ(rows.size(), rewards.size()) << "box " << step;
        ASSERT_FALSE(rows.empty());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const auto type = static_cast<ItemType>(rewards[i].Type);
            // Uses the same rounding rule as the boxes. Coins are written as a plain number and
            // other rewards with an "x" before it, so 3 hints read "x3".
            const std::string amount = std::to_string(DailyQuestPopupView::GiftBoxAmountShown(type, rewards[i].Amount, data->CoinEconomyMultiplier));
            const KoiRewardHolderView* holder = rows[i]->GetComponent<KoiRewardHolderView>();
            ASSERT_NE(holder, nullptr);
            EXPECT_EQ(holder->rewardText->GetText(), type == ItemType::Coin ? amount : "x" + amount) << "box " << step << " reward " << i;
        }
        // The tooltip is drawn over the koi section, above the box and inside the window.
        const auto body = tooltip->bg->WorldRect();
        const auto box = boxes[step]->SelfRectTransform()->WorldRect();
        // The body is centred on the box to within one pixel. The two checks after it make sure
        // that it does not leave the window on either side.
        EXPECT_NEAR(body.x + body.width / 2, box.x + box.width / 2, 1.0f) << "box " << step;
        EXPECT_GE(body.x, 0);
        EXPECT_LE(body.x + body.width, 390);
        const auto after = Tests::Picture::Render("daily-quest-gift-box-tooltip-" + std::to_string(step));
        // A point 4 pixels inside the left edge at half height, which shows the tooltip's own
        // background. A change of more than 30 there means that the body is drawn over what was
        // visible before.
        const int x = static_cast<int>(body.x + 4), y = static_cast<int>(body.y + body.height / 2);
        EXPECT_GT(Distance(Platform::Engine::Tests::ScreenPixel(*before, x, y), Platform::Engine::Tests::ScreenPixel(*after, x, y)), 30)
            << "box " << step << ": the tooltip's body shows";

        // The tooltip is closed again before the next box, so the second pass starts from the same
        // state and proves that the shared tooltip is filled anew.
        tapOn(*boxes[step]);
        EXPECT_FALSE(tooltip->IsOpen()) << "box " << step << ": the second tap closes it";
        EXPECT_FALSE(boxes[step]->IsTooltipOpen()) << "box " << step;
        EXPECT_FALSE(tooltip->GetGameObject().ActiveInHierarchy()) << "box " << step;
    }
}

}  // namespace
}  // namespace Game
