/*
 * Drives one card, and separately a basket tile, frame by frame and reads back how they turn, take
 * on card data, choose a shatter variant, fade and settle. The card under test is a fresh copy of
 * the packaged template, while the tile is put together by hand. Timed results appear as the
 * fixture steps, so those checks rest on how many frames went by before them.
 */
#include "game/minigame/Card.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "game/minigame/CardMiniGameTemplate.h"
#include "game/minigame/CardShattered.h"
#include "game/minigame/CardUI.h"
#include "game/minigame/MiniGameGameController.h"
#include "game/minigame/MinigameCardData.h"
#include "game/tests/support/GameFixture.h"
#include "platform/engine/BaseRenderer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"

namespace Game::Tests {
namespace {

using Platform::Engine::GameObject;

// A card copied from the packaged board's card template.
class CardTest : public GameFixture {
protected:
    Card& NewCard() {
        GameObject* board = CardMiniGameTemplate::Load();
        const Card* cardTemplate = board->GetComponent<MiniGameGameController>()->cardTemplate;
        Card& card = GameObject::Instantiate(*cardTemplate);
        Step();
        return card;
    }
};

// Turning up takes 0.45 + 0.35 + 0.15 = 0.95 s, which 70 frames (about 1.17 s at 60 a second)
// outlast. Turning down takes 0.65 * 0.95 = 0.6175 s, well within 45 frames (0.75 s). The first
// duration is kept in a local because FlipSequence() describes the turn down once the second call
// is made.
TEST_F(CardTest, ATurnDownTakesTheUpTimingsTimesPointSixFive) {
    Card& card = NewCard();
    card.NewFlipCard();
    const float up = card.FlipSequence().Duration();
    EXPECT_NEAR(up, 0.45f + 2 * 0.175f + 0.15f, 1e-4f) << "delay with the glow, both halves, the settle";
    StepFrames(70);
    ASSERT_TRUE(card.IsFaceUp());
    EXPECT_FALSE(card.IsAnimating());
    EXPECT_FLOAT_EQ(card.CardTransform()->LocalEulerAngles().y, 180);
    card.NewFlipCard();
    EXPECT_NEAR(card.FlipSequence().Duration(), 0.65f * up, 1e-4f);
    StepFrames(45);
    EXPECT_FALSE(card.IsFaceUp());
    EXPECT_FLOAT_EQ(card.CardTransform()->LocalEulerAngles().y, 0);
}

// IsFaceUp() reports the side being turned to, so it is true ten frames in, still within the
// opening delay. The next 120 frames (2 s) leave room for the rest of this turn and a queued turn
// down of about 0.62 s, so a card that ends face up shows the second request was dropped, not
// postponed.
TEST_F(CardTest, ATurnAskedDuringATurnChangesNothing) {
    Card& card = NewCard();
    int first = 0, second = 0;
    card.NewFlipCard([&] { ++first; });
    StepFrames(10);
    EXPECT_TRUE(card.IsAnimating());
    card.NewFlipCard([&] { ++second; });
    EXPECT_TRUE(card.IsFaceUp()) << "still turning up";
    StepFrames(120);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0) << "never called back";
    EXPECT_TRUE(card.IsFaceUp());
}

TEST_F(CardTest, IdentityFacesAndShatterVariants) {
    Card& card = NewCard();
    EXPECT_EQ(card.CardID(), -1) << "no card data";
    auto data = std::make_shared<MinigameCardData>();
    data->cardID = 7;
    data->frontTexture = Platform::Engine::Texture2D::Solid(4, 4);
    card.SetCardData(data);
    EXPECT_EQ(card.CardID(), 7);
    EXPECT_EQ(card.FrontMaterial()->MainTexture(), data->frontTexture);
    ASSERT_EQ(card.shatterVariants.size(), 2u);
    EXPECT_EQ(card.shatterVariants[1]->shatteredRenderers.front()->SharedMaterial(), card.FrontMaterial()) << "fragments wear the face";
    // Indices outside the list are clamped to its ends: with two variants, 5 selects index 1 and
    // -1 selects index 0.
    card.SetShatterVariant(5);
    EXPECT_EQ(card.ActiveShatterVariant(), card.shatterVariants[1]);
    card.SetShatterVariant(-1);
    EXPECT_EQ(card.ActiveShatterVariant(), card.shatterVariants[0]);
}

TEST_F(CardTest, FadingWithoutMaterialsIsAnEmptySequenceThatEndsAtOnce) {
    Card& card = NewCard();
    // Passing false fades out: both faces reach visibility 0 after 0.5 s, and 40 frames are about
    // 0.67 s.
    auto fade = card.FadeTile(false, 0.5f, Platform::Tween::Ease::Linear);
    EXPECT_NEAR(fade.Duration(), 0.5f, 1e-5f);
    StepFrames(40);
    EXPECT_FLOAT_EQ(card.FrontMaterial()->GetFloat("_Visibility"), 0);
    EXPECT_FLOAT_EQ(card.BackMaterial()->GetFloat("_Visibility"), 0);

    GameObject& bare = GameObject::Create("BareCard");
    Card& without = bare.AddComponent<Card>();   // no renderer, so no materials
    bool ended = false;
    auto empty = without.FadeTile(true, 0.5f, Platform::Tween::Ease::Linear);
    // The handler is attached after FadeTile has returned, yet it has run by the next frame, so a
    // caller waiting for the end of a fade is not left hanging by a card without materials.
    empty.OnComplete([&] { ended = true; });
    EXPECT_FLOAT_EQ(empty.Duration(), 0);
    Step();
    EXPECT_TRUE(ended);
}

TEST_F(CardTest, ABasketTileSettlesBackIntoPlaceAndKeepsItsOwnMaterials) {
    GameObject& object = GameObject::Create("Tile");
    object.SetLocalPosition({2, 3, 0});
    auto& mesh = object.AddComponent<Platform::Engine::MeshRenderer>();
    auto shared = std::make_shared<Platform::Engine::Material>("Tile");
    mesh.SetSharedMaterial(shared);
    auto& tile = object.AddComponent<CardUI>();
    tile.cardMeshRenderer = &mesh;
    // The basket flag is set while the tile is inactive, because activation is what applies the
    // displaced starting pose; the checks below read it before any frame is stepped.
    object.SetActive(false);
    tile.SetInBasket(true);
    object.SetActive(true);
    const Platform::Engine::Vector3 moved = object.LocalPosition();
    // The tile starts 5 units up, scaled by 0.8 to 1.2, so from y = 3 it lands between 7 and 9.
    // The sideways shift is at most 1.5 either way. Ranges are checked because the pose varies.
    EXPECT_GE(moved.y, 3 + 5 * 0.8f - 1e-4f);
    EXPECT_LE(moved.y, 3 + 5 * 1.2f + 1e-4f);
    EXPECT_LE(std::abs(moved.x - 2), 1.5f + 1e-4f);
    EXPECT_GE(object.LocalScale().x, 1.03f - 1e-4f);
    StepFrames(30);
    EXPECT_EQ(object.LocalPosition(), (Platform::Engine::Vector3{2, 3, 0}));
    EXPECT_EQ(object.LocalScale(), (Platform::Engine::Vector3{1, 1, 1}));

    MinigameCardData data;
    data.frontTexture = Platform::Engine::Texture2D::Solid(2, 2);
    tile.ApplyCardData(data);
    const auto& copies = tile.GetCardMeshMaterialInstances();
    ASSERT_TRUE(copies.has_value());
    ASSERT_EQ(copies->size(), 1u);
    EXPECT_NE(copies->front(), shared);
    EXPECT_EQ(copies->front()->MainTexture(), data.frontTexture);
    EXPECT_EQ(shared->MainTexture(), nullptr) << "the shared material is untouched";
    EXPECT_EQ(&tile.GetCardMeshMaterialInstances(), &copies) << "made once";

    GameObject& plain = GameObject::Create("PlainTile");
    EXPECT_FALSE(plain.AddComponent<CardUI>().GetCardMeshMaterialInstances().has_value()) << "no renderer: none";
}

}  // namespace
}  // namespace Game::Tests
