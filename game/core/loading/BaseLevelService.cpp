#include "game/core/loading/BaseLevelService.h"

#include <charconv>
#include <exception>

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
using Lanmere::Corvane::Tools::CorvaneJson;
using Lanmere::Corvane::Tools::JsonObject;

constexpr const char* TAG = "LEVEL";

bool IsSuffixCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

}  // namespace

std::string BaseLevelService::SanitizeSuffix(std::string_view suffix) {
    bool valid = suffix.size() <= MAX_SUFFIX_LENGTH;
    for (std::size_t i = 0; valid && i < suffix.size(); ++i) valid = IsSuffixCharacter(suffix[i]);
    if (valid) return std::string(suffix);
    Log::Warning(TAG, "Level suffix refused: only up to 32 letters, digits, '_' and '-' are accepted");
    return {};
}

std::string BaseLevelService::LanguageName() const {
    std::string name = _languageService != nullptr ? _languageService->GetLanguageName() : std::string();
    return name.empty() ? FALLBACK_LANGUAGE : name;
}

template <class TAsset>
std::unique_ptr<BaseLevelAsset> BaseLevelService::LoadAsset(const std::string& resourcePath) {
    const auto text = Platform::Engine::Application::Current().Content().LoadText(resourcePath);
    if (!text) return nullptr;
    try {
        const JsonObject tree = CorvaneJson::Deserialize(*text);
        if (tree.GetKind() != JsonObject::Kind::Map) return nullptr;
        auto asset = std::make_unique<TAsset>(CorvaneJson::ConvertTo<TAsset>(tree));
        // A file without a level, or whose level has no words, holds nothing to play.
        if (!IsPlayable(asset->level)) return nullptr;
        return asset;
    } catch (const std::exception& error) {
        Log::Error(TAG, "Level asset " + resourcePath + " cannot be read: " + error.what());
        return nullptr;
    }
}

template std::unique_ptr<BaseLevelAsset> BaseLevelService::LoadAsset<LevelAsset>(const std::string&);
template std::unique_ptr<BaseLevelAsset> BaseLevelService::LoadAsset<SegmentedLevelAsset>(const std::string&);

Level BaseLevelService::ReadCache() const {
    return PersistentData::Get<Level>(LevelCacheKey(), Level{}, LEVEL_CACHE_DOMAIN_KEY);
}

Level* BaseLevelService::HoldCachedLevel(Level level) {
    auto asset = std::make_unique<LevelAsset>();
    asset->level = std::move(level);
    asset->level.Initialize();
    currentLevelAsset_ = std::move(asset);
    return &currentLevelAsset_->level;
}

Level* BaseLevelService::HoldAndCache(std::unique_ptr<BaseLevelAsset> asset) {
    currentLevelAsset_ = std::move(asset);
    Level& level = currentLevelAsset_->level;
    level.Initialize();
    PersistentData::Set(LevelCacheKey(), level, LEVEL_CACHE_DOMAIN_KEY);
    return &level;
}

Level* BaseLevelService::GetLevel(std::string_view requestedSuffix) {
    const std::string suffix = SanitizeSuffix(requestedSuffix);
    const std::string name = GetUniqueName();
    const std::string levelId = suffix.empty() ? name : name + "_" + suffix;
    if (IsLevelCached(levelId)) return &currentLevelAsset_->level;

    const std::string language = LanguageName();
    currentLevelAsset_.reset();
    const std::string paths[] = {LevelsPath() + language + "/" + levelId, LevelsPath() + language + "/" + name,
                                 LevelsPath() + FALLBACK_LANGUAGE + "/" + name};
    for (const std::string& path : paths) {
        if (auto asset = LoadAsset<LevelAsset>(path)) return HoldAndCache(std::move(asset));
    }
    Log::Error(TAG, "No level asset for " + levelId + " at " + paths[0] + ", " + paths[1] + " or " + paths[2]);
    return nullptr;
}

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
        Log::Error(TAG, "LevelIndex asked with no level loaded");
        return 0;
    }
    const std::string& id = currentLevelAsset_->level.Id;
    const std::string_view index = std::string_view(id).substr(0, id.find('_'));
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(index.data(), index.data() + index.size(), value);
    if (index.empty() || error != std::errc() || end != index.data() + index.size()) {
        Log::Error(TAG, "Level id '" + id + "' has no numeric level index");
        return 0;
    }
    return value;
}

std::string BaseLevelService::LevelSuffix() const {
    if (!currentLevelAsset_) return {};
    const std::string& id = currentLevelAsset_->level.Id;
    const auto underscore = id.find('_');
    return underscore == std::string::npos ? std::string() : id.substr(underscore + 1);
}

}  // namespace Game
