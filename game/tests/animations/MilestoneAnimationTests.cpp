// The milestone greeting's first showing and later showings: the sound first, everything else from
// 0.6 s, the spotlight only from 1.1 s (0.5 s later) and only to alpha 0.55.
#include <gtest/gtest.h>

#include <cmath>

#include "framework/listeners/Listener.h"
#include "game/animations/AvatarTokenEarnAnimation.h"
#include "game/animations/IMinigameHolderCard.h"
#include "game/animations/MilestoneAnimation.h"
#include "game/presentation/VFXController.h"
#include "game/tests/support/GameFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Sequence.h"

namespace Game {
namespace {

using namespace Platform::Engine;

// Two fixtures build small scenes, hand them to the greeting and token card animations as models,
// and advance frames of 0.01 s to sample the result just before and just after each expected
// moment. The greeting's callbacks write the current elapsed_ into the fixture, so a test can
// compare when they ran. The token card tests spawn a halo from a template, watch scales, colours
// and positions, and use object references to see that the halo and the card are destroyed. Both
// clocks start at zero with the fixture and are never set back.
class MilestoneAnimationTest : public Tests::GameFixture {
protected:
    template <class T>
    T& Part(const char* name) {
        GameObject& object = GameObject::Create(name);
        object.AddComponent<RectTransform>();
        return object.AddComponent<T>();
    }
    MilestoneAnimationModel Model() {
        MilestoneAnimationModel model;
        model.spotlightImage = &Part<Image>("Spotlight");
        model.iconImage = &Part<Image>("Icon");
        model.labelText = &Part<Text>("Label");
        model.descriptionText = &Part<Text>("Description");
        // StepTo adds to elapsed_ only after Step returns, so a callback records the time before
        // its frame: one due at 0.25 s may store 0.24. The 0.02 tolerance in the checks covers
        // this. The lambdas capture the fixture, which has to outlive the running sequence.
        model.appearSoundPlayAction = [this] { soundAt_ = elapsed_; };
        model.animateTextFadeInAction = [this] { revealAt_ = elapsed_; };
        return model;
    }
    void StepTo(double seconds) {
        while (elapsed_ + 1e-9 < seconds) {
            Step(0.01);
            elapsed_ += 0.01;
        }
    }

    double elapsed_ = 0;
    // A negative time means the callback has not run yet, which the check on revealAt_ at 0.55 s
    // relies on.
    double soundAt_ = -1;
    double revealAt_ = -1;
};

TEST_F(MilestoneAnimationTest, TheFirstShowingSoundsFirstAndLightsTheSpotlightOnlyFrom1Point1ToHalfAlpha) {
    const MilestoneAnimationModel model = Model();
    Step(0);
    const Platform::Tween::Sequence sequence = MilestoneAnimation::AnimateMilestoneGreetingsInitial(model);
    // No frame has run since the sequence was built, so the alpha of 0 comes from building it and
    // the label cannot show before its fade.
    EXPECT_EQ(model.labelText->GetColor().a, 0.0f) << "cleared when built";
    StepTo(0.55);
    EXPECT_NEAR(soundAt_, 0.25, 0.02);
    EXPECT_LT(revealAt_, 0);
    EXPECT_EQ(model.labelText->GetColor().a, 0.0f);
    StepTo(0.7);
    EXPECT_NEAR(revealAt_, 0.6, 0.02);
    EXPECT_GT(model.labelText->GetColor().a, 0.0f);
    EXPECT_GT(model.iconImage->GetColor().a, 0.0f);
    // This sample is 0.02 s before the spotlight's start, while the label and icon have been
    // fading in since 0.6 s; it would catch a spotlight that started along with them.
    StepTo(1.08);
    EXPECT_EQ(model.spotlightImage->GetColor().a, 0.0f) << "the spotlight waits until 1.1 s";
    StepTo(1.2);
    EXPECT_GT(model.spotlightImage->GetColor().a, 0.0f);
    StepTo(2.5);
    EXPECT_NEAR(model.spotlightImage->GetColor().a, MilestoneAnimation::SPOTLIGHT_ALPHA, 1e-4f);
    EXPECT_NEAR(model.labelText->GetColor().a, 1.0f, 1e-4f);
}

TEST_F(MilestoneAnimationTest, ALaterShowingFadesFrom0Point25AndTheSpotlightFrom0Point5) {
    const MilestoneAnimationModel model = Model();
    Step(0);
    const Platform::Tween::Sequence sequence = MilestoneAnimation::AnimateMilestoneGreetingsFadeIn(model);
    // The samples sit just below each threshold: 0.24 before the text's 0.25, and 0.48 before the
    // spotlight's 0.5, when the text is already visible.
    StepTo(0.24);
    EXPECT_EQ(model.descriptionText->GetColor().a, 0.0f);
    StepTo(0.48);
    EXPECT_GT(model.descriptionText->GetColor().a, 0.0f);
    EXPECT_EQ(model.spotlightImage->GetColor().a, 0.0f);
    StepTo(0.6);
    EXPECT_GT(model.spotlightImage->GetColor().a, 0.0f);
    StepTo(2);
    EXPECT_NEAR(model.spotlightImage->GetColor().a, MilestoneAnimation::SPOTLIGHT_ALPHA, 1e-4f);
}

}  // namespace
}  // namespace Game

// The mini-game button's token card: its halo's two particle systems (the second one's shrink
// overlapping its growth, as made), the card's shift, the arrival just below 1 s and the end at
// 1.15 s.
namespace Game {
namespace {

using namespace Platform::Engine;

// A plain holder of pointers that stands in for the real card. It owns nothing, and its getters
// return null until the fixture fills the fields.
class TokenCard final : public IMinigameHolderCard {
public:
    RectTransform* GetRectTransform() const override { return rect; }
    Text* GetCardText() const override { return text; }
    Image* GetGlowImage() const override { return glow; }
    Image* GetCardImage() const override { return card; }

    RectTransform* rect = nullptr;
    Text* text = nullptr;
    Image* glow = nullptr;
    Image* card = nullptr;
};

// Builds a canvas with a button that holds the front icon, the back icon and the token card, the
// card having its glow, picture and text as children. The halo template stays outside this tree,
// so a halo found under the button has been spawned by the animation.
class AvatarTokenEarnAnimationTest : public Tests::GameFixture {
protected:
    AvatarTokenEarnAnimationTest() {
        // The reset is static and comes before any halo is made, so controller state left by an
        // earlier test does not carry over.
        VFXController::ResetForTests();
        GameObject& canvas = GameObject::Create("Canvas");
        canvas.AddComponent<RectTransform>();
        canvas.AddComponent<Canvas>();
        RectTransform& button = Part(canvas, "Button");
        target_ = &Part(button.GetGameObject(), "FrontIcon");
        target_->SetAnchoredPosition({-20, 10});
        icon_ = &target_->GetGameObject().AddComponent<Image>();
        // The border gets no colour here, so its match with this one at the end has to come from
        // the animation.
        icon_->SetColor({0.2f, 0.4f, 0.6f, 1});
        border_ = &Part(button.GetGameObject(), "BackIcon").GetGameObject().AddComponent<Image>();
        card_.rect = &Part(button.GetGameObject(), "TokenCard");
        card_.glow = &Part(card_.rect->GetGameObject(), "Glow").GetGameObject().AddComponent<Image>();
        card_.card = &Part(card_.rect->GetGameObject(), "Card").GetGameObject().AddComponent<Image>();
        card_.text = &Part(card_.rect->GetGameObject(), "Text").GetGameObject().AddComponent<Text>();
        // A halo template of two particle systems on children of its root.
        GameObject& halo = GameObject::CreateTemplate("Halo");
        halo.AddComponent<RectTransform>();
        auto& controller = halo.AddComponent<VFXController>();
        for (const char* name : {"Ring", "Sparks"}) {
            GameObject& child = GameObject::CreateTemplate(name);
            child.AddComponent<RectTransform>();
            child.SetParent(&halo, false);
            auto& system = child.AddComponent<ParticleSystem>();
            system.main.loop = true;
            // With automatic play off, a system found playing in the test was started by the
            // animation.
            system.main.playOnAwake = false;
            // The order matters: the tests take index 0 as the system that grows to 2.5 and index
            // 1 as the one whose shrink overlaps its growth.
            controller.particleSystems.push_back(&system);
        }
        halo_ = &halo;
    }

    static RectTransform& Part(GameObject& parent, const char* name) {
        GameObject& object = GameObject::Create(name);
        auto& rect = object.AddComponent<RectTransform>();
        rect.SetParent(&parent);
        return rect;
    }

    AvatarTokenEarnAnimationModel Model() {
        AvatarTokenEarnAnimationModel model;
        model.minigameHolderCard = &card_;
        model.targetTransform = target_;
        // A counter rather than a flag, so a completion that ran twice would fail the check for
        // exactly 1.
        model.onCompleteAction = Lanmere::Tandrel::ListenerList<void()>(
            Lanmere::Tandrel::Listener<void()>::FromCallable([this] { ++completed_; }, "test"));
        model.haloVfxController = halo_;
        model.iconImage = icon_;
        model.borderImage = border_;
        return model;
    }

    // Searches the target's siblings, itself included, for the first one with a controller.
    // Returns null before a halo is spawned and after it is gone.
    VFXController* SpawnedHalo() const {
        for (GameObject* child : target_->GetGameObject().Parent()->Children()) {
            if (auto* halo = child->GetComponent<VFXController>()) return halo;
        }
        return nullptr;
    }

    void StepTo(double seconds) {
        while (elapsed_ + 1e-9 < seconds) {
            Step(0.01);
            elapsed_ += 0.01;
        }
    }

    TokenCard card_;
    RectTransform* target_ = nullptr;
    Image* icon_ = nullptr;
    Image* border_ = nullptr;
    const GameObject* halo_ = nullptr;
    int completed_ = 0;
    double elapsed_ = 0;
};

TEST_F(AvatarTokenEarnAnimationTest, TheHaloSpinsItsTwoSystemsWithTheSecondsShrinkOverlappingItsGrowthAndGoesAt1Point5Seconds) {
    Platform::Tween::Sequence halo = AvatarTokenEarnAnimation::AnimateHaloVFX(Model());
    EXPECT_NEAR(halo.Duration(), 1.5f, 1e-4f);
    VFXController* spawned = SpawnedHalo();
    ASSERT_NE(spawned, nullptr) << "under the target's parent";
    // The reference turns false once the halo is destroyed, whereas the raw pointers spawned,
    // first and second would dangle; they are not used after the last step.
    const ObjectRef<VFXController> ref(spawned);
    GameObject& first = spawned->ParticleSystems()[0]->GetGameObject();
    GameObject& second = spawned->ParticleSystems()[1]->GetGameObject();
    EXPECT_TRUE(spawned->ParticleSystems()[0]->IsPlaying());
    EXPECT_TRUE(spawned->ParticleSystems()[1]->IsPlaying());
    StepTo(0.3);
    const float atShrinkStart = second.LocalScale().x;
    EXPECT_GT(atShrinkStart, 1) << "grown for 0.3 s";
    StepTo(0.45);
    // The growth writes first, the shrink (from its value at 0.3 s toward 0) writes over it.
    EXPECT_LT(second.LocalScale().x, atShrinkStart) << "the shrink shows in the overlap";
    // The shrink is over by now and no longer overwrites the scale, so the growth's own value,
    // already above 1.5 on its way to 2, reappears.
    StepTo(0.62);
    EXPECT_GT(second.LocalScale().x, 1.5f) << "after the shrink the growth's last part shows";
    StepTo(0.8);
    EXPECT_NEAR(second.LocalScale().x, 2, 1e-3f);
    EXPECT_NEAR(first.LocalScale().x, 2.5f, 1e-3f);
    StepTo(1.2);
    // The first system has no such overlap in these samples: it reaches 2.5 by 0.8 s and is down
    // to 0.5 by 1.2 s.
    EXPECT_NEAR(first.LocalScale().x, 0.5f, 1e-3f);
    // Only the size of the angle is compared, so the check does not depend on the sign in which
    // the rotation is reported.
    EXPECT_GT(std::abs(spawned->GetGameObject().LocalRotationZ()), 10) << "turning toward -270";
    StepTo(1.52);
    EXPECT_FALSE(ref) << "the halo goes by itself";
}

TEST_F(AvatarTokenEarnAnimationTest, TheCardShiftsArrivesJustBeforeOneSecondAndEndsAt1Point15Seconds) {
    EXPECT_LT(AvatarTokenEarnAnimation::ARRIVAL_AT, 1.0f);
    // Below 1 the neighbouring float is about 0.00000006 away, so these two comparisons are exact
    // on purpose; a tolerance would also accept 1.0 itself.
    EXPECT_EQ(AvatarTokenEarnAnimation::ARRIVAL_AT, std::nextafter(1.0f, 0.0f)) << "one unit in the last place below";
    EXPECT_EQ(AvatarTokenEarnAnimation::FADE_OUT_AT, std::nextafter(0.85f, 0.0f));
    // Read before the sequence is built, because building it moves the card at once, without a
    // frame in between.
    const float x = card_.rect->GetGameObject().Position().x;
    Platform::Tween::Sequence sequence = AvatarTokenEarnAnimation::AnimateAvatarTokenEarn(Model());
    EXPECT_NEAR(card_.rect->GetGameObject().Position().x, x + 2, 1e-3f) << "2 world units right";
    const ObjectRef<GameObject> card(&card_.rect->GetGameObject());
    StepTo(0.96);
    // The target sits at x -20, so the card comes to rest 5 units to its right, before the arrival
    // time is reached.
    EXPECT_NEAR(card_.rect->AnchoredPosition().x, -15, 1e-3f) << "at the button";
    EXPECT_NEAR(card_.glow->GetColor().a, 0.5f, 1e-3f);
    // This falls between the arrival and the end at 1.15 s, the span in which the button swells,
    // the glow rises above 0.5 and the completion is still due.
    StepTo(1.1);
    EXPECT_GT(target_->LocalScale().x, 1.0f) << "the button swells on arrival";
    EXPECT_GT(card_.glow->GetColor().a, 0.5f) << "the glow flares";
    EXPECT_EQ(completed_, 0);
    StepTo(1.17);
    EXPECT_EQ(completed_, 1);
    // The card's object is gone, so the pointers in card_ must not be read from here on; the last
    // check uses just the border and the icon.
    EXPECT_FALSE(card);
    // The border's colour is sampled well after the completion call, so its change may run on past
    // the card's end.
    StepTo(2.2);
    EXPECT_NEAR(border_->GetColor().r, icon_->GetColor().r, 1e-3f) << "the border ends in the icon's colour";
}

}  // namespace
}  // namespace Game
