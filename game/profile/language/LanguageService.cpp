/*
 * Chooses the game's language at start, applies it and offers the alternatives. Initialize takes
 * the stored number or derives a language from country and device, and both ways end in
 * MakeCurrent, which sets the name and culture and hands the language to the platform and the
 * texts. SetLanguage takes the same path, then stores the number and empties the level caches. The
 * suggestion lists combine the current language, the device's and those of the country's entry in
 * a packaged text. Inject must run before Initialize, or a stored choice is not seen.
 */
#include "game/profile/language/LanguageService.h"

#include <algorithm>

#include "framework/injection/Injector.h"
#include "game/core/levels/LevelCache.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/profile/language/CountryCodeLanguageMapper.h"
#include "game/profile/language/LanguageItem.h"
#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"
#include "sdk/core/localization/Localization.h"
#include "sdk/device/GeoLocation.h"

namespace Game {
namespace {

// Ties a level language to the name of its level sets, its full culture and its upper-case
// abbreviation.
struct LanguageRow {
    SoviLanguage language;
    const char* setName;
    const char* culture;
    const char* abbreviation;
};

// Holds the same thirteen languages as SupportedLanguages and the LanguageItem table; a language
// added here belongs in those and in CountryCodeLanguageMapper too.
constexpr LanguageRow LANGUAGE_ROWS[] = {
    {SoviLanguage::English, "English", "en-US", "EN"},
    {SoviLanguage::Spanish, "Spanish", "es-ES", "ES"},
    {SoviLanguage::Russian, "Russian", "ru-RU", "RU"},
    {SoviLanguage::Turkish, "Turkish", "tr-TR", "TR"},
    {SoviLanguage::Ukrainian, "Ukrainian", "uk-UA", "UK"},
    {SoviLanguage::Polish, "Polish", "pl-PL", "PL"},
    {SoviLanguage::PortuguesePortugal, "PortuguesePortugal", "pt-PT", "PT"},
    {SoviLanguage::German, "German", "de-DE", "DE"},
    {SoviLanguage::Italian, "Italian", "it-IT", "IT"},
    {SoviLanguage::French, "French", "fr-FR", "FR"},
    {SoviLanguage::Portuguese, "Portuguese", "pt-BR", "BR"},
    {SoviLanguage::Hungarian, "Hungarian", "hu-HU", "HU"},
    {SoviLanguage::Indonesian, "Indonesian", "id-ID", "ID"},
};

const LanguageRow* FindLanguageRow(SoviLanguage language) {
    for (const LanguageRow& row : LANGUAGE_ROWS) {
        if (row.language == language) return &row;
    }
    return nullptr;
}

// The platform numbers an unrecognised language 43, which is Portuguese in the game's numbering.
constexpr std::int32_t PLATFORM_UNKNOWN_LANGUAGE = 43;
// A device reporting this number is offered SoviLanguage::Portuguese by PopulateLanguageList.
constexpr std::int32_t PLATFORM_PORTUGUESE = 28;

// The value of member `name` of a flat object text: the characters after `"name":"` up to the next
// double quote; none when the member is missing or its value is not terminated.
std::optional<std::string_view> CountryMemberValue(std::string_view object, std::string_view name) {
    // The quotes and colon are part of the search, so "C" does not match "CC", and a space around
    // the colon prevents a match. In {"C":"CH","L":"de, fr"} the opening for C is found at 1, the
    // value starts at 6 and ends at 8: CH.
    const std::string opening = "\"" + std::string(name) + "\":\"";
    const std::size_t at = object.find(opening);
    if (at == std::string_view::npos) return std::nullopt;
    const std::size_t start = at + opening.size();
    const std::size_t end = object.find('"', start);
    if (end == std::string_view::npos) return std::nullopt;
    // The result is a view into the caller's text, with escapes left undecoded.
    return object.substr(start, end - start);
}

std::string_view TrimCultureCode(std::string_view text) {
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

void LanguageService::Inject(Lanmere::Tandrel::Injector& in) { in(_playerInventory, false); }

void LanguageService::Initialize() { SetInitialLanguage(); }

void LanguageService::SetInitialLanguage() {
    // Without an inventory the language counts as not chosen, and nothing is written further down.
    const std::int32_t stored = _playerInventory != nullptr ? _playerInventory->Get<LanguageItem>() : 0;
    // A reset stores -1: like 0, no language chosen.
    if (stored > 0) {
        MakeCurrent(static_cast<SoviLanguage>(stored));
        // A stored choice is not written again, and the switch to Portuguese below does not touch
        // it, so a player who picked PortuguesePortugal keeps it.
        return;
    }
    SoviLanguage language = GetSoviLanguage(GetCountryCode());
    // Applies to a choice made from the device's language as well as to the country "PT".
    if (language == SoviLanguage::PortuguesePortugal) language = SoviLanguage::Portuguese;
    MakeCurrent(language);
    if (_playerInventory != nullptr) {
        // The inventory takes a difference, not a value: with -1 stored and Portuguese (43)
        // chosen, 44 is added and 43 results.
        _playerInventory->Add<LanguageItem>(static_cast<std::int32_t>(language) - stored, LANGUAGE_REASON);
    }
}

std::string LanguageService::GetCountryCode() const {
    return Lanmere::Corvane::Tools::GeoLocation::GetLocationData().CountryCode;
}

SoviLanguage LanguageService::DeviceLanguage() {
    return static_cast<SoviLanguage>(static_cast<std::int32_t>(Platform::Engine::Application::Current().Settings().Language));
}

SoviLanguage LanguageService::GetSoviLanguage(std::string_view countryCode) const {
    // These three countries decide before the device's language is looked at.
    if (countryCode == "BR") return SoviLanguage::Portuguese;
    if (countryCode == "PT") return SoviLanguage::PortuguesePortugal;
    if (countryCode == "AZ") return SoviLanguage::Turkish;
    const SoviLanguage device = DeviceLanguage();
    // The check has to come before the number is used as a SoviLanguage, since 43 would otherwise
    // read as Portuguese.
    return static_cast<std::int32_t>(device) == PLATFORM_UNKNOWN_LANGUAGE ? SoviLanguage::English : device;
}

void LanguageService::MakeCurrent(SoviLanguage language) {
    language_ = language;
    const LanguageRow* row = FindLanguageRow(language);
    // An empty name makes GetLanguageName answer "English" for a language without a row.
    languageName_ = row != nullptr ? row->setName : "";
    cultureName_ = row != nullptr ? row->culture : FALLBACK_CULTURE;
    Platform::Engine::CultureInfo::SetCurrent(cultureName_);
    // The SDK's language numbers are the game's; the texts already in that language stay as they are.
    using Lanmere::Corvane::Tools::Localization;
    const auto textLanguage = static_cast<Lanmere::Corvane::GameData::Language>(static_cast<std::int32_t>(language));
    // Skips the call when the texts already have this language, as on a repeated choice.
    if (Localization::GetLanguage() != textLanguage) Localization::SetLanguage(textLanguage);
}

void LanguageService::SetLanguage(SoviLanguage language) {
    MakeCurrent(language);
    if (_playerInventory != nullptr) {
        const std::int32_t stored = _playerInventory->Get<LanguageItem>();
        // Brings the stored number exactly to the new language, whatever it was before: from 43
        // back to 43 adds 0.
        _playerInventory->Add<LanguageItem>(static_cast<std::int32_t>(language) - stored, LANGUAGE_REASON);
    }
    // Cached levels belong to the language they were fetched in, so they must not survive the
    // change.
    DeleteCachedLevels();
}

void LanguageService::SetCultureName(std::string name) {
    // Leaves language_ and the texts alone; the next MakeCurrent replaces this culture with the
    // language's own.
    cultureName_ = std::move(name);
    Platform::Engine::CultureInfo::SetCurrent(cultureName_);
}

Platform::Engine::CultureInfo LanguageService::GetCultureInfo() const {
    if (auto culture = Platform::Engine::CultureInfo::Find(cultureName_)) return *culture;
    // The platform's culture data must contain "en-US", because this result is dereferenced
    // directly.
    return *Platform::Engine::CultureInfo::Find(FALLBACK_CULTURE);
}

void LanguageService::DeleteCachedLevels() {
    for (const char* key : {LevelCache::NORMAL_LEVEL_CACHE_KEY, LevelCache::DAILY_LEVEL_CACHE_KEY,
                            LevelCache::ARENA_LEVEL_CACHE_KEY}) {
        LevelCache::ClearCache(key);
    }
}

const std::vector<SoviLanguage>& LanguageService::SupportedLanguages() {
    static const std::vector<SoviLanguage> supported{
        SoviLanguage::English, SoviLanguage::Turkish, SoviLanguage::Spanish, SoviLanguage::PortuguesePortugal,
        SoviLanguage::Russian, SoviLanguage::French,  SoviLanguage::German,  SoviLanguage::Italian,
        SoviLanguage::Ukrainian, SoviLanguage::Polish, SoviLanguage::Portuguese, SoviLanguage::Hungarian,
        SoviLanguage::Indonesian};
    return supported;
}

bool LanguageService::IsLanguageSupported(SoviLanguage language) {
    const auto& supported = SupportedLanguages();
    return std::find(supported.begin(), supported.end(), language) != supported.end();
}

const std::map<SoviLanguage, std::string>& LanguageService::LanguageSetNames() {
    // Built from the rows on first use and shared by later calls, so the names cannot drift from
    // the table.
    static const std::map<SoviLanguage, std::string> names = [] {
        std::map<SoviLanguage, std::string> built;
        for (const LanguageRow& row : LANGUAGE_ROWS) built.emplace(row.language, row.setName);
        return built;
    }();
    return names;
}

SoviLanguage LanguageService::GetLanguageAbbreviation(std::string_view langAbbr) {
    for (const LanguageRow& row : LANGUAGE_ROWS) {
        // The match is exact and case-sensitive: "DE" gives German, while "de" falls through to
        // English.
        if (langAbbr == row.abbreviation) return row.language;
    }
    return SoviLanguage::English;
}

std::vector<CountryLanguagePair> LanguageService::DeserializeCountries(std::string_view text) {
    std::vector<CountryLanguagePair> pairs;
    // The list is the text between the first '[' after this member and the next ']'; a missing
    // piece gives an empty result.
    const std::size_t member = text.find("\"CC\"");
    if (member == std::string_view::npos) return pairs;
    const std::size_t open = text.find('[', member);
    if (open == std::string_view::npos) return pairs;
    const std::size_t close = text.find(']', open);
    if (close == std::string_view::npos) return pairs;
    const std::string_view content = text.substr(open + 1, close - open - 1);
    std::size_t position = 0;
    while (position < content.size()) {
        const std::size_t begin = content.find('{', position);
        if (begin == std::string_view::npos) break;
        // Objects must be flat, since the first '}' ends one.
        const std::size_t end = content.find('}', begin);
        if (end == std::string_view::npos) break;
        const std::string_view object = content.substr(begin, end - begin + 1);
        // Moves on before the checks below, so that a skipped entry cannot hold the loop in place.
        position = end + 1;
        const auto country = CountryMemberValue(object, "C");
        if (!country.has_value() || country->empty()) continue;
        // An entry without "L" is kept, with an empty language list.
        pairs.push_back({*country, CountryMemberValue(object, "L").value_or(std::string_view())});
    }
    return pairs;
}

const std::set<SoviLanguage>& LanguageService::GetLanguageList() {
    if (!languageListBuilt_) {
        // Later language changes do not rebuild this set, which is why GetSortedLanguageList adds
        // the current language to its own copy.
        languageList_ = PopulateLanguageList(false);
        languageListBuilt_ = true;
    }
    return languageList_;
}

std::set<SoviLanguage> LanguageService::GetInitialLanguageList() const {
    return initialLanguages.empty() ? PopulateLanguageList(true) : initialLanguages;
}

std::set<SoviLanguage> LanguageService::PopulateLanguageList(bool isInitial) const {
    std::set<SoviLanguage> result{language_};
    auto* app = Platform::Engine::Application::TryCurrent();
    const std::optional<std::string> text = app != nullptr ? app->Content().LoadText(COUNTRIES_RESOURCE) : std::nullopt;
    if (text.has_value()) {
        const std::string country = GetCountryCode();
        // The pairs point into `text`, which stays alive until the function returns.
        const std::vector<CountryLanguagePair> pairs = DeserializeCountries(*text);
        const auto entry = std::find_if(pairs.begin(), pairs.end(),
                                        [&country](const CountryLanguagePair& pair) { return pair.CountryCode == country; });
        if (entry != pairs.end()) {
            std::string_view codes = entry->LanguageCode;
            while (true) {
                const std::size_t comma = codes.find(',');
                // Without a comma, substr takes the whole rest, so the last code is handled before
                // the loop ends. "de, fr" gives "de", then " fr" trimmed to "fr".
                const SoviLanguage language = CountryCodeLanguageMapper::GetSystemLanguage(TrimCultureCode(codes.substr(0, comma)));
                if (language != SoviLanguage::Unknown && IsLanguageSupported(language)) result.insert(language);
                if (comma == std::string_view::npos) break;
                codes.remove_prefix(comma + 1);
            }
        }
    }
    const std::int32_t device = static_cast<std::int32_t>(DeviceLanguage());
    if (device == PLATFORM_UNKNOWN_LANGUAGE) {
        result.insert(SoviLanguage::English);
    } else if (device == PLATFORM_PORTUGUESE) {
        // On the first start such a device is offered Portuguese alone: the current language and
        // the country's suggestions are dropped.
        if (isInitial) result.clear();
        result.insert(SoviLanguage::Portuguese);
    } else {
        // The device's language goes in without a support check, so callers may meet one that has
        // no level content.
        result.insert(static_cast<SoviLanguage>(device));
    }
    return result;
}

std::vector<std::pair<SoviLanguage, std::string>> LanguageService::GetSortedLanguageList() {
    std::set<SoviLanguage> included = GetLanguageList();
    included.insert(language_);
    std::vector<std::pair<SoviLanguage, std::string>> sorted;
    const LanguageRow* current = FindLanguageRow(language_);
    // A current language without a row is left out, and the list then starts with the suggestions.
    if (current != nullptr) sorted.emplace_back(current->language, current->setName);
    std::vector<const LanguageRow*> suggested;
    std::vector<std::pair<std::string, const LanguageRow*>> others;
    // Walking the rows rather than the set keeps languages without level content out of the
    // result.
    for (const LanguageRow& row : LANGUAGE_ROWS) {
        if (row.language == language_) continue;
        if (included.count(row.language) != 0) {
            suggested.push_back(&row);
        } else {
            others.emplace_back(CountryCodeLanguageMapper::GetLocalizedName(row.language), &row);
        }
    }
    // The names are compared as string views because comparing the bare pointers would order
    // addresses. With Turkish current and German and English suggested, the list opens Turkish,
    // English, German.
    std::sort(suggested.begin(), suggested.end(),
              [](const LanguageRow* a, const LanguageRow* b) { return std::string_view(a->setName) < std::string_view(b->setName); });
    // The order is by bytes of the native name, but the pair handed out carries the level-set
    // name.
    std::stable_sort(others.begin(), others.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const LanguageRow* row : suggested) sorted.emplace_back(row->language, row->setName);
    for (const auto& [name, row] : others) {
        sorted.emplace_back(row->language, row->setName);
        included.insert(row->language);
    }
    return sorted;
}

std::string LanguageService::FormatNumber(const LanguageService* service, double value, int decimals) {
    // Callers may pass null: 2.5 with two decimals then gives "2.50", where a German culture gives
    // "2,50".
    if (service == nullptr) return Platform::Engine::CultureInfo::Invariant().FormatFixed(value, decimals);
    return service->GetCultureInfo().FormatFixed(value, decimals);
}

}  // namespace Game
