#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/seasonal/ui/UIAlphaAdjuster.h"
#include "game/tests/support/GameFixture.h"
#include "game/tests/support/RecordedAnimations.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Sequence.h"

namespace Game {
namespace {

using Platform::Engine::GameObject;

// A group of an image at alpha 0.8 and a text at alpha 0.6 on a canvas, recorded by the adjuster.
class UIAlphaAdjusterTest : public Tests::GameFixture {
protected:
    UIAlphaAdjusterTest() {
        GameObject& canvas = GameObject::Create("Canvas");
        canvas.AddComponent<Platform::Engine::RectTransform>();
        canvas.AddComponent<Platform::Engine::Canvas>();
        GameObject& image = GameObject::Create("Image");
        image.SetParent(&canvas);
        image.AddComponent<Platform::Engine::RectTransform>();
        image_ = &image.AddComponent<Platform::Engine::Image>();
        image_->SetColor({0.2f, 0.4f, 0.6f, 0.8f});
        GameObject& text = GameObject::Create("Text");
        text.SetParent(&canvas);
        text.AddComponent<Platform::Engine::RectTransform>();
        text_ = &text.AddComponent<Platform::Engine::Text>();
        text_->SetColor({0.1f, 0.1f, 0.1f, 0.6f});
        adjuster_ = &canvas.AddComponent<UIAlphaAdjuster>();
        adjuster_->imagesToAdjust = {image_};
        adjuster_->textsToAdjust = {text_};
        adjuster_->Initialize();
    }
    void StepFor(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.01) Step(0.01);
    }

    Platform::Engine::Image* image_ = nullptr;
    Platform::Engine::Text* text_ = nullptr;
    UIAlphaAdjuster* adjuster_ = nullptr;
};

// With the defaults a fade-out lasts 0.5 s, its fades running from the start alongside the leading
// 0.2 s interval, and a fade-in lasts its 1.0 s of fading and then the 0.2 s wait.
// The game keeps no list of what it asked of the adjuster; a test that records sees each call.
TEST_F(UIAlphaAdjusterTest, ItsCallsAreKeptOnlyWhileATestRecords) {
    adjuster_->FadeOut();
    adjuster_->SetAlpha(1);
    EXPECT_TRUE(adjuster_->calls.empty());
    {
        Tests::RecordedAnimations recorded;
        adjuster_->FadeIn();
        adjuster_->SetAlpha(0.5f);
    }
    adjuster_->FadeOut();
    EXPECT_EQ(adjuster_->calls, (std::vector<std::string>{"fade in", "set alpha"}));
}

TEST_F(UIAlphaAdjusterTest, TheDefaultFadesLastHalfASecondOutAndASecondAndAFifthIn) {
    Platform::Tween::Sequence out = adjuster_->FadeOut(-1);
    EXPECT_NEAR(out.Duration(), 0.5f, 1e-4f);
    StepFor(0.1);
    EXPECT_LT(image_->GetColor().a, 0.8f) << "the fade starts at once, not after the interval";
    EXPECT_GT(image_->GetColor().a, 0.0f);
    StepFor(0.45);
    EXPECT_FLOAT_EQ(image_->GetColor().a, 0);
    EXPECT_FLOAT_EQ(text_->GetColor().a, 0);
    EXPECT_FLOAT_EQ(image_->GetColor().r, 0.2f) << "the colour is kept";

    bool done = false;
    Platform::Tween::Sequence in = adjuster_->FadeIn(-1, 0);
    in.OnComplete([&done] { done = true; });
    EXPECT_NEAR(in.Duration(), 1.2f, 1e-4f);
    StepFor(1.05);
    EXPECT_NEAR(image_->GetColor().a, 0.8f, 1e-4f);
    EXPECT_NEAR(text_->GetColor().a, 0.6f, 1e-4f);
    EXPECT_FALSE(done) << "the 0.2 s wait follows the fade";
    StepFor(0.2);
    EXPECT_TRUE(done);
}

// A fade-in starts from 0 whatever alpha the group was set to, ends at the alphas Initialize first
// saw, and a later Initialize over faded elements keeps those.
TEST_F(UIAlphaAdjusterTest, AFadeInStartsFromZeroAndEndsAtTheFirstRecordedAlphas) {
    adjuster_->SetAlpha(0.3f);
    EXPECT_FLOAT_EQ(image_->GetColor().a, 0.3f);
    EXPECT_FLOAT_EQ(text_->GetColor().a, 0.3f);
    adjuster_->Initialize();
    EXPECT_FLOAT_EQ(adjuster_->RecordedAlpha(image_), 0.8f);
    EXPECT_FLOAT_EQ(adjuster_->RecordedAlpha(text_), 0.6f);

    adjuster_->FadeIn(-1, 0);
    EXPECT_FLOAT_EQ(image_->GetColor().a, 0) << "from 0, not from 0.3";
    EXPECT_FLOAT_EQ(text_->GetColor().a, 0);
    StepFor(1.3);
    EXPECT_NEAR(image_->GetColor().a, 0.8f, 1e-4f);
    EXPECT_NEAR(text_->GetColor().a, 0.6f, 1e-4f);

    // A delayed, shorter fade-in: the delay only lengthens the sequence, the fade runs from its start.
    adjuster_->SetAlpha(0);
    Platform::Tween::Sequence delayed = adjuster_->FadeIn(0.25f, 0.5f);
    EXPECT_NEAR(delayed.Duration(), 0.7f, 1e-4f);
    StepFor(0.3);
    EXPECT_NEAR(image_->GetColor().a, 0.8f, 1e-4f);
}

}  // namespace
}  // namespace Game
