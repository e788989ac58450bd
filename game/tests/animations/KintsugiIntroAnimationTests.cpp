// The vase-repair introduction and popup openings: the full introduction's end and its ending
// notice, the door opening alone, the after-claim opening's late card and the opening after the
// introduction waiting waitTime - 1.75.
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "framework/listeners/Listener.h"
#include "game/animations/KintsugiIntroAnimation.h"
#include "game/animations/KintsugiPopupAnimation.h"
#include "game/tests/support/GameFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace Game {
namespace {

using namespace Platform::Engine;

class KintsugiOpeningsTest : public Tests::GameFixture {
protected:
    RectTransform& Rect(const char* name) { return GameObject::Create(name).AddComponent<RectTransform>(); }
    Image& Picture(const char* name) { return Rect(name).GetGameObject().AddComponent<Image>(); }
    Text& Label(const char* name) { return Rect(name).GetGameObject().AddComponent<Text>(); }
    // A listener that notes its name and the time it ran (the end of the step it ran in).
    BaseAnimationModel::Action Note(const std::string& name) {
        return Lanmere::Tandrel::Listener<void()>::FromCallable([this, name] { notes_.push_back(name); times_.push_back(elapsed_ + 0.01); });
    }
    void ExpectNotes(const std::vector<std::string>& names, const std::vector<double>& times) const {
        ASSERT_EQ(notes_, names);
        for (std::size_t i = 0; i < times.size(); ++i) EXPECT_NEAR(times_[i], times[i], 0.015) << names[i];
    }
    void StepTo(double seconds) {
        while (elapsed_ + 1e-9 < seconds) {
            Step(0.01);
            elapsed_ += 0.01;
        }
    }

    std::vector<std::string> notes_;
    std::vector<double> times_;
    double elapsed_ = 0;
};

// The full introduction: 24.25 s, its ending notice at 22.75 s as the doors start to part.
TEST_F(KintsugiOpeningsTest, TheFullIntroductionEndsAtTwentyFourPointTwoFiveAfterItsEndingNotice) {
    auto model = std::make_shared<KintsugiIntroAnimationModel>();
    model->doorLeftTransform = &Rect("DoorLeft");
    model->doorRightTransform = &Rect("DoorRight");
    model->shojiParentTransform = &Rect("Shoji");
    model->titleText = &Label("Title");
    model->iconCompletedImage = &Picture("Icon");
    model->endingCallback = Note("ending");
    model->fadeInText1Action = Note("text1");
    KintsugiIntroAnimation animation;
    Platform::Tween::Sequence intro = animation.AnimateKintsugiIntroductionSequence(model);
    EXPECT_NEAR(intro.Duration(), KintsugiIntroAnimation::INTRODUCTION_SECONDS, 0.01f);
    EXPECT_FLOAT_EQ(model->titleText->GetColor().a, 0) << "clear until its turn";
    const float doorX = model->doorLeftTransform->AnchoredPosition().x;
    StepTo(22.7);
    ExpectNotes({"text1"}, {2.25});
    EXPECT_NEAR(model->doorLeftTransform->AnchoredPosition().x, doorX, 1e-3f);
    StepTo(22.8);
    ExpectNotes({"text1", "ending"}, {2.25, 22.75});
    StepTo(18.4 + 4.5);
    EXPECT_FLOAT_EQ(model->titleText->GetColor().a, 0) << "come and gone";
    StepTo(24.3);
    EXPECT_FALSE(intro.IsActive());
    EXPECT_NEAR(model->doorLeftTransform->AnchoredPosition().x, doorX - KintsugiIntroAnimation::DOOR_TRAVEL, 1e-2f);
    EXPECT_NEAR(model->doorRightTransform->AnchoredPosition().x, KintsugiIntroAnimation::DOOR_TRAVEL, 1e-2f);
}

// The door opening alone: 5 s, its ending notice last, the doors open by 1.5 s.
TEST_F(KintsugiOpeningsTest, TheDoorOpeningAloneEndsAtFiveSecondsWithTheNoticeLast) {
    auto model = std::make_shared<KintsugiIntroAnimationModel>();
    model->doorLeftTransform = &Rect("DoorLeft");
    model->shojiParentTransform = &Rect("Shoji");
    model->endingCallback = Note("ending");
    KintsugiIntroAnimation animation;
    Platform::Tween::Sequence doors = animation.AnimateShojiDoorOpeningNoSlide(model);
    EXPECT_NEAR(doors.Duration(), 5, 0.01f);
    EXPECT_NEAR(model->shojiParentTransform->GetGameObject().LocalScale().x, 1.3f, 1e-5f);
    StepTo(1.6);
    EXPECT_NEAR(model->doorLeftTransform->AnchoredPosition().x, -KintsugiIntroAnimation::DOOR_TRAVEL, 1e-2f);
    EXPECT_TRUE(notes_.empty());
    StepTo(5.05);
    ExpectNotes({"ending"}, {5});
}

class KintsugiPopupOpeningTest : public KintsugiOpeningsTest {
protected:
    KintsugiPopupOpeningTest() {
        model_ = std::make_shared<KintsugiPopupAnimationModel>();
        model_->headerText = &Label("Header");
        model_->stageText = &Label("Stage");
        model_->descriptionText = &Label("Description");
        model_->closeButtonImage = &Picture("Close");
        model_->closeButtonBgImage = &Picture("CloseBackground");
        model_->cardView.rect = &Rect("Card");
        model_->progressFadeInCallback = Note("progress");
        model_->progressTextAnimationCallback = Note("progressText");
    }
    std::shared_ptr<KintsugiPopupAnimationModel> model_;
    KintsugiPopupAnimation animation_;
};

// After a claim the stage text and the card start at 0.5 s while the header runs to 1.75 s; the
// progress at 1.15 s and its text at 1.25 s; the close background stays at a hundredth.
TEST_F(KintsugiPopupOpeningTest, AfterAClaimTheStageTextAndCardStartAtHalfASecond) {
    const float cardY = model_->cardView.rect->AnchoredPosition().y;
    animation_.AnimateKintsugiPopupOpeningAfterClaim(model_);
    EXPECT_FLOAT_EQ(model_->closeButtonBgImage->GetColor().a, BotanicPopupAnimation::CLOSE_BACKGROUND_ALPHA);
    StepTo(0.45);
    EXPECT_NEAR(model_->cardView.rect->AnchoredPosition().y, cardY, 1e-4f) << "not lowered before 0.5 s";
    EXPECT_FLOAT_EQ(model_->stageText->GetColor().a, 1) << "untouched before 0.5 s";
    StepTo(0.56);
    EXPECT_LT(model_->cardView.rect->AnchoredPosition().y, cardY - 5) << "lowered and rising from 0.5 s";
    EXPECT_LT(model_->stageText->GetColor().a, 0.2f);
    StepTo(1.3);
    ExpectNotes({"progress", "progressText"}, {1.15, 1.25});
    StepTo(2.1);
    EXPECT_FLOAT_EQ(model_->closeButtonImage->GetColor().a, 1);
    EXPECT_FLOAT_EQ(model_->closeButtonBgImage->GetColor().a, BotanicPopupAnimation::CLOSE_BACKGROUND_ALPHA);
}

// The opening after the introduction waits waitTime - 1.75 before the header; the card's progress
// comes once all of it is in.
TEST_F(KintsugiPopupOpeningTest, TheOpeningAfterTheIntroductionWaitsWaitTimeLessOnePointSevenFive) {
    model_->waitTime = 6;
    Platform::Tween::Sequence opening = animation_.AnimateKintsugiIntroPopupOpening(model_);
    EXPECT_NEAR(opening.Duration(), 6, 0.01f);
    StepTo(4.2);
    EXPECT_FLOAT_EQ(model_->headerText->GetColor().a, 0) << "clear until 4.25 s";
    StepTo(4.5);
    EXPECT_GT(model_->headerText->GetColor().a, 0.05f);
    StepTo(6.05);
    ExpectNotes({"progress"}, {6});
    // A wait under 1.75 s starts at once.
    model_->waitTime = 1;
    EXPECT_NEAR(animation_.AnimateKintsugiIntroPopupOpening(model_).Duration(), 1.75f, 0.01f);
}

}  // namespace
}  // namespace Game
