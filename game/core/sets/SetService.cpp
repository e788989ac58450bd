/*
 * Turns the player's stored set and level numbers into set assets, and answers queries about sets,
 * levels, badges and names from them. Inject has to run before Initialize, which loads the current
 * set, applies its look and follows four events. From then on control runs in a loop:
 * CheckSetProgress raises the stored set number and swaps the asset pointers, and
 * LoadEnvironmentalData puts the new look in place when the scene of the set's first level opens.
 * Queries about other sets pass through Load and ReleaseUnlessInUse, sharing one table of assets
 * with the current and previous set. Level assets bypass that table and are read anew for each
 * question.
 */
#include "game/core/sets/SetService.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "framework/context/ContextExtensions.h"
#include "game/core/constants/GameConstants.h"
#include "game/core/levels/LevelAsset.h"
#include "game/core/levels/SetAsset.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/economy/items/SetNumberItem.h"
#include "game/presentation/BackgroundService.h"
#include "game/profile/achievements/AchievementController.h"
#include "game/profile/language/LanguageService.h"
#include "game/seasonal/arena/ArenaService.h"
#include "game/shell/events/AllLevelsCompletedEvent.h"
#include "game/shell/events/ArenaStateChangedEvent.h"
#include "game/shell/events/EventOrder.h"
#include "game/shell/events/ExploreShowcasePopupEvent.h"
#include "game/shell/events/FallbackStatusUpdatedEvent.h"
#include "game/shell/events/GameSceneInitializedEvent.h"
#include "game/shell/events/NewGameEvent.h"
#include "game/shell/fidelity/FidelityService.h"
#include "game/shell/parameters/DifficultyBadgeConfigParameters.h"
#include "game/shell/parameters/DifficultyBadgeConfigParametersV2.h"
#include "game/shell/remote/RemoteConfigController.h"
#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"
#include "platform/runtime/Utf.h"
#include "sdk/core/json/CorvaneJson.h"
#include "sdk/core/logging/Log.h"

namespace Game {

namespace {

using Lanmere::Corvane::Core::Log;
using Lanmere::Corvane::Tools::CorvaneJson;

constexpr const char* SET_TAG = "SET";
constexpr std::int32_t MAX_SET_COUNT = GameConstants::MAX_SET_COUNT;
// Compared with k / total, so float rounding cannot hold back the last level. In a set of 32
// levels, level 31 gives 0.969 and stays below, while level 32 gives 1.0 and passes.
constexpr float SET_COMPLETION_THRESHOLD = 0.99f;

// Matching is case-sensitive, and a letter outside the three cases, such as 'M' or 'e', gives
// Medium.
DifficultyType DifficultyOfLetter(char letter) {
    switch (letter) {
        case 'E': return DifficultyType::Easy;
        case 'H': return DifficultyType::Hard;
        case 'V': return DifficultyType::VeryHard;
        default: return DifficultyType::Medium;
    }
}

// The level asset of that resource path, or none.
std::optional<LevelAsset> LoadLevelAsset(const std::string& path) {
    const auto text = Platform::Engine::Application::Current().Content().LoadText(path);
    // A missing asset is a normal answer and is not logged, since callers probe for paths that may
    // not exist. Text that cannot be parsed is logged below, and the caller gets the same empty
    // result.
    if (!text) return std::nullopt;
    try {
        return CorvaneJson::Deserialize<LevelAsset>(*text);
    } catch (const std::exception& error) {
        Log::Error(SET_TAG, "Level asset " + path + " cannot be read: " + error.what());
        return std::nullopt;
    }
}

}  // namespace

// Fills raw pointers that this service does not own. Initialize already reads the inventory and
// the arena service, so they must be set by then.
void SetService::Inject(Lanmere::Tandrel::Injector& in) {
    in(_languageService);
    in(_playerInventory);
    in(_backgroundService);
    in(_arenaService);
    in(_fidelityService);
    in(_achievementController);
}

void SetService::Initialize() {
    // A repeated call only reloads the set for the inventory's present numbers. Following the
    // events again would register the same listeners twice.
    if (_subscribedToEvents) {
        Log::Info(SET_TAG, "CLOUD : SetService already subscribed to events." +
                           std::to_string(_playerInventory->Get<LevelNumberItem>()));
        LoadCurrentSet();
        LoadEnvironmentalData();
        return;
    }
    LoadCurrentSet();
    LoadEnvironmentalData();
    // Asks for the first place in the order, so that listeners ordered later find the new set's
    // colours, track and index already in place.
    FollowEvent<GameSceneInitializedEvent>(this, TANDREL_LISTENER(this, &SetService::OnSceneInitialized),
                                           EventOrder::First);
    FollowEvent<NewGameEvent>(this, TANDREL_LISTENER(this, &SetService::CheckNextSetAsset));
    FollowEvent<FallbackStatusUpdatedEvent>(this, TANDREL_LISTENER(this, &SetService::OnFallback));
    FollowEvent<ExploreShowcasePopupEvent>(this, TANDREL_LISTENER(this, &SetService::OnExploreShowcaseOpened));
    _subscribedToEvents = true;
}

// Mirrors the FollowEvent calls in Initialize; a listener added there needs its counterpart here.
void SetService::Dismiss() {
    UnfollowEvent<GameSceneInitializedEvent>(this, TANDREL_LISTENER(this, &SetService::OnSceneInitialized));
    UnfollowEvent<NewGameEvent>(this, TANDREL_LISTENER(this, &SetService::CheckNextSetAsset));
    UnfollowEvent<FallbackStatusUpdatedEvent>(this, TANDREL_LISTENER(this, &SetService::OnFallback));
    UnfollowEvent<ExploreShowcasePopupEvent>(this, TANDREL_LISTENER(this, &SetService::OnExploreShowcaseOpened));
}

// The result is not empty as long as the fallback name is not, so the paths built from it keep
// their language folder even before the language service is injected.
std::string SetService::LanguageName() const {
    std::string name = _languageService != nullptr ? _languageService->GetLanguageName() : std::string();
    return name.empty() ? LanguageService::FALLBACK_LANGUAGE : name;
}

// With the language "English" and set 12 this gives "Sets/English/English12".
std::string SetService::ChapterPath(std::int32_t setNumber) const {
    const std::string language = LanguageName();
    return "Sets/" + language + "/" + language + std::to_string(setNumber);
}

// Only successful loads enter the table. A missing or unreadable path gives null and is tried
// again on the next call, so callers that probe repeatedly should remember the miss themselves, as
// GetSetNumber does.
SetService::Asset SetService::Load(const std::string& path) {
    if (auto found = loaded_.find(path); found != loaded_.end()) return found->second;
    const auto text = Platform::Engine::Application::Current().Content().LoadText(path);
    if (!text) return nullptr;
    // Counted before parsing, so an asset whose text is found but unreadable counts as a read too.
    ++setReads_;
    try {
        Asset asset = std::make_shared<const SetAsset>(CorvaneJson::Deserialize<SetAsset>(*text));
        loaded_.emplace(path, asset);
        return asset;
    } catch (const std::exception& error) {
        Log::Error(SET_TAG, "Set asset " + path + " cannot be read: " + error.what());
        return nullptr;
    }
}

// Searches by pointer because callers hold the asset and not its path. An asset that has already
// left the table, or a null one, changes nothing.
void SetService::Release(const Asset& asset) {
    if (asset == nullptr) return;
    for (auto entry = loaded_.begin(); entry != loaded_.end(); ++entry) {
        if (entry->second == asset) {
            loaded_.erase(entry);
            return;
        }
    }
}

void SetService::ReleaseUnlessInUse(const Asset& asset) {
    if (asset != _currentSet && asset != _previousSet) Release(asset);
}

// The low-resolution name is used only when the set has one and the fidelity service asks for it;
// otherwise the normal background stands.
std::string SetService::BackgroundOf(const SetAsset& set) const {
    if (set.backgroundLowRes.empty()) return set.background;
    return _fidelityService != nullptr && _fidelityService->IsLowQualityBackground() ? set.backgroundLowRes
                                                                                     : set.background;
}

void SetService::LoadCurrentSet() {
    // When the same set is loaded again, previous and current end up as the same pointer.
    // LoadEnvironmentalData compares the two before it releases anything.
    _previousSet = _currentSet;
    // The chapter is loaded even while the arena is open, because GetLevelStatus needs it through
    // _chapterUnderArena.
    _currentSet = Load(ChapterPath(_playerInventory->Get<SetNumberItem>()));
    _chapterUnderArena = nullptr;
    if (_arenaService->HasAccessTimedArena()) {
        // The arena's look while it is open; a normal level played meanwhile still counts in the
        // chapter, which otherwise could never be completed.
        _chapterUnderArena = _currentSet;
        _currentSet = Load(ARENA_SET_PATH);
        return;
    }
    // The chapter exists and no timed arena is open, so the arena's exit is announced, on each
    // such load and not just after an arena was left.
    if (_currentSet != nullptr) {
        SendEvent(this, ArenaStateChangedEvent{{}, ArenaTrigger::ExitArena});
        return;
    }
    SendEvent(this, AllLevelsCompletedEvent{});
    _currentSet = Load(ARENA_SET_PATH);
}

void SetService::LoadEnvironmentalData() {
    // Only the table entry goes. _previousSet still points at the asset, so the name queries can
    // answer from it afterwards. Loading the same path later reads a new copy with a different
    // pointer.
    if (_currentSet != _previousSet && _previousSet != nullptr) Release(_previousSet);
    if (_currentSet == nullptr) LoadCurrentSet();
    // _currentSetIndex holds the id applied last and starts at -1. An unchanged id ends here,
    // which spares a second load of the same background.
    if (_currentSet == nullptr || _currentSet->id == _currentSetIndex) return;
    _currentSetIndex = _currentSet->id;
    _colorConfig = _currentSet->colorConfig;
    _ambientTrack = _currentSet->ambientTrack;
    _backgroundService->LoadBackground(BackgroundOf(*_currentSet), [this](BackgroundService::Picture picture) {
        _backgroundService->SetViewHandlerBackground(picture);
    });
}

void SetService::LoadDailySet() {
    _previousSet = _currentSet;
    // Cleared so that GetLevelStatus counts within the daily set and not in a chapter left over
    // from the arena. The look is not applied here; that takes a call to LoadEnvironmentalData.
    _chapterUnderArena = nullptr;
    _currentSet = Load(DAILY_SET_PATH);
}

std::int32_t SetService::GetSetNumberItem() const { return _playerInventory->Get<SetNumberItem>(); }

// The stored number goes one past the last chapter when that chapter is completed: at 372 the
// player is still in it, at 373 it is done.
bool SetService::IsLastLevelCompleted() const { return _playerInventory->Get<SetNumberItem>() > MAX_SET_COUNT; }

bool SetService::IsFirstLevelOfSet() const {
    return _currentSet != nullptr && _playerInventory->Get<LevelNumberItem>() == _currentSet->levelStartIndex;
}

std::int32_t SetService::GetFirstLevelOfSet() const { return _currentSet != nullptr ? _currentSet->levelStartIndex : 0; }

SetStatus SetService::GetLevelStatus(std::int32_t levelIndex) const {
    if (_currentSet == nullptr) return {};
    const SetAsset& set = _chapterUnderArena != nullptr ? *_chapterUnderArena : *_currentSet;
    const std::int32_t start = set.levelStartIndex;
    const std::int32_t per = set.subSetLevelCount;
    const auto subsets = static_cast<std::int32_t>(set.subSetData.size());
    const std::int32_t total = per * subsets;
    // For a set that starts at level 17 with 4 subsets of 4 levels, level 20 gives k = 4, progress
    // 4 / 16 = 0.25, step 0.0625, active subset 4 / 4 = 1 and an end of 33. The subset index thus
    // moves on with the level that fills a subset.
    const std::int32_t k = levelIndex + 1 - start;
    // A set without levels has no place to stand in: no division by zero.
    const float progress = total > 0 ? static_cast<float>(k) / static_cast<float>(total) : 0.0f;
    const float step = total > 0 ? 1.0f / static_cast<float>(total) : 0.0f;
    return SetStatus(subsets, per > 0 ? k / per : 0, total, k, progress, step, start + total);
}

void SetService::CheckSetProgress(float setProgress) {
    if (setProgress <= SET_COMPLETION_THRESHOLD) return;
    // The number has to rise before LoadCurrentSet, which reads it to choose the chapter. The
    // finished set becomes _previousSet there, and the look stays as it is until
    // LoadEnvironmentalData runs.
    _playerInventory->Add<SetNumberItem>(1, "set_completed");
    _achievementController->TrackSetCompletion();
    LoadCurrentSet();
}

std::int32_t SetService::GetSetNumber(std::int32_t level) {
    // Chapters are read in order only as far as a question needs, each once per language; set n's
    // first level is starts[n - 1].
    ChapterStarts& chapters = chapterStarts_[LanguageName()];
    for (std::int32_t n = 1;; ++n) {
        // starts grows by one entry per round at most, so n is never more than one past its end
        // and the push below lands at index n - 1.
        if (static_cast<std::size_t>(n) > chapters.starts.size()) {
            // Once the end is known, levels beyond the last chapter are answered without probing
            // for the missing asset again.
            if (chapters.complete || n > MAX_SET_LOOKUP) {
                chapters.complete = true;
                return n - 1;
            }
            const Asset set = Load(ChapterPath(n));
            if (set == nullptr) {
                chapters.complete = true;
                return n - 1;
            }
            chapters.starts.push_back(set->levelStartIndex);
            // Without this a scan up to a high level would leave every chapter it read in the
            // table.
            ReleaseUnlessInUse(set);
        }
        // The first levels must rise from set to set. With starts 1, 17 and 41, level 20 is not
        // below 1 or 17 but is below 41, so at n = 3 the answer is 2.
        if (level < chapters.starts[static_cast<std::size_t>(n - 1)]) return n - 1;
    }
}

std::int32_t SetService::GetLastLevel() {
    const Asset last = Load(ChapterPath(MAX_SET_COUNT));
    if (last == nullptr) {
        Log::Error(SET_TAG, "No set asset " + ChapterPath(MAX_SET_COUNT));
        return 0;
    }
    // The first level counts as one of the set's levels: a start of 101 with 32 levels ends at
    // 132.
    const std::int32_t level = last->levelStartIndex + last->LevelCount() - 1;
    ReleaseUnlessInUse(last);
    return level;
}

// An ongoing arena has its own level number, which replaces the stored one for as long as it runs.
std::int32_t SetService::GetLevelIndex() const {
    if (_arenaService->ArenaState() == ArenaState::Ongoing) return _arenaService->ArenaLevelID();
    return _playerInventory->Get<LevelNumberItem>();
}

DifficultyType SetService::GetLevelDifficult(std::int32_t levelIndex, const std::string& suffix) {
    const std::int32_t total = _currentSet != nullptr ? _currentSet->LevelCount() : 0;
    // -1 stands for the level being played now.
    if (levelIndex == -1) levelIndex = GetLevelIndex();
    // Patterns are consulted only for these set sizes, and only when the remote record lists the
    // language. In all other cases the level asset decides.
    if (total == 16 || total == 24 || total == 32) {
        std::string culture = _languageService->GetCultureName();
        // "en-US" becomes "EN". A culture name without a hyphen is kept whole, because substr
        // accepts npos as the length. The record's languages must be in upper case to match.
        std::string code = culture.substr(0, culture.find('-'));
        std::transform(code.begin(), code.end(), code.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        const auto record = RemoteConfigController::GetDifficultyBadgeParametersV2();
        if (record != nullptr && !record->Patterns.empty() &&
            std::find(record->Languages.begin(), record->Languages.end(), code) != record->Languages.end()) {
            // This answer is final: when no pattern fits the set's length the result is Medium,
            // and the level asset is not consulted.
            return GetDifficultyFromPatternV2(levelIndex, *record);
        }
    }
    const std::string folder = "Levels/" + LanguageName() + "/" + std::to_string(levelIndex);
    // The variant with the suffix comes first, and the plain level stands in when that variant is
    // missing or unreadable.
    auto asset = LoadLevelAsset(folder + "_" + suffix);
    if (!asset) asset = LoadLevelAsset(folder);
    if (!asset) {
        Log::Error(SET_TAG, "No level asset " + folder + " for its difficulty badge");
        return DifficultyType::Medium;
    }
    const auto& words = asset->level.Words;
    const bool anyBonus = std::any_of(words.begin(), words.end(), [](const Word& word) { return word.B(); });
    // Medium needs Ctlw set and no word for which B() holds; anything else is Hard. Easy and
    // VeryHard can come only from a pattern.
    return asset->level.Ctlw && !anyBonus ? DifficultyType::Medium : DifficultyType::Hard;
}

DifficultyType SetService::GetDifficultyFromPatternV2(std::int32_t levelIndex,
                                                      const DifficultyBadgeConfigParametersV2& record) const {
    if (_currentSet == nullptr) return DifficultyType::Medium;
    const auto count = static_cast<std::size_t>(_currentSet->LevelCount());
    // The pattern is chosen by length, one letter per level of the set. If several have that
    // length, the first in the list wins.
    const auto pattern = std::find_if(record.Patterns.begin(), record.Patterns.end(),
                                      [count](const std::string& p) { return p.size() == count; });
    // An empty pattern would match a set without levels, and the modulo below would then divide by
    // zero.
    if (pattern == record.Patterns.end() || pattern->empty()) return DifficultyType::Medium;
    const std::int32_t i = levelIndex - _currentSet->levelStartIndex;
    // A level before the set's start must stop here, since a negative offset cast to size_t would
    // become a huge index.
    if (i < 0) return DifficultyType::Medium;
    Log::Warning(SET_TAG, "Pattern " + *pattern + "Lenghth " + std::to_string(pattern->size()));
    // Offsets past the pattern wrap round: with 16 letters, offset 3 takes the fourth letter and
    // offset 18 the third.
    return DifficultyOfLetter((*pattern)[static_cast<std::size_t>(i) % pattern->size()]);
}

DifficultyType SetService::GetDifficultyFromPattern(std::int32_t levelIndex,
                                                    const DifficultyBadgeConfigParameters& record) const {
    if (_currentSet == nullptr) return DifficultyType::Medium;
    const std::int32_t count = _currentSet->LevelCount();
    // Sizes other than 16 and 24 all read the "s32" entry.
    const char* key = count == 16 ? "s16" : count == 24 ? "s24" : "s32";
    const auto entry = record.Sets.find(key);
    const std::int32_t i = levelIndex - _currentSet->levelStartIndex;
    // Unlike the V2 lookup this one does not wrap: an offset outside the pattern gives Medium. The
    // sign is tested before the cast to size_t.
    if (entry == record.Sets.end() || i < 0 || static_cast<std::size_t>(i) >= entry->second.Pattern.size()) {
        return DifficultyType::Medium;
    }
    return DifficultyOfLetter(entry->second.Pattern[static_cast<std::size_t>(i)]);
}

std::optional<std::string> SetService::GetAmbientTrack(std::int32_t setIndex, bool isNirvana) {
    const Asset set = Load(isNirvana ? std::string(ARENA_SET_PATH) : ChapterPath(setIndex));
    if (set == nullptr) return std::nullopt;
    std::string track = set->ambientTrack;
    // The local pointer keeps the asset alive until the return, whatever happens to its table
    // entry.
    ReleaseUnlessInUse(set);
    return track;
}

std::string SetService::GetSetName(std::int32_t setIndex, bool isNirvana) {
    // The two sets at hand are matched by id first and answer without a load. The isNirvana flag
    // matters only when neither matches.
    if (_currentSet != nullptr && setIndex == _currentSet->id) return _currentSet->background;
    if (_previousSet != nullptr && setIndex == _previousSet->id) return _previousSet->background;
    const Asset set = Load(isNirvana ? std::string(ARENA_SET_PATH) : ChapterPath(setIndex));
    if (set == nullptr) return "";
    std::string name = set->background;
    ReleaseUnlessInUse(set);
    return name;
}

void SetService::GetUpdatedBackgroundSprite(const std::function<void(BackgroundService::Picture)>& onLoaded) {
    // Without a current set onLoaded is not called at all, so a caller must not wait for it.
    if (_currentSet == nullptr) return;
    _backgroundService->LoadBackground(BackgroundOf(*_currentSet), onLoaded);
}

SetNameData SetService::GetSetNameData() const {
    if (_currentSet == nullptr) return SetNameData("", "");
    return SetNameData(_currentSet->setNameTextKey,
                       GetAlternativeSloganKeyIfNeeded(_currentSet->descriptionTextKey, _currentSet->id));
}

std::optional<SetNameData> SetService::GetSetNameData(std::int32_t setIndex, bool isNirvana) {
    const Asset set = Load(isNirvana ? std::string(ARENA_SET_PATH)
                                     : "Sets/English/English" + std::to_string(setIndex));
    if (set == nullptr) return std::nullopt;
    // The arena has a fixed slogan key, which never gets the "Alternative" ending.
    SetNameData data(set->setNameTextKey, isNirvana ? std::string("NirvanaIntroTitle")
                                                    : GetAlternativeSloganKeyIfNeeded(set->descriptionTextKey, set->id));
    ReleaseUnlessInUse(set);
    return data;
}

std::string SetService::GetPreviousSetNameData() const {
    return _previousSet != nullptr ? _previousSet->setNameTextKey : std::string();
}

// For a set it applies to, a key "Slogan3" becomes "Slogan3Alternative", so the language texts
// need an entry under the longer key.
std::string SetService::GetAlternativeSloganKeyIfNeeded(const std::string& key, std::int32_t setId) const {
    return IsAlternativeSloganApplicable(setId) ? key + "Alternative" : key;
}

bool SetService::IsAlternativeSloganApplicable(std::int32_t setId) const {
    // The remote switch is read last, only for sets up to 10 in English.
    return setId <= ALTERNATIVE_SLOGAN_MAX_SET_INDEX && LanguageName() == "English" &&
           RemoteConfigController::useAlternativeSetSlogans();
}

bool SetService::IsCurrentSetUsingAlternativeSlogan() const {
    return _currentSet != nullptr && IsAlternativeSloganApplicable(_currentSet->id);
}

std::pair<std::int32_t, std::int32_t> SetService::GetWordAndLetterCountOfLevel(std::int32_t levelNumber,
                                                                               bool /*unloadAfterUse*/,
                                                                               const std::string& levelSuffix) {
    // Level assets are read for the question and not kept, so there is nothing to unload.
    std::string path = "Levels/" + LanguageName() + "/" + std::to_string(levelNumber);
    if (!levelSuffix.empty()) path += "_" + levelSuffix;
    const auto asset = LoadLevelAsset(path);
    if (!asset) return {0, 0};
    // Letters are counted as code points and not as bytes, so an accented letter stored in two
    // UTF-8 bytes adds one.
    return {static_cast<std::int32_t>(asset->level.Words.size()),
            static_cast<std::int32_t>(Platform::Utf::CodePointCount(asset->level.L))};
}

std::int32_t SetService::GetTotalWordCountOfLevels(std::int32_t startingLevel, std::int32_t levelCount,
                                                   const std::string& levelSuffix) {
    std::int32_t total = 0;
    for (std::int32_t i = 0; i < levelCount; ++i) {
        // A level without an asset adds 0 and does not stop the sum. Start 5 with count 3 covers
        // levels 5, 6 and 7.
        total += GetWordAndLetterCountOfLevel(startingLevel + i, true, levelSuffix).first;
    }
    return total;
}

void SetService::OnSceneInitialized(const GameSceneInitializedEvent& /*event*/) {
    // Scenes in the middle of a set keep the look they have; only a set's first level can bring in
    // a new one.
    if (IsFirstLevelOfSet()) LoadEnvironmentalData();
}

void SetService::CheckNextSetAsset(const NewGameEvent& /*event*/) {
    // Looks one chapter ahead of the player, so the next background's download can be checked
    // before that set begins. After the last chapter there is no asset and nothing to check.
    const Asset next = Load(ChapterPath(_playerInventory->Get<SetNumberItem>() + 1));
    if (next == nullptr) return;
    const std::string background = next->background;
    ReleaseUnlessInUse(next);
    _backgroundService->CheckBackgroundDownloadStatus(background);
}

void SetService::OnFallback(const FallbackStatusUpdatedEvent& event) {
    if (!event.IsFallback) {
        if (_currentSet == nullptr) return;
        // Copied back here because LoadEnvironmentalData would skip a set whose id is already
        // recorded as applied.
        _colorConfig = _currentSet->colorConfig;
        _ambientTrack = _currentSet->ambientTrack;
        return;
    }
    const Asset fallback = Load(FALLBACK_SET_PATH);
    if (fallback == nullptr) {
        Log::Error(SET_TAG, std::string("No fallback set asset ") + FALLBACK_SET_PATH);
        return;
    }
    // Only colours and track change during the fallback. The current set, its recorded id and the
    // background stay, which lets the branch above restore both values.
    _colorConfig = fallback->colorConfig;
    _ambientTrack = fallback->ambientTrack;
    ReleaseUnlessInUse(fallback);
}

void SetService::OnExploreShowcaseOpened(const ExploreShowcasePopupEvent& event) {
    // GetColorConfig switches on this flag. The showcase's colours live in their own field, so
    // closing it brings back _colorConfig untouched.
    _isFacadeActive = event.IsActive;
    const std::int32_t index = event.IsActive ? event.SetIndex : _playerInventory->Get<SetNumberItem>();
    // The closing event uses the player's own set number, which can be past the last chapter; the
    // arena set then stands in for it.
    const Asset set = Load(index > MAX_SET_COUNT || event.IsNirvana ? std::string(ARENA_SET_PATH) : ChapterPath(index));
    if (set == nullptr) {
        Log::Error(SET_TAG, "No set asset for the explore showcase's set " + std::to_string(index));
        return;
    }
    _facadeColorConfig = set->colorConfig;
    ReleaseUnlessInUse(set);
}

}  // namespace Game
