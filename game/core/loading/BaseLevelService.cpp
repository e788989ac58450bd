/*
 * Finds the level to play and holds it as the current one. GetLevel tries the mode's cache first,
 * then the level's files from the most specific path to the fallback language, then the levels
 * with the following numbers. Whatever succeeds is owned by currentLevelAsset_, and callers get a
 * pointer into it that lasts until another level replaces it. A level read from a file is also
 * written to the cache, so the next request for its Id can skip the files. The id, index and
 * suffix getters read the held level.
 */
#include "game/core/loading/BaseLevelService.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <limits>
#include <vector>

#include "framework/injection/Injector.h"
#include "game/core/loading/BaseLevelServiceAssets.h"
#include "game/core/levels/LevelAsset.h"
#include "game/core/levels/SegmentedLevelAsset.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/profile/language/LanguageService.h"
#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"
#include "sdk/core/data/PersistentData.h"
#include "sdk/core/json/CorvaneJson.h"
#include "sdk/core/logging/Log.h"

namespace Game {

void BaseLevelService::Inject(Lanmere::Tandrel::Injector& in) {
    in(_languageService);
    in(_playerInventory);
}

namespace {

using Lanmere::Corvane::Core::Log;
using Lanmere::Corvane::Core::PersistentData;

bool IsSuffixCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

}  // namespace

// A suffix is accepted whole or dropped whole: "a/b" becomes "", which asks for the level without
// a variant. As the suffix becomes part of a resource path, separators and dots must not get
// through.
std::string BaseLevelService::SanitizeSuffix(std::string_view suffix) {
    bool valid = suffix.size() <= MAX_SUFFIX_LENGTH;
    for (std::size_t i = 0; valid && i < suffix.size(); ++i) valid = IsSuffixCharacter(suffix[i]);
    if (valid) return std::string(suffix);
    Log::Warning(BaseLevelService::LOG_TAG, "Level suffix refused: only up to 32 letters, digits, '_' and '-' are accepted");
    return {};
}

std::string BaseLevelService::LanguageName() const {
    std::string name = _languageService != nullptr ? _languageService->GetLanguageName() : std::string();
    return name.empty() ? FALLBACK_LANGUAGE : name;
}

// These explicit instantiations emit LoadAsset for both asset types here, so code that sees just
// its declaration can link to them.
template std::unique_ptr<BaseLevelAsset> BaseLevelService::LoadAsset<LevelAsset>(const std::string&, LevelFileProblem&);
template std::unique_ptr<BaseLevelAsset> BaseLevelService::LoadAsset<SegmentedLevelAsset>(const std::string&, LevelFileProblem&);

std::string BaseLevelService::Unreadable(const std::string& resourcePath, const LevelFileProblem& problem) {
    const auto file = Platform::Engine::Application::Current().Content().Find(resourcePath);
    return "Level file '" + (file ? file->string() : resourcePath) + "' cannot be read: " + problem.cause;
}

std::unique_ptr<BaseLevelAsset> BaseLevelService::LoadLevelAsset(const std::string& resourcePath, LevelFileProblem& problem) {
    return LoadAsset<LevelAsset>(resourcePath, problem);
}

// The cache stores the Level record alone, so the asset wrapped around it keeps default values in
// its other fields.
std::unique_ptr<BaseLevelAsset> BaseLevelService::CachedLevelAsset(Level level) {
    auto asset = std::make_unique<LevelAsset>();
    asset->level = std::move(level);
    return asset;
}

std::vector<std::string> BaseLevelService::LevelPaths(const std::string& name, const std::string& suffix) const {
    const std::string levelId = suffix.empty() ? name : name + "_" + suffix;
    const std::string language = LanguageName();
    // The same file is read once, however many of the three names lead to it.
    std::vector<std::string> paths;
    // With a suffix and a language other than the fallback there are three distinct paths. Without
    // a suffix the first two coincide, and in the fallback language the last two do, so one path
    // may remain.
    for (std::string path : {LevelsPath() + language + "/" + levelId, LevelsPath() + language + "/" + name,
                             LevelsPath() + FALLBACK_LANGUAGE + "/" + name}) {
        if (std::find(paths.begin(), paths.end(), path) == paths.end()) paths.push_back(std::move(path));
    }
    return paths;
}

Level BaseLevelService::ReadCache() const {
    try {
        return PersistentData::Get<Level>(LevelCacheKey(), Level{}, LEVEL_CACHE_DOMAIN_KEY);
    } catch (const std::exception& error) {
        // A cached level that does not read is no cached level: the level comes from its file.
        Log::Warning(LOG_TAG, "The cached level " + LevelCacheKey() + " cannot be read (" + error.what() + "); it is cleared");
        // Clearing replaces the unreadable record with an empty one, so that the next read does
        // not fail on the same data.
        ClearCache(LevelCacheKey());
        return Level{};
    }
}

// Initialize recomputes the longest word from the cached words; the result is not written back to
// the cache.
Level* BaseLevelService::HoldCachedLevel(Level level) {
    std::unique_ptr<BaseLevelAsset> asset = CachedLevelAsset(std::move(level));
    asset->level.Initialize();
    currentLevelAsset_ = std::move(asset);
    return &currentLevelAsset_->level;
}

Level* BaseLevelService::HoldAndCache(std::unique_ptr<BaseLevelAsset> asset) {
    currentLevelAsset_ = std::move(asset);
    Level& level = currentLevelAsset_->level;
    // Initialize has to come before the write, so that the cached record already contains the
    // longest word.
    level.Initialize();
    PersistentData::Set(LevelCacheKey(), level, LEVEL_CACHE_DOMAIN_KEY);
    return &level;
}

Level* BaseLevelService::GetLevel(std::string_view requestedSuffix) {
    const std::string suffix = SanitizeSuffix(requestedSuffix);
    const std::string name = GetUniqueName();
    const std::string levelId = suffix.empty() ? name : name + "_" + suffix;
    // A hit has already put the cached level into currentLevelAsset_, which is why it can be
    // dereferenced here.
    if (IsLevelCached(levelId)) return &currentLevelAsset_->level;

    // From here on, pointers handed out for the previous level are invalid. If nothing can be
    // loaded, no level is held and LevelId returns an empty string.
    currentLevelAsset_.reset();
    if (Level* level = LoadLevel(name, suffix, true)) return level;
    // The mode's own level cannot be played: the next readable level is played in its place, so
    // that the player plays on. A later number without a file is a gap of the catalogue, not worth
    // a line of its own.
    std::string tried = name;
    // The search steps from the last name tried, not from the last file found, so gaps use up
    // attempts too. From "12" it tries "13", then "14", each with the same suffix, until one
    // loads, no next name exists or the limit is reached.
    for (int skipped = 1; skipped <= MAX_LEVELS_SKIPPED; ++skipped) {
        std::string next = NextUniqueName(tried);
        if (next.empty()) break;
        tried = next;
        if (Level* level = LoadLevel(next, suffix, false)) {
            Log::Severe(BaseLevelService::LOG_TAG, "Level " + levelId + " cannot be played: the next readable level, " + level->Id +
                                 ", is played in its place");
            // The subclass is told the plain name without the suffix, after the level has been
            // held and cached.
            OnLevelSkipped(next);
            return level;
        }
    }
    Log::Severe(BaseLevelService::LOG_TAG, "Level " + levelId + " cannot be played and no readable level follows it" +
                         (tried == name ? std::string() : " up to " + tried));
    return nullptr;
}

// The whole name must be a non-negative decimal number: "12" gives "13", while "12a" gives "". The
// largest 32-bit value also gives "", since adding one would overflow, and GetLevel takes the
// empty name as the end of its search.
std::string BaseLevelService::NextUniqueName(const std::string& name) const {
    std::int32_t number = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
    if (name.empty() || error != std::errc() || end != name.data() + name.size() || number < 0 ||
        number == std::numeric_limits<std::int32_t>::max()) {
        return {};
    }
    return std::to_string(number + 1);
}

Level* BaseLevelService::LoadLevel(const std::string& name, const std::string& suffix, bool reportMissing) {
    const std::vector<std::string> paths = LevelPaths(name, suffix);
    bool found = false;
    for (const std::string& path : paths) {
        LevelFileProblem problem;
        if (auto asset = LoadLevelAsset(path, problem)) return HoldAndCache(std::move(asset));
        // An absent file is passed over quietly, while one that exists but cannot be read is
        // logged; both lead on to the next path.
        if (problem.kind == LevelFileProblem::Kind::Missing) continue;
        found = true;
        Log::Severe(BaseLevelService::LOG_TAG, Unreadable(path, problem));
    }
    // The missing-files line is left out when a file was found but unreadable, because that has
    // been logged already.
    if (reportMissing && !found) {
        std::string names = "'" + paths.front() + "'";
        // Three paths are joined as 'a', 'b' and 'c', two as 'a' and 'b'.
        for (std::size_t i = 1; i < paths.size(); ++i) names += (i + 1 == paths.size() ? " and '" : ", '") + paths[i] + "'";
        Log::Severe(BaseLevelService::LOG_TAG, std::string(paths.size() == 1 ? "Level file " : "Level files ") + names +
                             (paths.size() == 1 ? " is" : " are") + " missing from the content folder '" +
                             Platform::Engine::Application::Current().Content().ContentFolder().string() + "'");
    }
    return nullptr;
}

// More than a query: on a match the cached level becomes the current one. On a mismatch the held
// level is left alone.
bool BaseLevelService::IsLevelCached(std::string_view levelId) {
    Level cached = ReadCache();
    if (cached.Id != levelId || !IsPlayable(cached)) return false;
    HoldCachedLevel(std::move(cached));
    return true;
}

void BaseLevelService::DeleteLevelCache() { ClearCache(LevelCacheKey()); }

std::string BaseLevelService::LevelId() const { return currentLevelAsset_ ? currentLevelAsset_->level.Id : std::string(); }

std::int32_t BaseLevelService::LevelIndex() const {
    if (!currentLevelAsset_) {
        Log::Error(BaseLevelService::LOG_TAG, "LevelIndex asked with no level loaded");
        return 0;
    }
    const std::string& id = currentLevelAsset_->level.Id;
    // For "12_b" this is "12". Without an underscore find returns npos and the whole id is taken.
    const std::string_view index = std::string_view(id).substr(0, id.find('_'));
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(index.data(), index.data() + index.size(), value);
    if (index.empty() || error != std::errc() || end != index.data() + index.size()) {
        Log::Error(BaseLevelService::LOG_TAG, "Level id '" + id + "' has no numeric level index");
        return 0;
    }
    return value;
}

std::string BaseLevelService::LevelSuffix() const {
    if (!currentLevelAsset_) return {};
    const std::string& id = currentLevelAsset_->level.Id;
    const auto underscore = id.find('_');
    // Cutting at the first underscore keeps later ones, so "12_b_c" gives "b_c".
    return underscore == std::string::npos ? std::string() : id.substr(underscore + 1);
}

}  // namespace Game
