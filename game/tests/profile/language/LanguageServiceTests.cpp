/*
 * Runs the language service over a real player inventory and checks which language it picks,
 * stores and offers. What a test varies lies outside the service: the geolocated country, the
 * device language, the stored amount of the language item and the text of the countries resource.
 * These have to be in place before the service is first resolved, because it settles its language
 * then. The remaining tests call the static parsing, mapping and naming functions directly, with
 * tables of input and expected result.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/listeners/Listener.h"
#include "game/core/levels/Level.h"
#include "game/core/levels/LevelCache.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/profile/language/CountryCodeLanguageMapper.h"
#include "game/profile/language/LanguageItem.h"
#include "game/profile/language/LanguageService.h"
#include "game/shell/events/EventRegistration.h"
#include "game/tests/support/GameFixture.h"
#include "platform/engine/CultureInfo.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/SystemLanguage.h"
#include "sdk/core/data/PersistentData.h"
#include "sdk/core/localization/Localization.h"
#include "sdk/device/GeoLocation.h"

namespace Game {
namespace {

using Lanmere::Corvane::Core::PersistentData;
using Lanmere::Corvane::Tools::GeoLocation;
using Platform::Engine::SystemLanguage;
using Languages = std::set<SoviLanguage>;

// The language service over the player inventory, with a geolocated country, a device language and
// a "countries" resource of the test's own.
class LanguageServiceTest : public Tests::GameFixture {
protected:
    // The inventory is NonLazy, while the service is left to be built by its first Resolve. That
    // gap lets a test set the country, the device language and a stored language after the project
    // is installed.
    void InstallProject(Context& context) override {
        EventRegistration::Register(context, EventScope::App);
        context.Register<PlayerInventory>().FromNew().NonLazy();
        context.Register<LanguageService>().FromNew();
    }

    // Where the player is and what the device speaks, before the service is first resolved.
    void At(const char* country, SystemLanguage device) {
        // An empty country leaves the look-up without an answer from this call, which stands for a
        // player whose place is not known. The device language is set in either case.
        if (*country != '\0') GeoLocation::SetAnswer({country, "", true}, true, true);
        App().Settings().Language = device;
    }
    void Countries(const std::string& text) { WriteContent(LanguageService::COUNTRIES_RESOURCE, text); }
    // The inventory is changed by additions, so the difference to the present amount is added:
    // with 4 held and 1 wanted, it adds -3. The item's amount is the number of the SoviLanguage
    // value itself.
    void Store(SoviLanguage language) {
        auto& player = Resolve<PlayerInventory>();
        player.Add<LanguageItem>(static_cast<int>(language) - player.Get<LanguageItem>(), "test");
    }
    int Stored() { return Resolve<PlayerInventory>().Get<LanguageItem>(); }
    // Counts the changes of the stored language from now on.
    int& CountWrites() {
        // The listener holds the counter by shared pointer, so a late change still finds it alive.
        // Each call makes a new counter, and writes made before the call are not in it.
        auto count = std::make_shared<int>(0);
        writes_ = count;
        Resolve<PlayerInventory>().AddListener<LanguageItem>(
            Lanmere::Tandrel::Listener<void(int, int)>::FromCallable([count](int, int) { ++*count; }));
        return *count;
    }
    // Holds the latest counter, so the reference returned by CountWrites stays valid for as long
    // as the test uses it.
    std::shared_ptr<int> writes_;
};

// The first start: the country decides for Brazil, Portugal and Azerbaijan, else the device, whose
// unrecognised language is English; the choice is stored once and given to the texts.
TEST_F(LanguageServiceTest, TheFirstStartChoosesByCountryThenDevice) {
    struct Case {
        const char* country;   // "" : no recent look-up
        SystemLanguage device;
        SoviLanguage expected;
    };
    // PT with a German device gives Portuguese, so the country wins there. FR has no such rule, so
    // its two rows follow the device: Unknown becomes English, and Japanese is kept.
    for (const Case& c : {Case{"BR", SystemLanguage::English, SoviLanguage::Portuguese},
                          Case{"PT", SystemLanguage::German, SoviLanguage::Portuguese},
                          Case{"AZ", SystemLanguage::Russian, SoviLanguage::Turkish},
                          Case{"FR", SystemLanguage::Unknown, SoviLanguage::English},
                          Case{"FR", SystemLanguage::Japanese, SoviLanguage::Japanese},
                          Case{"", SystemLanguage::Italian, SoviLanguage::Italian}}) {
        SCOPED_TRACE(std::string(c.country) + " " + std::to_string(static_cast<int>(c.device)));
        // Each row has to be a first start. The previous row's country answer and saved
        // preferences are dropped before the restart, so that its choice is not taken for a stored
        // language.
        GeoLocation::Reset();
        App().Preferences().DeleteAll();
        Restart();
        At(c.country, c.device);
        // The counter is attached before the service is resolved, since the first choice is
        // written as the service starts and a later listener would miss it.
        int& writes = CountWrites();
        auto& service = Resolve<LanguageService>();
        // With no answer the country reads as "US", yet the language in that row is still the
        // device's Italian: the fallback country does not bring English with it.
        EXPECT_EQ(service.GetCountryCode(), *c.country == '\0' ? "US" : c.country);
        EXPECT_EQ(service.Language(), c.expected);
        EXPECT_EQ(Stored(), static_cast<int>(c.expected));
        EXPECT_EQ(writes, 1);
        // The texts can differ from the stored choice. In the Japanese row the inventory holds
        // Japanese while the texts fall back to English if that language is not supported. Both
        // sides are cast to int to compare two enums.
        EXPECT_EQ(static_cast<int>(Lanmere::Corvane::Tools::Localization::GetLanguage()),
                  static_cast<int>(LanguageService::IsLanguageSupported(c.expected) ? c.expected : SoviLanguage::English));
    }
}

// A stored language is used as it is, even one without levels, and nothing is written.
TEST_F(LanguageServiceTest, AStoredLanguageIsKeptEvenWithoutLevelContent) {
    // Country and device would both lead to Portuguese on a first start, so a Japanese result
    // shows that neither was followed.
    At("BR", SystemLanguage::Portuguese);
    Store(SoviLanguage::Japanese);
    // Counting starts after Store, so the test's own addition is not taken for a write by the
    // service.
    int& writes = CountWrites();
    auto& service = Resolve<LanguageService>();
    EXPECT_EQ(service.Language(), SoviLanguage::Japanese);
    EXPECT_EQ(writes, 0);
    // Name and culture fall back to English for Japanese, although Language() still reports
    // Japanese.
    EXPECT_EQ(service.GetLanguageName(), "English");
    EXPECT_EQ(service.GetCultureInfo().Name, "en-US");

    // A change reaches four places together: the name, the service's culture, the engine's current
    // culture and the stored amount.
    service.SetLanguage(SoviLanguage::Turkish);
    EXPECT_EQ(service.GetLanguageName(), "Turkish");
    EXPECT_EQ(service.GetCultureInfo().Name, "tr-TR");
    EXPECT_EQ(Platform::Engine::CultureInfo::Current().Name, "tr-TR");
    EXPECT_EQ(Stored(), static_cast<int>(SoviLanguage::Turkish));
}

// Choosing the current language again adds nothing but still empties the cached levels present.
TEST_F(LanguageServiceTest, SettingTheSameLanguageStillEmptiesThePresentLevelCaches) {
    At("US", SystemLanguage::English);
    auto& service = Resolve<LanguageService>();
    // Only the Id is filled in. It is enough to tell this level from the default Level{}, whose Id
    // is expected to be empty.
    Level cached;
    cached.Id = "12";
    PersistentData::Set(LevelCache::NORMAL_LEVEL_CACHE_KEY, cached, LevelCache::LEVEL_CACHE_DOMAIN_KEY);
    PersistentData::Set(LevelCache::DAILY_LEVEL_CACHE_KEY, cached, LevelCache::LEVEL_CACHE_DOMAIN_KEY);
    // The service has already stored English by now, so the counter sees only what SetLanguage
    // does.
    int& writes = CountWrites();
    service.SetLanguage(service.Language());
    EXPECT_EQ(Stored(), static_cast<int>(SoviLanguage::English));
    EXPECT_LE(writes, 1) << "an addition of 0 at most";
    // An entry that was removed reads back as the default Level{}, and an entry overwritten with
    // an empty level looks the same, so either way of emptying the cache passes.
    for (const char* key : {LevelCache::NORMAL_LEVEL_CACHE_KEY, LevelCache::DAILY_LEVEL_CACHE_KEY}) {
        EXPECT_EQ(PersistentData::Get<Level>(key, Level{}, LevelCache::LEVEL_CACHE_DOMAIN_KEY).Id, "") << key;
    }
    // Nothing was stored under the arena key, and clearing the caches must not create an entry
    // there.
    EXPECT_FALSE(PersistentData::Has(LevelCache::ARENA_LEVEL_CACHE_KEY, LevelCache::LEVEL_CACHE_DOMAIN_KEY));
}

// The resource is scanned for "CC", its brackets and flat objects; broken objects are skipped.
TEST_F(LanguageServiceTest, TheCountriesScanKeepsWellFormedEntriesOnly) {
    struct Case {
        const char* text;
        std::vector<std::pair<std::string, std::string>> expected;
    };
    // In the first row the order of "C" and "L" does not matter, but the DE object is dropped
    // because of the space after its colon. In the second, US without "L" is kept with an empty
    // language, while an empty or absent "C" drops the object. The remaining rows give nothing:
    // text cut off inside an object, an empty array, a lower-case "cc", an object in place of the
    // array, and empty text.
    const std::vector<Case> cases{
        {R"({"Version":1,"CC":[{"C":"TR","L":"tr-TR, en-US, xx-YY"},{"L":"fr-FR","C":"FR"},{"C": "DE","L":"de-DE"}]})",
         {{"TR", "tr-TR, en-US, xx-YY"}, {"FR", "fr-FR"}}},
        {R"({"CC":[{"C":"US"},{"C":"","L":"en-US"},{"L":"en-US"},{"C":"GB","L":"en-US"}]})", {{"US", ""}, {"GB", "en-US"}}},
        {R"({"CC":[{"C":"ES","L":"es-ES)", {}},
        {R"({"CC":[]})", {}},
        {R"({"cc":[{"C":"ES","L":"es-ES"}]})", {}},
        {R"({"CC":{"C":"ES","L":"es-ES"}})", {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<std::pair<std::string, std::string>> found;
        for (const CountryLanguagePair& pair : LanguageService::DeserializeCountries(c.text)) {
            found.emplace_back(std::string(pair.CountryCode), std::string(pair.LanguageCode));
        }
        // Vectors compare element by element, so the entries must also come out in the order of
        // the text.
        EXPECT_EQ(found, c.expected);
    }
}

// The suggestions: the current language, the country's supported cultures, the device language
// (Portuguese read as Brazil's, alone on a first start).
TEST_F(LanguageServiceTest, SuggestionsJoinTheCurrentTheCountryAndTheDeviceLanguage) {
    // Written once before the loop: the resource stays in place through the restarts, which only
    // the preferences are cleared for.
    Countries(R"({"Version":1,"CC":[{"C":"TR","L":"tr-TR, en-US, xx-YY"},{"C":"FR","L":"fr-FR"}]})");
    struct Case {
        const char* country;
        SystemLanguage device;
        Languages settings;
        Languages initial;
    };
    // For TR, the stored German is joined by Turkish and English from the table; xx-YY maps to no
    // language, and the device's Turkish is already in the set. JP has no entry, so only the
    // device adds to German, with Unknown read as English. The FR row is the one where the two
    // lists differ: the first-start list holds Portuguese alone.
    for (const Case& c : {Case{"TR", SystemLanguage::Turkish, {SoviLanguage::German, SoviLanguage::Turkish, SoviLanguage::English},
                               {SoviLanguage::German, SoviLanguage::Turkish, SoviLanguage::English}},
                          Case{"FR", SystemLanguage::Portuguese, {SoviLanguage::German, SoviLanguage::French, SoviLanguage::Portuguese},
                               {SoviLanguage::Portuguese}},
                          Case{"JP", SystemLanguage::Japanese, {SoviLanguage::German, SoviLanguage::Japanese},
                               {SoviLanguage::German, SoviLanguage::Japanese}},
                          Case{"JP", SystemLanguage::Unknown, {SoviLanguage::German, SoviLanguage::English},
                               {SoviLanguage::German, SoviLanguage::English}}}) {
        SCOPED_TRACE(c.country);
        App().Preferences().DeleteAll();
        Restart();
        At(c.country, c.device);
        // Stored before the service is resolved, so it starts with German as its current language
        // and does not choose one from the country.
        Store(SoviLanguage::German);
        auto& service = Resolve<LanguageService>();
        EXPECT_EQ(service.GetLanguageList(), c.settings);
        EXPECT_EQ(service.GetInitialLanguageList(), c.initial);
    }
}

// The display order: the current language, the other suggestions by level-set name, then the rest
// by native name.
TEST_F(LanguageServiceTest, TheSortedListPutsTheCurrentThenSuggestionsThenTheRestByNativeName) {
    Countries(R"({"Version":1,"CC":[{"C":"CH","L":"fr-FR, tr-TR"}]})");
    At("CH", SystemLanguage::German);
    Store(SoviLanguage::German);
    auto& service = Resolve<LanguageService>();
    EXPECT_EQ(service.GetLanguageList(), (Languages{SoviLanguage::German, SoviLanguage::French, SoviLanguage::Turkish}));
    std::vector<std::string> names;
    for (const auto& [language, setName] : service.GetSortedLanguageList()) names.push_back(setName);
    // French and Turkish come second and third as the country's suggestions. In the rest the
    // native name decides, which is why Hungarian (Magyar) stands between Italian and Polish, and
    // the Cyrillic names come last. Japanese is not offered.
    EXPECT_EQ(names, (std::vector<std::string>{"German", "French", "Turkish", "English", "Spanish", "Indonesian", "Italian",
                                               "Hungarian", "Polish", "Portuguese", "PortuguesePortugal", "Russian",
                                               "Ukrainian"}));
}

// Culture codes to languages by their two-letter code ("pt" is Portugal's), names for display.
TEST_F(LanguageServiceTest, TheMapperReadsCulturesAndNamesLanguages) {
    struct Case {
        const char* culture;
        SoviLanguage expected;
    };
    // "TR-tr" shows that case is ignored, and "uk" that the region may be absent. The region is
    // not used either: "pt-BR" still gives PortuguesePortugal.
    for (const Case& c : {Case{"tr-TR", SoviLanguage::Turkish}, Case{"TR-tr", SoviLanguage::Turkish},
                          Case{"pt-BR", SoviLanguage::PortuguesePortugal}, Case{"uk", SoviLanguage::Ukrainian},
                          Case{"xx-YY", SoviLanguage::Unknown}, Case{"", SoviLanguage::Unknown}}) {
        EXPECT_EQ(CountryCodeLanguageMapper::GetSystemLanguage(c.culture), c.expected) << c.culture;
    }
    const auto english = *Platform::Engine::CultureInfo::Find("en-US");
    const auto turkish = *Platform::Engine::CultureInfo::Find("tr-TR");
    EXPECT_EQ(CountryCodeLanguageMapper::GetLocalizedName(SoviLanguage::German, english), "Deutsch");
    EXPECT_EQ(CountryCodeLanguageMapper::GetLocalizedName(SoviLanguage::French, english), "Fran\u00e7ais");
    EXPECT_EQ(CountryCodeLanguageMapper::GetLocalizedName(SoviLanguage::Russian, english), "\u0420\u0443\u0441\u0441\u043a\u0438\u0439");
    EXPECT_EQ(CountryCodeLanguageMapper::GetLocalizedName(SoviLanguage::Italian, english), "Italiano");
    // The first letter is capitalised by the rules of the culture passed in: Turkish turns i into
    // a dotted capital, where English gives a plain I.
    EXPECT_EQ(CountryCodeLanguageMapper::GetLocalizedName(SoviLanguage::Italian, turkish), "\u0130taliano");
    EXPECT_EQ(CountryCodeLanguageMapper::GetLocalizedName(SoviLanguage::Japanese, english), "English") << "shown in English";
    EXPECT_EQ(CountryCodeLanguageMapper::GetLocalizedName(std::string_view("fr-FR")), "French (France)");
    EXPECT_EQ(CountryCodeLanguageMapper::GetLocalizedName(std::string_view("zz-ZZ")), "Unknown");
    // This look-up goes by country and not by culture, so it can tell Brazil from Portugal. It is
    // case-sensitive: "br" is not found and gives English.
    EXPECT_EQ(LanguageService::GetLanguageAbbreviation("BR"), SoviLanguage::Portuguese);
    EXPECT_EQ(LanguageService::GetLanguageAbbreviation("PT"), SoviLanguage::PortuguesePortugal);
    EXPECT_EQ(LanguageService::GetLanguageAbbreviation("br"), SoviLanguage::English);
    // Turkish writes a decimal comma. The double nearest to 0.745 lies slightly below it, so two
    // places give 74 and not 75.
    EXPECT_EQ(turkish.FormatFixed(0.745, 2), "0,74");
}

}  // namespace
}  // namespace Game
