/*
 * Times the board's animations against a clock that the test moves by hand: the intro, the
 * background zoom and the burst of a matched pair. The fixture parents twelve cards to a spawned
 * board and registers them with its animation controller. Tests start an animation, step to an
 * absolute time just before an expected event and then just after it, so a changed delay or
 * duration shows up as a failed check on one side.
 */
#include "game/minigame/MiniGameBoardAnimationController.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/minigame/Card.h"
#include "game/minigame/CardMiniGameTemplate.h"
#include "game/minigame/DisappearVFXController.h"
#include "game/minigame/MiniGameGameController.h"
#include "game/tests/support/GameFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/ParticleSystem.h"

namespace Game::Tests {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::FindObjectsOfType;
using Platform::Engine::Vector3;

// Twelve cards of the packaged template on the packaged board's animation controller, at slots
// one unit apart; time advances in 10 ms frames.
class MiniGameBoardAnimationControllerTest : public GameFixture {
protected:
    MiniGameBoardAnimationControllerTest() {
        GameObject& board = CardMiniGameTemplate::Spawn();
        animation_ = board.GetComponent<MiniGameBoardAnimationController>();
        const Card* cardTemplate = board.GetComponent<MiniGameGameController>()->cardTemplate;
        for (int i = 0; i < 12; ++i) {
            Card& card = GameObject::Instantiate(*cardTemplate, &board);
            card.GetGameObject().SetLocalPosition({static_cast<float>(i), 0, 0});
            cards_.push_back(&card);
        }
        animation_->SetCards(cards_);
    }

    // Steps to `seconds` after the start of the test's clock.
    void StepTo(double seconds) {
        // The target is absolute, so a time already passed steps nothing. Adding 0.01 over and
        // over gathers rounding error; the small tolerance keeps a sum that falls a hair short of
        // the target from costing one extra frame.
        while (elapsed_ + 1e-9 < seconds) {
            Step(0.01);
            elapsed_ += 0.01;
        }
    }
    static float Visibility(const Card& card) { return card.FrontMaterial()->GetFloat("_Visibility"); }

    MiniGameBoardAnimationController* animation_ = nullptr;
    std::vector<Card*> cards_;
    double elapsed_ = 0;
};

// Cards start 0.12 s apart, so index 11 starts fading at 11 * 0.12 = 1.32 s. Its dust and its move
// from z = 6 begin 0.25 s later, at 1.57 s, and the move takes 0.9 s, ending at 2.47 s.
TEST_F(MiniGameBoardAnimationControllerTest, TheTwelfthCardFadesAt1_32LandsAt1_57AndSettlesAt2_47) {
    Card& last = *cards_[11];
    animation_->PlayIntroAnimation(cards_);
    // No frame has been stepped yet: PlayIntroAnimation puts the cards in their starting pose
    // during the call, so they are not first seen lying in their slots.
    EXPECT_FLOAT_EQ(last.GetGameObject().LocalPosition().z, 6) << "six units behind its slot";
    EXPECT_FLOAT_EQ(last.GetGameObject().LocalScale().x, 0.85f);
    StepTo(1.31);
    EXPECT_FLOAT_EQ(Visibility(last), 0);
    StepTo(1.34);
    EXPECT_GT(Visibility(last), 0) << "fading from 1.32 s";
    StepTo(1.56);
    EXPECT_FALSE(last.GetDustParticle()->IsPlaying());
    EXPECT_FLOAT_EQ(last.GetGameObject().LocalPosition().z, 6);
    StepTo(1.58);
    EXPECT_TRUE(last.GetDustParticle()->IsPlaying()) << "dust at 1.57 s";
    EXPECT_LT(last.GetGameObject().LocalPosition().z, 6);
    StepTo(2.45);
    EXPECT_GT(last.GetGameObject().LocalPosition().z, 0);
    StepTo(2.49);
    EXPECT_EQ(last.GetGameObject().LocalPosition(), (Vector3{11, 0, 0})) << "in its slot at 2.47 s";
    EXPECT_EQ(last.GetGameObject().LocalScale(), (Vector3{1, 1, 1}));
}

// The delay follows the index in the list, not the count of active cards. Were inactive cards
// skipped in the count, card 1 would start at 0 s and already be visible at 0.11 s.
TEST_F(MiniGameBoardAnimationControllerTest, InactiveCardsGetNoIntroButKeepTheirPlaceInTheOrder) {
    cards_[0]->GetGameObject().SetActive(false);
    animation_->PlayIntroAnimation(cards_);
    EXPECT_FLOAT_EQ(cards_[0]->GetGameObject().LocalPosition().z, 0) << "left where it is";
    StepTo(0.11);
    EXPECT_FLOAT_EQ(Visibility(*cards_[1]), 0) << "card 1 still waits for its 0.12 s";
    StepTo(0.14);
    EXPECT_GT(Visibility(*cards_[1]), 0);
}

TEST_F(MiniGameBoardAnimationControllerTest, AZoomOutStopsAZoomInButNotTheOtherWayRound) {
    GameObject& board = animation_->GetGameObject();
    animation_->PlayBackgroundZoomIn();
    StepTo(0.5);
    animation_->PlayBackgroundZoomOut();
    // The zoom-out has 1.2 s to finish here. A zoom-in still running beside it would pull the
    // scale away from 1.
    StepTo(1.7);
    EXPECT_NEAR(board.LocalScale().x, 1, 1e-4f) << "zoomed back out, the zoom-in gone";
    // Both are started in the same frame, the zoom-in last. It is not stopped by the zoom-out
    // before it, and 1.8 s later the scale is within 0.02 of 1.05.
    animation_->PlayBackgroundZoomOut();
    animation_->PlayBackgroundZoomIn();
    StepTo(3.5);
    EXPECT_NEAR(board.LocalScale().x, 1.05f, 0.02f) << "the zoom-in runs on";
}

TEST_F(MiniGameBoardAnimationControllerTest, AnEmptyCardListKeepsTheDefaultCardScale) {
    // Just the first card is rescaled, so a default of 0.8 shows that SetCards reads the scale
    // from the front of the list. An empty list has no card to read and leaves the earlier value
    // standing.
    cards_[0]->GetGameObject().SetLocalScale({0.8f, 0.8f, 1});
    animation_->SetCards(cards_);
    EXPECT_EQ(animation_->DefaultCardScale(), (Vector3{0.8f, 0.8f, 1}));
    animation_->SetCards({});
    EXPECT_EQ(animation_->DefaultCardScale(), (Vector3{0.8f, 0.8f, 1}));
    EXPECT_TRUE(animation_->Cards().empty());
}

TEST_F(MiniGameBoardAnimationControllerTest, AMatchBurstsBothCardsAndTheVanishEffectLastsTwoSeconds) {
    bool done = false;
    animation_->AnimateMatch(cards_[0], cards_[1], [&] { done = true; });
    // The variants are chosen during the call, before any frame: the first card gets index 0 and
    // the second index 1, so the two break differently.
    EXPECT_EQ(cards_[0]->ActiveShatterVariant(), cards_[0]->shatterVariants[0]);
    EXPECT_EQ(cards_[1]->ActiveShatterVariant(), cards_[1]->shatterVariants[1]);
    StepTo(0.98);
    EXPECT_FALSE(done);
    EXPECT_TRUE(FindObjectsOfType<DisappearVFXController>().empty());
    StepTo(1.03);
    EXPECT_TRUE(done) << "about a second";
    EXPECT_EQ(FindObjectsOfType<DisappearVFXController>().size(), 2u) << "one vanish effect per card";
    EXPECT_FALSE(cards_[0]->cardRenderer->Enabled());
    // The callback comes at about 1 s, but the effects live on until about 3 s. Code that runs on
    // completion must therefore not take the board to be free of effects.
    StepTo(2.98);
    EXPECT_EQ(FindObjectsOfType<DisappearVFXController>().size(), 2u);
    StepTo(3.05);
    EXPECT_TRUE(FindObjectsOfType<DisappearVFXController>().empty()) << "destroyed 2 s after playing";
}

}  // namespace
}  // namespace Game::Tests
