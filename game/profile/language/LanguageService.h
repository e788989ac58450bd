// Stand-in: chooses the first language from the country and device (comes with the profile)
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "framework/context/Hooks.h"
#include "game/profile/language/SoviLanguage.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Game {

class PlayerInventory;

// Stand-in of the language service, as far as the level sources, the board and the loader's
// language choice use it: the current language and the level-set name of it ("English" unless
// set), which names the folders of level and set assets, the languages offered on the first launch
// (English alone unless set), the map of the supported languages to their level-set names, and the
// clearing of the three level caches on a language change (the cached records carry no language).
// The current language is the player inventory's LanguageItem, its SoviLanguage number: Initialize
// makes a stored one current, and SetLanguage stores the new one. Without a stored language the
// game stays in English: the choice of a first language from the country and the device, and
// cultures, come with the profile screens. Abbreviations name the languages with level content.
class LanguageService final : public Lanmere::Tandrel::IInitializable {
public:
    static constexpr const char* FALLBACK_LANGUAGE = "English";
    // The inventory reason of every change of the stored language.
    static constexpr const char* LANGUAGE_REASON = "language_initialize";

    // The player inventory, where the language is kept (none in tests that build the service alone).
    void Inject(Lanmere::Tandrel::Injector& in);
    // Makes the stored language current and hands it to the texts; nothing is written. An amount
    // of 0 or less (none chosen yet, or reset) leaves English.
    void Initialize() override;

    // The current language's level-set name; "English" when the language has none.
    std::string GetLanguageName() const { return languageName_.empty() ? FALLBACK_LANGUAGE : languageName_; }
    // Makes `name` the current level-set name ("" for a language without one).
    void SetLanguageName(std::string name) { languageName_ = std::move(name); }

    // Stores an empty level under "NormalLevelCache", "DailyLevelCache" and "ArenaLevelCache" in
    // the "LevelData" domain, each only when present, so that no level id matches them.
    void DeleteCachedLevels();

    // The languages suggested on the first launch.
    std::set<SoviLanguage> GetInitialLanguageList() const { return initialLanguages; }
    // Each supported language with the name of its level sets.
    static const std::map<SoviLanguage, std::string>& LanguageSetNames();
    SoviLanguage Language() const { return language_; }
    // Makes `language` the current one with its level-set name, hands it to the texts and stores it
    // in the LanguageItem (adding the difference); a change clears the level caches.
    void SetLanguage(SoviLanguage language);

    std::set<SoviLanguage> initialLanguages{SoviLanguage::English};

    // The language of an abbreviation ("en", "tr", "pt-PT" …); English for one it does not know.
    static SoviLanguage GetLanguageAbbreviation(std::string_view abbreviation);

    // The current language's culture tag, by which texts are sorted ("en-US" unless set).
    const std::string& GetCultureName() const { return cultureName_; }
    void SetCultureName(std::string name) { cultureName_ = std::move(name); }

private:
    // Makes `language` current with its level-set name ("" for a language without level content).
    void MakeCurrent(SoviLanguage language);

    PlayerInventory* _playerInventory = nullptr;
    SoviLanguage language_ = SoviLanguage::English;
    std::string languageName_;
    std::string cultureName_ = "en-US";
};

}  // namespace Game
