#pragma once

#include <cstdint>
#include <vector>

#include "game/shell/parameters/TypeAmountRecord.h"
#include "sdk/core/json/JsonMarkers.h"

namespace Game {

// One quest good.
struct QuestRewardConfig : TypeAmountRecord {};

// What every quest gives: its goods, its alternative goods (while the mini-game is active) and koi
// tokens, written after the quest's own fields.
struct QuestRewardFields {
    std::vector<QuestRewardConfig> Rewards;
    std::vector<QuestRewardConfig> AlternativeRewards;
    std::int32_t Tokens = 0;

protected:
    template <class V>
    void DescribeRewards(V& v) {
        v("Rewards", Rewards);
        v("AlternativeRewards", AlternativeRewards);
        v("Tokens", Tokens);
    }
};

// One level-completion or word-finding quest: its target and what it gives.
struct DailyQuestType : QuestRewardFields {
    std::int32_t Count = 0;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("Count", Count, Lanmere::Corvane::Tools::JsonAlias("Target"));
        DescribeRewards(v);
    }
};

// One word-length quest: its word length, target and what it gives.
struct WordLengthQuestData : QuestRewardFields {
    std::int32_t Length = 0;
    std::int32_t Target = 0;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("Length", Length);
        v("Target", Target);
        DescribeRewards(v);
    }
};

// The word-length quests of a level band, from StartLevel on (the last band whose start is not
// above the level wins).
struct WordLengthParameters {
    std::int32_t StartLevel = 0;
    std::vector<WordLengthQuestData> QuestData;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("StartLevel", StartLevel);
        v("QuestData", QuestData);
    }
};

// A gift box at a place of the collection progress.
struct GiftBoxStepConfig {
    float Position = 0.0f;
    std::vector<QuestRewardConfig> Rewards;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("Position", Position);
        v("Rewards", Rewards);
    }
};

// The three quest rows and the koi collection. Read from "daily_quest_config_v6".
struct DailyQuestParameters {
    std::int32_t isActive = 0;
    std::int32_t minLevel = 0;
    std::vector<DailyQuestType> topQuestRow;
    std::vector<WordLengthParameters> midQuestRow;
    std::vector<DailyQuestType> bottomQuestRow;
    float serenityDuration = 0.0f;
    std::vector<GiftBoxStepConfig> giftBoxes;
    std::vector<std::int32_t> koiRequiredProgress;
    std::vector<std::int32_t> giftBoxCounts;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("isActive", isActive, Lanmere::Corvane::Tools::JsonAlias("IsActive"));
        v("minLevel", minLevel, Lanmere::Corvane::Tools::JsonAlias("MinLevel"));
        v("topQuestRow", topQuestRow, Lanmere::Corvane::Tools::JsonAlias("TopRow"));
        v("midQuestRow", midQuestRow, Lanmere::Corvane::Tools::JsonAlias("MidRow"));
        v("bottomQuestRow", bottomQuestRow, Lanmere::Corvane::Tools::JsonAlias("BottomRow"));
        v("serenityDuration", serenityDuration, Lanmere::Corvane::Tools::JsonAlias("SerenityDuration"));
        v("giftBoxes", giftBoxes, Lanmere::Corvane::Tools::JsonAlias("GiftBoxes"));
        v("koiRequiredProgress", koiRequiredProgress, Lanmere::Corvane::Tools::JsonAlias("KoiRequiredProgress"));
        v("giftBoxCounts", giftBoxCounts, Lanmere::Corvane::Tools::JsonAlias("GiftBoxCounts"));
    }
};

}  // namespace Game
