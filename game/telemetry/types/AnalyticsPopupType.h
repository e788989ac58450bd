/*
 * Numbers the popup kinds and turns a kind into its report text. EnumMembers holds the pairs as a
 * constexpr array, and AnalyticsPopupTypeName walks that array until the value matches. The enum
 * and the array are two separate lists, so a new kind has to be entered in both; one left out of
 * the array still compiles but gets an empty name.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace Game {

// The popup kinds the "popup_open" report names (its "reason"), with the numbers the reports'
// readers know them by. The last three are this game's own: `None` for a screen that reports no
// kind, `Info` for the plain message popup and `Highlighter` for the highlight overlay.
enum class AnalyticsPopupType : std::int32_t {
    // Zero is a real kind here, so a value-initialized AnalyticsPopupType means Settings, not
    // None.
    Settings = 0,
    ExtraWord = 1,
    Claim = 2,
    SetStart = 3,
    TutorialLevelIntro = 4,
    // Some kinds carry "Popup" in their name and others do not; the text repeats the enumerator
    // exactly, suffix included.
    LastLevelPopup = 5,
    Endgame = 6,
    DailyEndgame = 7,
    Offer = 8,
    Daily = 9,
    Accent = 10,
    NoAd = 11,
    RateUs = 12,
    Streak = 13,
    PhotoMode = 14,
    Support = 15,
    DailyGift = 16,
    LanguageSelection = 17,
    ExitGame = 18,
    DailyQuest = 19,
    ArenaEntrance = 20,
    ArenaExit = 21,
    Loading = 22,
    DailyCollection = 23,
    DailyCardClaim = 24,
    PopoverPopup = 25,
    ExplorePopup = 26,
    SerenityPopup = 27,
    MusicPlayerPopup = 28,
    KoiSelection = 29,
    KoiInventory = 30,
    YinYangPopup = 31,
    KoiClaim = 32,
    KoiIntroduction = 33,
    TimedOffer = 34,
    Kintsugi = 35,
    ProfileIntroductionPopup = 36,
    ProfilePopup = 37,
    MatchaDashPopup = 38,
    Botanic = 39,
    GiftBoxClaimPopup = 40,
    // End of the unbroken run from 0 to 41. Giving a new kind a number of its own matters: with
    // two kinds on one number, the name lookup would return the text of whichever comes first in
    // the array.
    MiniGamePopup = 41,
    // Negative, so a kind must not be used as an array index or stored in an unsigned type without
    // a check.
    None = -1,
    // Set well away from the run above, which leaves 42 to 99 free for it to grow without a clash.
    Info = 100,
    Highlighter = 101,
};

// The parameter has no name because its value is not used: its type alone picks this overload
// among the EnumMembers functions of the other enums. Generic code can therefore call EnumMembers
// with any value of the enum.
constexpr auto EnumMembers(AnalyticsPopupType) {
    // string_view is spelled out because a bare literal would be deduced as const char*, and
    // comparing two of those compares addresses, not text. The views point at string literals,
    // which live as long as the program, so a name stays valid after the returned array is gone.
    return std::array{std::pair{AnalyticsPopupType::Settings, std::string_view("Settings")},
                      std::pair{AnalyticsPopupType::ExtraWord, std::string_view("ExtraWord")},
                      std::pair{AnalyticsPopupType::Claim, std::string_view("Claim")},
                      std::pair{AnalyticsPopupType::SetStart, std::string_view("SetStart")},
                      std::pair{AnalyticsPopupType::TutorialLevelIntro, std::string_view("TutorialLevelIntro")},
                      std::pair{AnalyticsPopupType::LastLevelPopup, std::string_view("LastLevelPopup")},
                      std::pair{AnalyticsPopupType::Endgame, std::string_view("Endgame")},
                      std::pair{AnalyticsPopupType::DailyEndgame, std::string_view("DailyEndgame")},
                      std::pair{AnalyticsPopupType::Offer, std::string_view("Offer")},
                      std::pair{AnalyticsPopupType::Daily, std::string_view("Daily")},
                      std::pair{AnalyticsPopupType::Accent, std::string_view("Accent")},
                      std::pair{AnalyticsPopupType::NoAd, std::string_view("NoAd")},
                      std::pair{AnalyticsPopupType::RateUs, std::string_view("RateUs")},
                      std::pair{AnalyticsPopupType::Streak, std::string_view("Streak")},
                      std::pair{AnalyticsPopupType::PhotoMode, std::string_view("PhotoMode")},
                      std::pair{AnalyticsPopupType::Support, std::string_view("Support")},
                      std::pair{AnalyticsPopupType::DailyGift, std::string_view("DailyGift")},
                      std::pair{AnalyticsPopupType::LanguageSelection, std::string_view("LanguageSelection")},
                      std::pair{AnalyticsPopupType::ExitGame, std::string_view("ExitGame")},
                      std::pair{AnalyticsPopupType::DailyQuest, std::string_view("DailyQuest")},
                      std::pair{AnalyticsPopupType::ArenaEntrance, std::string_view("ArenaEntrance")},
                      std::pair{AnalyticsPopupType::ArenaExit, std::string_view("ArenaExit")},
                      std::pair{AnalyticsPopupType::Loading, std::string_view("Loading")},
                      std::pair{AnalyticsPopupType::DailyCollection, std::string_view("DailyCollection")},
                      std::pair{AnalyticsPopupType::DailyCardClaim, std::string_view("DailyCardClaim")},
                      std::pair{AnalyticsPopupType::PopoverPopup, std::string_view("PopoverPopup")},
                      std::pair{AnalyticsPopupType::ExplorePopup, std::string_view("ExplorePopup")},
                      std::pair{AnalyticsPopupType::SerenityPopup, std::string_view("SerenityPopup")},
                      std::pair{AnalyticsPopupType::MusicPlayerPopup, std::string_view("MusicPlayerPopup")},
                      std::pair{AnalyticsPopupType::KoiSelection, std::string_view("KoiSelection")},
                      std::pair{AnalyticsPopupType::KoiInventory, std::string_view("KoiInventory")},
                      std::pair{AnalyticsPopupType::YinYangPopup, std::string_view("YinYangPopup")},
                      std::pair{AnalyticsPopupType::KoiClaim, std::string_view("KoiClaim")},
                      std::pair{AnalyticsPopupType::KoiIntroduction, std::string_view("KoiIntroduction")},
                      std::pair{AnalyticsPopupType::TimedOffer, std::string_view("TimedOffer")},
                      std::pair{AnalyticsPopupType::Kintsugi, std::string_view("Kintsugi")},
                      std::pair{AnalyticsPopupType::ProfileIntroductionPopup, std::string_view("ProfileIntroductionPopup")},
                      std::pair{AnalyticsPopupType::ProfilePopup, std::string_view("ProfilePopup")},
                      std::pair{AnalyticsPopupType::MatchaDashPopup, std::string_view("MatchaDashPopup")},
                      std::pair{AnalyticsPopupType::Botanic, std::string_view("Botanic")},
                      std::pair{AnalyticsPopupType::GiftBoxClaimPopup, std::string_view("GiftBoxClaimPopup")},
                      std::pair{AnalyticsPopupType::MiniGamePopup, std::string_view("MiniGamePopup")},
                      std::pair{AnalyticsPopupType::None, std::string_view("None")},
                      std::pair{AnalyticsPopupType::Info, std::string_view("Info")},
                      std::pair{AnalyticsPopupType::Highlighter, std::string_view("Highlighter")}};
}

// The kind's name, "" for a value outside the list.
constexpr std::string_view AnalyticsPopupTypeName(AnalyticsPopupType type) {
    // The argument only selects the overload; the whole table is walked whatever its value. The
    // temporary array lives until the loop ends, and the name returned from inside it is a view of
    // a literal, not of the array. The search is linear, which costs little for a table this
    // short, and it copes with the gaps and the negative number that indexing could not handle.
    for (const auto& [value, name] : EnumMembers(type)) {
        if (value == type) return name;
    }
    // Reachable because the enum has a fixed underlying type and may hold any 32-bit number: a
    // value cast from 42 matches no pair and ends here. None does not, as it has a pair of its own
    // and gives "None", so an empty result means an unlisted number, not a screen without a kind.
    return {};
}

}  // namespace Game
