#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/context/Hooks.h"
#include "game/core/levels/DifficultyType.h"
#include "game/core/sets/SetNameData.h"
#include "game/core/sets/SetStatus.h"
#include "game/presentation/IBackgroundSetSource.h"
#include "game/seasonal/arena/IArenaSetSource.h"
#include "game/ui/colors/ColorConfig.h"
#include "game/ui/colors/IColorConfigSource.h"
#include "game/ui/popups/ISetStartSetSource.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Platform::Engine { class Sprite; }

namespace Game {

class AchievementController;
class ArenaService;
class BackgroundService;
class FidelityService;
class LanguageService;
class PlayerInventory;
struct DifficultyBadgeConfigParameters;
struct DifficultyBadgeConfigParametersV2;
struct ExploreShowcasePopupEvent;
struct FallbackStatusUpdatedEvent;
struct GameSceneInitializedEvent;
struct NewGameEvent;
struct SetAsset;

// The chapter sets: keeps the current and the previous set asset, answers where a level stands in
// its set and which set holds a level number, advances the player's "SetNumber" when a set is
// completed (reason "set_completed"), tells a level's difficulty badge, and applies the current
// set's colours, ambient track and background, once per set id. Chapter set n is
// "Sets/<lang>/<lang><n>" with the language's level-set name; after the last chapter (372), and
// while the timed arena is open, the current set is "Sets/Arena".
//
// Set assets are loaded through the service's own table of loaded assets, keyed by resource path:
// loading a path that is loaded hands back the same asset, and releasing an asset drops it from the
// table (whoever still points at it keeps it). Look-ups over many sets (GetSetNumber, the badge
// and name queries) release what they loaded unless it is the current or the previous set, so the
// table holds little more than those two; GetSetNumber keeps each chapter's first level number
// (per language), so it reads a chapter once. App-wide, eager; main thread only.
class SetService final : public Lanmere::Tandrel::IInitializable,
                         public Lanmere::Tandrel::IDismissible,
                         public IColorConfigSource,
                         public ISetStartSetSource,
                         public IBackgroundSetSource,
                         public IArenaSetSource {
public:
    using Asset = std::shared_ptr<const SetAsset>;

    static constexpr std::int32_t ALTERNATIVE_SLOGAN_MAX_SET_INDEX = 10;
    // GetSetNumber looks at no set above this number.
    static constexpr std::int32_t MAX_SET_LOOKUP = 10000;
    static constexpr const char* ARENA_SET_PATH = "Sets/Arena";
    static constexpr const char* DAILY_SET_PATH = "Sets/Daily";
    static constexpr const char* FALLBACK_SET_PATH = "Sets/English/English0";

    void Inject(Lanmere::Tandrel::Injector& in);

    void Initialize() override;
    void Dismiss() override;

    // Makes the set of the player's set number current (the arena set while the timed arena is
    // open, or when no such chapter exists: then AllLevelsCompletedEvent is raised first).
    void LoadCurrentSet();
    // Applies the current set's colours, ambient track and background, unless its id was applied
    // last.
    void LoadEnvironmentalData();
    void LoadDailySet();

    std::int32_t GetSetNumberItem() const override;
    bool IsLastLevelCompleted() const override;
    bool IsFirstLevelOfSet() const override;
    std::int32_t GetFirstLevelOfSet() const;
    // Where the level number stands in its set (every field 0 without a current set): the current
    // set, or the player's chapter while the timed arena's set is current, since the normal levels
    // played then go on in that chapter.
    SetStatus GetLevelStatus(std::int32_t levelIndex) const;
    // Completes the set when the progress is above 0.99.
    void CheckSetProgress(float setProgress);
    // The last chapter set whose first level is at or below `level` (0 below set 1).
    std::int32_t GetSetNumber(std::int32_t level) override;
    std::int32_t GetLastLevel();
    std::int32_t GetLevelIndex() const;
    DifficultyType GetLevelDifficult(std::int32_t levelIndex, const std::string& suffix);
    DifficultyType GetDifficultyFromPatternV2(std::int32_t levelIndex, const DifficultyBadgeConfigParametersV2& record) const;
    DifficultyType GetDifficultyFromPattern(std::int32_t levelIndex, const DifficultyBadgeConfigParameters& record) const;

    const ColorConfig& GetColorConfig() const override { return _isFacadeActive ? _facadeColorConfig : _colorConfig; }
    const std::string& GetAmbientTrack() const { return _ambientTrack; }
    // The arena's (isNirvana) or chapter setIndex's ambient track; none when the asset is missing.
    std::optional<std::string> GetAmbientTrack(std::int32_t setIndex, bool isNirvana);
    // The background name of that set ("" when its asset is missing).
    std::string GetSetName(std::int32_t setIndex, bool isNirvana);
    void GetUpdatedBackgroundSprite(const std::function<void(std::shared_ptr<Platform::Engine::Sprite>)>& onLoaded) override;
    // The current set's name key and slogan key (with "Alternative" when it applies).
    SetNameData GetSetNameData() const;
    // From the English chapter setIndex (whatever the language) or the arena set; none when missing.
    std::optional<SetNameData> GetSetNameData(std::int32_t setIndex, bool isNirvana);
    std::string GetPreviousSetNameData() const;
    std::string GetAlternativeSloganKeyIfNeeded(const std::string& key, std::int32_t setId) const;
    bool IsAlternativeSloganApplicable(std::int32_t setId) const;
    bool IsCurrentSetUsingAlternativeSlogan() const override;
    std::string SetNameTextKey() const override { return GetSetNameData().SetNameTextKey; }
    std::string SetDescriptionTextKey() const override { return GetSetNameData().SetDescriptionTextKey; }
    // (word count, letter count) of the normal level; (0, 0) when it has no asset.
    std::pair<std::int32_t, std::int32_t> GetWordAndLetterCountOfLevel(std::int32_t levelNumber, bool unloadAfterUse,
                                                                       const std::string& levelSuffix);
    std::int32_t GetTotalWordCountOfLevels(std::int32_t startingLevel, std::int32_t levelCount,
                                           const std::string& levelSuffix);

    const Asset& CurrentSet() const { return _currentSet; }
    const Asset& PreviousSet() const { return _previousSet; }
    // How many set assets the table holds, and how many were read from the packaged resources.
    std::size_t LoadedSetCount() const { return loaded_.size(); }
    int SetReads() const { return setReads_; }

private:
    std::string LanguageName() const;
    std::string ChapterPath(std::int32_t setNumber) const;
    // The loaded asset of the path, read now when it is not loaded; null when there is none.
    Asset Load(const std::string& path);
    // Drops the asset from the table unless it is the current or the previous set.
    void ReleaseUnlessInUse(const Asset& asset);
    void Release(const Asset& asset);
    std::string BackgroundOf(const SetAsset& set) const;

    void OnSceneInitialized(const GameSceneInitializedEvent& event);
    void CheckNextSetAsset(const NewGameEvent& event);
    void OnFallback(const FallbackStatusUpdatedEvent& event);
    void OnExploreShowcaseOpened(const ExploreShowcasePopupEvent& event);

    LanguageService* _languageService = nullptr;
    PlayerInventory* _playerInventory = nullptr;
    BackgroundService* _backgroundService = nullptr;
    ArenaService* _arenaService = nullptr;
    FidelityService* _fidelityService = nullptr;
    AchievementController* _achievementController = nullptr;

    Asset _currentSet;
    Asset _previousSet;
    // The player's chapter while the timed arena's set stands in for it as the current set; null
    // otherwise.
    Asset _chapterUnderArena;
    bool _subscribedToEvents = false;
    ColorConfig _colorConfig;
    ColorConfig _facadeColorConfig;
    bool _isFacadeActive = false;
    std::string _ambientTrack;
    std::int32_t _currentSetIndex = -1;

    std::unordered_map<std::string, Asset> loaded_;
    int setReads_ = 0;
    // GetSetNumber's memory, by language: the first level of each chapter read so far, and whether
    // the chapter after the last one is known to be missing.
    struct ChapterStarts {
        std::vector<std::int32_t> starts;
        bool complete = false;
    };
    std::unordered_map<std::string, ChapterStarts> chapterStarts_;
};

}  // namespace Game
