#include "game/profile/language/LanguageService.h"

#include "game/core/levels/LevelCache.h"

namespace Game {

void LanguageService::DeleteCachedLevels() {
    for (const char* key : {LevelCache::NORMAL_LEVEL_CACHE_KEY, LevelCache::DAILY_LEVEL_CACHE_KEY,
                            LevelCache::ARENA_LEVEL_CACHE_KEY}) {
        LevelCache::ClearCache(key);
    }
}

const std::map<SoviLanguage, std::string>& LanguageService::LanguageSetNames() {
    static const std::map<SoviLanguage, std::string> names{
        {SoviLanguage::English, "English"},       {SoviLanguage::French, "French"},
        {SoviLanguage::German, "German"},         {SoviLanguage::Hungarian, "Hungarian"},
        {SoviLanguage::Indonesian, "Indonesian"}, {SoviLanguage::Italian, "Italian"},
        {SoviLanguage::Polish, "Polish"},         {SoviLanguage::PortuguesePortugal, "PortuguesePortugal"},
        {SoviLanguage::Russian, "Russian"},       {SoviLanguage::Spanish, "Spanish"},
        {SoviLanguage::Turkish, "Turkish"},       {SoviLanguage::Ukrainian, "Ukrainian"},
        {SoviLanguage::Portuguese, "Portuguese"},
    };
    return names;
}

void LanguageService::SetLanguage(SoviLanguage language) {
    if (language == language_) return;
    language_ = language;
    const auto found = LanguageSetNames().find(language);
    languageName_ = found == LanguageSetNames().end() ? "" : found->second;
    DeleteCachedLevels();
}

}  // namespace Game
