#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "framework/context/Hooks.h"
#include "game/presentation/EndGameAuxiliaryElementAnimation.h"
#include "game/shell/time/IRemainingTimeText.h"
#include "game/shell/types/CommunicationType.h"
#include "game/shell/types/MilestoneType.h"
#include "platform/engine/math/Color.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/TimeSpan.h"
#include "sdk/core/json/JsonMarkers.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Platform::Engine {
class Text;
}  // namespace Platform::Engine

namespace Game {

class ArenaService;
class ColorProvider;
class LevelEndMilestoneController;
class PlayerInventory;
class SetService;
struct ArenaEntryOccuredEvent;
struct MenuSceneInitializedEvent;

// The time-of-day greetings, as flags.
enum class GreetingType : std::int32_t { None = 0, Morning = 1, Afternoon = 2, Evening = 4 };
enum class GreetingPersistenceType { None = 0, Once = 1, Always = 2 };
enum class UpcomingChapterTextType { None = 0, UpcomingChapterAt = 1, RemainingLevels = 2 };

// What a level's menu says, and whether only in the first process that shows it (Once).
struct SpecializedGreetingModel {
    ::Game::CommunicationType CommunicationType = ::Game::CommunicationType::Logo;
    GreetingPersistenceType PersistenceType = GreetingPersistenceType::Always;
};

// What the menu's middle area shows at one opening.
struct MenuCommunicationModel {
    bool LogoState = false;
    std::string MenuTitle;
    std::string MenuSubtitle;
    std::string MenuDescription;
    bool RemainingTimeBadgeState = false;
    std::string ArenaRemainingTimeText;
    std::int32_t MilestoneType = -1;
    ::Game::CommunicationType CommunicationType = ::Game::CommunicationType::Logo;
};

// The upcoming-chapter label's text, colour and switch.
struct UpcomingChapterTextModel {
    std::string ChapterString;
    Platform::Engine::Color ChapterTextColor;
    bool IsEnabled = false;
    UpcomingChapterTextAnimationModel AnimationModel;
};

// The daily record of the menu's greetings: its date, the levels whose once-only content was shown,
// the last random lines (oldest first, at most MAX_INDEX_COUNT) and the greetings shown on its date.
// sessionCount counts the menu communications of the running process and is not stored.
struct PublicRelationsData {
    static constexpr std::size_t MAX_INDEX_COUNT = 3;

    std::int32_t sessionDay = 0;
    std::int32_t sessionMonth = 0;
    std::int32_t sessionYear = 0;
    std::int32_t sessionCount = 0;
    std::vector<std::int32_t> shownTargetedContentIndices;
    std::vector<std::int32_t> lastSeenIndices;
    std::int32_t shownGreetingTypes = 0;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("sessionDay", sessionDay);
        v("sessionMonth", sessionMonth);
        v("sessionYear", sessionYear);
        v("shownTargetedContentIndices", shownTargetedContentIndices);
        v("lastSeenIndices", lastSeenIndices);
        v("shownGreetingTypes", shownGreetingTypes);
    }
};

// What the menu says to the player each time it opens: the logo, a greeting for the time of day with
// a random line (the first opening of a process, once per part of the day), an arena message after
// an arena entry, a milestone just reached (asked first), or content written for the player's level
// (some levels every time, some only in the first process that shows them). It raises
// AnimateLevelProgressEvent when the player comes back to the menu at a higher level than last time
// on the same day, builds the upcoming-chapter label's model, and tells remaining times in localised
// words. Its daily record is the text file "PublicRelationsData" (compact JSON), rolled over to a new
// day at start-up and at each menu opening.
//
// The remaining-time texts are built over the game clock (DateExtension::Now) and SoviLocalization,
// from D whole days and the hour (0-23) and minute (0-59) components of the span: the day part is D
// and "CounterDayText" when D >= 1, else empty; the hour part is always H and "CounterHourText"; the
// minute part is M and "CounterMinText" only when D < 1. Numbers and units are written without a
// space and the parts are joined with single spaces, empty ones included, so 3 h 7 min reads
// " 3h 7min" and 2 d 5 h reads "2d 5h ". App-wide, main thread only.
class PublicRelationsService final : public Lanmere::Tandrel::IInitializable,
                                     public Lanmere::Tandrel::IDismissible,
                                     public IRemainingTimeText {
public:
    static constexpr const char* COUNTER_DAY_TEXT_KEY = "CounterDayText";
    static constexpr const char* COUNTER_HOUR_TEXT_KEY = "CounterHourText";
    static constexpr const char* COUNTER_MINUTE_TEXT_KEY = "CounterMinText";
    static constexpr const char* NEW_LEVEL_COUNTER_TEXT_KEY = "NewLevelCounterText";
    static constexpr const char* RANDOM_DESCRIPTION_KEY = "MenuDescRandom";
    static constexpr std::int32_t RANDOM_DESCRIPTION_COUNT = 27;
    static constexpr const char* TIME_OF_DAY_TEXT_KEY = "TimeOfDay";
    static constexpr const char* TARGETED_CONTENT_TEXT_KEY = "MainMenuContent";
    static constexpr const char* DATA_KEY = "PublicRelationsData";

    PublicRelationsService();

    void Inject(Lanmere::Tandrel::Injector& in);
    void Initialize() override;
    void Dismiss() override;

    // Decides what this menu opening says.
    MenuCommunicationModel GetMenuCommunicationModel();
    UpcomingChapterTextModel GetUpcomingChapterTextModel(UpcomingChapterTextType mode);
    // True when the type has a flag not yet shown on the record's date.
    bool CheckGreetingAvailability(GreetingType type) const;

    // Day part, hour part and minute part of date - now.
    std::string GetLocalizedSpecificRemainingTimeDayHourMinute(Platform::DateTime date) const override;
    // "H<hour> M<minute>" of date - now; empty when date is in the past.
    std::string GetLocalizedSpecificRemainingTime(Platform::DateTime date) const;
    // "NewLevelCounterText" followed by the three parts of date - now.
    std::string GetLocalizedSpecificRemainingTimeForNewLevels(Platform::DateTime date) const;
    // The three parts of the time left until the arena's next week starts (next local Thursday
    // 00:00); empty without the arena service.
    std::string GetArenaRemainingTime() const;
    std::string GetRemainingTimeText() const { return GetArenaRemainingTime(); }

    // The three parts of a span, joined.
    static std::string DayHourMinute(Platform::TimeSpan span);

    const PublicRelationsData& Data() const { return _data; }
    ::Game::CommunicationType CurrentCommunicationType() const { return _currentCommunicationType; }

private:
    void OnMenuSceneInitialized(const MenuSceneInitializedEvent& payload);
    void OnArenaEntryOccured(const ArenaEntryOccuredEvent& payload);
    void LoadData();
    void SaveData();
    void DateCheck();
    void CheckLevelProgress(std::int32_t current, std::int32_t& lastSeen);
    void CheckNormalProgress();
    void CheckArenaProgress();
    bool ArenaOngoing() const;
    std::int32_t LevelNumber() const;
    std::string TimeOfDayText();
    std::string RandomDescriptionText();
    static GreetingType CurrentGreetingType();

    ArenaService* _arenaService = nullptr;
    LevelEndMilestoneController* _milestoneController = nullptr;
    SetService* _setService = nullptr;
    PlayerInventory* _playerInventory = nullptr;
    ColorProvider* _colorProvider = nullptr;
    bool _hasArenaEntryOccured = false;
    ::Game::CommunicationType _currentCommunicationType = ::Game::CommunicationType::Logo;
    std::string _milestoneTextKey;
    std::string _milestoneHeaderTextKey;
    std::string _milestonePassedValue;
    ::Game::MilestoneType _milestoneType = ::Game::MilestoneType::None;
    std::int32_t _menuLastLevelSeen = -1;
    std::int32_t _menuLastArenaLevelSeen = -1;
    PublicRelationsData _data;
    std::vector<std::int32_t> _exemptTargetedContentIndices;
    std::map<std::int32_t, SpecializedGreetingModel> _specialCaseDictionary;
    bool following_ = false;
};

}  // namespace Game
