/*
 * Checks when the player is asked to rate the game and what each answer leaves behind. The asking
 * rules are called directly; the other tests open the popup in a scene, move the pointer over
 * stars, press a button and then read the stored text, the recorded response events and the
 * visible panels. Open has to come before a touch or press, since it fills the pointers these use,
 * and data standing for an earlier ask is stored before Open. The last suite draws the popup at
 * two screen sizes and samples its pixels.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/ui/Button.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/profile/RateUsPopupView.h"
#include "game/profile/RateUsPopupViewController.h"
#include "game/profile/RateUsStarView.h"
#include "game/shell/events/RateUsRespondedEvent.h"
#include "game/shell/events/SetStartAnimationFinishedEvent.h"
#include "game/tests/support/PictureProbe.h"
#include "game/tests/support/PopupFixture.h"
#include "game/ui/buttons/PointerEnterTrigger.h"
#include "game/ui/buttons/RoundedButtonView.h"
#include "game/ui/buttons/TextButtonView.h"
#include "game/ui/popups/PopupFactories.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/services/InAppReviewClient.h"

namespace Game {
namespace {

using Platform::Services::InAppReviewClient;

// ShouldAsk takes the stored rating and ask count, then the level and a flag without which a
// passing level is still refused. Before the first ask, level 21 passes the start level of 20 and
// 19 does not. Later asks wait for 100 + (askCount - 1) * 50: one earlier ask gives 100, two give
// 150, so 149 is refused and 150 accepted.
TEST(RateUsRuleTest, TheFirstAskWaitsForStartLevelAndTheNextOnesForTheRetryLevels) {
    RateUsConfig config;
    config.IsEnabled = true;
    config.StartLevel = 20;
    config.MaxAskCount = 3;
    config.RetryStartLevel = 100;
    config.RetryLevelMultiplier = 50;
    struct Case {
        std::int32_t askCount;
        std::int32_t level;
        bool first;
        bool asks;
    };
    for (const Case& c : std::vector<Case>{{0, 21, true, true},
                                           {0, 21, false, false},
                                           {0, 19, true, false},
                                           {2, 149, true, false},
                                           {2, 150, true, true},
                                           {1, 100, true, true},
                                           {1, 99, true, false}}) {
        EXPECT_EQ(RateUsPopupViewController::ShouldAsk(config, {0, c.askCount}, c.level, c.first), c.asks) << c.askCount << " " << c.level;
    }
    // MayAsk decides without a level. A stored rating of 5 ends the asking, and so does an ask
    // count that has reached MaxAskCount, here 3. A null or disabled config also means no ask.
    EXPECT_TRUE(RateUsPopupViewController::MayAsk(&config, {4, 2}));
    EXPECT_FALSE(RateUsPopupViewController::MayAsk(&config, {5, 1}));
    EXPECT_FALSE(RateUsPopupViewController::MayAsk(&config, {3, 3}));
    EXPECT_FALSE(RateUsPopupViewController::MayAsk(nullptr, {0, 0}));
    config.IsEnabled = false;
    EXPECT_FALSE(RateUsPopupViewController::MayAsk(&config, {0, 0}));
    EXPECT_EQ(RateUsPopupViewController::TitleKey({0, 0}), "RateUsTitle");
    EXPECT_EQ(RateUsPopupViewController::TitleKey({3, 1}), "RateUsTitleNext3");
    EXPECT_EQ(RateUsPopupViewController::DescriptionKey(0, {0, 0}), "RateUsDesc0");
    // Stars touched in the popup win over the stored rating: with 0 touched the key falls back to
    // the stored 2, with 4 touched it is the key for 4.
    EXPECT_EQ(RateUsPopupViewController::DescriptionKey(0, {2, 1}), "RateUsDescNext2");
    EXPECT_EQ(RateUsPopupViewController::DescriptionKey(4, {2, 1}), "RateUsDesc4");
}

// The rate-us popup in a popup scene (390 x 844), opened at once.
class RateUsPopupTest : public Tests::PopupFixture {
protected:
    RateUsPopupTest() {
        Platform::Engine::Screen::SetResolution(390, 844);
        InAppReviewClient::Install(DataFolder());
    }
    ~RateUsPopupTest() override { InAppReviewClient::Uninstall(); }

    void InstallProject(Context& context) override {
        PopupFixture::InstallProject(context);
        context.Register<PlayerInventory>().FromNew();
        context.RegisterEvent<SetStartAnimationFinishedEvent>();
    }

    void Open() {
        Project();
        PopupScene([](Context& context) {
            context.RegisterFactory<RateUsPopupView, RateUsPopupFactory>([] { return &RateUsPopupView::Template(); })
                .To<Lanmere::Tandrel::View::IViewSource<IRateUsPopupView>>()
                .ToSelf();
            context.Register<RateUsPopupViewController>().FromNew().NonLazy();
        });
        responses = &RecordEvents<RateUsRespondedEvent>();
        controller = &Resolve<RateUsPopupViewController>();
        controller->OpenView(true, 0);
        StepFrames(120);
        popup = Platform::Engine::FindObjectOfType<RateUsPopupView>();
        ASSERT_NE(popup, nullptr);
    }

    // star counts from 0, so Touch(1) means two stars. Entering with the pointer is enough to
    // choose; no press is involved.
    void Touch(int star) {
        popup->starViews[static_cast<std::size_t>(star)]->eventTrigger->OnPointerEnter({});
        StepFrames(60);
    }
    void Press(BaseSoviButtonView* button) {
        button->button->Press();
        StepFrames(60);
    }
    // Returns the raw text, so the tests pin the exact JSON, field order included.
    std::string Stored() { return App().Preferences().GetString(RateUsData::PREFERENCE_KEY, ""); }
    // Looks for a live view each time instead of testing popup, which Open sets and no later step
    // resets when the popup closes.
    static bool IsShown() { return Platform::Engine::FindObjectOfType<RateUsPopupView>() != nullptr; }

    RateUsPopupViewController* controller = nullptr;
    RateUsPopupView* popup = nullptr;
    // Points at the list that RecordEvents fills, so events sent after Open show up here as well.
    const std::vector<RateUsRespondedEvent>* responses = nullptr;
};

TEST_F(RateUsPopupTest, RatingWithoutAStarHighlightsTheStarsAndStoresNothing) {
    Open();
    Press(popup->rateButton);
    EXPECT_EQ(Stored(), "");
    EXPECT_TRUE(responses->empty());
    EXPECT_TRUE(IsShown());
    // The highlight pops every empty star back to full size.
    EXPECT_FLOAT_EQ(popup->starViews[4]->emptyStar->GetRectTransform()->LocalScale().x, 1.0f);
}

TEST_F(RateUsPopupTest, TwoStarsAreStoredAndTheThankYouStateOffersTheFeedbackMail) {
    Open();
    Touch(1);
    EXPECT_TRUE(popup->starViews[0]->IsShownSelected());
    EXPECT_TRUE(popup->starViews[1]->IsShownSelected());
    EXPECT_FALSE(popup->starViews[2]->IsShownSelected());
    Press(popup->rateButton);
    EXPECT_EQ(Stored(), R"({"rating":2,"askCount":1})");
    ASSERT_EQ(responses->size(), 1u);
    EXPECT_EQ(responses->front().value, "2");
    // The event's state is the ask count after this ask, sent as text next to the rating.
    EXPECT_EQ(responses->front().state, "1");
    EXPECT_TRUE(popup->feedbackPanel->GetGameObject().ActiveSelf());
    EXPECT_FALSE(popup->ratingPanel->GetGameObject().ActiveSelf());
    // Two stars still bring up the feedback button; the next test shows that three do not.
    EXPECT_TRUE(popup->feedbackButton->GetGameObject().ActiveSelf());
    EXPECT_TRUE(popup->feedbackButton->button->Interactable());
}

TEST_F(RateUsPopupTest, ThreeStarsThankWithoutTheFeedbackButton) {
    Open();
    Touch(2);
    Press(popup->rateButton);
    EXPECT_EQ(Stored(), R"({"rating":3,"askCount":1})");
    EXPECT_FALSE(popup->feedbackButton->GetGameObject().ActiveSelf());
}

TEST_F(RateUsPopupTest, FiveStarsAskForTheReviewAndOnlyARatedReviewIsStored) {
    InAppReviewClient::SetAnswer(false);
    Open();
    Touch(4);
    Press(popup->rateButton);
    EXPECT_EQ(InAppReviewClient::Requests(), 1);
    // A review that was requested but not rated stores nothing and leaves the popup open, so the
    // ask is not counted either.
    EXPECT_EQ(Stored(), "");
    EXPECT_TRUE(IsShown());
    // The five stars stay chosen after the unrated review, so the second press needs no new touch.
    // With the answer now true, the rating is stored and the popup closes.
    InAppReviewClient::SetAnswer(true);
    StepFrames(120);  // past the button's guard against a double tap
    Press(popup->rateButton);
    EXPECT_EQ(Stored(), R"({"rating":5,"askCount":1})");
    StepFrames(120);
    EXPECT_FALSE(IsShown());
}

TEST_F(RateUsPopupTest, NotNowStoresTheStarsTouchedOrZeroAndCountsTheAsk) {
    Open();
    Touch(4);
    Touch(2);  // back down to three
    EXPECT_FALSE(popup->starViews[3]->IsShownSelected());
    EXPECT_TRUE(popup->starViews[2]->IsShownSelected());
    Press(popup->notNowButton);
    EXPECT_EQ(Stored(), R"({"rating":3,"askCount":1})");
    EXPECT_EQ(RateUsPopupViewController::TitleKey(RateUsPopupViewController::LoadData()), "RateUsTitleNext3");
    StepFrames(120);
    EXPECT_FALSE(IsShown());
}

TEST_F(RateUsPopupTest, NotNowWithoutAStarStoresZeroAndStillCountsTheAsk) {
    // Stored before Open as an earlier ask with three stars. Not now without a touch then replaces
    // the 3 by 0 and raises the count from 1 to 2.
    App().Preferences().SetString(RateUsData::PREFERENCE_KEY, R"({"rating":3,"askCount":1})");
    Open();
    Press(popup->notNowButton);
    EXPECT_EQ(Stored(), R"({"rating":0,"askCount":2})");
    ASSERT_EQ(responses->size(), 1u);
    EXPECT_EQ(responses->front().value, "0");
    EXPECT_EQ(responses->front().state, "2");
}

}  // namespace
}  // namespace Game

namespace Game {
namespace {

struct RateUsScreen {
    int width;
    int height;
};

class RateUsPicturesTest : public RateUsPopupTest, public ::testing::WithParamInterface<RateUsScreen> {};

// Three stars lit: a lit star's middle shows the gold, an unlit star's middle (the hollow of its
// outline) the card beneath; the picture is kept when SOVI_SCREEN_PICTURES names a folder.
TEST_P(RateUsPicturesTest, ThreeLitStarsShowGoldAndTheOthersTheirOutline) {
    // The base fixture has already set 390 x 844, so the parameter's size must replace it before
    // Open builds the popup.
    Platform::Engine::Screen::SetResolution(GetParam().width, GetParam().height);
    Open();
    Touch(2);
    StepFrames(60);
    const auto frame = Tests::Picture::Render("rateus-three-stars-" + std::to_string(GetParam().width) + "x" +
                                              std::to_string(GetParam().height));
    auto middle = [](const RateUsStarView* star) {
        const Platform::Engine::Rect r = Tests::Picture::AreaOf(star);
        return Platform::Engine::Vector2{r.x + r.width / 2, r.y + r.height / 2};
    };
    // Touch(2) lights indices 0 to 2, so 1 is a lit sample and 4 an unlit one.
    const auto lit = Tests::Picture::Pixel(*frame, middle(popup->starViews[1]));
    const auto unlit = Tests::Picture::Pixel(*frame, middle(popup->starViews[4]));
    EXPECT_TRUE(Tests::Picture::Near(lit, {0.98f, 0.74f, 0.18f, 1}, 40)) << int(lit.r) << "," << int(lit.g) << "," << int(lit.b);
    // The lit star must match the gold within 40, while the unlit one must miss it even at the
    // wider 60. A colour between the two limits therefore cannot pass for both.
    EXPECT_FALSE(Tests::Picture::Near(unlit, {0.98f, 0.74f, 0.18f, 1}, 60)) << int(unlit.r) << "," << int(unlit.g) << "," << int(unlit.b);
    // The card lies inside the screen.
    const Platform::Engine::Rect card = Tests::Picture::AreaOf(popup->panel);
    EXPECT_GE(card.x, 0);
    EXPECT_LE(card.x + card.width, static_cast<float>(GetParam().width));
}

INSTANTIATE_TEST_SUITE_P(Screens, RateUsPicturesTest, ::testing::Values(RateUsScreen{390, 844}, RateUsScreen{1280, 800}));

}  // namespace
}  // namespace Game
