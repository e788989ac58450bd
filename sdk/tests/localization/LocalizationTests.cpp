/*
 * Checks how the SDK settles on a language, looks up texts and tells listeners about a change. The
 * fixture writes small JSON tables to a temporary folder and installs a DeveloperData instance
 * that lists them; the tests then steer the static Localization calls through the stored
 * preference, the device language or SetLanguage. Localization and DeveloperData both keep
 * process-wide state, so the fixture resets them around each test. Tables, offer and preference
 * have to be in place before the first lookup of a test.
 */
#include "sdk/core/localization/Localization.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

#include "platform/engine/Application.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/Resources.h"
#include "sdk/core/config/DeveloperData.h"
#include "sdk/core/logging/Log.h"
#include "sdk/tests/support/CorvaneFixture.h"

namespace Lanmere::Corvane::Tools {
namespace {

using GameData::Language;
using Platform::Engine::LogType;
using Platform::Engine::SystemLanguage;

// Tables for English, French and German in a temporary content folder, offered in that order.
class LocalizationTest : public Tests::CorvaneFixture {
protected:
    // content_ is a member, so the folder already exists when this body runs, and the base fixture
    // has built the application that App() returns.
    LocalizationTest() {
        Localization::ResetForTests();
        App().Content().SetContentFolder(content_.Path());
        // Several tests compare the SDK's warning and error lines; a stricter level would filter
        // them out.
        Core::Log::SetLogRate(Core::LogLevel::Verbose);
        WriteTable("English", R"({"TextDict":{"hello":"Hello","bye":"Bye","only_en":"English only"}})");
        WriteTable("French", R"({"TextDict":{"hello":"Bonjour","bye":"Au revoir"}})");
        // The gaps are deliberate: German has no "bye" and French has no "only_en", and the tests
        // on absent keys count on both.
        WriteTable("German", R"({"TextDict":{"hello":"Hallo"}})");
        Offer({Language::English, Language::French, Language::German});
    }
    // Runs before content_ and the base fixture are destroyed, so no state tied to this folder is
    // carried into the next test.
    ~LocalizationTest() override {
        Localization::ResetForTests();
        Core::DeveloperData::ResetInstance();
    }

    void WriteTable(const std::string& name, const std::string& text) {
        std::filesystem::create_directories(content_.Path() / "Texts");
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before any lookup. An existing table of the same name is overwritten.
        std::ofstream(content_.Path() / "Texts" / (name + ".json")) << text;
    }

    // Replaces the whole offer instead of adding to it. The path is given without its extension:
    // French is offered as "Texts/French" while WriteTable creates Texts/French.json.
    static void Offer(std::initializer_list<Language> languages, bool autoLocalization = true) {
        auto developer = std::make_unique<Core::DeveloperData>();
        developer->LocalizationData.emplace();
        for (Language language : languages) {
            developer->LocalizationData->Tables.push_back({language, "Texts/" + GameData::LanguageName(language)});
        }
        developer->AutoLocalization = autoLocalization;
        Core::DeveloperData::SetInstanceForTests(std::move(developer));
        // Comes after the swap, so that the next lookup starts from the new instance and not from
        // what was read under the former one.
        Localization::ResetForTests();
    }

    Platform::Engine::PreferenceStore& Prefs() { return App().Preferences(); }

    Tests::TemporaryFolder content_;
};

// keptStored tells whether the preference still exists after the language was resolved; a stored
// value that leads to no offered language is erased on the way.
struct StoredCase {
    const char* name;
    const char* stored;           // nullptr: nothing stored
    SystemLanguage device;
    Language expected;
    bool keptStored;
};

// googletest finds this overload by argument-dependent lookup and prints the case name in place of
// the struct's raw bytes.
void PrintTo(const StoredCase& c, std::ostream* out) { *out << c.name; }

class LocalizationLanguageTest : public LocalizationTest, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(LocalizationLanguageTest, StoredThenDeviceThenEnglish) {
    const StoredCase& c = GetParam();
    App().Settings().Language = c.device;
    if (c.stored != nullptr) Prefs().SetString(Localization::LANGUAGE_KEY, c.stored);
    EXPECT_EQ(Localization::GetLanguage(), c.expected);
    // Must follow GetLanguage, since that call is what removes an unusable value. Where nothing
    // was stored, it also shows that the language found by fallback is not written back.
    EXPECT_EQ(Prefs().HasKey(Localization::LANGUAGE_KEY), c.keptStored);
}

// "14" is accepted as the number of French. "french" is refused because names are matched with
// their case, so the German device decides. "Spanish" names a real language but has no table here,
// so the French device decides. Italian and Unknown devices end at English.
INSTANTIATE_TEST_SUITE_P(
    Cases, LocalizationLanguageTest,
    ::testing::Values(StoredCase{"StoredWithTable", "French", SystemLanguage::German, Language::French, true},
                      StoredCase{"StoredAsNumber", "14", SystemLanguage::English, Language::French, true},
                      StoredCase{"OtherLetterCase", "french", SystemLanguage::German, Language::German, false},
                      StoredCase{"NoLanguage", "Klingon", SystemLanguage::German, Language::German, false},
                      StoredCase{"StoredWithoutTable", "Spanish", SystemLanguage::French, Language::French, false},
                      StoredCase{"DeviceWithoutTable", nullptr, SystemLanguage::Italian, Language::English, false},
                      StoredCase{"UnknownDevice", nullptr, SystemLanguage::Unknown, Language::English, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Albanian is offered on purpose, so that a conversion by plain number would have a wrong
// candidate to pick. With nothing stored, each GetLanguage call follows the device language of
// that moment, which is why no reset is needed between the steps.
TEST_F(LocalizationTest, DeviceLanguagesPastTheSharedNumbersMapByName) {
    WriteTable("Vietnamese", R"({"TextDict":{"hello":"Xin chào"}})");
    WriteTable("Chinese", R"({"TextDict":{"hello":"你好"}})");
    Offer({Language::English, Language::Albanian, Language::Vietnamese, Language::Chinese});
    App().Settings().Language = SystemLanguage::Vietnamese;  // the engine's 39, the SDK's Albanian
    EXPECT_EQ(Localization::GetLanguage(), Language::Vietnamese);
    App().Settings().Language = SystemLanguage::ChineseTraditional;
    EXPECT_EQ(Localization::GetLanguage(), Language::Chinese);
    // Hindi is not among the offered languages, so the last resort, English, answers.
    App().Settings().Language = SystemLanguage::Hindi;
    EXPECT_EQ(Localization::GetLanguage(), Language::English);
}

TEST_F(LocalizationTest, MissingKeysAnswerThePlaceholderWithoutFallback) {
    Prefs().SetString(Localization::LANGUAGE_KEY, "French");
    EXPECT_EQ(Localization::GetText("hello"), "Bonjour");
    EXPECT_EQ(Localization::GetText("only_en"), "%@") << "no fallback to English per key";
    EXPECT_EQ(Localization::GetText("only_en", Language::English), "English only");
    // A language that was never offered gives the same placeholder as an absent key; it does not
    // throw.
    EXPECT_EQ(Localization::GetText("hello", Language::Spanish), "%@");
    EXPECT_EQ(Localization::GetAvailableLanguages(), (std::vector{Language::English, Language::French, Language::German}));
    // Even at Verbose level, lookups that end in the placeholder write nothing to the log.
    EXPECT_TRUE(SdkLines().empty());
}

TEST_F(LocalizationTest, SetLanguageRefusesUnofferedAndCurrentLanguages) {
    // Settles the current language as English, which makes the second SetLanguage below a repeat.
    EXPECT_EQ(Localization::GetText("hello"), "Hello");
    Localization::SetLanguage(Language::Spanish);
    Localization::SetLanguage(Language::English);
    EXPECT_EQ(SdkLines(LogType::Warning),
              (std::vector<std::string>{"CORVANE/LOCAL: Spanish data can not be found",
                                        "CORVANE/LOCAL: English is already selected"}));
    // A refused change returns before the preference is written, so even the repeated English
    // leaves no key behind.
    EXPECT_FALSE(Prefs().HasKey(Localization::LANGUAGE_KEY));
    EXPECT_EQ(Localization::GetText("hello"), "Hello");
}

TEST_F(LocalizationTest, ALanguageChangeSendsEveryFollowedKeyItsNewTextOnce) {
    std::vector<std::string> hello;
    std::vector<std::string> bye;
    std::vector<std::string> removed;
    // Kept in a variable because RemoveListener needs the same listener that was added.
    const auto removedListener = Localization::TextListener::FromCallable([&](const std::string& t) { removed.push_back(t); });
    Localization::AddListener("hello", Localization::TextListener::FromCallable([&](const std::string& t) { hello.push_back(t); }));
    Localization::AddListener("bye", Localization::TextListener::FromCallable([&](const std::string& t) { bye.push_back(t); }));
    Localization::AddListener("bye", removedListener);
    Localization::RemoveListener("bye", removedListener);

    Localization::SetLanguage(Language::German);
    EXPECT_EQ(Prefs().GetString(Localization::LANGUAGE_KEY), "German");
    // Holds just the one text sent by the change: adding a listener does not call it with the
    // current text.
    EXPECT_EQ(hello, std::vector<std::string>{"Hallo"});
    EXPECT_EQ(bye, std::vector<std::string>{"%@"}) << "no German text";
    EXPECT_TRUE(removed.empty());
    EXPECT_EQ(Localization::GetLanguage(), Language::German);
}

// The listener's name, "OnHello", is what the error line reports. Two changes are made so that the
// second one proves the removal: the broken listener is counted once, while the other receives
// both texts.
TEST_F(LocalizationTest, AFailingListenerIsLoggedAndDroppedWhileTheOthersRun) {
    int failures = 0;
    std::vector<std::string> others;
    Localization::AddListener("hello", Localization::TextListener::FromCallable(
                                           [&](const std::string&) {
                                               ++failures;
                                               throw std::runtime_error("broken");
                                           },
                                           "OnHello"));
    Localization::AddListener("hello", Localization::TextListener::FromCallable([&](const std::string& t) { others.push_back(t); }));

    Localization::SetLanguage(Language::French);
    Localization::SetLanguage(Language::German);
    EXPECT_EQ(failures, 1) << "dropped after its failure";
    EXPECT_EQ(others, (std::vector<std::string>{"Bonjour", "Hallo"}));
    EXPECT_EQ(SdkLines(LogType::Error).front(), "CORVANE/EXEC: OnHello method is broken.");
}

// With French alone on offer and a German device, neither the device language nor English can be
// used. The start-up check reports this by its result and an error line, whereas a lookup throws.
TEST_F(LocalizationTest, WithoutAnEnglishTableStartUpSaysSoClearly) {
    Offer({Language::French});
    App().Settings().Language = SystemLanguage::German;
    EXPECT_FALSE(Localization::CheckEnglishTable());
    EXPECT_EQ(SdkLines(LogType::Error),
              std::vector<std::string>{
                  "CORVANE/LOCAL: No English text table: DeveloperData.LocalizationData must name a readable English table"});
    EXPECT_THROW(Localization::GetText("hello"), Localization::MissingTableException);

    Offer({Language::English});
    // The constructor wrote this file, so it has to be deleted before the check; being listed in
    // DeveloperData is not enough, the table must also be readable.
    std::filesystem::remove(content_.Path() / "Texts" / "English.json");
    EXPECT_FALSE(Localization::CheckEnglishTable()) << "offered but missing from the package";
}

// Uses no fixture, so the content folder is not redirected and the tables that ship with the SDK
// are read. The data folder is declared before the application and therefore outlives it.
TEST(ShippedLocalization, TheEnglishTableHoldsTheSetTexts) {
    Tests::TemporaryFolder data;
    Platform::Engine::ApplicationSettings settings;
    settings.DataPath = data.Path();
    Platform::Engine::Application app(settings);
    Core::DeveloperData::ResetInstance();
    Localization::ResetForTests();
    EXPECT_TRUE(Localization::CheckEnglishTable());
    EXPECT_EQ(Localization::GetText("SetName_1"), "Gate of Dawn Meadow");
    Localization::ResetForTests();
    Core::DeveloperData::ResetInstance();
}

}  // namespace
}  // namespace Lanmere::Corvane::Tools
