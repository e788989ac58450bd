// The menu-button tutorials' orb: where it starts and leaves on each side, its scales and ring, the
// button kept as the view left it, and the fixed times of the reveal and the completion; the
// menu-button intro's pulse.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "game/animations/MenuButtonIntroAnimation.h"
#include "game/animations/MenuButtonIntroAnimationModel.h"
#include "game/presentation/AnimationConfig.h"
#include "game/presentation/OrbVFXController.h"
#include "game/presentation/VFXConfig.h"
#include "game/tests/support/GameFixture.h"
#include "game/tutorial/OrbButtonTutorialAnimation.h"
#include "platform/engine/BaseRenderer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace Game::Tests {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Image;
using Platform::Engine::RectTransform;
using Action = BaseAnimationModel::Action;

// Two separate roots are built: a 300 wide view that gives the orb its starting distance, and a
// holder with the button, under which the orb is looked up. The tests drive the animation through
// a model filled with these pointers and step the app's clock by hand.
class OrbButtonTutorialAnimationTest : public GameFixture {
protected:
    // The base fixture is constructed before these members, so App() can already be used to load
    // both configurations here.
    OrbButtonTutorialAnimationTest() : effects(VFXConfig::Load(App().Content())), presets(AnimationConfig::Load(App().Content())) {
        auto& holder = GameObject::Create("Holder");
        holder.AddComponent<RectTransform>().SetSizeDelta({390, 844});
        auto& view = GameObject::Create("TutorialView");
        view.AddComponent<RectTransform>().SetSizeDelta({W, 844});
        self = view.GetRectTransform();
        auto& button = GameObject::Create("Button");
        button.SetParent(&holder, false);
        button.AddComponent<RectTransform>().SetSizeDelta({80, 80});
        buttonRt = button.GetRectTransform();
        image = &button.AddComponent<Image>();
        // The four channels all differ and the alpha is neither 0 nor 1, so a test can tell a
        // restored colour from a default one and "back to its alpha" from "fully opaque".
        image->SetColor({0.2f, 0.4f, 0.6f, 0.8f});
    }

    // Gives a new model for each run over the same view, button and image. The callbacks, isForced
    // and overrideButtonAlpha are left as the model has them, so a test that needs them sets them
    // before it starts the animation.
    std::shared_ptr<OrbTutorialAnimationModel> Model(bool leftAligned) {
        auto model = std::make_shared<OrbTutorialAnimationModel>();
        model->isButtonLeftAligned = leftAligned;
        model->tutorialSelfRt = self;
        model->buttonRt = buttonRt;
        model->buttonImage = image;
        model->tutorialOrb = effects.GlowOrbVFX();
        model->buttonRevealVFX = effects.FeatureButtonRevealVFX();
        model->tutorialOrbInAnimationPreset = presets.DailyPuzzleTutorialOrbAnimationPresetIn();
        model->tutorialOrbOutAnimationPreset = presets.DailyPuzzleTutorialOrbAnimationPresetOut();
        return model;
    }

    // The search starts at the button's object, so it finds the orb only while it hangs below the
    // button. It gives null once the orb has gone, which the tests also use as a check.
    OrbVFXController* Orb() { return buttonRt->GetGameObject().GetComponentInChildren<OrbVFXController>(true); }

    // The target counts from start, not from the last call: StepTo(start, 0.49) and then
    // StepTo(start, 0.6) advance about 0.11 s. The 1e-6 margin keeps rounding in the summed 0.01
    // steps from adding one step more, and a target already passed does nothing.
    void StepTo(double start, double seconds) {
        while (App().Time() - start < seconds - 1e-6) Step(0.01);
    }

    static constexpr float W = 300;
    const VFXConfig effects;
    const AnimationConfig presets;
    RectTransform* self = nullptr;
    RectTransform* buttonRt = nullptr;
    Image* image = nullptr;
};

// Both sides run in one test on the same button, so each pass has to wait until its orb is
// destroyed; otherwise the next lookup could find the old one.
TEST_F(OrbButtonTutorialAnimationTest, TheOrbComesFromATutorialWidthAwayAndLeaves70ToTheOtherSide) {
    for (const bool left : {false, true}) {
        SCOPED_TRACE(left);
        auto model = Model(left);
        OrbButtonTutorialAnimation animation;
        const double start = App().Time();
        animation.AnimateOrbButtonTutorial(model);
        OrbVFXController* orb = Orb();
        ASSERT_NE(orb, nullptr);
        // The orb is destroyed during this test, so its end is observed through this reference.
        // The plain pointers orb and orbRt must not be read once it is empty.
        const Platform::Engine::ObjectRef<OrbVFXController> orbRef(orb);
        RectTransform* orbRt = orb->GetGameObject().GetRectTransform();
        // The sign mirrors the whole way: a left-aligned button has its orb start at +300 and
        // leave towards -70, a right-aligned one starts at -300 and leaves towards +70.
        const float side = left ? 1.0f : -1.0f;
        // The template's own anchored position is the base of the start point, so the expected
        // values follow the asset: the width is added to x and 30 taken from y.
        const auto from = effects.GlowOrbVFX()->GetGameObject().GetRectTransform()->AnchoredPosition();
        EXPECT_NEAR(orbRt->AnchoredPosition().x, from.x + side * W, 0.5f) << "a tutorial width beside the button";
        EXPECT_NEAR(orbRt->AnchoredPosition().y, from.y - 30, 0.5f);
        Step(0.001);
        // One millisecond in, the scale is still practically at its start of 0.5. It reaches 0.7
        // after scaleDuration, which runs apart from the displacement.
        EXPECT_NEAR(orbRt->LocalScale().x, 0.5f, 0.01f);
        const float din = model->tutorialOrbInAnimationPreset.displacementDuration;
        StepTo(start, model->tutorialOrbInAnimationPreset.scaleDuration + 0.005);
        EXPECT_NEAR(orbRt->LocalScale().x, 0.7f, 0.01f);
        // Read 10 ms before the way in ends, while the orb is still moving, hence the wide
        // tolerance of 10.
        StepTo(start, din - 0.01);
        EXPECT_NEAR(orbRt->AnchoredPosition().x, side * 25, 10) << "passing the button";
        const float dout = model->tutorialOrbOutAnimationPreset.displacementDuration;
        StepTo(start, din + dout - 0.02);
        // The orb may already be gone here if the presets' two ways together outlast it, so its
        // position is read only while the reference holds.
        if (orbRef) {
            EXPECT_NEAR(orbRt->AnchoredPosition().x, -side * 70, 10) << "leaving to the other side";
            EXPECT_NEAR(orbRt->AnchoredPosition().y, -25, 10);
        }
        // Waits for the later of the fixed end and the presets' own ways. The two extra frames let
        // the destruction take effect before the reference is checked.
        StepTo(start, std::max(4.7, din + dout + 0.1));
        StepFrames(2);
        EXPECT_FALSE(orbRef) << "the orb goes at its end";
    }
}

// Doubling the displacement durations must leave the reveal and the completion where they are,
// which shows that these times are not derived from the presets.
TEST_F(OrbButtonTutorialAnimationTest, TheRingSwellsFromHalfASecondTheRevealIsAt1Point9AndTheEndAt4Point6) {
    for (const float scaleOfPresets : {1.0f, 2.0f}) {
        SCOPED_TRACE(scaleOfPresets);
        auto model = Model(true);
        model->tutorialOrbInAnimationPreset.displacementDuration *= scaleOfPresets;
        model->tutorialOrbOutAnimationPreset.displacementDuration *= scaleOfPresets;
        std::vector<double> reveals, completions, highlights;
        const auto note = [this](Action& action, std::vector<double>& times) {
            // The listener holds a reference to the vector, so the callbacks have to be over
            // before the vectors leave scope at the end of the pass.
            action += Lanmere::Tandrel::Listener<void()>::FromCallable([this, &times] { times.push_back(App().Time()); });
        };
        note(model->buttonIntroAction, reveals);
        note(model->onCompleteCallback, completions);
        note(model->highlightStartCallback, highlights);
        model->isForced = true;
        OrbButtonTutorialAnimation animation;
        const double start = App().Time();
        animation.AnimateOrbButtonTutorial(model);
        // Nothing has been stepped yet, so the highlight must be asked for inside the call itself.
        EXPECT_EQ(highlights.size(), 1u) << "a forced tutorial asks for its highlight with the orb";
        OrbVFXController* orb = Orb();
        ASSERT_NE(orb, nullptr);
        auto* ring = orb->GetGlowRingMeshRenderer();
        ASSERT_NE(ring, nullptr);
        EXPECT_FLOAT_EQ(ring->GetGameObject().LocalScale().x, 1.0f);
        StepTo(start, 0.49);
        EXPECT_FLOAT_EQ(ring->GetGameObject().LocalScale().x, 1.0f);
        StepTo(start, 0.6);
        // The ring belongs to the orb, so its pointer is good only while the orb is still found
        // under the button.
        if (Orb() != nullptr) {
            EXPECT_GT(ring->GetGameObject().LocalScale().x, 1.0f);
        }
        StepTo(start, 4.7);
        ASSERT_EQ(reveals.size(), 1u);
        EXPECT_NEAR(reveals[0] - start, 1.9, 0.02);
        ASSERT_EQ(completions.size(), 1u);
        EXPECT_NEAR(completions[0] - start, 4.6, 0.02) << "whatever the presets' durations";
        const float din = model->tutorialOrbInAnimationPreset.displacementDuration;
        const float dout = model->tutorialOrbOutAnimationPreset.displacementDuration;
        // With doubled durations the ways can end after 4.7 s; stepping past them keeps this
        // pass's orb out of the next pass's lookup.
        StepTo(start, std::max(4.7, din + dout + 0.1));
        StepFrames(2);
    }
}

TEST_F(OrbButtonTutorialAnimationTest, TheButtonIsHiddenUnlessItsAlphaIsOverriddenAndTakesThePressedColour) {
    for (const bool keep : {false, true}) {
        // The first pass leaves the shared image changed, so the colour is set again before the
        // next model is used.
        image->SetColor({0.2f, 0.4f, 0.6f, 0.8f});
        auto model = Model(true);
        model->overrideButtonAlpha = keep;
        OrbButtonTutorialAnimation animation;
        animation.AnimateOrbButtonTutorial(model);
        EXPECT_EQ(model->buttonColor, (Platform::Engine::Color{0.2f, 0.4f, 0.6f, 0.8f})) << "the colour before is kept";
        // Read without a step in between: the call itself hides the image, and with the override
        // the alpha stays at 0.8.
        EXPECT_FLOAT_EQ(image->GetColor().a, keep ? 0.8f : 0.0f);
        // Runs the animation on while its model and animation object are still in scope.
        StepFrames(500);
    }
}

TEST_F(OrbButtonTutorialAnimationTest, APressRemovesTheIntrosPulseAndASecondClearDoesNothing) {
    MenuButtonIntroAnimationModel model;
    model.tutorialSelfRt = buttonRt;
    model.tutorialButtonImage = image;
    GameObject& pulse = GameObject::CreateTemplate("Pulse");
    pulse.AddComponent<RectTransform>();
    model.tutorialButtonPulseParticle = &pulse;
    MenuButtonIntroAnimation intro;
    intro.AnimateMenuButtonIntro(model, true);
    // The call only schedules the pulse; it exists after the first 30 frames.
    EXPECT_FALSE(intro.HasActivePulse());
    StepFrames(30);   // past 0.4 s
    ASSERT_TRUE(intro.HasActivePulse());
    EXPECT_LT(image->GetColor().a, 0.8f) << "fading in";
    StepFrames(60);
    // The fade returns to the image's own 0.8 and not to 1, so the alpha has to be remembered
    // before the image is hidden.
    EXPECT_NEAR(image->GetColor().a, 0.8f, 1e-3) << "to the alpha it had";
    intro.ClearActivePulse();
    EXPECT_FALSE(intro.HasActivePulse());
    // Clearing with no pulse left must be harmless, since a press may come when it has already
    // been removed.
    intro.ClearActivePulse();
    EXPECT_FALSE(intro.HasActivePulse());
}

}  // namespace
}  // namespace Game::Tests
