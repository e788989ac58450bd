#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/context/Hooks.h"
#include "game/profile/language/SoviLanguage.h"
#include "platform/engine/CultureInfo.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Game {

class PlayerInventory;

// One entry of the "countries" resource: a country code and its comma-separated culture codes,
// both views into the resource's text.
struct CountryLanguagePair {
    std::string_view CountryCode;
    std::string_view LanguageCode;
};

// The game's current language, kept as the player inventory's LanguageItem (its SoviLanguage
// number; 0 or less: none chosen yet). At the first start it is chosen from the geolocated country
// ("BR" Portuguese, "PT" Portugal's Portuguese read as Brazil's, "AZ" Turkish) or else the device's
// language (unrecognised: English), and written once with the reason "language_initialize";
// afterwards the stored choice is used unchanged, even one without level content (whose level-set
// name is then "English" and culture "en-US"). The language goes to the SDK's texts, and its culture
// becomes the platform's current culture.
//
// It also offers the languages to pick from: the country's suggestions from the packaged "countries"
// resource (a text scanned in place, not parsed as JSON) with the current and the device language,
// and the thirteen level languages in display order. A change of language empties the cached levels
// of the three modes. Created on first use in the project context; main thread only.
class LanguageService final : public Lanmere::Tandrel::IInitializable {
public:
    static constexpr const char* FALLBACK_LANGUAGE = "English";
    static constexpr const char* FALLBACK_CULTURE = "en-US";
    // The inventory reason of every change of the stored language.
    static constexpr const char* LANGUAGE_REASON = "language_initialize";
    static constexpr const char* COUNTRIES_RESOURCE = "countries";
    static constexpr const char* FALLBACK_COUNTRY = "US";

    // The player inventory, where the language is kept (none in tests that build the service alone:
    // then nothing is stored and the choice starts afresh each time).
    void Inject(Lanmere::Tandrel::Injector& in);
    void Initialize() override;
    // The stored language, or the first start's choice, made current (and stored when it is new).
    void SetInitialLanguage();

    SoviLanguage Language() const { return language_; }
    // Makes `language` current, stores it (adding the difference, 0 included) and empties the three
    // level caches.
    void SetLanguage(SoviLanguage language);

    // The current language's level-set name; "English" when the language has none.
    std::string GetLanguageName() const { return languageName_.empty() ? FALLBACK_LANGUAGE : languageName_; }
    // The current language's culture ("en-US" when it has none).
    Platform::Engine::CultureInfo GetCultureInfo() const;
    const std::string& GetCultureName() const { return cultureName_; }
    // Tests and the admin panel: a level-set name or culture other than the language's own.
    void SetLanguageName(std::string name) { languageName_ = std::move(name); }
    void SetCultureName(std::string name);

    // Stores an empty level under "NormalLevelCache", "DailyLevelCache" and "ArenaLevelCache" in
    // the "LevelData" domain, each only when present, so that no level id matches them.
    void DeleteCachedLevels();

    // The settings popup's suggestions, built once and kept.
    const std::set<SoviLanguage>& GetLanguageList();
    // The first start's suggestions, built afresh on each call (`initialLanguages` when set).
    std::set<SoviLanguage> GetInitialLanguageList() const;
    // The thirteen level languages with their level-set names: the current one, the other suggested
    // ones by level-set name, then the rest by native name.
    std::vector<std::pair<SoviLanguage, std::string>> GetSortedLanguageList();
    // Tests: the first start's suggestions, when not empty.
    std::set<SoviLanguage> initialLanguages;

    static bool IsLanguageSupported(SoviLanguage language);
    static const std::vector<SoviLanguage>& SupportedLanguages();
    // Each level language with the name of its level sets.
    static const std::map<SoviLanguage, std::string>& LanguageSetNames();
    // The language of a two-letter abbreviation as the table writes it ("EN", "PT" Portugal, "BR"
    // Brazil); English for any other.
    static SoviLanguage GetLanguageAbbreviation(std::string_view langAbbr);

    // The country of the current geolocation ("US" without a recent look-up).
    std::string GetCountryCode() const;
    // The first start's language for a country and the device.
    SoviLanguage GetSoviLanguage(std::string_view countryCode) const;
    // The device's language in the game's numbering (the platform's unrecognised 43 stays 43).
    static SoviLanguage DeviceLanguage();

    // The entries of a "countries" text: views into `text`, which must outlive them.
    static std::vector<CountryLanguagePair> DeserializeCountries(std::string_view text);

    // `value` with `decimals` decimals (rounded) and the decimal separator of the service's current
    // culture; the invariant "." without a service.
    static std::string FormatNumber(const LanguageService* service, double value, int decimals);

private:
    // Makes `language` current with its level-set name and culture, and hands it to the texts.
    void MakeCurrent(SoviLanguage language);
    std::set<SoviLanguage> PopulateLanguageList(bool isInitial) const;

    PlayerInventory* _playerInventory = nullptr;
    SoviLanguage language_ = SoviLanguage::English;
    std::string languageName_;
    std::string cultureName_ = FALLBACK_CULTURE;
    std::set<SoviLanguage> languageList_;
    bool languageListBuilt_ = false;
};

}  // namespace Game
