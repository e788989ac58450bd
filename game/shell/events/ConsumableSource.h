/*
 * Pairs a numbered list of reasons with a table of their names, which EnumMembers returns for
 * turning values into text and back. The two are kept in step by hand: a new reason needs an
 * enumerator and a pair.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace Game {

// Why an inventory amount changed; sent to analytics by name.
enum class ConsumableSource : std::int32_t {
    // Being 0, this is also what a value-initialised ConsumableSource{} holds, such as the Reason
    // of a ConsumableItemChangedEvent that nobody has set.
    Admin = 0,
    IAP = 1,
    InGameRewarded = 2,
    OfferRewarded = 3,
    ChapterReward = 4,
    DailyStageReward = 5,
    DailyGift = 6,
    ExtraWord = 7,
    ConsumableUse = 8,
    BoosterTutorial = 9,
    DailyQuest = 10,
    // Differs from DailyStageReward (5) only in its ending; the two are separate reasons with
    // separate names, so take care which one is passed.
    DailyStageRewarded = 11,
    Booster = 12,
    DailyProgressReward = 13,
    LevelEnd = 14,
    SecondaryCurrency = 15,
    AnimationResurrection = 16,
    KintsugiReward = 17,
    BotanicReward = 18,
    MatchaDashReward = 19,
    WelcomeBack = 20,
    MiniGameReward = 21,
    // The numbers run from 0 to 22 without a gap, so the next free one is 23. They are written
    // out, so moving a line does not renumber the others.
    FirstAdReward = 22,
};

// The names the JSON reader accepts and analytics sends.
constexpr auto EnumMembers(ConsumableSource) {
    // The array's type and length are deduced from the pairs, so adding one needs no count, but
    // each must have the same type: a bare literal in place of the string_view would break the
    // deduction. A forgotten pair still compiles. The pairs follow the enum's order, so the
    // position equals the value: entry 11 is DailyStageRewarded. The parameter is unnamed because
    // only its type matters, choosing this overload among the EnumMembers functions of other
    // enums. The views point at string literals, which last as long as the process.
    return std::array{
        std::pair{ConsumableSource::Admin, std::string_view("Admin")},
        std::pair{ConsumableSource::IAP, std::string_view("IAP")},
        std::pair{ConsumableSource::InGameRewarded, std::string_view("InGameRewarded")},
        std::pair{ConsumableSource::OfferRewarded, std::string_view("OfferRewarded")},
        std::pair{ConsumableSource::ChapterReward, std::string_view("ChapterReward")},
        std::pair{ConsumableSource::DailyStageReward, std::string_view("DailyStageReward")},
        std::pair{ConsumableSource::DailyGift, std::string_view("DailyGift")},
        std::pair{ConsumableSource::ExtraWord, std::string_view("ExtraWord")},
        std::pair{ConsumableSource::ConsumableUse, std::string_view("ConsumableUse")},
        std::pair{ConsumableSource::BoosterTutorial, std::string_view("BoosterTutorial")},
        std::pair{ConsumableSource::DailyQuest, std::string_view("DailyQuest")},
        std::pair{ConsumableSource::DailyStageRewarded, std::string_view("DailyStageRewarded")},
        std::pair{ConsumableSource::Booster, std::string_view("Booster")},
        std::pair{ConsumableSource::DailyProgressReward, std::string_view("DailyProgressReward")},
        std::pair{ConsumableSource::LevelEnd, std::string_view("LevelEnd")},
        std::pair{ConsumableSource::SecondaryCurrency, std::string_view("SecondaryCurrency")},
        std::pair{ConsumableSource::AnimationResurrection,
                  std::string_view("AnimationResurrection")},
        std::pair{ConsumableSource::KintsugiReward, std::string_view("KintsugiReward")},
        std::pair{ConsumableSource::BotanicReward, std::string_view("BotanicReward")},
        std::pair{ConsumableSource::MatchaDashReward, std::string_view("MatchaDashReward")},
        std::pair{ConsumableSource::WelcomeBack, std::string_view("WelcomeBack")},
        std::pair{ConsumableSource::MiniGameReward, std::string_view("MiniGameReward")},
        std::pair{ConsumableSource::FirstAdReward, std::string_view("FirstAdReward")}};
}

}  // namespace Game
