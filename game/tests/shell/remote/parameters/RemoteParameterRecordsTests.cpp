/*
 * Reads JSON texts into the parameter records through CorvaneJson and checks that keys land in the
 * right fields, whether written as the field name or as its alias. Absent keys leave the defaults
 * in place, and optional parts stay without a value. Two tests also write records back and compare
 * whole texts, which fixes the written key names and their order. The remaining checks cover small
 * rules on the records themselves: mapping type numbers to items, choosing an alternative gift and
 * picking a welcome-back tier.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/shell/parameters/AccuracySegmentationEconomyMultipliersParameters.h"
#include "game/shell/parameters/BotanicParameters.h"
#include "game/shell/parameters/CellFoundHintParameters.h"
#include "game/shell/parameters/DailyGiftParameters.h"
#include "game/shell/parameters/DailyQuestParameters.h"
#include "game/shell/parameters/ExtraWordsConfig.h"
#include "game/shell/parameters/FirstAdRewardParameters.h"
#include "game/shell/parameters/InGameRewardedParameters.h"
#include "game/shell/parameters/KintsugiParameters.h"
#include "game/shell/parameters/MilestoneReachParameters.h"
#include "game/shell/parameters/SegmentationParameters.h"
#include "game/shell/parameters/WelcomeBackParameters.h"
#include "sdk/core/json/CorvaneJson.h"

namespace Game {
namespace {

using Lanmere::Corvane::Tools::CorvaneJson;

TEST(RemoteParameterRecords, FieldNameOrJsonAliasAndTheNameWins) {
    const auto byAlias = CorvaneJson::Deserialize<CellFoundHintParameters>(R"({"NormalActive":1,"MinLevel":5})");
    const auto byName = CorvaneJson::Deserialize<CellFoundHintParameters>(R"({"isActiveNormal":1,"minLevel":5})");
    EXPECT_EQ(byAlias.isActiveNormal, 1);
    EXPECT_EQ(byAlias.minLevel, 5);
    EXPECT_EQ(byName.isActiveNormal, 1);
    EXPECT_EQ(byName.minLevel, 5);

    // The name's 5 beats the alias's 9 for the same field. The key "normalactive" matches neither
    // spelling, and the unknown array is skipped without failing the read.
    const auto both = CorvaneJson::Deserialize<CellFoundHintParameters>(
        R"({"MinLevel":9,"minLevel":5,"normalactive":4,"Unknown":[1,2]})");
    EXPECT_EQ(both.minLevel, 5);
    EXPECT_EQ(both.isActiveNormal, 0);   // matching is case-sensitive
    // An absent nested record stays without a value, which callers can tell apart from one that is
    // present with zeros.
    EXPECT_FALSE(both.bypassParameters.has_value());

    const auto nested = CorvaneJson::Deserialize<CellFoundHintParameters>(
        R"({"BypassParameters":{"WordThreshold":100,"ThreeLetterWordCount":2,"BypassDistribution":30}})");
    ASSERT_TRUE(nested.bypassParameters.has_value());
    EXPECT_EQ(nested.bypassParameters->wordThreshold, 100);
    EXPECT_EQ(nested.bypassParameters->threeLetterWordCount, 2);
    EXPECT_EQ(nested.bypassParameters->bypassDistribution, 30);
}

TEST(RemoteParameterRecords, AnEmptyObjectGivesTheDefaults) {
    const auto firstAd = CorvaneJson::Deserialize<FirstAdRewardParameters>("{}");
    // Defaults differ between records: this one is active when the key is absent, while
    // ExtraWordsConfig below is disabled. Changing an initial value therefore changes what a short
    // remote text means.
    EXPECT_TRUE(firstAd.IsActive);
    EXPECT_TRUE(firstAd.Rewards.empty());

    const auto multipliers = CorvaneJson::Deserialize<AccuracySegmentationEconomyMultipliersParameters>("{}");
    // 0.8 and 1.2 have no exact binary form, so these are compared with a small tolerance.
    EXPECT_FLOAT_EQ(multipliers.Low, 0.8f);
    EXPECT_FLOAT_EQ(multipliers.Mid, 1.0f);
    EXPECT_FLOAT_EQ(multipliers.High, 1.2f);

    const auto segmentation = CorvaneJson::Deserialize<SegmentationParameters>("{}");
    EXPECT_EQ(segmentation.KoiProgressTop, 140);
    EXPECT_EQ(segmentation.KoiProgressTopMid, 120);
    EXPECT_EQ(segmentation.KoiProgressDefault, 100);
    EXPECT_EQ(segmentation.KoiProgressLowMid, 80);
    EXPECT_EQ(segmentation.KoiProgressLow, 60);
    // Unlike the koi values above, this one has no default number, so a reader must check for a
    // value first.
    EXPECT_FALSE(segmentation.KintsugiProgressTop.has_value());

    const auto extra = CorvaneJson::Deserialize<ExtraWordsConfig>("{}");
    EXPECT_FALSE(extra.IsEnabled);
    EXPECT_EQ(extra.ExtraWordCount, 0);
    EXPECT_FALSE(extra.rewards.has_value());
}

TEST(RemoteParameterRecords, NestedListsAndRecordsReadThroughTheirAliases) {
    // The key is the singular "Reward" although the field is called rewards, and its Amount fills
    // RewardCount. Type 3 maps to coins.
    const auto extra = CorvaneJson::Deserialize<ExtraWordsConfig>(
        R"({"IsEnabled":true,"ExtraWordCount":10,"UseHint":false,"Reward":{"Type":3,"Amount":25}})");
    ASSERT_TRUE(extra.rewards.has_value());
    EXPECT_EQ(extra.rewards->ItemType(), ItemType::Coin);
    EXPECT_EQ(extra.rewards->RewardCount, 25);

    // The adjacent raw strings join into one JSON text. Aliases apply at every depth here: TopRow
    // fills topQuestRow, and Target inside it fills Count. The middle row has one more level,
    // where each entry holds a start level and its own list of quests.
    const auto quest = CorvaneJson::Deserialize<DailyQuestParameters>(
        R"({"IsActive":1,"TopRow":[{"Target":3,"Rewards":[{"Type":0,"Amount":2}],"Tokens":5}],)"
        R"("MidRow":[{"StartLevel":10,"QuestData":[{"Length":5,"Target":4}]}],"KoiRequiredProgress":[10,20]})");
    EXPECT_EQ(quest.isActive, 1);
    ASSERT_EQ(quest.topQuestRow.size(), 1u);
    EXPECT_EQ(quest.topQuestRow[0].Count, 3);
    EXPECT_EQ(quest.topQuestRow[0].Tokens, 5);
    ASSERT_EQ(quest.topQuestRow[0].Rewards.size(), 1u);
    EXPECT_EQ(quest.topQuestRow[0].Rewards[0].Amount, 2);
    ASSERT_EQ(quest.midQuestRow.size(), 1u);
    // This quest gives only a length and a target; its missing goods do not stop the read.
    EXPECT_EQ(quest.midQuestRow[0].QuestData[0].Length, 5);
    EXPECT_EQ(quest.koiRequiredProgress, (std::vector<std::int32_t>{10, 20}));

    // Names and aliases are mixed in one text. The begin day of 5 is kept as it stands although
    // the end day is 1, so reading does not reorder or reject the pair.
    const auto vase = CorvaneJson::Deserialize<KintsugiParameters>(
        R"({"isActive":1,"beginDayIndex":5,"endDayIndex":1,"stages":[{"stage_index":0,"level_progress_required":4,)"
        R"("Rewards":[{"reward_type":7,"Amount":3}]}]})");
    EXPECT_EQ(vase.BeginDayIndex, 5);
    ASSERT_EQ(vase.Stages.size(), 1u);
    EXPECT_EQ(vase.Stages[0].RequiredLevelProgress, 4);
    EXPECT_EQ(vase.Stages[0].Rewards[0].RewardTypeIndex, 7);
}

// The two staged events' stages share one record: each still reads its fields by name or alias,
// writes them under their aliases (its own goods' included) and reads its written form back.
TEST(RemoteParameterRecords, StagedEventStagesWriteAndReadTheirFields) {
    const auto plant = CorvaneJson::Deserialize<BotanicParameters>(
        R"({"stages":[{"stage_index":2,"level_progress_required":6,"Rewards":[{"reward_type":3,"Amount":9}]}]})");
    ASSERT_EQ(plant.Stages.size(), 1u);
    EXPECT_EQ(plant.Stages[0].StageIndex, 2);
    EXPECT_EQ(plant.Stages[0].RequiredLevelProgress, 6);
    ASSERT_EQ(plant.Stages[0].Rewards.size(), 1u);
    EXPECT_EQ(plant.Stages[0].Rewards[0].RewardType, 3);
    const std::string plantText = CorvaneJson::Serialize(plant.Stages[0]);
    // The comparison is on the exact text, so a changed key, key order or added space would fail
    // it.
    EXPECT_EQ(plantText, R"({"stage_index":2,"level_progress_required":6,"Rewards":[{"reward_type":3,"Amount":9}]})");
    // Reading the text and writing it again must give the same text. This compares the fields
    // together and needs no equality operator on the record.
    EXPECT_EQ(CorvaneJson::Serialize(CorvaneJson::Deserialize<BotanicStage>(plantText)), plantText);

    // The input uses the field names this time, while the expected output below uses the aliases.
    // RewardTypeIndex comes in and reward_type goes out.
    const auto vase = CorvaneJson::Deserialize<KintsugiParameters>(
        R"({"stages":[{"StageIndex":1,"RequiredLevelProgress":8,"Rewards":[{"RewardTypeIndex":4,"Amount":2}]}]})");
    ASSERT_EQ(vase.Stages.size(), 1u);
    const std::string vaseText = CorvaneJson::Serialize(vase.Stages[0]);
    EXPECT_EQ(vaseText, R"({"stage_index":1,"level_progress_required":8,"Rewards":[{"reward_type":4,"Amount":2}]})");
    EXPECT_EQ(CorvaneJson::Serialize(CorvaneJson::Deserialize<KintsugiParameters::Stage>(vaseText)), vaseText);
}

// The quests' and the welcome-back goods share their records' fields: each record still reads its
// fields by name, writes them under their aliases in the same order and reads its written form back.
TEST(RemoteParameterRecords, QuestAndWelcomeBackGoodsWriteAndReadTheirFields) {
    // Written with field names, with zeros and empty lists spelled out, so that the output can be
    // compared key by key: Count becomes Target, and bottomQuestRow becomes BottomRow.
    const std::string questText =
        R"({"isActive":1,"minLevel":3,"topQuestRow":[{"Count":4,"Rewards":[{"Type":2,"Amount":5}],)"
        R"("AlternativeRewards":[{"Type":7,"Amount":1}],"Tokens":6}],"midQuestRow":[{"StartLevel":10,"QuestData":[)"
        R"({"Length":5,"Target":2,"Rewards":[{"Type":3,"Amount":8}],"AlternativeRewards":[],"Tokens":1}]}],)"
        R"("bottomQuestRow":[],"serenityDuration":0,"giftBoxes":[],"koiRequiredProgress":[],"giftBoxCounts":[]})";
    const auto quest = CorvaneJson::Deserialize<DailyQuestParameters>(questText);
    ASSERT_EQ(quest.topQuestRow.size(), 1u);
    EXPECT_EQ(quest.topQuestRow[0].Count, 4);
    ASSERT_EQ(quest.topQuestRow[0].AlternativeRewards.size(), 1u);
    EXPECT_EQ(quest.topQuestRow[0].AlternativeRewards[0].Type, 7);
    EXPECT_EQ(quest.topQuestRow[0].Tokens, 6);
    ASSERT_EQ(quest.midQuestRow.size(), 1u);
    ASSERT_EQ(quest.midQuestRow[0].QuestData.size(), 1u);
    EXPECT_EQ(quest.midQuestRow[0].QuestData[0].Rewards[0].Amount, 8);
    EXPECT_EQ(quest.midQuestRow[0].QuestData[0].Tokens, 1);
    const std::string written = CorvaneJson::Serialize(quest);
    // Empty lists and zeros are written out rather than left off, as BottomRow and
    // SerenityDuration show.
    EXPECT_EQ(written,
              R"({"IsActive":1,"MinLevel":3,"TopRow":[{"Target":4,"Rewards":[{"Type":2,"Amount":5}],)"
              R"("AlternativeRewards":[{"Type":7,"Amount":1}],"Tokens":6}],"MidRow":[{"StartLevel":10,"QuestData":[)"
              R"({"Length":5,"Target":2,"Rewards":[{"Type":3,"Amount":8}],"AlternativeRewards":[],"Tokens":1}]}],)"
              R"("BottomRow":[],"SerenityDuration":0,"GiftBoxes":[],"KoiRequiredProgress":[],"GiftBoxCounts":[]})");
    // The first read went through the names and this one goes through the aliases; both must lead
    // to the same text.
    EXPECT_EQ(CorvaneJson::Serialize(CorvaneJson::Deserialize<DailyQuestParameters>(written)), written);

    // This text already has the form the writer produces, so it serves as both input and expected
    // output.
    const std::string welcomeText = R"({"Tiers":[{"RequiredDays":3,"Rewards":[{"Type":1,"Amount":40}]}]})";
    const auto welcome = CorvaneJson::Deserialize<WelcomeBackParameters>(welcomeText);
    ASSERT_EQ(welcome.Tiers.size(), 1u);
    ASSERT_EQ(welcome.Tiers[0].Rewards.size(), 1u);
    EXPECT_EQ(welcome.Tiers[0].Rewards[0].Type, 1);
    EXPECT_EQ(welcome.Tiers[0].Rewards[0].Amount, 40);
    EXPECT_EQ(CorvaneJson::Serialize(welcome), welcomeText);
}

TEST(RemoteParameterRecords, InGameRewardedRewardKinds) {
    // The keys are single letters: t is the type number, v the amount and w the weight.
    const auto coins = CorvaneJson::Deserialize<InGameRewardedRewards>(R"({"t":3,"v":50,"w":10})");
    EXPECT_EQ(coins.ItemType(), ItemType::Coin);
    EXPECT_EQ(coins.amount, 50);
    EXPECT_EQ(coins.weight, 10);
    // No amount or weight is given, and the kind still follows from the type number alone. Numbers
    // 0 and 7 both map to Hint, so the number cannot be recovered from the item type.
    EXPECT_EQ(CorvaneJson::Deserialize<InGameRewardedRewards>(R"({"t":7})").ItemType(), ItemType::Hint);
    EXPECT_EQ(InGameRewardedRewards::GetItemType(4), ItemType::MultipleHint);
    EXPECT_EQ(InGameRewardedRewards::GetItemType(0), ItemType::Hint);
}

TEST(RemoteParameterRecords, MilestonesAreAnArrayOfSeries) {
    // The root is an array rather than an object. The second entry leaves out its step size and
    // points and is switched off, yet it stays in the list; leaving out inactive series is up to
    // the reader of the list.
    const auto series = CorvaneJson::Deserialize<std::vector<MilestoneReachParameters>>(
        R"([{"milestoneType":0,"defaultStepSize":50,"milestoneReachPointList":[10,25],"milestoneIsOn":1},)"
        R"({"milestoneType":2,"milestoneIsOn":0}])");
    ASSERT_EQ(series.size(), 2u);
    EXPECT_EQ(series[0].DefaultStepSize, 50);
    EXPECT_EQ(series[0].milestoneReachPointList, (std::vector<std::int32_t>{10, 25}));
    EXPECT_EQ(series[1].MilestoneType, 2);
    EXPECT_EQ(series[1].MilestoneIsOn, 0);
}

TEST(RemoteParameterRecords, DailyGiftAlternativeOnlyWithAnAmount) {
    DailyGiftReward gift;
    gift.type = 0;
    gift.amount = 2;
    gift.alternativeType = 7;
    // A type alone is not enough: with an amount of 0 the alternative does not count.
    gift.alternativeAmount = 0;
    EXPECT_FALSE(gift.HasAlternative());
    // Asking for the alternative falls back to the main gift for type and amount alike, giving 0
    // and 2. Type 7 is never paired with the main amount.
    EXPECT_EQ(gift.GetEffectiveType(true), 0);
    EXPECT_EQ(gift.GetEffectiveAmount(true), 2);
    gift.alternativeAmount = 5;
    EXPECT_TRUE(gift.HasAlternative());
    EXPECT_EQ(gift.GetEffectiveType(true), 7);
    EXPECT_EQ(gift.GetEffectiveAmount(true), 5);
    // An existing alternative is used only when asked for; with false the main gift stays.
    EXPECT_EQ(gift.GetEffectiveType(false), 0);
    EXPECT_EQ(gift.GetEffectiveAmount(false), 2);
}

TEST(RemoteParameterRecords, WelcomeBackTierIsTheLargestNotAboveTheDaysAway) {
    // The tiers are deliberately out of order, with 14 before 7 and 14 listed twice, so the lookup
    // cannot rely on a sorted list.
    const auto welcome = CorvaneJson::Deserialize<WelcomeBackParameters>(
        R"({"Tiers":[{"RequiredDays":3},{"RequiredDays":14,"Rewards":[{"Type":3,"Amount":1}]},{"RequiredDays":7},)"
        R"({"RequiredDays":14,"Rewards":[{"Type":3,"Amount":2}]}]})");
    // The smallest tier needs 3 days, so 2 days match none and the result is null. Callers must
    // check for this before using the tier.
    EXPECT_EQ(welcome.GetMatchingTier(2), nullptr);
    ASSERT_NE(welcome.GetMatchingTier(10), nullptr);
    // For 10 days the tiers 3 and 7 qualify and 14 does not, so 7 is chosen although it comes
    // later in the list.
    EXPECT_EQ(welcome.GetMatchingTier(10)->RequiredDays, 7);
    ASSERT_NE(welcome.GetMatchingTier(30), nullptr);
    // Both 14-day tiers qualify for 30 days. A later tier replaces the best one only if it needs
    // more days, so an equal one must not take over.
    EXPECT_EQ(welcome.GetMatchingTier(30)->Rewards[0].Amount, 1);   // the first of equals
}

}  // namespace
}  // namespace Game
