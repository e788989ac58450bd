#include "game/profile/language/LanguageService.h"

#include <map>

#include "framework/injection/Injector.h"
#include "game/core/levels/LevelCache.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/profile/language/LanguageItem.h"
#include "sdk/core/localization/Localization.h"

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

void LanguageService::Inject(Lanmere::Tandrel::Injector& in) { in(_playerInventory, false); }

void LanguageService::Initialize() {
    if (_playerInventory == nullptr) return;
    const std::int32_t stored = _playerInventory->Get<LanguageItem>();
    if (stored <= 0) return;
    MakeCurrent(static_cast<SoviLanguage>(stored));
}

void LanguageService::MakeCurrent(SoviLanguage language) {
    language_ = language;
    const auto found = LanguageSetNames().find(language);
    languageName_ = found == LanguageSetNames().end() ? "" : found->second;
    // The SDK's language numbers are the game's (SoviLanguage follows them).
    using Lanmere::Corvane::Tools::Localization;
    const auto textLanguage = static_cast<Lanmere::Corvane::GameData::Language>(static_cast<std::int32_t>(language));
    if (Localization::GetLanguage() != textLanguage) Localization::SetLanguage(textLanguage);
}

void LanguageService::SetLanguage(SoviLanguage language) {
    if (language == language_) return;
    MakeCurrent(language);
    if (_playerInventory != nullptr) {
        const std::int32_t stored = _playerInventory->Get<LanguageItem>();
        _playerInventory->Add<LanguageItem>(static_cast<std::int32_t>(language) - stored, LANGUAGE_REASON);
    }
    DeleteCachedLevels();
}

SoviLanguage LanguageService::GetLanguageAbbreviation(std::string_view abbreviation) {
    static const std::map<std::string_view, SoviLanguage> languages{
        {"en", SoviLanguage::English},     {"fr", SoviLanguage::French},
        {"de", SoviLanguage::German},      {"hu", SoviLanguage::Hungarian},
        {"id", SoviLanguage::Indonesian},  {"it", SoviLanguage::Italian},
        {"pl", SoviLanguage::Polish},      {"pt-PT", SoviLanguage::PortuguesePortugal},
        {"ru", SoviLanguage::Russian},     {"es", SoviLanguage::Spanish},
        {"tr", SoviLanguage::Turkish},     {"uk", SoviLanguage::Ukrainian},
        {"pt", SoviLanguage::Portuguese},
    };
    const auto found = languages.find(abbreviation);
    return found != languages.end() ? found->second : SoviLanguage::English;
}

}  // namespace Game
