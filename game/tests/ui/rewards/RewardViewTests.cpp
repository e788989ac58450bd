/*
 * Checks how reward views copied from the template catalogue show an item's amount, description,
 * art and placement. SetUp fills the catalogue and then makes the scene; a test copies a template
 * under the scene's object, usually gives the copy a model through SetReward, and reads the view's
 * parts back. Where animation matters the clock is stepped by hand, so the moment at which a text
 * appears can be pinned to a few frames. Tests alter copies and leave the templates as they were
 * filled in.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/profile/language/LanguageService.h"
#include "game/shell/events/ColorProviderRegistered.h"
#include "game/tests/support/ColorContent.h"
#include "game/tests/support/GameFixture.h"
#include "game/ui/RewardPrefabConfig.h"
#include "game/ui/colors/ColorProvider.h"
#include "game/ui/rewards/CoinRewardView.h"
#include "game/ui/rewards/DailyProgressRewardView.h"
#include "game/ui/rewards/HintRewardView.h"
#include "game/ui/rewards/KoiTokenRewardView.h"
#include "game/ui/rewards/MultipleHintRewardView.h"
#include "game/ui/rewards/NoAdRewardView.h"
#include "game/ui/rewards/NoAdV2RewardView.h"
#include "game/ui/rewards/RewardViewTemplates.h"
#include "game/ui/rewards/TempleStoneRewardView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogEntry.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace Game::Tests {
namespace {

using Platform::Engine::GameObject;

// Reward views copied from the catalogue's templates into a scene, with the project's colours and
// language.
class RewardViewTest : public GameFixture {
protected:
    void InstallProject(Context& context) override {
        context.RegisterEvent<ColorProviderRegistered>();
        RegisterColors(context);
        context.Register<LanguageService>().FromNew();
    }

    // Runs before each test on a new fixture object, so config_ is filled afresh and no test sees
    // changes made by another. The scene installer is empty: the scene adds no bindings of its
    // own.
    void SetUp() override {
        RewardViewTemplates::Fill(config_);
        MakeScene([](Context&) {});
    }

    // Instantiates the template of the given kind under the current scene's object and returns the
    // view found on the copy. T may be the kind's own view or the shared base class, as the
    // amount-line test uses it. The kind must have a template in config_, because the copy is made
    // from it.
    template <class T>
    T& Copy(ItemType type) {
        const BaseRewardView* prefab = config_.GetRewardPrefab(type);
        EXPECT_NE(prefab, nullptr);
        GameObject& copy = GameObject::Instantiate(prefab->GetGameObject(), &Current().GetGameObject());
        T* view = copy.GetComponent<T>();
        EXPECT_NE(view, nullptr) << "the template of that kind holds that view";
        return *view;
    }

    // The model keeps a bare pointer to the resolved provider, so it must not outlive the
    // container the provider comes from. The amount is text, not a number, and is shown as given
    // until an animation marks it.
    BaseRewardModel Model(ItemType type, std::string amount) {
        BaseRewardModel model;
        model.RewardAmountText = std::move(amount);
        model.RewardItemType = type;
        model.ColorProvider = &Resolve<ColorProvider>();
        return model;
    }

    // An alpha of 0 means the amount is hidden, 1 that it is fully shown.
    static float TextAlpha(const BaseRewardView& view) { return view.rewardAmountText->GetColor().a; }

    RewardPrefabConfig config_;
};

TEST_F(RewardViewTest, TheCatalogueHoldsEachKindsViewAndAMissingKindIsNoneWithAnError) {
    // dynamic_cast yields null both for a missing prefab and for a view of another class, so each
    // of these lines proves presence and type at once.
    EXPECT_NE(dynamic_cast<const CoinRewardView*>(config_.GetRewardPrefab(ItemType::Coin)), nullptr);
    EXPECT_NE(dynamic_cast<const DailyProgressRewardView*>(config_.GetRewardPrefab(ItemType::DailyProgress)), nullptr);
    EXPECT_NE(dynamic_cast<const HintRewardView*>(config_.GetRewardPrefab(ItemType::Hint)), nullptr);
    EXPECT_NE(dynamic_cast<const KoiTokenRewardView*>(config_.GetRewardPrefab(ItemType::KoiToken)), nullptr);
    EXPECT_NE(dynamic_cast<const MultipleHintRewardView*>(config_.GetRewardPrefab(ItemType::MultipleHint)), nullptr);
    EXPECT_NE(dynamic_cast<const NoAdRewardView*>(config_.GetRewardPrefab(ItemType::NoAd)), nullptr);
    EXPECT_NE(dynamic_cast<const NoAdV2RewardView*>(config_.GetRewardPrefab(ItemType::NoAdV2)), nullptr);
    EXPECT_NE(dynamic_cast<const TempleStoneRewardView*>(config_.GetRewardPrefab(ItemType::TempleStone)), nullptr);

    RewardPrefabConfig empty;
    // Earlier entries are dropped first, so the error found below can only come from the two
    // lookups on the empty catalogue.
    ClearLog();
    EXPECT_FALSE(empty.HasRewardPrefab(ItemType::TempleStone));
    EXPECT_EQ(empty.GetRewardPrefab(ItemType::TempleStone), nullptr);
    // One matching entry is enough. The flag is or-ed, so other entries that follow the match do
    // not reset it.
    bool logged = false;
    for (const auto& entry : CaptureLog()) {
        logged |= entry.Type == Platform::Engine::LogType::Error &&
                  entry.Message == "No reward prefab found for ItemType: TempleStone in RewardPrefabConfig.";
    }
    EXPECT_TRUE(logged);
}

// Every kind's amount line is laid out in full under its icon, though its strip is lower than the line.
TEST_F(RewardViewTest, EveryKindsAmountLineIsDrawnUnderItsIcon) {
    // NoAd and NoAdV2 are not in the list: the first makes its amount transparent, and the second
    // is checked through its description.
    for (const ItemType type : {ItemType::Coin, ItemType::DailyProgress, ItemType::Hint, ItemType::KoiToken,
                                ItemType::MultipleHint, ItemType::TempleStone}) {
        auto& view = Copy<BaseRewardView>(type);
        view.SetReward(Model(type, "x25"));
        ASSERT_NE(view.rewardAmountText, nullptr);
        // preferredHeight is what the line needs and GetRect the space it has. A line count of 1
        // in the lower strip shows that the layout did not drop the line.
        const auto& layout = view.rewardAmountText->Layout();
        EXPECT_EQ(layout.lineCount, 1) << "kind " << static_cast<int>(type);
        EXPECT_GT(layout.preferredHeight, view.rewardAmountText->GetRectTransform()->GetRect().height)
            << "the line is taller than its strip, so only overflowing shows it";
    }
}

// Each animation puts an "x" before the text as it stands instead of rebuilding it from the model,
// so two runs on one copy turn "3" into "x3" and then "xx3". To animate a view again with a single
// mark, call SetReward first.
TEST_F(RewardViewTest, AHintRewardIsMarkedWithAnXAtEveryAnimation) {
    auto& hint = Copy<HintRewardView>(ItemType::Hint);
    hint.SetReward(Model(ItemType::Hint, "3"));
    EXPECT_EQ(hint.rewardAmountText->GetText(), "3");
    hint.AnimateReward();
    EXPECT_EQ(hint.rewardAmountText->GetText(), "x3");
    hint.AnimateReward();
    EXPECT_EQ(hint.rewardAmountText->GetText(), "xx3");
    auto& koi = Copy<KoiTokenRewardView>(ItemType::KoiToken);
    koi.SetReward(Model(ItemType::KoiToken, "2"));
    koi.AnimateRewardNoTextDelay();
    EXPECT_EQ(koi.rewardAmountText->GetText(), "x2");
}

// The amount text decides whether the offer is timed: "30" gives a description with an end day,
// "7" leaves the description inactive. The day is counted from the advanced clock: from 5 March,
// 26 days reach 31 March and 4 more reach April 4.
TEST_F(RewardViewTest, TheTimedOfferRewardNamesTheDayThirtyDaysOnInTheLanguagesCulture) {
    App().AdvanceClock(59 * 86400.0);   // Monday 5 January → Thursday 5 March
    auto& english = Copy<NoAdV2RewardView>(ItemType::NoAdV2);
    english.SetReward(Model(ItemType::NoAdV2, "30"));
    EXPECT_TRUE(english.IsTimedOffer());
    EXPECT_TRUE(english.descriptionText->GetGameObject().ActiveSelf());
    EXPECT_EQ(english.descriptionText->GetText(), "No ads until April 4");

    // The culture has to change before the second copy gets its model. Only the month name follows
    // it; the sentence and the order of month and day stay the same.
    Resolve<LanguageService>().SetCultureName("fr-FR");
    auto& french = Copy<NoAdV2RewardView>(ItemType::NoAdV2);
    french.SetReward(Model(ItemType::NoAdV2, "30"));
    EXPECT_EQ(french.descriptionText->GetText(), "No ads until avril 4");

    auto& other = Copy<NoAdV2RewardView>(ItemType::NoAdV2);
    other.SetReward(Model(ItemType::NoAdV2, "7"));
    EXPECT_FALSE(other.IsTimedOffer());
    EXPECT_FALSE(other.descriptionText->GetGameObject().ActiveSelf());
}

TEST_F(RewardViewTest, ATempleStoneShowsItsAmountFromItsDelayPlusAFraction) {
    for (const bool noTextDelay : {true, false}) {
        auto& stone = Copy<TempleStoneRewardView>(ItemType::TempleStone);
        stone.SetReward(Model(ItemType::TempleStone, "5"));
        // The amount appears at 0.75 s without the text delay and at 1.1 s with it. Each way is
        // timed on a copy of its own.
        const float showsAt = noTextDelay ? 0.75f : 1.1f;
        if (noTextDelay) {
            stone.AnimateRewardNoTextDelay();
        } else {
            stone.AnimateReward();
        }
        EXPECT_EQ(TextAlpha(stone), 0.0f);
        // Leaves two frames on either side of the moment. For 0.75 s that is 75 - 2 = 73 frames,
        // hidden at 730 ms, and four frames later, at 770 ms, the alpha must have left 0. For 1.1
        // s the checks fall at 1080 and 1120 ms.
        const int before = static_cast<int>(showsAt * 100) - 2;   // frames of 10 ms
        StepFrames(before, 0.01);
        EXPECT_EQ(TextAlpha(stone), 0.0f) << "still hidden at " << before * 10 << " ms";
        StepFrames(4, 0.01);
        EXPECT_GT(TextAlpha(stone), 0.0f) << "showing after " << showsAt << " s";
        StepFrames(30, 0.01);
        EXPECT_FLOAT_EQ(TextAlpha(stone), 1.0f);
        stone.GetGameObject().SetActive(false);   // disabling stops the appearance
        GameObject::Destroy(stone.GetGameObject());
        // A frame of zero length follows the destruction without moving the clock before the next
        // round.
        Step(0.0);
    }
}

TEST_F(RewardViewTest, TheNoAdsRewardTakesItsArtByLanguageAndHidesItsAmount) {
    for (const bool universal : {false, true}) {
        auto& noAd = Copy<NoAdRewardView>(ItemType::NoAd);
        // Two separate sprite objects, so comparing the pointers tells which one the view picked:
        // universalNoAdsSprite when IsUniversal is set, engNoAdsSprite otherwise.
        noAd.engNoAdsSprite = std::make_shared<Platform::Engine::Sprite>();
        noAd.universalNoAdsSprite = std::make_shared<Platform::Engine::Sprite>();
        BaseRewardModel model = Model(ItemType::NoAd, "1");
        model.IsUniversal = universal;
        noAd.SetReward(model);
        EXPECT_EQ(noAd.rewardImage->GetSprite(), universal ? noAd.universalNoAdsSprite : noAd.engNoAdsSprite);
        EXPECT_EQ(noAd.rewardAmountText->GetColor(), (Platform::Engine::Color{0, 0, 0, 0}));
        EXPECT_EQ(noAd.GetRewardParent(), noAd.rewardRectTransform);
        EXPECT_NE(std::dynamic_pointer_cast<NoAdRewardViewAnimationModel>(noAd.GetAnimationModel()), nullptr);
    }
}

TEST_F(RewardViewTest, RelativePlacementMovesByHalfTheTargetWidthTowardsTheSideOfX) {
    struct Case { float x, y, center, expectedX, expectedY; };
    // The shift is 36 times center towards the side x lies on, and y passes through: 10 becomes 46
    // and -10 becomes -46. An x of 0 counts as the positive side, so a center of 2 gives 72.
    for (const Case c : {Case{10, 5, 1, 10 + 36, 5}, Case{-10, 0, 1, -10 - 36, 0}, Case{0, -3, 2, 72, -3}}) {
        auto& coin = Copy<CoinRewardView>(ItemType::Coin);
        coin.SetRectAnchoredPositionRelative(c.x, c.y, c.center);
        EXPECT_FLOAT_EQ(coin.selfRectTransform->AnchoredPosition().x, c.expectedX) << c.x;
        EXPECT_FLOAT_EQ(coin.selfRectTransform->AnchoredPosition().y, c.expectedY) << c.x;
    }
    auto& coin = Copy<CoinRewardView>(ItemType::Coin);
    coin.UpdateRewardScale(2);
    // The factor multiplies the scale already there: 1 becomes 2, then 2 times 1.5 is 3. Setting
    // the scale outright would leave 1.5.
    coin.UpdateRewardScale(1.5f);
    EXPECT_FLOAT_EQ(coin.rewardRectTransform->LocalScale().x, 3);
    EXPECT_FLOAT_EQ(coin.rewardRectTransform->LocalScale().z, 3);
}

}  // namespace
}  // namespace Game::Tests
