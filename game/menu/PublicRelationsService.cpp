/*
 * Picks the message for a menu opening, builds the texts that go with it and signals level
 * progress since the last visit. Initialize loads the stored record and rolls it over if the date
 * has changed; after that, menu and arena events drive the date and progress checks, while the
 * model getters are called from outside. GetMenuCommunicationModel leaves its choice in
 * _currentCommunicationType, which GetUpcomingChapterTextModel reads, so the label fits the
 * opening only when it is asked for second. _data is what gets stored; the last-seen levels, the
 * arena flag and the list of exempt levels live only as long as the process.
 */
#include "game/menu/PublicRelationsService.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "game/core/sets/SetService.h"
#include "game/core/sets/SetStatus.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/seasonal/arena/ArenaService.h"
#include "game/menu/LevelEndMilestoneController.h"
#include "game/shell/events/AnimateLevelProgressEvent.h"
#include "game/shell/events/ArenaEntryOccuredEvent.h"
#include "game/shell/events/MenuSceneInitializedEvent.h"
#include "game/shell/localization/SoviLocalization.h"
#include "game/shell/parameters/KintsugiParameters.h"
#include "game/shell/remote/RemoteConfigController.h"
#include "game/shell/settings/LevelInfo.h"
#include "game/shell/storage/StringSaver.h"
#include "game/shell/time/DateExtension.h"
#include "game/ui/colors/ColorProvider.h"
#include "sdk/core/json/CorvaneJson.h"
#include "sdk/core/random/PCGRandom.h"

namespace Game {

namespace {

std::string CountedUnit(int count, const char* unitKey) { return std::to_string(count) + SoviLocalization::GetText(unitKey); }

// Every "@" of the text replaced by the value.
std::string WithValue(std::string text, const std::string& value) {
    // The search resumes behind the inserted value, so a value that itself contains "@" is not
    // replaced again and the loop ends.
    for (std::size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at + value.size())) {
        text.replace(at, 1, value);
    }
    return text;
}

}  // namespace

// Fills the table from level to message. Levels left out, such as 34 or 45, have no entry and fall
// through to the arena, greeting or logo choice. A level listed twice would keep the later entry,
// because operator[] overwrites.
PublicRelationsService::PublicRelationsService() {
    using C = ::Game::CommunicationType;
    const auto add = [this](std::initializer_list<std::int32_t> levels, C type,
                            GreetingPersistenceType persistence = GreetingPersistenceType::Always) {
        for (std::int32_t level : levels) _specialCaseDictionary[level] = {type, persistence};
    };
    add({1}, C::Logo);
    add({2, 3, 4, 5, 6}, C::TargetedContent);
    add({7, 8, 9}, C::Logo);
    add({10}, C::TargetedContent);
    add({11}, C::Logo);
    add({12, 13}, C::TargetedContent);
    add({14, 15, 16, 17}, C::Logo);
    add({18}, C::TargetedContent);
    add({19}, C::Logo);
    add({20, 21}, C::TargetedContent);
    add({22, 23, 24}, C::Logo);
    add({25}, C::TargetedContent);
    add({26}, C::Logo);
    add({27}, C::TargetedContent);
    add({28, 29}, C::Logo);
    add({30}, C::TargetedContent);
    add({31}, C::Logo);
    add({32, 33}, C::TargetedContent);
    add({44, 57, 73}, C::TargetedContent, GreetingPersistenceType::Once);
}

// The services here are optional: each use in this class tests its pointer first and falls back,
// for instance to level 0 without the inventory.
void PublicRelationsService::Inject(Lanmere::Tandrel::Injector& in) {
    in(_arenaService, false);
    in(_milestoneController, false);
    in(_setService, false);
    in(_playerInventory, false);
    in(_colorProvider, false);
}

void PublicRelationsService::Initialize() {
    FollowEvent<MenuSceneInitializedEvent>(this, TANDREL_LISTENER(this, &PublicRelationsService::OnMenuSceneInitialized));
    FollowEvent<ArenaEntryOccuredEvent>(this, TANDREL_LISTENER(this, &PublicRelationsService::OnArenaEntryOccured));
    following_ = true;
    if (const auto kintsugi = RemoteConfigController::GetKintsugiConfig(); kintsugi != nullptr) {
        // try_emplace leaves an existing entry alone: a MinLevel of 20 keeps its targeted content,
        // while 40 gains a logo entry.
        _specialCaseDictionary.try_emplace(kintsugi->MinLevel, SpecializedGreetingModel{::Game::CommunicationType::Logo,
                                                                                        GreetingPersistenceType::Always});
    }
    // The record has to be loaded before the date check, which compares its stored date with
    // today.
    LoadData();
    DateCheck();
    // A snapshot of the once-only levels shown by earlier processes. Levels added to _data later
    // are not in it, so content first shown in this process can show again until the process ends.
    _exemptTargetedContentIndices = _data.shownTargetedContentIndices;
}

void PublicRelationsService::Dismiss() {
    // Makes a second call, or one before Initialize, do nothing.
    if (!following_) return;
    following_ = false;
    UnfollowEvent<MenuSceneInitializedEvent>(this, TANDREL_LISTENER(this, &PublicRelationsService::OnMenuSceneInitialized));
    UnfollowEvent<ArenaEntryOccuredEvent>(this, TANDREL_LISTENER(this, &PublicRelationsService::OnArenaEntryOccured));
}

std::int32_t PublicRelationsService::LevelNumber() const {
    return _playerInventory != nullptr ? _playerInventory->Get<LevelNumberItem>() : 0;
}

bool PublicRelationsService::ArenaOngoing() const {
    return _arenaService != nullptr && _arenaService->ArenaState() == ArenaState::Ongoing;
}

// Restores the record, or starts and saves one dated today when the text is empty or cannot be
// parsed. A new record therefore passes the following DateCheck unchanged.
void PublicRelationsService::LoadData() {
    bool loaded = false;
    const std::string text = StringSaver::LoadString(DATA_KEY);
    if (!text.empty()) {
        try {
            _data = Lanmere::Corvane::Tools::CorvaneJson::Deserialize<PublicRelationsData>(text);
            loaded = true;
        } catch (const std::exception&) {
            loaded = false;  // unreadable: a new record for today
        }
    }
    // The start-up level becomes the baseline, so on the same day only levels gained from here on
    // count as progress. Without the arena service its baseline is -1, meaning not seen yet.
    _menuLastLevelSeen = LevelNumber();
    _menuLastArenaLevelSeen = _arenaService != nullptr ? _arenaService->ArenaLevelNumber() : -1;
    if (loaded) {
        _data.sessionCount = 0;
        return;
    }
    const Platform::DateTime now = DateExtension::Now();
    _data = PublicRelationsData{};
    _data.sessionDay = now.Day();
    _data.sessionMonth = now.Month();
    _data.sessionYear = now.Year();
    SaveData();
}

void PublicRelationsService::SaveData() {
    StringSaver::SaveString(DATA_KEY, Lanmere::Corvane::Tools::CorvaneJson::Serialize(_data));
}

// Rolls the record over whenever the date differs in either direction, so a clock set back counts
// too. The greeting flags are cleared, but the recent random lines and the once-only levels carry
// on into the new day.
void PublicRelationsService::DateCheck() {
    const Platform::DateTime now = DateExtension::Now();
    if (now.Day() == _data.sessionDay && now.Month() == _data.sessionMonth && now.Year() == _data.sessionYear) return;
    _data.sessionDay = now.Day();
    _data.sessionMonth = now.Month();
    _data.sessionYear = now.Year();
    _data.shownGreetingTypes = static_cast<std::int32_t>(GreetingType::None);
    // With both baselines at -1 the next progress check only records the level, so a gain made
    // across midnight raises no event.
    _menuLastLevelSeen = -1;
    _menuLastArenaLevelSeen = -1;
    SaveData();
}

void PublicRelationsService::OnMenuSceneInitialized(const MenuSceneInitializedEvent&) {
    // Must come before the progress check, which would otherwise compare with a level seen on an
    // earlier day.
    DateCheck();
    if (ArenaOngoing()) {
        CheckArenaProgress();
    } else {
        CheckNormalProgress();
    }
}

void PublicRelationsService::OnArenaEntryOccured(const ArenaEntryOccuredEvent&) {
    // Stays set until GetMenuCommunicationModel gets as far as the arena choice, so a milestone or
    // special level shown first only delays the arena message.
    _hasArenaEntryOccured = true;
    CheckArenaProgress();
}

// Compares the level with the one last seen and stores it in the caller's field. From 12 to 13
// sends the event, 13 again does not, and a fall to 10 is recorded silently and becomes the new
// baseline.
void PublicRelationsService::CheckLevelProgress(std::int32_t current, std::int32_t& lastSeen) {
    if (lastSeen == -1) {
        lastSeen = current;
        return;
    }
    const std::int32_t previous = lastSeen;
    // Stored before the event goes out, so a further check with the same level finds nothing new.
    lastSeen = current;
    if (previous < current) SendEvent(this, AnimateLevelProgressEvent{});
}

void PublicRelationsService::CheckNormalProgress() { CheckLevelProgress(LevelNumber(), _menuLastLevelSeen); }

void PublicRelationsService::CheckArenaProgress() {
    CheckLevelProgress(_arenaService != nullptr ? _arenaService->ArenaLevelNumber() : 0, _menuLastArenaLevelSeen);
}

// Hours 0 to 11 are morning, 12 to 17 afternoon and 18 to 23 evening, so 2 at night still counts
// as morning.
GreetingType PublicRelationsService::CurrentGreetingType() {
    const int hour = DateExtension::Now().Hour();
    if (hour < 12) return GreetingType::Morning;
    if (hour < 18) return GreetingType::Afternoon;
    return GreetingType::Evening;
}

bool PublicRelationsService::CheckGreetingAvailability(GreetingType type) const {
    // With only Morning (1) shown, Afternoon gives 2 & ~1 = 2 and is available, while Morning
    // gives 1 & ~1 = 0 and is not. None is never available.
    return (static_cast<std::int32_t>(type) & ~_data.shownGreetingTypes) != 0;
}

std::string PublicRelationsService::TimeOfDayText() {
    const GreetingType type = CurrentGreetingType();
    // Only marked in memory here; the save in RandomDescriptionText, called right after this for a
    // greeting, stores the flag as well. Swapping the two calls would leave it unsaved.
    _data.shownGreetingTypes |= static_cast<std::int32_t>(type);
    // Halving turns the flags 1, 2 and 4 into the key suffixes 0, 1 and 2.
    return SoviLocalization::GetText(std::string(TIME_OF_DAY_TEXT_KEY) + std::to_string(static_cast<std::int32_t>(type) / 2));
}

// Draws evenly among the lines not in the recent list. With 27 lines and three remembered, 24 are
// left to choose from, so no line returns within the next three draws.
std::string PublicRelationsService::RandomDescriptionText() {
    std::vector<std::int32_t> candidates;
    for (std::int32_t i = 0; i < RANDOM_DESCRIPTION_COUNT; ++i) {
        if (std::find(_data.lastSeenIndices.begin(), _data.lastSeenIndices.end(), i) == _data.lastSeenIndices.end()) {
            candidates.push_back(i);
        }
    }
    if (candidates.empty()) return {};
    const std::int32_t drawn = Lanmere::Corvane::Tools::PCGRandom::Default().NextInt(0, static_cast<std::int32_t>(candidates.size()));
    const std::int32_t index = candidates[static_cast<std::size_t>(drawn)];
    // The oldest entry makes room first: with 4, 9, 2 remembered, drawing 7 leaves 9, 2, 7.
    if (_data.lastSeenIndices.size() >= PublicRelationsData::MAX_INDEX_COUNT) _data.lastSeenIndices.erase(_data.lastSeenIndices.begin());
    _data.lastSeenIndices.push_back(index);
    SaveData();
    return SoviLocalization::GetText(std::string(RANDOM_DESCRIPTION_KEY) + std::to_string(index));
}

// Tries the sources in a fixed order: milestone, special level, pending arena entry, greeting,
// logo. Call it once per opening, because each call changes state: it raises the session count,
// may use up the arena flag and may save the record.
MenuCommunicationModel PublicRelationsService::GetMenuCommunicationModel() {
    using C = ::Game::CommunicationType;
    bool decided = false;
    if (_milestoneController != nullptr) {
        std::int32_t passed = -1;
        // The keys and the type handed over here are members because the Milestone case below
        // reads them when it builds the texts.
        if (_milestoneController->HasMilestone(_milestoneTextKey, _milestoneHeaderTextKey, passed, _milestoneType)) {
            _currentCommunicationType = C::Milestone;
            _milestonePassedValue = std::to_string(passed);
            decided = true;
        }
    }
    const std::int32_t level = LevelNumber();
    if (!decided) {
        const auto special = _specialCaseDictionary.find(level);
        if (special != _specialCaseDictionary.end()) {
            if (special->second.PersistenceType == GreetingPersistenceType::Always) {
                _currentCommunicationType = special->second.CommunicationType;
                // Tests the start-up snapshot rather than _data. If an earlier process showed
                // level 44, the level stays undecided and the later choices apply; otherwise its
                // content is chosen and the level recorded.
                decided = true;
            } else if (std::find(_exemptTargetedContentIndices.begin(), _exemptTargetedContentIndices.end(), level) ==
                       _exemptTargetedContentIndices.end()) {
                _currentCommunicationType = special->second.CommunicationType;
                _data.shownTargetedContentIndices.push_back(level);
                SaveData();
                decided = true;
            }
        }
    }
    if (!decided && _hasArenaEntryOccured) {
        // Cleared on use, so one arena entry yields one arena message.
        _hasArenaEntryOccured = false;
        _currentCommunicationType = _arenaService != nullptr && _arenaService->IsLastLevelArena() ? C::Arena : C::TimedArena;
        decided = true;
    }
    if (!decided) {
        _currentCommunicationType =
            CheckGreetingAvailability(CurrentGreetingType()) && _data.sessionCount == 0 ? C::SessionGreeting : C::Logo;
    }
    // Counted after the choice, so the first opening still sees 0. Any kind of message counts: a
    // milestone at the first opening uses up this process's chance of a greeting.
    ++_data.sessionCount;

    MenuCommunicationModel model;
    model.CommunicationType = _currentCommunicationType;
    switch (_currentCommunicationType) {
        case C::Logo:
            model.LogoState = true;
            break;
        case C::SessionGreeting:
            model.MenuTitle = TimeOfDayText();
            model.MenuSubtitle = RandomDescriptionText();
            break;
        case C::Arena:
            model.MenuTitle = SoviLocalization::GetText("WelcomeNirvanaLabel");
            model.MenuSubtitle = SoviLocalization::GetText("NirvanaIntroDesc");
            model.ArenaRemainingTimeText = SoviLocalization::GetText("NewChaptersComingSoon");
            break;
        case C::TimedArena:
            model.LogoState = true;
            model.RemainingTimeBadgeState = true;
            model.ArenaRemainingTimeText = GetArenaRemainingTime();
            break;
        case C::Milestone:
            model.MenuTitle = SoviLocalization::GetText(_milestoneHeaderTextKey);
            model.MenuDescription = WithValue(SoviLocalization::GetText(_milestoneTextKey), _milestonePassedValue);
            model.MilestoneType = static_cast<std::int32_t>(_milestoneType);
            break;
        case C::TargetedContent:
            // The key ends in the level itself, "MainMenuContent44" at level 44, so each level
            // given this type needs a text under its number.
            model.MenuSubtitle = SoviLocalization::GetText(std::string(TARGETED_CONTENT_TEXT_KEY) + std::to_string(level));
            break;
        default:
            throw std::out_of_range("type");
    }
    return model;
}

// Builds the label for the requested mode. While an arena is running or its message is current,
// the label is enabled with an empty string and the mode is ignored; an unknown mode leaves it
// disabled.
UpcomingChapterTextModel PublicRelationsService::GetUpcomingChapterTextModel(UpcomingChapterTextType mode) {
    using C = ::Game::CommunicationType;
    UpcomingChapterTextModel model;
    if (_colorProvider != nullptr) model.ChapterTextColor = _colorProvider->GetColor(ColorType::DarkHighContrastPrimary);
    model.AnimationModel = UpcomingChapterTextAnimationModel{};
    if (ArenaOngoing() || LevelInfo::GetGameMode() == GameMode::Arena || _currentCommunicationType == C::Arena ||
        _currentCommunicationType == C::TimedArena) {
        model.IsEnabled = true;
        return model;
    }
    const SetStatus status = _setService != nullptr ? _setService->GetLevelStatus(LevelNumber()) : SetStatus{};
    switch (mode) {
        case UpcomingChapterTextType::RemainingLevels:
            model.ChapterString = WithValue(SoviLocalization::GetText("UpcomingChapterText1"),
                                            std::to_string(status.setTotalLevelCount - status.setProgressedLevelIndex + 1));
            model.IsEnabled = true;
            break;
        case UpcomingChapterTextType::UpcomingChapterAt:
            model.ChapterString = WithValue(SoviLocalization::GetText("UpcomingChapterText"), std::to_string(status.setLastLevelIndex));
            model.IsEnabled = true;
            break;
        default:
            break;
    }
    return model;
}

std::string PublicRelationsService::DayHourMinute(Platform::TimeSpan span) {
    const int days = span.Days();
    const std::string dayPart = days >= 1 ? CountedUnit(days, COUNTER_DAY_TEXT_KEY) : std::string();
    const std::string minutePart = days < 1 ? CountedUnit(span.Minutes(), COUNTER_MINUTE_TEXT_KEY) : std::string();
    return dayPart + " " + CountedUnit(span.Hours(), COUNTER_HOUR_TEXT_KEY) + " " + minutePart;
}

std::string PublicRelationsService::GetLocalizedSpecificRemainingTimeDayHourMinute(Platform::DateTime date) const {
    return DayHourMinute(date - DateExtension::Now());
}

std::string PublicRelationsService::GetLocalizedSpecificRemainingTime(Platform::DateTime date) const {
    const Platform::TimeSpan span = date - DateExtension::Now();
    // Only a moment already past gives an empty text; a span of exactly zero still reads as zero
    // hours and zero minutes.
    if (span < Platform::TimeSpan()) return {};
    return CountedUnit(span.Hours(), COUNTER_HOUR_TEXT_KEY) + " " + CountedUnit(span.Minutes(), COUNTER_MINUTE_TEXT_KEY);
}

std::string PublicRelationsService::GetLocalizedSpecificRemainingTimeForNewLevels(Platform::DateTime date) const {
    return SoviLocalization::GetText(NEW_LEVEL_COUNTER_TEXT_KEY) + " " + DayHourMinute(date - DateExtension::Now());
}

std::string PublicRelationsService::GetArenaRemainingTime() const {
    if (_arenaService == nullptr) return {};
    return DayHourMinute(_arenaService->TimeUntilNextLocalThursdayMidnight());
}

}  // namespace Game
