/*
 * Builds offer cards in code and checks their layout, colours, appearance animation and, for the
 * free-coins card, its switch from loading to ready. The helpers create a card with the parts its
 * view expects, Model supplies recognisable values, and InitializeOffer applies them and starts
 * the appearance. Appearances land in a static list and ad-load callbacks are static too, so the
 * fixture resets both between tests. Time moves only when a test steps it, which makes positions
 * and angles at a given moment predictable.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "framework/ui/Button.h"
#include "game/animations/OfferPanelAnimation.h"
#include "game/economy/BaseOfferView.h"
#include "game/economy/HorizontalOfferView.h"
#include "game/economy/OfferViewModel.h"
#include "game/presentation/AnimationConfig.h"
#include "game/tests/support/AdsProbe.h"
#include "game/tests/support/GameFixture.h"
#include "game/tests/support/RecordedAnimations.h"
#include "game/ui/buttons/RoundedButtonView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "sdk/monetization/ads/AdCallbacks.h"

namespace Game::Tests {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Image;
using Platform::Engine::RectTransform;
using Platform::Engine::Text;

// Both anchors sit at the parent's centre, so the size delta is the part's real size and its
// anchored position is an offset from that centre. The layout figures in the tests rely on this.
RectTransform& CardPart(GameObject& parent, const char* name, Platform::Engine::Vector2 size) {
    GameObject& object = GameObject::Create(name);
    object.SetParent(&parent);
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetSizeDelta(size);
    return rect;
}
// The size here is only a starting box; tests that check layout ask the text for its preferred
// width.
Text& CardText(GameObject& parent, const char* name) {
    auto& text = CardPart(parent, name, {120, 30}).GetGameObject().AddComponent<Text>();
    text.SetFontSize(20);
    return text;
}
Image& CardImage(GameObject& parent, const char* name, Platform::Engine::Vector2 size) {
    return CardPart(parent, name, size).GetGameObject().AddComponent<Image>();
}

// Fills a card's parts: background, amount, item image and a price pill with a label.
template <class TCard>
TCard& MakeCard(const char* name) {
    // The root and its RectTransform exist before the card component and its parts are attached.
    // Parts that belong to one kind of card, such as the pattern or the pill's icons, are added by
    // the caller.
    GameObject& root = GameObject::Create(name);
    root.AddComponent<RectTransform>();
    auto& card = root.AddComponent<TCard>();
    card.backgroundImage = &CardImage(root, "Background", {160, 200});
    card.amountText = &CardText(root, "Amount");
    // An offset with neither coordinate at zero lets a test see that the card replaces y and
    // leaves x at 3.
    card.amountText->GetGameObject().template GetComponent<RectTransform>()->SetAnchoredPosition({3, -20});
    card.itemImage = &CardImage(root, "Item", {60, 60});
    RectTransform& pill = CardPart(root, "Pill", {140, 48});
    // One object plays every role of the button: its rect is both the button's own and its
    // background's, and it carries the image and the clickable part.
    auto& button = pill.GetGameObject().AddComponent<RoundedButtonView>();
    button.selfRectTransform = &pill;
    button.backGroundRectTransform = &pill;
    button.backgroundColorImage = &pill.GetGameObject().AddComponent<Image>();
    button.button = &pill.GetGameObject().AddComponent<Lanmere::Tandrel::View::Button>();
    button.buttonText = &CardText(pill.GetGameObject(), "Label");
    button.isAutoSizingEnabled = false;
    card.priceButton = &button;
    return card;
}

// The index sets the place in the staggered appearance. The config is held by pointer, so it must
// outlive the card.
OfferViewModel Model(std::string firstTime, std::string amount, int index, AnimationConfig* config) {
    OfferViewModel model;
    model.firstTimeOfferText = std::move(firstTime);
    model.amountText = std::move(amount);
    model.offerButtonModel.Text = "1.99 USD";
    model.offerButtonModel.ColorData.BackgroundColor = {0.2f, 0.6f, 0.3f, 1};
    // The colours differ in the channels the tests read: blue 0.3 identifies the amount's, red 0.9
    // the first-time label's and blue 0.4 the background's, so a mix-up between them would fail.
    model.offerViewColorModel = {{0.1f, 0.2f, 0.3f, 1}, {0.9f, 0.8f, 0.1f, 1}, {0.3f, 0.3f, 0.4f, 1}, {1, 0, 0, 1}};
    model.animationConfig = config;
    model.offerIndex = index;
    return model;
}

// Offer cards built in code over the ads' placeholders (no rewarded ad is ready unless the probe
// is installed); the appearances are recorded afresh for each test.
class OfferViewTest : public GameFixture {
    Tests::RecordedAnimations recordedAnimations_;  // the animation stand-ins' lists fill from here on

protected:
    OfferViewTest() {
        // Clears appearances recorded by earlier tests; the counts of Bubbles() would otherwise
        // include their cards.
        OfferPanelAnimation::Reset();
        Lanmere::Corvane::Monetization::AdCallbacks::ResetForTests();
    }
    // Cards still following loads at the end of a test must not leave callbacks behind for the
    // next one.
    ~OfferViewTest() override { Lanmere::Corvane::Monetization::AdCallbacks::ResetForTests(); }

    // Each call makes a new card, so one test can hold several side by side.
    VerticalOfferView& Vertical() {
        auto& card = MakeCard<VerticalOfferView>("Pack");
        card.firstTimeText = &CardText(card.GetGameObject(), "FirstTime");
        card.patternImage = &CardImage(card.GetGameObject(), "Pattern", {160, 200});
        return card;
    }
    static float AmountY(const BaseOfferView& card) {
        return card.amountText->GetGameObject().GetComponent<RectTransform>()->AnchoredPosition().y;
    }

    // Lives as long as the fixture, as the cards and models keep its address.
    AnimationConfig config;
};

TEST_F(OfferViewTest, AFirstTimePackLiftsItsAmountUnderTheLabelAndARegularOneKeepsItAtZero) {
    struct Case {
        const char* label;
        float y;
    };
    int index = 0;
    // The two cases take indices 0 and 1, which gives the delays 0.1 s and 0.2 s checked after the
    // loop.
    for (const Case& c : {Case{"First time", 9.5f}, Case{"", 0.0f}}) {
        VerticalOfferView& card = Vertical();
        // The amount starts at y = -20 from MakeCard, so both 9.5 and 0 show that the card set the
        // position itself.
        card.InitializeOffer(Model(c.label, "4000", index, &config));
        EXPECT_FLOAT_EQ(AmountY(card), c.y) << c.label;
        EXPECT_FLOAT_EQ(card.amountText->GetGameObject().GetComponent<RectTransform>()->AnchoredPosition().x, 3) << "x stays";
        EXPECT_EQ(card.firstTimeText->GetText(), c.label);
        EXPECT_EQ(card.amountText->GetText(), "4000");
        EXPECT_EQ(card.priceButton->buttonText->GetText(), "1.99 USD");
        EXPECT_EQ(card.amountText->GetColor().b, 0.3f) << "the amount's colour";
        // Only alpha is zero; the colour is already the final one, so the appearance has just to
        // fade it in.
        EXPECT_EQ(card.amountText->GetColor().a, 0.0f) << "faded out until its appearance";
        EXPECT_EQ(card.firstTimeText->GetColor().r, 0.9f);
        EXPECT_EQ(card.backgroundImage->GetColor().b, 0.4f);
        EXPECT_EQ(card.itemImage->GetColor().r, 1.0f) << "the item image in white";
        ++index;
    }
    // One appearance is recorded per initialized card, in the order the cards were made.
    ASSERT_EQ(OfferPanelAnimation::Bubbles().size(), 2u);
    EXPECT_FLOAT_EQ(OfferPanelAnimation::Bubbles()[0].delay, 0.1f);
    EXPECT_FLOAT_EQ(OfferPanelAnimation::Bubbles()[1].delay, 0.2f);
    EXPECT_NE(OfferPanelAnimation::Bubbles()[0].model.patternImage, nullptr);
    EXPECT_NE(OfferPanelAnimation::Bubbles()[0].model.firstTimeText, nullptr);
    EXPECT_EQ(OfferPanelAnimation::Bubbles()[0].model.inPreset.ease, config.emphasizedAppearAnimation.ease);

    // 7 is no state of the enum; the card must refuse it rather than fall through to some default
    // look.
    EXPECT_THROW(Vertical().SetOfferState(static_cast<IAPOfferState>(7)), std::out_of_range);
}

TEST_F(OfferViewTest, TheAppearanceWaitsForTheCardsPlaceAndRisesFifteenUnitsIntoPlace) {
    VerticalOfferView& card = Vertical();
    RectTransform* background = card.BackgroundRect();
    // The place has to be set before InitializeOffer, which takes the current position as the
    // target and moves the card down from it: 40 - 15 = 25.
    background->SetAnchoredPosition({0, 40});
    // Index 3 gives a delay of 0.4 s, following the step of 0.1 s per card.
    card.InitializeOffer(Model("", "240", 3, &config));
    EXPECT_FLOAT_EQ(background->AnchoredPosition().y, 25) << "15 below its place";
    StepFrames(20);   // 0.33 s: still waiting for its 0.4 s
    EXPECT_FLOAT_EQ(background->AnchoredPosition().y, 25);
    // With the first 20 frames this makes 80, or 1.33 s, enough for the delay and the whole
    // movement to finish.
    StepFrames(60);
    EXPECT_NEAR(background->AnchoredPosition().y, 40, 0.01f);
    EXPECT_NEAR(card.amountText->GetColor().a, 1.0f, 0.01f);
}

TEST_F(OfferViewTest, ATradeInFitsItsCoinHolderToThePriceTheIconAndFour) {
    auto& card = MakeCard<InGameCurrencyOfferView>("TradeIn");
    card.firstTimeText = &CardText(card.GetGameObject(), "FirstTime");
    card.patternImage = &CardImage(card.GetGameObject(), "Pattern", {160, 200});
    // The width of 10 is deliberately unlike the fitted one, so the resize can be seen, while the
    // height of 36 has to survive it. The price and the coin are children of this holder.
    card.currencyHolder = &CardPart(card.GetGameObject(), "Holder", {10, 36});
    card.priceAmountText = &CardText(card.currencyHolder->GetGameObject(), "Price");
    card.currencyImage = &CardImage(card.currencyHolder->GetGameObject(), "Coin", {28, 28});
    auto coin = std::make_shared<Platform::Engine::Sprite>();
    // The plain model supplies the shared values, which are then passed on to the trade-in model
    // along with its coin sprite and price.
    const OfferViewModel base = Model("", "3", 1, &config);
    const InGameCurrencyOfferViewModel model(base.firstTimeOfferText, base.amountText, nullptr, base.offerButtonModel,
                                             base.offerViewColorModel, &config, 1, OfferType::InGameCurrencyExchange, coin,
                                             "800", ItemType::Hint);
    card.InitializeOffer(model);
    EXPECT_EQ(card.priceAmountText->GetText(), "800");
    EXPECT_EQ(card.currencyImage->GetSprite(), coin);
    const float textWidth = card.priceAmountText->PreferredWidth();
    // Guards the next check: with an unmeasured text of width 0 the sum would be a bare 32 and
    // prove little about fitting.
    ASSERT_GT(textWidth, 10.0f);
    // The width is text, coin and gap: a price 30 wide would give 30 + 28 + 4 = 62.
    EXPECT_FLOAT_EQ(card.currencyHolder->SizeDelta().x, textWidth + 28 + 4);
    EXPECT_FLOAT_EQ(card.currencyHolder->SizeDelta().y, 36) << "height unchanged";
    EXPECT_FLOAT_EQ(card.priceAmountText->GetGameObject().GetComponent<RectTransform>()->SizeDelta().x, textWidth);
    EXPECT_FALSE(card.patternImage->GetGameObject().ActiveSelf()) << "no pattern on a trade-in";
    ASSERT_EQ(OfferPanelAnimation::Bubbles().size(), 1u);
    // The coin must be handed to the animation as well, so that it appears along with the rest of
    // the card.
    EXPECT_EQ(OfferPanelAnimation::Bubbles()[0].model.currencyImage, card.currencyImage);
}

// The free-coins card with its two pill icons.
class RewardedOfferViewTest : public OfferViewTest {
protected:
    // The two icons have different widths, 24 and 30, so the label's offset tells which of them
    // the pill was laid out for. The background starts at full alpha to make the dimming
    // measurable.
    HorizontalOfferView& Rewarded() {
        auto& card = MakeCard<HorizontalOfferView>("FreeCoins");
        GameObject& pill = card.priceButton->GetGameObject();
        card.loadingIcon = &CardImage(pill, "Loading", {24, 24});
        card.adsIcon = &CardImage(pill, "Ads", {30, 30});
        card.priceButton->backgroundColorImage->SetColor({0.2f, 0.6f, 0.3f, 1});
        return card;
    }
    // Reads the rotation in degrees; it goes negative as the icon turns clockwise.
    static float Turn(const HorizontalOfferView& card) {
        return card.loadingIcon->GetGameObject().GetComponent<RectTransform>()->LocalRotationZ();
    }
};

TEST_F(RewardedOfferViewTest, TheLoadingIconTurnsUntilAnAdLoadsThenTheCardSwitchesItself) {
    HorizontalOfferView& card = Rewarded();
    // No ad is ready at this point, so the card starts in Loading and follows load callbacks.
    card.InitializeOffer(Model("", "25", 0, &config));
    EXPECT_EQ(card.State(), RewardedOfferState::Loading);
    EXPECT_TRUE(card.loadingIcon->GetGameObject().ActiveSelf());
    EXPECT_FALSE(card.adsIcon->GetGameObject().ActiveSelf());
    EXPECT_TRUE(card.priceButton->button->Interactable()) << "a dimmed pill still takes taps";
    const float textWidth = card.priceButton->buttonText->PreferredWidth();
    // The label moves right by half the icon plus 2, here 24 / 2 + 2 = 14, to make room for it.
    // The icon goes left of centre by half the text plus 4, so a label 60 wide puts it at -34.
    EXPECT_FLOAT_EQ(card.priceButton->buttonText->GetGameObject().GetComponent<RectTransform>()->AnchoredPosition().x, 12 + 2);
    EXPECT_FLOAT_EQ(card.loadingIcon->GetGameObject().GetComponent<RectTransform>()->AnchoredPosition().x, -textWidth / 2 - 4);
    EXPECT_EQ(card.priceButton->iconImage, card.loadingIcon);

    // Half a turn in 0.375 s means a full turn takes 0.75 s, which is why the next step of 0.75 s
    // lands on the same angle.
    Step(0.375);
    EXPECT_NEAR(Turn(card), -180, 1.0f);
    EXPECT_FLOAT_EQ(card.priceButton->backgroundColorImage->GetColor().a, RoundedButtonView::DISABLED_ALPHA)
        << "dimmed, once the card has appeared";
    Step(0.75);
    EXPECT_NEAR(Turn(card), -180, 1.0f) << "a whole turn later, halfway again";
    EXPECT_TRUE(card.IsFollowingLoads());

    // Raises the callback directly. The card has to change on its own, and afterwards stop
    // following loads, since it has nothing left to wait for.
    Lanmere::Corvane::Monetization::AdCallbacks::NotifyRewardedAdLoaded(0.01f);
    EXPECT_EQ(card.State(), RewardedOfferState::Loaded);
    EXPECT_FALSE(card.IsFollowingLoads());
    EXPECT_TRUE(card.adsIcon->GetGameObject().ActiveSelf());
    EXPECT_FALSE(card.loadingIcon->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(card.priceButton->backgroundColorImage->GetColor().a, 1.0f);
    EXPECT_EQ(card.priceButton->iconImage, card.adsIcon);
    // The same rule with the 30-wide icon: 30 / 2 + 2 = 17.
    EXPECT_FLOAT_EQ(card.priceButton->buttonText->GetGameObject().GetComponent<RectTransform>()->AnchoredPosition().x, 15 + 2);
    // The angle is sampled after the switch and compared 0.2 s later; a turn still running would
    // have moved about 96 degrees.
    const float stopped = Turn(card);
    Step(0.2);
    EXPECT_FLOAT_EQ(Turn(card), stopped) << "the turn has stopped";

    EXPECT_THROW(card.SetRewardedButtonState(static_cast<RewardedOfferState>(5)), std::out_of_range);
}

TEST_F(RewardedOfferViewTest, ADisabledCardNoLongerReactsToLoadsAndAReadyAdShowsAtOnce) {
    HorizontalOfferView& hidden = Rewarded();
    hidden.InitializeOffer(Model("", "25", 0, &config));
    // Deactivating the object must end the subscription, so the load announced next finds the card
    // still in Loading.
    hidden.GetGameObject().SetActive(false);
    EXPECT_FALSE(hidden.IsFollowingLoads());
    Lanmere::Corvane::Monetization::AdCallbacks::NotifyRewardedAdLoaded(0.01f);
    EXPECT_EQ(hidden.State(), RewardedOfferState::Loading);

    AdsProbe ads;
    // Installed only now, so the first card was initialized without a ready ad and the second one
    // with it.
    ads.Install();
    HorizontalOfferView& ready = Rewarded();
    ready.InitializeOffer(Model("", "25", 1, &config));
    EXPECT_EQ(ready.State(), RewardedOfferState::Loaded);
    // A card that starts out loaded has no reason to subscribe at all.
    EXPECT_FALSE(ready.IsFollowingLoads());
    // Both cards count, since the first recorded its appearance before it was hidden.
    EXPECT_EQ(OfferPanelAnimation::Bubbles().size(), 2u);
}

}  // namespace
}  // namespace Game::Tests
