#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace Game {

// The popup kinds the "popup_open" report names (its "reason").
enum class AnalyticsPopupType : std::int32_t {
    None = 0,
    Info = 1,
    Claim = 2,
    DailyGift = 3,
    Daily = 4,
    Streak = 5,
    Offer = 6,
    NoAd = 7,
    NoAdV2 = 8,
    ExtraWord = 9,
    RateUs = 10,
    Support = 11,
    LanguageSelection = 12,
    Profile = 13,
    Explore = 14,
    MiniGame = 15,
    Koi = 16,
    Botanic = 17,
    Kintsugi = 18,
    MatchaDash = 19,
    Serenity = 20,
    MusicPlayer = 21,
    Highlighter = 22,
    SetStart = 23,
    ArenaExit = 24,
    Accent = 25,
    LastLevelPopup = 26,
    GiftBoxClaimPopup = 27,
    DailyCardClaim = 28,
    KoiSelection = 29,
    DailyQuest = 30,
    YinYangPopup = 31,
    KoiClaim = 32,
    KoiIntroduction = 33,
    TimedOffer = 34,
    Loading = 35,
    DailyCollection = 36,
    Endgame = 37,
    ArenaEntrance = 38,
    TutorialLevelIntro = 39,
    MiniGamePopup = 41,
    Settings = 42,
};

constexpr auto EnumMembers(AnalyticsPopupType) {
    return std::array{std::pair{AnalyticsPopupType::None, std::string_view("None")},
                      std::pair{AnalyticsPopupType::Info, std::string_view("Info")},
                      std::pair{AnalyticsPopupType::Claim, std::string_view("Claim")},
                      std::pair{AnalyticsPopupType::DailyGift, std::string_view("DailyGift")},
                      std::pair{AnalyticsPopupType::Daily, std::string_view("Daily")},
                      std::pair{AnalyticsPopupType::Streak, std::string_view("Streak")},
                      std::pair{AnalyticsPopupType::Offer, std::string_view("Offer")},
                      std::pair{AnalyticsPopupType::NoAd, std::string_view("NoAd")},
                      std::pair{AnalyticsPopupType::NoAdV2, std::string_view("NoAdV2")},
                      std::pair{AnalyticsPopupType::ExtraWord, std::string_view("ExtraWord")},
                      std::pair{AnalyticsPopupType::RateUs, std::string_view("RateUs")},
                      std::pair{AnalyticsPopupType::Support, std::string_view("Support")},
                      std::pair{AnalyticsPopupType::LanguageSelection, std::string_view("LanguageSelection")},
                      std::pair{AnalyticsPopupType::Profile, std::string_view("Profile")},
                      std::pair{AnalyticsPopupType::Explore, std::string_view("Explore")},
                      std::pair{AnalyticsPopupType::MiniGame, std::string_view("MiniGame")},
                      std::pair{AnalyticsPopupType::Koi, std::string_view("Koi")},
                      std::pair{AnalyticsPopupType::Botanic, std::string_view("Botanic")},
                      std::pair{AnalyticsPopupType::Kintsugi, std::string_view("Kintsugi")},
                      std::pair{AnalyticsPopupType::MatchaDash, std::string_view("MatchaDash")},
                      std::pair{AnalyticsPopupType::Serenity, std::string_view("Serenity")},
                      std::pair{AnalyticsPopupType::MusicPlayer, std::string_view("MusicPlayer")},
                      std::pair{AnalyticsPopupType::Highlighter, std::string_view("Highlighter")},
                      std::pair{AnalyticsPopupType::SetStart, std::string_view("SetStart")},
                      std::pair{AnalyticsPopupType::ArenaExit, std::string_view("ArenaExit")},
                      std::pair{AnalyticsPopupType::Accent, std::string_view("Accent")},
                      std::pair{AnalyticsPopupType::LastLevelPopup, std::string_view("LastLevelPopup")},
                      std::pair{AnalyticsPopupType::GiftBoxClaimPopup, std::string_view("GiftBoxClaimPopup")},
                      std::pair{AnalyticsPopupType::DailyCardClaim, std::string_view("DailyCardClaim")},
                      std::pair{AnalyticsPopupType::KoiSelection, std::string_view("KoiSelection")},
                      std::pair{AnalyticsPopupType::DailyQuest, std::string_view("DailyQuest")},
                      std::pair{AnalyticsPopupType::YinYangPopup, std::string_view("YinYangPopup")},
                      std::pair{AnalyticsPopupType::KoiClaim, std::string_view("KoiClaim")},
                      std::pair{AnalyticsPopupType::KoiIntroduction, std::string_view("KoiIntroduction")},
                      std::pair{AnalyticsPopupType::TimedOffer, std::string_view("TimedOffer")},
                      std::pair{AnalyticsPopupType::Loading, std::string_view("Loading")},
                      std::pair{AnalyticsPopupType::DailyCollection, std::string_view("DailyCollection")},
                      std::pair{AnalyticsPopupType::ArenaEntrance, std::string_view("ArenaEntrance")},
                      std::pair{AnalyticsPopupType::TutorialLevelIntro, std::string_view("TutorialLevelIntro")},
                      std::pair{AnalyticsPopupType::Endgame, std::string_view("Endgame")},
                      std::pair{AnalyticsPopupType::MiniGamePopup, std::string_view("MiniGamePopup")},
                      std::pair{AnalyticsPopupType::Settings, std::string_view("Settings")}};
}

// The kind's name, "" for a value outside the list.
constexpr std::string_view AnalyticsPopupTypeName(AnalyticsPopupType type) {
    for (const auto& [value, name] : EnumMembers(type)) {
        if (value == type) return name;
    }
    return {};
}

}  // namespace Game
