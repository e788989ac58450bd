#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/levels/BaseLevelAsset.h"
#include "game/core/levels/LevelCache.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Game {

class LanguageService;
class PlayerInventory;

// Finds the level of the current game mode and keeps one cached copy of it per mode in the SDK's
// persistent data (domain "LevelData", one key per mode, the Level record's JSON), so that the same
// record is served until the level ends, across scenes and restarts. A level id is the mode's
// unique name, plus "_" and the variant suffix when there is one; the cache serves a request only
// when the cached record's Id equals the requested id and it has words. On a miss the level asset
// is loaded from LevelsPath() + language + "/" + id, else + name, else LevelsPath() + "English/" +
// name, then initialised and cached; an asset without a level, or whose level has no words, counts
// as missing. The record handed out is the one the service holds (it owns the asset; callers keep
// a pointer, valid until the next GetLevel or the service's end).
//
// A variant suffix comes from remote configuration and becomes part of a resource path: only
// [A-Za-z0-9_-]{0,32} is accepted, anything else is treated as no suffix (with a warning).
//
// A level file that is there but cannot be played (empty, cut short, no level record, a level
// without words) is logged with Log::Severe, which every build writes, naming the file and the
// cause, and the next path is tried; a level with no file under any path is logged the same way
// with the paths tried. When none of the paths gives a playable level, the next readable level is
// played in its place, so that the player plays on: the levels after it in the mode's order
// (NextUniqueName, at most MAX_LEVELS_SKIPPED of them) are tried the same way, and the first one
// found is held, cached and handed to OnLevelSkipped, with a Severe line naming both levels. When
// none of them can be played either, GetLevel answers null after a Severe line; the level logic
// then stops the game. A readable level logs nothing. One level source per game scene; main
// thread only.
class BaseLevelService : public LevelCache {
public:
    static constexpr const char* FALLBACK_LANGUAGE = "English";
    // The log tag of the level services' lines.
    static constexpr const char* LOG_TAG = "LEVEL";
    static constexpr std::size_t MAX_SUFFIX_LENGTH = 32;
    // How many levels after one that cannot be played are tried in its place.
    static constexpr int MAX_LEVELS_SKIPPED = 20;
    // The inventory reason of a level number moved past a level that cannot be played.
    static constexpr const char* LEVEL_SKIPPED_REASON = "level_unreadable";

    virtual ~BaseLevelService() = default;

    void Inject(Lanmere::Tandrel::Injector& in);

    virtual std::string LevelsPath() const = 0;
    virtual std::string GetUniqueName() = 0;
    virtual std::string LevelCacheKey() const = 0;
    // The level of the current mode with this variant suffix (see above); null when neither it nor
    // any level tried in its place can be played.
    virtual Level* GetLevel(std::string_view suffix);
    // The unique name of the level after `name` in the mode's order: the next number for a name
    // that is a decimal number, else "" (no level follows).
    virtual std::string NextUniqueName(const std::string& name) const;

    // The held level's Id ("" with none held).
    std::string LevelId() const;
    std::string GetLevelId() const { return LevelId(); }
    // The held Id up to its first "_" as a decimal integer; 0 with an error line when no level is
    // held or that part is not a number.
    std::int32_t LevelIndex() const;
    std::int32_t GetLevelIndex() const { return LevelIndex(); }
    // The held Id after its first "_" ("" when it has none).
    std::string LevelSuffix() const;
    std::string GetCurrentLevelSuffix() const { return LevelSuffix(); }

    // Whether the cached record has this Id; on a hit the cached record becomes the held level.
    bool IsLevelCached(std::string_view levelId);
    // Stores an empty level under the cache key when the key is present (the key stays), so that
    // no level id matches it any more.
    void DeleteLevelCache();

    BaseLevelAsset* CurrentLevelAsset() const { return currentLevelAsset_.get(); }
    BaseLevelAsset* GetLevelAsset() const { return currentLevelAsset_.get(); }
    void SetLevelAsset(std::unique_ptr<BaseLevelAsset> asset) { currentLevelAsset_ = std::move(asset); }

    // The suffix when it is made of at most 32 letters, digits, "_" and "-"; else "" and a warning.
    static std::string SanitizeSuffix(std::string_view suffix);
    // Whether the level has words to play: a level without any is never served, held or cached.
    static bool IsPlayable(const Level& level) { return !level.Words.empty(); }

protected:
    // Why a level file gave no level to play.
    struct LevelFileProblem {
        enum class Kind { Missing, Empty, CutShort, NoLevel, NoWords };
        Kind kind = Kind::Missing;
        std::string cause;   // "it is empty", "it is cut short (…)" …; "" when missing
    };

    // The current language's level-set name ("English" when it has none).
    std::string LanguageName() const;
    // The level asset of that resource path, or null with the problem: no such file, an empty or
    // blank file, a text that ends where the reader needs more (cut short), no JSON object with a
    // "level" object or one that does not convert (random bytes, another record), a level without
    // words. Defined in BaseLevelServiceAssets.h, for a mode that reads an asset type of its own.
    template <class TAsset>
    static std::unique_ptr<BaseLevelAsset> LoadAsset(const std::string& resourcePath, LevelFileProblem& problem);
    // The asset of one of this mode's level files (LoadAsset's rules): a plain level asset, unless
    // the mode's files carry more than their level.
    virtual std::unique_ptr<BaseLevelAsset> LoadLevelAsset(const std::string& resourcePath, LevelFileProblem& problem);
    // The asset held around a level the cache serves. The cache keeps the Level record alone, so a
    // mode whose files carry more than their level reads the rest again from the level's file; a
    // plain level asset by default.
    virtual std::unique_ptr<BaseLevelAsset> CachedLevelAsset(Level level);
    // The resource paths a level of that unique name and suffix is looked up under, in order, each
    // once: the language's folder with the suffix, without it, then the English folder.
    std::vector<std::string> LevelPaths(const std::string& name, const std::string& suffix) const;
    // The log line of a level file that cannot be read: the file and the cause.
    static std::string Unreadable(const std::string& resourcePath, const LevelFileProblem& problem);
    // Another level is played in place of the mode's own (`playedName` is its unique name); the
    // mode's own position may follow it. Nothing by default.
    virtual void OnLevelSkipped(const std::string& /*playedName*/) {}
    // The cached record of this mode (an empty level when none is stored).
    Level ReadCache() const;
    // Holds a new asset built around `level`, initialises it and returns it.
    Level* HoldCachedLevel(Level level);
    // Holds `asset`, initialises its level and stores it under the cache key.
    Level* HoldAndCache(std::unique_ptr<BaseLevelAsset> asset);

    LanguageService* _languageService = nullptr;
    PlayerInventory* _playerInventory = nullptr;

private:
    // The level of that unique name under its three paths (see above), held and cached; null when
    // none of them gives one. Files there that cannot be read are logged, and with `reportMissing`
    // also a level that has no file at all.
    Level* LoadLevel(const std::string& name, const std::string& suffix, bool reportMissing);

    std::unique_ptr<BaseLevelAsset> currentLevelAsset_;
};

}  // namespace Game
