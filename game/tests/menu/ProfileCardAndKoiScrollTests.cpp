/*
 * Checks a profile card's texts and fades, and a scrolling grid that shows many koi entries
 * through a small pool of cards. The card test drives the fader frame by frame and compares alphas
 * before and after. The grid test builds a scroll rect, its content and a card template by hand,
 * wires them into the grid, and only then initializes it with a fill callback.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/menu/ProfileDataCard.h"
#include "game/quest/KoiCollectionScroll.h"
#include "game/quest/KoiSelectionCard.h"
#include "game/seasonal/ui/UIAlphaAdjuster.h"
#include "game/tests/support/GameFixture.h"
#include "game/tests/support/RecordedAnimations.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Text.h"

namespace Game {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::RectTransform;
class ProfileCardAndKoiScrollTest : public Tests::GameFixture {
    Tests::RecordedAnimations recordedAnimations_;  // the card fader's calls are kept from here on
};

TEST_F(ProfileCardAndKoiScrollTest, AProfileCardWritesItsTextsAndItsFadesReturnToTheAlphasItHadThen) {
    ProfileDataCard& card = GameObject::Instantiate(ProfileDataCard::MakeTemplate());
    ASSERT_NE(card.AlphaAdjuster(), nullptr);
    card._alphaAdjuster = nullptr;   // taken from the card's own object
    // The alpha of 0.6 must be in place before InitCard, which initializes the fader; that is when
    // the value to return to is recorded.
    card.descriptionText->SetColor({0.2f, 0.2f, 0.2f, 0.6f});
    card.InitCard("128", "Words found");
    EXPECT_EQ(card.countText->GetText(), "128");
    EXPECT_EQ(card.descriptionText->GetText(), "Words found");
    ASSERT_NE(card.AlphaAdjuster(), nullptr);
    EXPECT_EQ(card.AlphaAdjuster(), card.GetGameObject().GetComponent<UIAlphaAdjuster>());
    EXPECT_EQ(card.AlphaAdjuster()->calls, std::vector<std::string>{"initialize"});
    EXPECT_EQ(card.ProfileCardRt(), card.GetGameObject().GetComponent<RectTransform>());
    EXPECT_NE(card.ProfileCardGlowImage(), nullptr);

    card.AlphaAdjuster()->FadeOut(0.1f);
    // Ten steps of 0.02 make 0.2 s, twice the fade's length, so it has surely ended.
    for (int i = 0; i < 10; ++i) Step(0.02);
    EXPECT_LT(card.descriptionText->GetColor().a, 0.01f);
    card.AlphaAdjuster()->FadeIn(0.1f);
    for (int i = 0; i < 10; ++i) Step(0.02);
    // The description returns to its own 0.6 and not to full opacity, while the count, left alone,
    // returns to 1.
    EXPECT_NEAR(card.descriptionText->GetColor().a, 0.6f, 1e-3f);
    EXPECT_NEAR(card.countText->GetColor().a, 1.0f, 1e-3f);
}

TEST_F(ProfileCardAndKoiScrollTest, TheKoiCollectionGridPoolsKoiCardsAndFillsThemByIndex) {
    GameObject& root = GameObject::Create("KoiScroll");
    root.AddComponent<RectTransform>().SetSizeDelta({360, 300});
    auto& scroll = root.AddComponent<Platform::Engine::ScrollRect>();
    GameObject& contentObject = GameObject::Create("Content");
    auto& content = contentObject.AddComponent<RectTransform>();
    contentObject.SetParent(&root);
    // Anchored across the top edge with its pivot at the top left, the content takes the
    // viewport's width and extends downwards as its height grows.
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0, 1});
    scroll.SetContent(&content);
    scroll.SetVertical(true);
    scroll.SetHorizontal(false);
    GameObject& cardObject = GameObject::CreateTemplate("KoiCard");
    cardObject.AddComponent<RectTransform>();
    auto& card = cardObject.AddComponent<KoiSelectionCard>();

    auto& grid = root.AddComponent<KoiCollectionScroll>();
    grid.scrollRect = &scroll;
    grid.content = &content;
    grid.itemTemplate = &card;
    // Each card gets 100 plus its data index as its id, so the id later tells which entry a pooled
    // card was filled with.
    grid.Initialize(30, [](KoiSelectionCard& view, std::int32_t index) { view.ConfigureAsKoi(100 + index, "", false, false, true, false, {}, {}); });
    const auto pool = grid.poolItems();
    ASSERT_FALSE(pool.empty());
    // Fewer cards than the 30 entries proves that the grid pools them and does not build one for
    // each.
    EXPECT_LT(pool.size(), 30u);
    for (std::size_t i = 0; i < pool.size(); ++i) {
        // A pool slot is not assumed to equal the data index; DataIndexOf translates it. A slot
        // holding entry 7 must show id 107.
        EXPECT_EQ(pool[i]->FishId, 100 + grid.DataIndexOf(i)) << i;
    }
}

}  // namespace
}  // namespace Game
