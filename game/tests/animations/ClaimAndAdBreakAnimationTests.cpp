// The claim popups' opening and the ad break's loading orb: when each part of the opening moves
// (with and without a fade panel), and where the orb's eased loop stands at the plain times.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <memory>
#include <tuple>

#include "game/animations/AdBreakAnimation.h"
#include "game/animations/ClaimAnimation.h"
#include "game/animations/ClaimAnimationModel.h"
#include "framework/listeners/Listener.h"
#include "game/presentation/OrbVFXController.h"
#include "game/presentation/VFXConfig.h"
#include "game/tests/support/GameFixture.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tests/support/OffscreenFrame.h"
#include "platform/tween/Sequence.h"

namespace Game {
namespace {

using namespace Platform::Engine;

// Sets up a phone-sized canvas and runs the claim opening and the ad break's loading orb on it,
// checking each part just before and just after it should move. Tests build their parts or model,
// start the animation, and step the shared elapsed_ clock to absolute times. The ad break fixture
// adds a model whose effects come from the loaded VFX configuration, and a further fixture draws a
// frame offscreen and reads its pixels.
class OpeningAnimationTest : public Tests::GameFixture {
protected:
    OpeningAnimationTest() {
        Screen::SetResolution(390, 844);
        canvas_ = &GameObject::Create("Canvas");
        canvas_->AddComponent<RectTransform>();
        canvas_->AddComponent<Canvas>();
    }
    // Makes a named child of the canvas, gives it a rect and then the wanted component, and
    // returns that component for the model to point at.
    template <class T>
    T& Part(const char* name) {
        GameObject& object = GameObject::Create(name);
        object.SetParent(canvas_, false);
        object.AddComponent<RectTransform>();
        return object.AddComponent<T>();
    }
    void StepTo(double seconds) {
        // Times count from the fixture's start, in 5 ms frames. The tolerance keeps rounding in
        // the sum from adding a frame, which matters where checks sit only 5 ms from an event, as
        // at 4.295 and 4.305 s.
        while (elapsed_ + 1e-9 < seconds) {
            Step(0.005);
            elapsed_ += 0.005;
        }
    }
    GameObject* canvas_ = nullptr;
    double elapsed_ = 0;
};

// The glow and the sound start at 0.45 s, then the title, the description and the tap text follow
// 0.125 s apart at 1.25, 1.375 and 1.5 s, and the pulse comes at 2 s.
TEST_F(OpeningAnimationTest, TheClaimOpeningStaggersGlowTextsPulseAndWaveEvenWithoutAFadePanel) {
    ClaimAnimationModel model;
    model.claimTitleText = &Part<Text>("Title");
    model.descriptionText = &Part<Text>("Description");
    model.tapToClaimText = &Part<Text>("Tap");
    model.overlayGlowImage = &Part<Image>("Glow");
    model.overlayGlowImage->SetColor({1, 1, 1, 0});
    model.overlayGlowScaleInPreset = AnimationPreset(Platform::Tween::Ease::Linear, 3);
    model.claimPopupRt = &Part<RectTransform>("Popup");
    // Negative means not called yet, so a check for a value below 0 reads as "has not happened".
    double startedAt = -1, soundAt = -1;
    model.onStartCallback = BaseAnimationModel::Action(
        Lanmere::Tandrel::Listener<void()>::FromCallable([&] { startedAt = elapsed_; }, "Started"));
    // StepTo adds to elapsed_ only after the frame has run, so a callback records the time at
    // which its frame began, up to 5 ms early. The tolerances on both times allow for this.
    model.popupOpenSound = [&] { soundAt = elapsed_; };
    const VFXConfig config = VFXConfig::Load(App().Content());
    model.waveVFX = config.CalmerWaveVFX();
    model.tapPulseVFX = config.TapPulseVFX();
    // A frame of no length runs before the call, so the clock is still 0 when the animation starts
    // and the times below count from its start.
    Step(0);
    ClaimAnimation animation;
    const Platform::Tween::Sequence sequence = animation.AnimateClaim(model);
    ASSERT_NE(animation.Wave(), nullptr) << "spawned at the call";
    RectTransform* glow = model.overlayGlowImage->GetGameObject().GetComponent<RectTransform>();
    EXPECT_FLOAT_EQ(glow->LocalScale().x, 0.1f);
    EXPECT_EQ(model.claimTitleText->GetColor().a, 0.0f);
    StepTo(0.01);
    EXPECT_NEAR(startedAt, 0, 0.011) << "no fade panel: the start callback at 0";
    StepTo(0.44);
    EXPECT_EQ(model.overlayGlowImage->GetColor().a, 0.0f);
    EXPECT_LT(soundAt, 0);
    StepTo(0.47);
    EXPECT_GT(model.overlayGlowImage->GetColor().a, 0.0f);
    EXPECT_NEAR(soundAt, 0.45, 0.01);
    StepTo(0.76);
    EXPECT_NEAR(model.overlayGlowImage->GetColor().a, ClaimAnimation::GLOW_ALPHA, 1e-4f);
    StepTo(1.24);
    EXPECT_EQ(model.claimTitleText->GetColor().a, 0.0f);
    StepTo(1.3);
    EXPECT_GT(model.claimTitleText->GetColor().a, 0.0f);
    EXPECT_EQ(model.descriptionText->GetColor().a, 0.0f) << "the description from 1.375 s";
    StepTo(1.45);
    EXPECT_GT(model.descriptionText->GetColor().a, 0.0f);
    EXPECT_EQ(model.tapToClaimText->GetColor().a, 0.0f) << "the tap text from 1.5 s";
    // The pulse is spawned as a child of the tap text, so one more child after 2 s is the sign
    // that it appeared.
    const int before = static_cast<int>(model.tapToClaimText->GetGameObject().ChildCount());
    StepTo(1.99);
    EXPECT_EQ(static_cast<int>(model.tapToClaimText->GetGameObject().ChildCount()), before);
    StepTo(2.01);
    EXPECT_EQ(static_cast<int>(model.tapToClaimText->GetGameObject().ChildCount()), before + 1) << "the tap pulse at 2 s";
    // A linear fade of 0.75 s begun at 1.5 s stands at 0.51 / 0.75 = 0.68 here.
    EXPECT_NEAR(model.tapToClaimText->GetColor().a, 0.68f, 0.02f);
    // The glow starts at 0.45 s and grows for 3 s, which ends at 3.45 s.
    StepTo(1.95 + 1.5);
    EXPECT_NEAR(glow->LocalScale().x, 1.0f, 0.01f) << "grown over 3 s from 0.45 s";
    EXPECT_TRUE(sequence.IsActive()) << "the wave's callback closes the sequence at 3.45 s";
    StepTo(3.5);
    EXPECT_FALSE(sequence.IsActive());
}

class AdBreakAnimationTest : public OpeningAnimationTest {
protected:
    // A delay of 0 stands for later interstitials and 3.6 for the first one, whose orb waits out
    // the delay before it shows.
    AdBreakAnimationModel Model(float delay) {
        AdBreakAnimationModel model;
        // The fixture keeps the configuration that the model's controllers come from. Each call
        // loads a new one and lets go of the one before.
        config_ = std::make_unique<VFXConfig>(VFXConfig::Load(App().Content()));
        model.orbLoadingVFXController = config_->orbLoadingVFXController;
        model.waveVFXController = config_->introWavePatternVFXController;
        model.viewRectTransform = &Part<RectTransform>("Background");
        model.delay = delay;
        return model;
    }
    std::unique_ptr<VFXConfig> config_;
};

// The 1 s loop runs under a single in-out sine, position = (1 - cos(πt)) / 2, so its steps fall at
// uneven real times: position 0.3 at 0.369 s, 0.7 at 0.631 s and 0.8 at 0.705 s.
TEST_F(AdBreakAnimationTest, LaterInterstitialsRunTheLoopUnderOneInOutSine) {
    const AdBreakAnimationModel model = Model(0);
    Step(0);
    AdBreakAnimation animation;
    const Platform::Tween::Sequence loading = animation.AnimateAdBreakLoading(model);
    OrbVFXController* orb = animation.Orb();
    ASSERT_NE(orb, nullptr);
    ASSERT_NE(orb->trailImage, nullptr);
    auto [parent, core, local] = orb->GetOrbTransforms();
    EXPECT_FALSE(core->GetGameObject().ActiveSelf()) << "hidden when built";
    EXPECT_EQ(orb->trailImage->GetColor().a, 0.0f);
    // The trail's emission is read from the material on its image, and has to stay at 0 until the
    // trail has faded in.
    const auto material = orb->trailImage->GetMaterial();
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->GetFloat(AdBreakAnimation::EMISSION_POWER), 0.0f);
    const float x = local->LocalPosition().x;
    StepTo(0.01);
    EXPECT_TRUE(core->GetGameObject().ActiveSelf()) << "shown at once";
    StepTo(0.36);
    EXPECT_LT(orb->trailImage->GetColor().a, 1.0f);
    StepTo(0.38);
    EXPECT_FLOAT_EQ(orb->trailImage->GetColor().a, 1.0f) << "the trail's fade ends at 0.369 s";
    EXPECT_GT(material->GetFloat(AdBreakAnimation::EMISSION_POWER), 0.0f) << "then the emission rises";
    StepTo(0.625);
    EXPECT_FLOAT_EQ(local->LocalPosition().x, x);
    StepTo(0.645);
    EXPECT_GT(local->LocalPosition().x, x) << "the shot starts at 0.631 s";
    EXPECT_GT(parent->LocalRotationZ(), -360.0f);
    EXPECT_TRUE(orb->trailImage->GetGameObject().ActiveSelf());
    StepTo(0.71);
    EXPECT_NEAR(parent->LocalRotationZ(), -360.0f, 1e-3f) << "the spin ends at 0.705 s";
    // The trail is hidden at 0.7 s of real time, not at an eased position, which is why it goes
    // slightly before the spin ends.
    EXPECT_FALSE(orb->trailImage->GetGameObject().ActiveSelf()) << "hidden at 0.7 s";
    StepTo(1.05);
    EXPECT_NEAR(local->LocalPosition().x, x + AdBreakAnimation::SHOT_DISTANCE, 1e-3f);
    EXPECT_FALSE(loading.IsActive());
    animation.CloseOrbVFX();
    EXPECT_EQ(animation.Orb(), nullptr);
    animation.CloseOrbVFX();   // harmless
}

// With the delay, the sine spans 3.6 + 1 = 4.6 s. Position 3.6 then comes at 3.180 s and the
// shot's position of 4.3 at 3.844 s, while the trail is still hidden at a plain 4.3 s.
TEST_F(AdBreakAnimationTest, TheFirstInterstitialShowsTheOrbAt3Point18AndHidingTheInterfaceRemovesItAtOnce) {
    const AdBreakAnimationModel model = Model(3.6f);
    Step(0);
    AdBreakAnimation animation;
    const Platform::Tween::Sequence loading = animation.AnimateAdBreakLoading(model);
    OrbVFXController* orb = animation.Orb();
    ASSERT_NE(orb, nullptr);
    auto [parent, core, local] = orb->GetOrbTransforms();
    const float x = local->LocalPosition().x;
    StepTo(3.17);
    EXPECT_FALSE(core->GetGameObject().ActiveSelf());
    StepTo(3.19);
    EXPECT_TRUE(core->GetGameObject().ActiveSelf()) << "loop position 3.6 at 3.180 s";
    StepTo(3.835);
    EXPECT_FLOAT_EQ(local->LocalPosition().x, x);
    StepTo(3.855);
    EXPECT_GT(local->LocalPosition().x, x) << "the shot at 3.844 s";
    StepTo(4.295);
    EXPECT_TRUE(orb->trailImage->GetGameObject().ActiveSelf());
    StepTo(4.305);
    EXPECT_FALSE(orb->trailImage->GetGameObject().ActiveSelf());

    // A second break starts at about 4.3 s and is closed at 4.5 s, long before its orb would have
    // shown. The reference must be false straight after the call, with no frame in between.
    AdBreakAnimation early;
    const Platform::Tween::Sequence second = early.AnimateAdBreakLoading(Model(3.6f));
    const Platform::Engine::ObjectRef<OrbVFXController> gone(early.Orb());
    ASSERT_TRUE(gone);
    StepTo(4.5);
    early.CloseOrbVFX();
    EXPECT_FALSE(gone) << "removed at once";
    // Runs another second of frames with the orb gone, so anything that still reached for it would
    // show up here.
    StepTo(5.5);
}

// The ad break's orb half a second in, drawn at the window's size.
class AdBreakPictureTest : public AdBreakAnimationTest {
protected:
    // The size is only used to name the saved picture. The frame's real size comes from the screen
    // resolution, which has to be set before this is called.
    void ExpectOrbFrame(const std::string& size) {
        AdBreakAnimationModel model = Model(0);
        RectTransform* background = model.viewRectTransform;
        background->SetSizeDelta({static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())});
        Step(0);
        AdBreakAnimation animation;
        const Platform::Tween::Sequence loading = animation.AnimateAdBreakLoading(model);
        StepTo(0.5);   // the loop at its middle: the orb shown, the spin and the trail under way
        const auto frame = Platform::Engine::Tests::RenderOffscreen();
        // A picture is written only when the environment names a folder; otherwise the frame is
        // just checked in memory.
        if (const char* folder = std::getenv("SOVI_SCREEN_PICTURES")) frame->SavePng(std::string(folder) + "/ad-break-orb-" + size + ".png");
        OrbVFXController* orb = animation.Orb();
        ASSERT_NE(orb, nullptr);
        const auto core = orb->orbRt->WorldRect();
        const auto centre = Platform::Engine::Tests::ScreenPixel(*frame, static_cast<int>(core.x + core.width / 2),
                                                                 static_cast<int>(core.y + core.height / 2));
        // The sum must pass 510 of a possible 765, an average of more than 170 for each channel.
        EXPECT_GT(centre.r + centre.g + centre.b, 3 * 170) << "the orb's bright core";
        EXPECT_GE(centre.b, centre.r) << "in its moonlight colour";
        const auto away = Platform::Engine::Tests::ScreenPixel(*frame, 20, 20);
        EXPECT_LT(away.r + away.g + away.b, 40) << "nothing at the corner";
    }
};

TEST_F(AdBreakPictureTest, AFrameHalfASecondInShowsTheOrbInTheMiddleOfTheBreak) { ExpectOrbFrame("390x844"); }

TEST_F(AdBreakPictureTest, OnAWideWindowAFrameHalfASecondInShowsTheOrbInTheMiddleOfTheBreak) {
    // Replaces the fixture's phone size before the background is made, so the background takes the
    // wide window's size.
    Screen::SetResolution(1280, 800);
    ExpectOrbFrame("1280x800");
}

}  // namespace
}  // namespace Game
