// The milestone greeting's first showing and later showings: the sound first, everything else from
// 0.6 s, the spotlight only from 1.1 s (0.5 s later) and only to alpha 0.55.
#include <gtest/gtest.h>

#include "game/animations/MilestoneAnimation.h"
#include "game/tests/support/GameFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Sequence.h"

namespace Game {
namespace {

using namespace Platform::Engine;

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
    double soundAt_ = -1;
    double revealAt_ = -1;
};

TEST_F(MilestoneAnimationTest, TheFirstShowingSoundsFirstAndLightsTheSpotlightOnlyFrom1Point1ToHalfAlpha) {
    const MilestoneAnimationModel model = Model();
    Step(0);
    const Platform::Tween::Sequence sequence = MilestoneAnimation::AnimateMilestoneGreetingsInitial(model);
    EXPECT_EQ(model.labelText->GetColor().a, 0.0f) << "cleared when built";
    StepTo(0.55);
    EXPECT_NEAR(soundAt_, 0.25, 0.02);
    EXPECT_LT(revealAt_, 0);
    EXPECT_EQ(model.labelText->GetColor().a, 0.0f);
    StepTo(0.7);
    EXPECT_NEAR(revealAt_, 0.6, 0.02);
    EXPECT_GT(model.labelText->GetColor().a, 0.0f);
    EXPECT_GT(model.iconImage->GetColor().a, 0.0f);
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
