// The plant-growing popup's orb flights and openings: the intro orb's landing and the pot's
// particles, the outro's sorting changes, material queue and removal, the close button's background
// left at 0.01 by the openings, and the completed opening leaving the progress description clear.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/listeners/Listener.h"
#include "game/animations/BotanicBackgroundAnimation.h"
#include "game/animations/BotanicPopupAnimation.h"
#include "game/animations/PlantFeatureController.h"
#include "game/presentation/OrbVFXController.h"
#include "game/presentation/VibrationType.h"
#include "game/tests/presentation/EndScreenAnimationScene.h"
#include "game/tests/support/GameFixture.h"
#include "game/tests/support/PlayedFeedback.h"
#include "game/tests/support/RecordingHapticProvider.h"
#include "platform/engine/BaseRenderer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/SortingGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace Game {
namespace {

using namespace Platform::Engine;

// A pot at (0, -1) with the orb's landing point at (0, 0.5), its idle particles, and an orb template
// with a sorting group and an orb renderer; intro and outro flights of 1 s.
class BotanicOrbTest : public Tests::GameFixture {
protected:
    BotanicOrbTest() {
        GameObject& pot = GameObject::Create("Pot");
        pot.AddComponent<RectTransform>();
        pot.SetPosition({0, -1, 0});
        GameObject& end = GameObject::Create("OrbEnd");
        end.AddComponent<RectTransform>();
        end.SetPosition({0, 0.5f, 0});
        plant_.potTransform = pot.GetRectTransform();
        plant_.orbEndTransform = end.GetRectTransform();
        idle_ = &GameObject::Create("PotIdle").AddComponent<ParticleSystem>();
        idle_->main.playOnAwake = false;
        plant_.plantAnimationController.potIdleParticles = idle_;

        GameObject& orb = GameObject::CreateTemplate("PlantOrb");
        auto& controller = orb.AddComponent<OrbVFXController>();
        controller.sortingGroup = &orb.AddComponent<SortingGroup>();
        GameObject& body = GameObject::CreateTemplate("Body");
        body.SetParent(&orb);
        controller.orbMR = &body.AddComponent<MeshRenderer>();
        controller.orbMR->SetSharedMaterial(std::make_shared<Material>("Orb"));
        template_ = &controller;

        model_ = std::make_shared<BotanicBackgrounAnimationModel>();
        model_->plantOrbVFXController = template_;
        model_->spawnedPlant = &plant_;
        model_->orbAnimationPreset.displacementDuration = 1;
        model_->orbAnimationEndPreset.displacementDuration = 1;
        model_->hapticProvider = &haptics_;
    }

    OrbVFXController* Orb() const {
        for (OrbVFXController* orb : FindObjectsOfType<OrbVFXController>()) {
            if (orb != template_) return orb;
        }
        return nullptr;
    }
    void StepTo(double seconds) {
        while (elapsed_ + 1e-9 < seconds) {
            Step(0.005);
            elapsed_ += 0.005;
        }
    }

    Tests::PlayedFeedback played_;
    Tests::RecordingHapticProvider haptics_;
    PlantFeatureController plant_;
    ParticleSystem* idle_ = nullptr;
    OrbVFXController* template_ = nullptr;
    std::shared_ptr<BotanicBackgrounAnimationModel> model_;
    BotanicBackgroundAnimation animation_;
    double elapsed_ = 0;
};

// With a 1-s flight the orb lands on the landing point at 5.325 s: the Soft haptic (no sound manager:
// no sound), the pot's particles, the orb gone.
TEST_F(BotanicOrbTest, TheIntroOrbLandsAtFivePointThreeTwoFiveSecondsAndStartsThePotsParticles) {
    animation_.AnimateBotanicBackgroundIntro(model_);
    OrbVFXController* orb = Orb();
    ASSERT_NE(orb, nullptr);
    EXPECT_NEAR(orb->GetGameObject().Position().x, 8.5f, 1e-4f) << "beside the pot";
    EXPECT_NEAR(orb->GetGameObject().Position().y, -1.5f, 1e-4f);
    StepTo(2.6);
    EXPECT_NEAR(orb->GetGameObject().Position().x, 0, 1e-3f) << "over the pot after the flight";
    StepTo(5.3);
    ASSERT_EQ(Orb(), orb);
    EXPECT_EQ(orb->sortingGroup->SortingOrder(), 2);
    EXPECT_FALSE(idle_->IsPlaying());
    EXPECT_TRUE(played_.haptics.empty());
    StepTo(5.34);
    EXPECT_EQ(played_.haptics, std::vector<VibrationType>{VibrationType::Soft});
    EXPECT_TRUE(idle_->IsPlaying()) << "the pot's particles start as the orb lands";
    EXPECT_TRUE(played_.sounds.empty());
    Step(0.0);
    EXPECT_EQ(Orb(), nullptr);
}

// With delay 0 the outro's sorting changes fall at 1.5 s and 3.5 s; a 1-s flight from 1.7 s ends
// before that, so the orb goes 1 s after 3.5 s. Its material draws in the transparent queue.
TEST_F(BotanicOrbTest, TheOutroSortsAtOnePointFiveAndThreePointFiveAndRemovesTheOrbASecondAfterTheLater) {
    animation_.AnimateBotanicBackgroundOutro(model_, 0);
    OrbVFXController* orb = Orb();
    ASSERT_NE(orb, nullptr);
    EXPECT_EQ(orb->GetOrbMaterial()->RenderQueue(), BotanicBackgroundAnimation::ORB_RENDER_QUEUE);
    EXPECT_NEAR(orb->GetGameObject().Position().y, -4.85f, 1e-4f);
    EXPECT_FLOAT_EQ(orb->GetGameObject().LocalScale().x, 0.6f);
    StepTo(1.45);
    EXPECT_EQ(orb->sortingGroup->SortingOrder(), 0);
    StepTo(1.55);
    EXPECT_EQ(orb->sortingGroup->SortingOrder(), 2);
    StepTo(2.75);
    EXPECT_NEAR(orb->GetGameObject().Position().x, -8.5f, 1e-3f);
    StepTo(3.55);
    EXPECT_EQ(orb->sortingGroup->SortingOrder(), 3);
    StepTo(4.45);
    EXPECT_EQ(Orb(), orb);
    StepTo(4.56);
    Step(0.0);
    EXPECT_EQ(Orb(), nullptr);
}

class BotanicOpeningTest : public Tests::GameFixture {
protected:
    BotanicOpeningTest() {
        model_ = std::make_shared<BotanicPopupAnimationModel>();
        model_->headerText = &scene_.Text("Header");
        model_->timerText = &scene_.Text("Timer");
        model_->stageText = &scene_.Text("Stage");
        model_->descriptionText = &scene_.Text("Description");
        model_->completeDescriptionText = &scene_.Text("Complete");
        model_->closeButtonImage = &scene_.Image("CloseIcon");
        model_->closeButtonBgImage = &scene_.Image("CloseBackground");
        model_->cardView.rect = scene_.Part("Card").GetRectTransform();
        model_->progressFadeInCallback = Lanmere::Tandrel::Listener<void()>::FromCallable([this] { ++fadeIns_; });
        model_->progressTextAnimationCallback = Lanmere::Tandrel::Listener<void()>::FromCallable([this] { ++texts_; });
    }

    Tests::EndScreenAnimationScene scene_;
    std::shared_ptr<BotanicPopupAnimationModel> model_;
    BotanicPopupAnimation animation_;
    int fadeIns_ = 0;
    int texts_ = 0;
};

// The normal opening and the opening after a claim fade the close button's icon in but leave its
// background at 0.01; the progress starts at 1.15 s (its text at 1.25 s after a claim).
TEST_F(BotanicOpeningTest, TheOpeningsLeaveTheCloseBackgroundAtAHundredthAndStartTheProgressAtOnePointOneFive) {
    for (const bool afterClaim : {false, true}) {
        fadeIns_ = texts_ = 0;
        if (afterClaim) {
            animation_.AnimateBotanicPopupOpeningAfterClaim(model_);
        } else {
            animation_.AnimateBotanicPopupOpening(model_);
        }
        EXPECT_FLOAT_EQ(model_->closeButtonBgImage->GetColor().a, 0.01f);
        EXPECT_FLOAT_EQ(model_->closeButtonImage->GetColor().a, 0);
        EXPECT_FLOAT_EQ(model_->descriptionText->GetColor().a, 0);
        StepFrames(113, 0.01);
        EXPECT_EQ(fadeIns_, 0);
        StepFrames(4, 0.01);
        EXPECT_EQ(fadeIns_, 1);
        StepFrames(10, 0.01);
        EXPECT_EQ(texts_, afterClaim ? 1 : 0);
        StepFrames(200, 0.01);
        EXPECT_FLOAT_EQ(model_->closeButtonImage->GetColor().a, 1);
        EXPECT_FLOAT_EQ(model_->closeButtonBgImage->GetColor().a, 0.01f) << "only the icon fades in";
        EXPECT_FLOAT_EQ(model_->descriptionText->GetColor().a, 1);
        EXPECT_FLOAT_EQ(model_->headerText->GetColor().a, 1);
    }
}

TEST_F(BotanicOpeningTest, TheCompletedOpeningFadesTheCompleteDescriptionInAndLeavesTheProgressDescriptionClear) {
    animation_.AnimateBotanicPopupCompletedOpening(model_, 0.5f);
    EXPECT_FLOAT_EQ(model_->headerText->GetColor().a, 0);
    StepFrames(70, 0.01);   // 0.7 s: still waiting for 0.75 s
    EXPECT_FLOAT_EQ(model_->headerText->GetColor().a, 0);
    StepFrames(300, 0.01);
    EXPECT_FLOAT_EQ(model_->headerText->GetColor().a, 1);
    EXPECT_FLOAT_EQ(model_->completeDescriptionText->GetColor().a, 1);
    EXPECT_FLOAT_EQ(model_->closeButtonImage->GetColor().a, 1);
    EXPECT_FLOAT_EQ(model_->descriptionText->GetColor().a, 0);
}

}  // namespace
}  // namespace Game
