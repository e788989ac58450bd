/*
 * Covers the text form of remote config values, the loading of the three stores and the choice of
 * a conditional default. The text joins key, separator and value, with a line feed between
 * entries, and SerializeValues and DeserializeValues are checked as a pair. The fixture tests
 * place packaged resources and a cached text first and then call RemoteConfigManager::EarlyInit,
 * which fills Defaults, LastFetched and Conditions. GetConditionalDefaultValue then evaluates
 * those loaded conditions for each template.
 */
#include "sdk/analytics/BaseRemoteConfigManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "sdk/analytics/RemoteConfigManager.h"
#include "sdk/tests/support/RemoteConfigFixture.h"

namespace Lanmere::Corvane::GameData::Internal {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Platform::Engine::LogType;
using Values = BaseRemoteConfigManager::Values;

constexpr const char* I = "\u222B";  // the separator of key and value

std::string Entry(const std::string& key, const std::string& value) { return key + I + value; }

TEST(BaseRemoteConfigManager, TheValuesTextRoundTripsAValueWithALineFeed) {
    // Split at the separators, the text gives "a", "1\nb" and "x\ny". A middle piece holds a value
    // and the next key, while the last piece is all value, so its line feed stays.
    const std::string text = BaseRemoteConfigManager::SerializeValues({{"a", "1"}, {"b", "x\ny"}});
    EXPECT_EQ(text, Entry("a", "1") + "\n" + Entry("b", "x\ny"));
    EXPECT_EQ(BaseRemoteConfigManager::DeserializeValues(text), (Values{{"a", "1"}, {"b", "x\ny"}}));
}

struct ReadCase {
    const char* name;
    std::string text;
    Values expected;
};

// GoogleTest finds this by argument type and prints the case name in failure messages in place of
// the raw bytes.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class ValuesTextReadTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ValuesTextReadTest, ReadsTheMap) {
    EXPECT_EQ(BaseRemoteConfigManager::DeserializeValues(GetParam().text), GetParam().expected);
}

// Only the end of the whole text is trimmed: "1 " keeps its blank because another entry follows,
// while "2 \n" becomes "2". A text of blanks alone gives an empty map, and a key without a
// separator gets an empty value.
INSTANTIATE_TEST_SUITE_P(
    Texts, ValuesTextReadTest,
    ::testing::Values(ReadCase{"Empty", "", {}}, ReadCase{"Blank", " \n ", {}},
                      ReadCase{"EmptyMiddleValue", Entry("a", "") + "\n" + Entry("b", "2"), {{"a", ""}, {"b", "2"}}},
                      ReadCase{"TrailingBlankOfTheLastEntryIsTrimmed", Entry("a", "1 ") + "\n" + Entry("b", "2 \n"),
                               {{"a", "1 "}, {"b", "2"}}},
                      ReadCase{"OneKeyWithoutValue", "lonely", {{"lonely", ""}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BaseRemoteConfigManager, FaultyTextsFailOrKeepTheLastDuplicateAsAsked) {
    // The pieces are "a", "1" and "2". The middle one has no line feed to part a value from the
    // next key, so the text cannot be read.
    EXPECT_THROW((void)BaseRemoteConfigManager::DeserializeValues(std::string("a") + I + "1" + I + "2"), std::runtime_error)
        << "a middle piece without a line feed";
    const std::string twice = Entry("a", "1") + "\n" + Entry("a", "2");
    // Without the second argument a repeated key is an error; LastWins has to be asked for.
    EXPECT_THROW((void)BaseRemoteConfigManager::DeserializeValues(twice), std::runtime_error);
    EXPECT_EQ(BaseRemoteConfigManager::DeserializeValues(twice, BaseRemoteConfigManager::DuplicateKeys::LastWins),
              (Values{{"a", "2"}}));
}

using BaseRemoteConfigManagerTest = Tests::RemoteConfigFixture;

TEST_F(BaseRemoteConfigManagerTest, AnEntryTheTextCannotHoldIsLeftOutWithAWarning) {
    // A separator inside a value or a line feed inside a key would be taken for the structure of
    // the text when it is read back, so both entries are dropped and their neighbours kept.
    const std::string text = BaseRemoteConfigManager::SerializeValues(
        {{"a", "1"}, {"bad", std::string("x") + I + "y"}, {"bad\nkey", "2"}, {"c", "3"}});
    EXPECT_EQ(text, Entry("a", "1") + "\n" + Entry("c", "3"));
    // ElementsAre allows exactly these two warnings, in this order. The second ends at "bad"
    // because the key itself has a line feed there.
    EXPECT_THAT(SdkLines(LogType::Warning),
                ElementsAre("CORVANE/DATA: Remote config value of bad holds a separator and is not cached",
                            "CORVANE/DATA: Remote config value of bad"));
}

TEST_F(BaseRemoteConfigManagerTest, TheThreeStoresLoadEachByItself) {
    // A broken condition element, a duplicate condition and defaults with a duplicate key: the cache
    // still loads (its own duplicate keeps the last value), the defaults keep what reads (said in
    // every build), and the good condition is kept.
    Package(Entry("k", "1") + "\n" + Entry("k", "2"),
            R"([{"name":"a","expression":"app.id == 'one'"},{"expression":"no name"},)"
            R"({"name":"a","expression":"app.id == 'two'"},{"name":"b","expression":"app.id == 'three'"}])");
    // Stored before EarlyInit, which reads the cached text from the preferences.
    App().Preferences().SetString(BaseRemoteConfigManager::LAST_FETCHED_KEY, Entry("c", "old") + "\n" + Entry("c", "new"));
    RemoteConfigManager::EarlyInit();

    EXPECT_EQ(BaseRemoteConfigManager::Defaults(), (Values{{"k", "2"}}));
    EXPECT_EQ(BaseRemoteConfigManager::LastFetched(), (Values{{"c", "new"}}));
    // Four elements were packaged: the nameless one and the second "a" are skipped, which leaves
    // "a" and "b".
    ASSERT_EQ(BaseRemoteConfigManager::Conditions().size(), 2u);
    EXPECT_EQ(BaseRemoteConfigManager::Conditions().at("a").PlatformId, "one") << "the first of a name wins";
    const auto errors = SdkLines(LogType::Error);
    // The number in the message is the element's position counted from 0.
    EXPECT_THAT(errors, Contains(HasSubstr("Remote config condition 1 has no name or expression text and is skipped")));
    EXPECT_THAT(errors, Contains("CORVANE/DATA: Remote config condition a is given twice; the first is kept"));
    EXPECT_THAT(errors, Contains("CORVANE/DATA: The packaged resource CorvaneRemoteDefaults does not read whole (The key k "
                                 "appears twice); the values that read are kept"));
    // These faults are only logged; none of them is reported as an exception.
    EXPECT_EQ(Reports().Exceptions().size(), 0u);
}

TEST_F(BaseRemoteConfigManagerTest, MissingDefaultsFailTheirLoadOnlyAndMissingConditionsAreNone) {
    // Points the content at a folder without the packaged texts, so both the defaults and the
    // conditions are missing.
    App().Content().SetContentFolder(DataFolder());  // no packaged remote resources here
    App().Preferences().SetString(BaseRemoteConfigManager::LAST_FETCHED_KEY, Entry("c", "1"));
    RemoteConfigManager::EarlyInit();
    EXPECT_TRUE(BaseRemoteConfigManager::Conditions().empty());
    EXPECT_EQ(BaseRemoteConfigManager::LastFetched(), (Values{{"c", "1"}}));
    EXPECT_THAT(SdkLines(LogType::Error),
                Contains("CORVANE/DATA: Lanmere.Corvane.GameData.Internal.BaseRemoteConfigManager.LoadDefaults method is broken:"));
    // Only the missing defaults count as a failure, both logged and reported. Missing conditions
    // add no second report.
    EXPECT_EQ(Reports().Exceptions().size(), 1u);
}

struct TemplateCase {
    const char* name;
    const char* raw;
    const char* expected;
};

void PrintTo(const TemplateCase& c, std::ostream* os) { *os << c.name; }

class ConditionalDefaultTest : public BaseRemoteConfigManagerTest, public ::testing::WithParamInterface<TemplateCase> {
protected:
    // The middle literal needs the x delimiter because its text contains a bracket followed by a
    // quote, which would end a plain raw string early.
    ConditionalDefaultTest() {
        // Two conditions that hold for this app and one that does not.
        Package("", R"([{"name":"yes","expression":"app.id == 'app.one'"},)"
                    R"x({"name":"also","expression":"app.id == 'app.one' && app.version.>=(['0.1'])"},)x"
                    R"({"name":"no","expression":"app.id == 'other'"}])");
        // Must follow Package, since it loads the conditions. The app id can be set after it
        // because the conditions are evaluated at lookup.
        RemoteConfigManager::EarlyInit();
        Reports().SetAppIdForTests("app.one");
    }
};

TEST_P(ConditionalDefaultTest, TheFirstConditionThatHoldsPicksTheValue) {
    EXPECT_EQ(BaseRemoteConfigManager::GetConditionalDefaultValue(GetParam().raw), GetParam().expected);
}

// In EarlierHoldingMemberWins "no" does not hold and "unknown" is not a packaged condition, so
// "also" gives "a". "yes" holds as well and was packaged first, but the order inside the template
// decides. A text without a usable defaultValue record comes back unchanged, a boolean reads
// "True" and an object is written without blanks.
INSTANTIATE_TEST_SUITE_P(
    Templates, ConditionalDefaultTest,
    ::testing::Values(TemplateCase{"PlainWord", "word", "word"}, TemplateCase{"PlainRecord", R"({"a":1})", R"({"a":1})"},
                      TemplateCase{"NumberBase", R"({"defaultValue":{"value":5}})", "5"},
                      TemplateCase{"BooleanBase", R"({"defaultValue":{"value":true}})", "True"},
                      TemplateCase{"ObjectBase", R"({"defaultValue":{"value":{"a": [1, 2]}}})", R"({"a":[1,2]})"},
                      TemplateCase{"EarlierHoldingMemberWins",
                                   R"({"defaultValue":{"value":"base"},"conditionalValues":{"no":{"value":"n"},"unknown":{"value":"u"},"also":{"value":"a"},"yes":{"value":"y"}}})",
                                   "a"},
                      TemplateCase{"NoneHolds", R"({"defaultValue":{"value":"base"},"conditionalValues":{"no":{"value":"n"}}})",
                                   "base"},
                      TemplateCase{"BaseWithoutValueIsTheRawText", R"({"defaultValue":3})", R"({"defaultValue":3})"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Lanmere::Corvane::GameData::Internal
