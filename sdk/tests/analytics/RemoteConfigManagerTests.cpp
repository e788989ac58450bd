/*
 * Checks how a config value is found, converted and announced. A lookup goes through admin
 * overrides, fetched values or the cache, then the packaged defaults, and at the first three
 * levels a variant document under the key plus "_adv" comes before the plain key. The typed and
 * JSON reads sit on top of that lookup and turn its text into numbers, flags or objects, with the
 * caller's default as fallback. The tests usually write the cache directly and run a fetch only
 * where the status or the listeners matter.
 */
#include "sdk/analytics/RemoteConfigManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "sdk/admin/RemoteConfigPanel.h"
#include "sdk/admin/SuperUser.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/analytics/FirebaseRemoteConfigManager.h"
#include "sdk/analytics/RemoteConfigManagerPlaceholder.h"
#include "sdk/core/json/JsonMarkers.h"
#include "sdk/tests/support/RemoteConfigFixture.h"

namespace Lanmere::Corvane::GameData {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Internal::BaseRemoteConfigManager;
using Platform::Engine::LogType;

using RemoteConfigManagerTest = Tests::RemoteConfigFixture;

// A variant document that always picks `value`.
std::string Variant(const std::string& value) { return R"({"defaultValue":")" + value + R"("})"; }

// One source of a key ("k") and of its variant form ("k_adv") per level; nullptr: the level lacks it.
struct LookupCase {
    const char* name;
    const char* overrideVariant;
    const char* overrideKey;
    const char* fetchedVariant;
    const char* fetchedKey;  // with a fetched value of some key, the status is true
    const char* cachedVariant;
    const char* cachedKey;
    const char* defaultKey;
    const char* expected;  // nullptr: none
};

void PrintTo(const LookupCase& c, std::ostream* os) { *os << c.name; }

class RemoteConfigLookupTest : public RemoteConfigManagerTest, public ::testing::WithParamInterface<LookupCase> {};

// The set-up order matters: defaults are packaged before EarlyInit, and admin mode is switched on
// before the overrides are set, because they are refused outside it.
TEST_P(RemoteConfigLookupTest, SourcesAnswerInTheirOrder) {
    const LookupCase& c = GetParam();
    Tests::RemoteConfigFixture::Entries defaults;
    if (c.defaultKey != nullptr) defaults.emplace_back("k", c.defaultKey);
    Package(defaults);
    RemoteConfigManager::EarlyInit();
    if (c.cachedVariant != nullptr) BaseRemoteConfigManager::SetLastFetchedForTests("k_adv", Variant(c.cachedVariant));
    if (c.cachedKey != nullptr) BaseRemoteConfigManager::SetLastFetchedForTests("k", c.cachedKey);
    if (c.fetchedVariant != nullptr || c.fetchedKey != nullptr) {
        // The extra non-empty entry keeps the status true even when the tested key is fetched as
        // empty text. Otherwise that case would run with a false status and test another path.
        Tests::RemoteConfigFixture::Entries fetched{{"other", "x"}};
        if (c.fetchedVariant != nullptr) fetched.emplace_back("k_adv", Variant(c.fetchedVariant));
        if (c.fetchedKey != nullptr) fetched.emplace_back("k", c.fetchedKey);
        FetchWith(fetched);
        ASSERT_EQ(RemoteConfigManager::FetchStatus(), true);
    }
    // Also on in the cases without overrides, which shows that active admin mode with nothing set
    // lets the lookup go on to the next level.
    Admin::SuperUser::SetActiveForTests(true);
    if (c.overrideVariant != nullptr) Admin::RemoteConfigPanel::SetModifiedParameter("k_adv", Variant(c.overrideVariant));
    if (c.overrideKey != nullptr) Admin::RemoteConfigPanel::SetModifiedParameter("k", c.overrideKey);

    const auto value = Manager().GetValue("k");
    if (c.expected == nullptr) {
        EXPECT_FALSE(value.has_value()) << *value;
    } else {
        EXPECT_EQ(value, c.expected);
    }
}

// From the first row to "DefaultLast", each row drops the source that won the row before, so the
// next one in order must answer. A variant only beats the plain key of its own level: in the
// second row the override "ok" wins over the fetched variant "fv". In the fourth row the fetched
// "fk" wins over the cached variant "cv".
INSTANTIATE_TEST_SUITE_P(
    Levels, RemoteConfigLookupTest,
    ::testing::Values(
        LookupCase{"OverrideVariantWinsOverAll", "ov", "ok", "fv", "fk", "cv", "ck", "d", "ov"},
        LookupCase{"OverrideKeyWinsOverTheService", nullptr, "ok", "fv", "fk", "cv", "ck", "d", "ok"},
        LookupCase{"FetchedVariantHidesFetchedKey", nullptr, nullptr, "fv", "fk", "cv", "ck", "d", "fv"},
        LookupCase{"FetchedKeyWhileTheStatusIsTrue", nullptr, nullptr, nullptr, "fk", "cv", "ck", "d", "fk"},
        LookupCase{"CachedVariantHidesCachedKey", nullptr, nullptr, nullptr, nullptr, "cv", "ck", "d", "cv"},
        LookupCase{"CachedKeyBeforeTheDefault", nullptr, nullptr, nullptr, nullptr, nullptr, "ck", "d", "ck"},
        LookupCase{"DefaultLast", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "d", "d"},
        LookupCase{"FetchedEmptyTextCountsAsMissing", nullptr, nullptr, nullptr, "", nullptr, nullptr, "d", "d"},
        LookupCase{"NowhereIsNone", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RemoteConfigManagerTest, StatusTrueWithAKeyTheServiceLacksGivesTheDefaultNotTheCache) {
    Package({{"k", "packaged"}});
    RemoteConfigManager::EarlyInit();
    BaseRemoteConfigManager::SetLastFetchedForTests("k", "cached");
    FetchWith({{"other", "1"}});
    // Three different texts tell the sources apart: "packaged" shows that neither the cached value
    // nor the caller's argument was used.
    EXPECT_EQ(RemoteConfigManager::GetStringValue("k", "caller"), "packaged");
}

TEST_F(RemoteConfigManagerTest, AKeyFoundNowhereWarnsAndGivesTheCallersDefault) {
    // An empty package leaves no defaults. The exact match on the warnings below also requires
    // that loading it logs no warning of its own and that the missing key warns once.
    Package("");
    RemoteConfigManager::EarlyInit();
    EXPECT_EQ(RemoteConfigManager::GetIntValue("missing_key", 7), 7);
    EXPECT_THAT(SdkLines(LogType::Warning),
                ElementsAre("CORVANE/DATA: Couldn't find specified key, returning default value for : missing_key"));
}

TEST_F(RemoteConfigManagerTest, AdminOverridesReachTheLookupOnlyWhileAdminModeIsOn) {
    Package({{"k", "packaged"}});
    RemoteConfigManager::EarlyInit();
    EXPECT_FALSE(Admin::RemoteConfigPanel::SetModifiedParameter("k", "tester")) << "refused outside admin mode";
    EXPECT_EQ(RemoteConfigManager::GetStringValue("k", ""), "packaged");

    Admin::SuperUser::SetActiveForTests(true);
    ASSERT_TRUE(Admin::RemoteConfigPanel::SetModifiedParameter("k", "tester"));
    EXPECT_EQ(RemoteConfigManager::GetStringValue("k", ""), "tester");

    // Switching the mode off this way keeps the overrides but hides them from lookups, whereas
    // DeactivateAdminMode below also empties the map.
    Admin::SuperUser::SetActiveForTests(false);
    EXPECT_EQ(RemoteConfigManager::GetStringValue("k", ""), "packaged") << "the map is held but not consulted";
    Admin::SuperUser::DeactivateAdminMode();
    EXPECT_TRUE(Admin::RemoteConfigPanel::ModifiedParametersDict().empty());
}

TEST_F(RemoteConfigManagerTest, AVariantTextThatIsNoDocumentIsIgnoredWithAWarning) {
    Package({{"k", "packaged"}});
    RemoteConfigManager::EarlyInit();
    // Two ways to be no variant document: an array, which is valid JSON of the wrong kind, and
    // text that does not parse. Both act as if the variant were missing, so the lookup goes on to
    // the packaged default instead of failing.
    BaseRemoteConfigManager::SetLastFetchedForTests("k_adv", "[1,2]");
    EXPECT_EQ(RemoteConfigManager::GetStringValue("k", "caller"), "packaged");
    BaseRemoteConfigManager::SetLastFetchedForTests("k_adv", "{broken");
    EXPECT_EQ(RemoteConfigManager::GetStringValue("k", "caller"), "packaged");
    EXPECT_THAT(SdkLines(LogType::Warning), Contains(HasSubstr("k_adv is not a variant document")));
}

// The defaults true, 9 and 9.0 make fallbacks visible: a 9 in a row means that the text could not
// be read as that type. The bool differs, since a text that is present but not recognised reads as
// false and not as the default.
struct TypedCase {
    const char* text;  // nullptr: no value anywhere
    bool boolWithTrueDefault;
    std::int32_t intWithDefault9;
    float floatWithDefault9;
};

void PrintTo(const TypedCase& c, std::ostream* os) { *os << (c.text != nullptr ? c.text : "(none)"); }

class RemoteConfigTypedReadTest : public RemoteConfigManagerTest, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(RemoteConfigTypedReadTest, TextsReadByTheirRules) {
    const TypedCase& c = GetParam();
    // No fetch runs here, so the cached text is what the three reads below convert.
    if (c.text != nullptr) BaseRemoteConfigManager::SetLastFetchedForTests("k", c.text);
    EXPECT_EQ(RemoteConfigManager::GetBoolValue("k", true), c.boolWithTrueDefault);
    EXPECT_EQ(RemoteConfigManager::GetIntValue("k", 9), c.intWithDefault9);
    EXPECT_FLOAT_EQ(RemoteConfigManager::GetFloatValue("k", 9.0f), c.floatWithDefault9);
}

// Spaces and case are ignored for flags, so " On" and "TRUE " are true, but "yes" is not a known
// word and gives false. Whole numbers are strict: "1.5" and "3e2" fall back to 9. 2147483648 is
// one above the largest 32-bit integer, so the int falls back while the float reads it. Floats
// also accept group separators, as in "1,234.5", and parentheses as a minus sign, so "(2.5)" is
// -2.5.
INSTANTIATE_TEST_SUITE_P(Texts, RemoteConfigTypedReadTest,
                         ::testing::Values(TypedCase{nullptr, true, 9, 9.0f}, TypedCase{" On", true, 9, 9.0f},
                                           TypedCase{"TRUE ", true, 9, 9.0f}, TypedCase{"1", true, 1, 1.0f},
                                           TypedCase{"yes", false, 9, 9.0f}, TypedCase{"0", false, 0, 0.0f},
                                           TypedCase{" -42 ", false, -42, -42.0f}, TypedCase{"1.5", false, 9, 1.5f},
                                           TypedCase{"1,234.5", false, 9, 1234.5f},
                                           TypedCase{"(2.5)", false, 9, -2.5f}, TypedCase{"3e2", false, 9, 300.0f},
                                           TypedCase{"2147483648", false, 9, 2147483648.0f}));

// The member defaults 5 and "none" differ on purpose from the 9 and "default" that the test passes
// in. That separates a document that was read but lacks a field from one that was not read at all.
struct Params {
    std::int32_t interval = 5;
    std::string name = "none";

    // Lists the members for whichever visitor is passed in; the texts are the field names used in
    // the JSON.
    template <class V>
    void Describe(V& v) {
        v(Tools::JsonSerializable());
        v("interval", interval);
        v("name", name);
    }
};

struct JsonCase {
    const char* value;  // nullptr: the key has no value
    std::int32_t interval;
    const char* name;
    // True only for a text that parses to null, which is reported to the crash log together with
    // the key and the raw text.
    bool logsNull;
};

void PrintTo(const JsonCase& c, std::ostream* os) { *os << (c.value != nullptr ? c.value : "(none)"); }

class RemoteConfigJsonTest : public RemoteConfigManagerTest, public ::testing::WithParamInterface<JsonCase> {};

TEST_P(RemoteConfigJsonTest, AValueThatDoesNotReadGivesTheDefault) {
    const JsonCase& c = GetParam();
    if (c.value != nullptr) BaseRemoteConfigManager::SetLastFetchedForTests("CRV_test", c.value);
    const Params read = RemoteConfigManager::GetJsonClass("CRV_test", Params{9, "default"}, 60);
    EXPECT_EQ(read.interval, c.interval);
    EXPECT_EQ(read.name, c.name);
    const auto logs = Reports().CrashLogs();
    if (c.logsNull) {
        EXPECT_THAT(logs, ElementsAre(std::string("<GetJsonClass> Deserialized value is null: CRV_test: ") + c.value));
    } else {
        EXPECT_TRUE(logs.empty());
    }
}

// "{}" is a valid document, so the result is 5 and "none" from the members, not the caller's
// default. A number given as text, "7", is still read as 7. A missing value, empty text and the
// unclosed "[1,2" all give the caller's default without a crash log entry; "null" gives it with
// one.
INSTANTIATE_TEST_SUITE_P(Values, RemoteConfigJsonTest,
                         ::testing::Values(JsonCase{nullptr, 9, "default", false}, JsonCase{"", 9, "default", false},
                                           JsonCase{"{\"interval\":2,\"name\":\"x\"}", 2, "x", false},
                                           JsonCase{"{\"interval\":\"7\"}", 7, "none", false},
                                           JsonCase{"{}", 5, "none", false}, JsonCase{"null", 9, "default", true},
                                           JsonCase{"[1,2", 9, "default", false}));

TEST_F(RemoteConfigManagerTest, ArraysAndDictionariesReadTheirElements) {
    BaseRemoteConfigManager::SetLastFetchedForTests("list", R"([{"interval":1},{"name":"b"}])");
    BaseRemoteConfigManager::SetLastFetchedForTests("map", R"({"a":{"interval":3}})");
    BaseRemoteConfigManager::SetLastFetchedForTests("none", "null");
    const auto list = RemoteConfigManager::GetJsonArray<Params>("list", {});
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].interval, 1);
    EXPECT_EQ(list[1].name, "b");
    const auto map = RemoteConfigManager::GetJsonDictionary<Params>("map", {});
    ASSERT_EQ(map.size(), 1u);
    EXPECT_EQ(map.at("a").interval, 3);
    // Without a type argument the elements are read untyped; the same cached text gives the same
    // two elements.
    EXPECT_EQ(RemoteConfigManager::GetJsonArray("list", {}).size(), 2u);
    EXPECT_TRUE(RemoteConfigManager::GetJsonDictionary("none", {}).empty());
    // The exact match also shows that the array and dictionary reads before it logged nothing. The
    // entry names the method that found the null.
    EXPECT_THAT(Reports().CrashLogs(), ElementsAre("<GetJsonDictionary> Deserialized value is null: none: null"));
}

TEST_F(RemoteConfigManagerTest, ListenersFollowTheirRulesBeforeAndAfterTheFirstResult) {
    std::vector<std::string> heard;
    const auto outcome = Listener<void(bool)>::FromCallable([&](bool ok) { heard.push_back(ok ? "outcome:true" : "outcome:false"); });
    const auto success = Listener<void()>::FromCallable([&] { heard.push_back("success"); });
    const auto failing = Listener<void()>::FromCallable([] { throw std::runtime_error("listener fault"); });
    const auto removed = Listener<void()>::FromCallable([&] { heard.push_back("removed"); });
    // Added first, so its exception comes before the other no-argument listener and would silence
    // it if it were not caught.
    RemoteConfigManager::AddFetchListener(failing);
    RemoteConfigManager::AddFetchListener(outcome);
    RemoteConfigManager::AddFetchListener(success);
    RemoteConfigManager::AddFetchListener(removed);
    RemoteConfigManager::RemoveFetchListener(removed);

    FetchWith({{"k", "v"}});
    // "success" comes first although the outcome listener was added earlier: listeners without an
    // argument run before those that take the result. The removed one is not heard, because
    // removal works while there is no result yet.
    EXPECT_THAT(heard, ElementsAre("success", "outcome:true")) << "a failing listener does not stop the others";
    EXPECT_EQ(App().Preferences().GetString(BaseRemoteConfigManager::LAST_FETCHED_KEY), "k\u222Bv")
        << "the cache is written before the listeners run";

    heard.clear();
    const auto late = Listener<void(bool)>::FromCallable([&](bool ok) { heard.push_back(ok ? "late:true" : "late:false"); });
    // Once a result exists, a listener that takes the outcome is called immediately with it, while
    // the one without an argument on the next line is neither called nor kept.
    RemoteConfigManager::AddFetchListener(late);
    RemoteConfigManager::AddFetchListener(Listener<void()>::FromCallable([&] { heard.push_back("dropped"); }));
    RemoteConfigManager::RemoveFetchListener(success);  // nothing once there is a result
    EXPECT_THAT(heard, ElementsAre("late:true")) << "called at once, not kept";

    heard.clear();
    // Listeners registered before the result stay registered and run a second time here, so a
    // listener must cope with being called twice for one fetch. The late one is not heard again.
    AdvanceClock(60.0);
    Step();
    EXPECT_THAT(heard, ElementsAre("success", "outcome:true")) << "the 60-second fallback calls the same listeners again";
}

TEST_F(RemoteConfigManagerTest, AFailedFetchTellsTheOutcomeListenersOnly) {
    std::vector<std::string> heard;
    RemoteConfigManager::AddFetchListener(Listener<void(bool)>::FromCallable([&](bool ok) { heard.push_back(ok ? "true" : "false"); }));
    RemoteConfigManager::AddFetchListener(Listener<void()>::FromCallable([&] { heard.push_back("success"); }));
    // After a failure the no-argument listeners are skipped, since for them a call means success;
    // only a listener taking a bool learns of the failure.
    FetchWith({}, Platform::Services::LastFetchStatus::Failure);
    EXPECT_THAT(heard, ElementsAre("false"));
}

TEST_F(RemoteConfigManagerTest, TheServiceLogShowsTheStatusAndTheLastSuccessfulVersion) {
    App().Preferences().SetString(BaseRemoteConfigManager::LAST_SUCCESSFUL_FETCH_VERSION, "0.9");
    // Before a first result the status is unset and prints as nothing, which differs from a fetch
    // that ended false.
    EXPECT_EQ(RemoteConfigManager::GetServiceLog(), "fetch status: \nlast successful fetch version: 0.9");
    FetchWith({{"k", "v"}});
    EXPECT_EQ(RemoteConfigManager::GetServiceLog(),
              "fetch status: True\nlast successful fetch version: " + App().Settings().Version);
}

TEST_F(RemoteConfigManagerTest, TheBridgeServesWhenTheClientIsThereAndThePlaceholderAnswersItsDefaults) {
    EXPECT_NE(dynamic_cast<Data::FirebaseRemoteConfigManager*>(&RemoteConfigManager::Instance()), nullptr);

    Package({{"k", "packaged"}});
    RemoteConfigManager::EarlyInit();
    BaseRemoteConfigManager::SetLastFetchedForTests("c", "cached");
    // Built by hand, since the shared instance is the Firebase manager. It still sees the packaged
    // default and the cached value set above, because both are held in common and not per manager.
    Internal::RemoteConfigManagerPlaceholder placeholder;
    placeholder.Init();
    // After Init the status is false rather than unset, so the fetch counts as ended and reads are
    // served from the cache and the defaults.
    EXPECT_EQ(placeholder.FetchStatus(), false);
    EXPECT_EQ(placeholder.GetValueInternal("k"), "packaged");
    EXPECT_EQ(placeholder.GetValue("c"), "cached");
    // Only the cached entry is written out; the packaged "k" is not part of the fetched values.
    EXPECT_EQ(placeholder.SerializeLastFetchedValues(), "c\u222Bcached");
}

}  // namespace
}  // namespace Lanmere::Corvane::GameData
