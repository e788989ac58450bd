/*
 * Exercises the Firebase bridge behind the Analytics facade: queueing until the service is ready,
 * the replay, parameter conversion, listeners, sampling and user properties. Requests made too
 * early wait in the manager; once the dependency check succeeds they go to AnalyticsClient, which
 * records each call as a line of JSON that Sent and Calls read back. The client's answers take
 * effect only when the main-thread dispatcher runs, so a start is complete only after Drain.
 * Configuration and stored properties are planted before the start, which reads them.
 */
#include "sdk/analytics/FirebaseAnalyticsManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "platform/engine/PreferenceStore.h"
#include "platform/services/AnalyticsClient.h"
#include "platform/services/OutsideServices.h"
#include "platform/services/RemoteConfigService.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/analytics/EventRate.h"
#include "sdk/analytics/RemoteConfigManager.h"
#include "sdk/analytics/RemoteConfigManagerPlaceholder.h"
#include "sdk/core/base/BuildFlags.h"
#include "sdk/core/base/EntryPoints.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/threading/MainThreadDispatcher.h"
#include "sdk/device/UserIdentification.h"
#include "sdk/tests/support/CorvaneFixture.h"

namespace Lanmere::Corvane::Data {
namespace {

using AnalyticsClient = Platform::Services::AnalyticsClient;
using GameData::Analytics;
using GameData::EventParam;
using Platform::Engine::LogType;

class FirebaseAnalyticsManagerTest : public Tests::CorvaneFixture {
protected:
    FirebaseAnalyticsManagerTest() {
        Platform::Services::OutsideServices::InstallAll(DataFolder());
        // Many tests count Info lines, so the log has to let that level through.
        Core::Log::SetLogRate(Core::LogLevel::Info);
    }

    void SetRemote(std::string key, std::string value) {
        GameData::Internal::BaseRemoteConfigManager::SetLastFetchedForTests(std::move(key), std::move(value));
    }
    // Each pass waits for the client's answers and then runs the main-thread work they queued.
    // That work can ask the client for something new, such as the installation ID after the
    // dependency check, so a single pass might stop halfway.
    static void Drain() {
        for (int i = 0; i < 3; ++i) {
            AnalyticsClient::WaitForAnswers();
            Tools::Misc::Internal::MainThreadDispatcher::OnUpdate();
        }
    }
    void Start(AnalyticsClient::DependencyStatus answer = AnalyticsClient::DependencyStatus::Available) {
        // The answer is set first because Init is what asks for it.
        AnalyticsClient::SetDependencyAnswer(answer);
        Analytics::Init();
        Drain();
    }
    // The record lines of one kind of call, oldest first.
    static std::vector<std::string> Sent(std::string_view call) {
        std::vector<std::string> lines;
        // The marker includes the closing quote, so asking for "event" cannot pick up a call whose
        // name merely begins that way. It relies on "call" being the first member of the line.
        const std::string marker = "{\"call\":\"" + std::string(call) + "\"";
        for (const std::string& line : AnalyticsClient::Record().Lines()) {
            if (line.rfind(marker, 0) == 0) lines.push_back(line);
        }
        return lines;
    }
    // SDK log lines of the type with exactly this first line.
    int Count(LogType type, std::string_view line) const {
        const auto lines = SdkLines(type);
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }
    // The calls in the record, in order, with their first member.
    static std::vector<std::string> Calls() {
        std::vector<std::string> calls;
        for (const std::string& line : AnalyticsClient::Record().Lines()) {
            // The inner find locates the comma after the call name and the outer one the comma
            // after the first member, so an event with parameters is cut to
            // {"call":"event","name":"first" without a closing brace. A line with no second comma,
            // such as that of a user id, gives npos and stays whole. With no comma at all, npos +
            // 1 wraps to 0, the search fails again and the line is also kept.
            calls.push_back(line.substr(0, line.find(",\"", line.find(",\"") + 1)));
        }
        return calls;
    }
};

TEST_F(FirebaseAnalyticsManagerTest, TheBridgeServesTheFacadeWhenTheClientIsPresent) {
    EXPECT_NE(dynamic_cast<FirebaseAnalyticsManager*>(&Analytics::Instance()), nullptr);
    Start();
    EXPECT_EQ(FirebaseSDK::InitializationStatus(), true);
    EXPECT_EQ(Analytics::GetServiceLog(), "Firebase Analytics initialized: True");
    const auto lines = SdkLines();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "CORVANE/DATA: Firebase trying to initialize"), lines.end());
    const std::string hashed = "CORVANE/DATA: Firebase hashed device ID: ";
    // The hash is checked by its length only: the prefix must be followed by exactly 64
    // characters.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(hashed, 0) == 0 && l.size() == hashed.size() + 64; }));
    EXPECT_EQ(Analytics::GetUserProperty("installation_id"), std::nullopt);  // not configured
    // The ID was requested and passed on, even though the property above is not kept for lack of a
    // configuration.
    EXPECT_EQ(Count(LogType::Info, "CORVANE/DATA: Setting Firebase installation ID: stand-in-installation"), 1);
}

TEST_F(FirebaseAnalyticsManagerTest, RequestsBeforeTheStartAreReplayedInKindOrderAndTheLastUserIdWins) {
    // Without this entry the property would be replayed with a null value, as properties that are
    // not configured are.
    SetRemote("CRV_user_property_configs", R"({"p":{"isProperty":true}})");
    Analytics::SetCustomKey("k", "v");
    Analytics::LogEvent("first");
    Analytics::SetUserProperty("p", "1");
    ::UserIdentification::SetUserIdForTests("old", false);  // before Init: nobody listens yet
    Analytics::CrashlyticsLog("line");
    Analytics::LogException(std::runtime_error("boom"));
    Analytics::LogEvent("second", {EventParam("x", 1)});
    // Init is called without Start, which would drain at once: the two user ids that follow must
    // arrive while the dependency answer is still waiting.
    Analytics::Init();
    ::UserIdentification::SetUserIdForTests("a", true);
    ::UserIdentification::SetUserIdForTests("b", false);
    EXPECT_EQ(Count(LogType::Warning, "CORVANE/DATA: Firebase not initialized, queued event: first"), 1);
    EXPECT_TRUE(Sent("event").empty());
    Drain();

    std::vector<std::string> replay;
    for (const std::string& call : Calls()) {
        // The start-up's own calls, and the custom keys of the remote configuration's first fetch,
        // which may complete during the drain, are not part of the replay.
        if (call.find("check_dependencies") == std::string::npos && call.find("installation_id") == std::string::npos &&
            call.find("rc_fetch") == std::string::npos) {
            replay.push_back(call);
        }
    }
    // The replay goes by kind, not by time: the custom key was requested first but comes after
    // both events, while the events keep their own order. Of the user ids only "b" is sent, since
    // each new one replaces the one before. Entries without a closing brace are lines that Calls
    // has cut.
    EXPECT_EQ(replay, (std::vector<std::string>{
                          R"({"call":"user_id","id":"b"})",
                          R"({"call":"user_property","name":"p")",
                          R"({"call":"event","name":"first")",
                          R"({"call":"event","name":"second")",
                          R"({"call":"custom_key","key":"k")",
                          R"({"call":"crash_log","message":"line"})",
                          R"({"call":"exception","type":"std::runtime_error")",
                      }));
    EXPECT_EQ(Analytics::Instance().PendingCount(), 0u);
}

TEST_F(FirebaseAnalyticsManagerTest, AFailedStartKeepsQueueingForTheRestOfTheProcess) {
    Start(AnalyticsClient::DependencyStatus::UnavailableMissing);
    EXPECT_EQ(FirebaseSDK::InitializationStatus(), false);
    EXPECT_EQ(Count(LogType::Error, "CORVANE/DATA: Could not resolve all Firebase dependencies: UnavailableMissing"), 1);
    Analytics::LogEvent("e");
    Analytics::SetCustomKey("k", "v");
    // The event and the custom key both stay queued, because a failed start never reaches the
    // replay.
    EXPECT_EQ(Analytics::Instance().PendingCount(), 2u);
    EXPECT_TRUE(Sent("event").empty());
    EXPECT_EQ(Analytics::GetServiceLog(), "Firebase Analytics initialized: False");
}

TEST_F(FirebaseAnalyticsManagerTest, TheLastThreeCorvaneEventsRollOverFixedKeys) {
    Start();
    // Each value is written as "last_corvane_event_1" and pushes the earlier ones down, and every
    // key in use is sent again. After "four" the keys hold four, three and two, and "one" has
    // dropped out.
    for (const char* value : {"one", "two", "three", "four"}) Analytics::SetCustomKey("last_corvane_event", value);
    // The remote configuration's first fetch may complete meanwhile and set its own keys.
    std::vector<std::string> keys;
    for (const std::string& line : Sent("custom_key")) {
        // The trailing underscore picks out the numbered keys and passes over keys set by the
        // remote configuration.
        if (line.find(R"("key":"last_corvane_event_)") != std::string::npos) keys.push_back(line);
    }
    ASSERT_EQ(keys.size(), 9u);  // 1 + 2 + 3 + 3
    // The last three lines belong to the final call. The size assertion above has to stop the test
    // first, or end() - 3 could point before the start.
    EXPECT_EQ(std::vector<std::string>(keys.end() - 3, keys.end()),
              (std::vector<std::string>{R"({"call":"custom_key","key":"last_corvane_event_1","value":"four"})",
                                        R"({"call":"custom_key","key":"last_corvane_event_2","value":"three"})",
                                        R"({"call":"custom_key","key":"last_corvane_event_3","value":"two"})"}));
}

TEST_F(FirebaseAnalyticsManagerTest, ParametersAreConvertedNullsLeftOutAndFailingListenersDoNotStopTheCaller) {
    Start();
    std::vector<std::vector<EventParam>> heard;
    // The name given here is the one that turns up in the error line checked below.
    const auto failing = Analytics::EventSentListener::FromCallable(
        [](const std::vector<EventParam>&) { throw std::runtime_error("listener broke"); }, "Failing");
    const auto recording = Analytics::EventSentListener::FromCallable(
        [&heard](const std::vector<EventParam>& parameters) { heard.push_back(parameters); }, "Recording");
    // The failing listener is added first, so the recording one is reached only if the exception
    // is caught for each listener. Both are kept in variables because removal needs the same
    // listeners again.
    Analytics::AddEventSentListener("level_start", failing);
    Analytics::AddEventSentListener("level_start", recording);
    // The parameters cover each conversion: 1 shifted by 40 is 1099511627776, which does not fit
    // in 32 bits, and 1.5f is exact in binary, so it prints without stray digits.
    const std::vector<EventParam> parameters{EventParam("mode", "Game"), EventParam("id", 3),
                                             EventParam("big", std::int64_t{1} << 40), EventParam("dur", 1.5f),
                                             EventParam("gone", nullptr)};
    EXPECT_NO_THROW(Analytics::LogEvent("level_start", parameters));

    EXPECT_EQ(Sent("event").back(),
              R"({"call":"event","name":"level_start","parameters":{"mode":"Game","id":3,"big":1099511627776,"dur":1.5}})");
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], parameters);  // the caller's array, null included
    EXPECT_EQ(Count(LogType::Error, "CORVANE/EXEC: Failing method is broken."), 1);
    // The log line shows the caller's parameters with the null, unlike the line sent to the
    // service, which leaves "gone" out.
    EXPECT_EQ(Count(LogType::Info,
                           R"(CORVANE/DATA: Event is logged: level_start ([{"key":"mode","value":"Game"},{"key":"id","value":3},)"
                           R"({"key":"big","value":1099511627776},{"key":"dur","value":1.5},{"key":"gone","value":null}]))"),
              1);

    Analytics::RemoveEventSentListener("level_start", failing);
    Analytics::RemoveEventSentListener("level_start", recording);
    // Removing a listener from an event that never had one must pass quietly.
    Analytics::RemoveEventSentListener("never_added", recording);
    EXPECT_FALSE(Analytics::Instance().HasEventSentListeners("level_start"));
}

TEST_F(FirebaseAnalyticsManagerTest, DebugBuildsWriteEventsButSendNothingAndCallNoListener) {
    Start();
    // The flag is switched after the start, so the service is ready and only the flag can hold the
    // event back.
    Core::Internal::BuildFlags::IsDebug = true;
    int calls = 0;
    Analytics::AddEventSentListener("retention_1", Analytics::EventSentListener::FromCallable(
                                                       [&calls](const std::vector<EventParam>&) { ++calls; }));
    Analytics::LogEvent("retention_1");
    EXPECT_TRUE(Sent("event").empty());
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Count(LogType::Info, "CORVANE/DATA: Event is logged: retention_1"), 1);
}

TEST_F(FirebaseAnalyticsManagerTest, SampledOutEventsAreSkippedWithTheirLine) {
    SetRemote("CRV_event_sample_rate", R"({"level_*":0})");
    // The table has to be planted before this call, which reads it.
    GameData::Internal::EventRate::Init();
    Start();
    Analytics::LogEvent("level_start", {EventParam("id", 1)});
    EXPECT_TRUE(Sent("event").empty());
    EXPECT_EQ(Count(LogType::Info, "CORVANE/DATA: Skipped logging event level_start because of log rate cap."), 1);
}

TEST_F(FirebaseAnalyticsManagerTest, UserPropertiesFollowTheirConfiguration) {
    // "A" goes to the service, reports its changes as events and is attached to level_* events.
    // "B" is not a service property, yet it is still stored and attached to level_start.
    SetRemote("CRV_user_property_configs",
              R"({"A":{"isProperty":true,"logChanges":true,"targetEvents":["level_*"]},)"
              R"("B":{"isProperty":false,"targetEvents":["level_start"]}})");
    Start();
    std::vector<std::string> changed;
    Analytics::AddUserPropertyChangeListener(Analytics::PropertyChangeListener::FromCallable(
        [&changed](std::string_view name) { changed.emplace_back(name); }));

    Analytics::SetUserProperty("A", "1");
    Analytics::SetUserProperty("A", "1");
    Analytics::SetUserProperty("A", "2");
    // Three calls give two events: the repeated "1" is no change, and the first event has no "old"
    // because there was no earlier value. Listeners and the service are still told all three
    // times.
    EXPECT_EQ(Sent("event"), (std::vector<std::string>{
                                 R"({"call":"event","name":"UP_changed_A","parameters":{"value":"1"}})",
                                 R"({"call":"event","name":"UP_changed_A","parameters":{"value":"2","old":"1"}})"}));
    EXPECT_EQ(changed, (std::vector<std::string>{"A", "A", "A"}));
    const auto properties = Sent("user_property");
    EXPECT_EQ(std::count_if(properties.begin(), properties.end(),
                            [](const std::string& line) { return line.find("\"name\":\"A\"") != std::string::npos; }),
              3);  // given to the service every time

    Analytics::SetUserProperty("unknown", "x");
    Analytics::SetUserProperty("B", "b");
    // B was set after "unknown", so finding "unknown" in the last line also proves that B was not
    // sent to the service.
    EXPECT_EQ(Sent("user_property").back(), R"({"call":"user_property","name":"unknown","value":null})");
    EXPECT_EQ(Count(LogType::Warning, "CORVANE/DATA: unknown is a null user property"), 1);
    EXPECT_EQ(changed.size(), 4u);  // B only

    Analytics::LogEvent("level_start");
    Analytics::LogEvent("level_advanced", {EventParam("id", 2)});
    const auto events = Sent("event");
    // The level_start event matches the targets of both properties and gets UP_A and UP_B;
    // level_advanced matches only level_*, so it gets UP_A after its own parameter.
    EXPECT_EQ(events[events.size() - 2], R"({"call":"event","name":"level_start","parameters":{"UP_A":"2","UP_B":"b"}})");
    EXPECT_EQ(events.back(), R"({"call":"event","name":"level_advanced","parameters":{"id":2,"UP_A":"2"}})");

    EXPECT_EQ(App().Preferences().GetString("CRV.UserProperties"), R"({"A":"2","B":"b"})");
    // An empty value removes the property from memory and from the preferences, and the change
    // listener is not called for it.
    Analytics::SetUserProperty("A", "");
    EXPECT_EQ(Analytics::GetUserProperty("A"), std::nullopt);
    EXPECT_EQ(App().Preferences().GetString("CRV.UserProperties"), R"({"B":"b"})");
    EXPECT_EQ(changed.size(), 4u);
}

TEST_F(FirebaseAnalyticsManagerTest, StoredPropertiesAreReplayedAtStartAndDroppedWhenNoLongerConfigured) {
    // The stored text has to be in place before the start, which is when it is compared with the
    // configuration.
    App().Preferences().SetString("CRV.UserProperties", R"({"kept":"1","dropped":"2"})");
    SetRemote("CRV_user_property_configs", R"({"kept":{"isProperty":true}})");
    Start();
    EXPECT_EQ(Analytics::GetUserProperty("kept"), "1");
    // The dropped property is gone from the preferences as well, so a later start would not bring
    // it back.
    EXPECT_EQ(App().Preferences().GetString("CRV.UserProperties"), R"({"kept":"1"})");

    App().Preferences().SetString("CRV.UserProperties", "{not json");
    // Text that cannot be parsed gives an empty map instead of an exception.
    EXPECT_TRUE(GameData::Internal::BaseAnalyticsManager::GetSavedUserProperties().empty());
}

// A configuration or a stored text that does not read leaves the start as it would be without it: the
// service starts, the first fetch is asked for, and a text that converts to nothing is written to the
// crash report's log.
struct UnreadableCase {
    const char* remote;  // "CRV_user_property_configs"; nullptr: none
    const char* stored;  // "CRV.UserProperties"; nullptr: none
    const char* crashLog;  // the crash-log line expected, nullptr: none
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to show the case in its
// messages. Streaming a null char pointer is undefined, hence the dash.
void PrintTo(const UnreadableCase& c, std::ostream* os) {
    *os << (c.remote != nullptr ? c.remote : "-") << " / " << (c.stored != nullptr ? c.stored : "-");
}

class FirebaseAnalyticsUnreadableTest : public FirebaseAnalyticsManagerTest,
                                        public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(FirebaseAnalyticsUnreadableTest, AnUnreadableConfigurationOrStoreLetsTheStartGoOn) {
    const UnreadableCase& c = GetParam();
    // The null checks are needed because a std::string must not be built from a null pointer.
    if (c.remote != nullptr) SetRemote("CRV_user_property_configs", c.remote);
    if (c.stored != nullptr) App().Preferences().SetString("CRV.UserProperties", c.stored);
    EXPECT_NO_THROW(Start());
    EXPECT_EQ(FirebaseSDK::InitializationStatus(), true);
    // The service's start began the remote configuration: its settings, then the first fetch.
    auto& remote = Platform::Services::RemoteConfigService::DefaultInstance();
    // Drain waits only for the analytics client, so the remote configuration service needs its own
    // wait, followed by one more dispatcher run, before the fetch is counted.
    remote.WaitForIdle();
    Tools::Misc::Internal::MainThreadDispatcher::OnUpdate();
    EXPECT_EQ(remote.FetchCount(), 1);
    // Nothing configured: a property is cleared at the service, not kept.
    Analytics::SetUserProperty("A", "1");
    EXPECT_EQ(Analytics::GetUserProperty("A"), std::nullopt);
    const auto logs = Sent("crash_log");
    if (c.crashLog != nullptr) {
        // The whole list is compared, so the line must appear exactly once and nothing else may be
        // logged.
        EXPECT_EQ(logs, (std::vector<std::string>{R"({"call":"crash_log","message":")" + std::string(c.crashLog) + R"("})"}));
    } else {
        EXPECT_TRUE(logs.empty());
    }
}

// Each source gets two kinds of bad text. JSON that is cut short fails to parse and leaves no
// crash-log line, while the word null parses but yields no dictionary, and that writes the line.
INSTANTIATE_TEST_SUITE_P(
    Texts, FirebaseAnalyticsUnreadableTest,
    ::testing::Values(
        UnreadableCase{R"({"A":{"isProperty":true)", nullptr, nullptr},
        UnreadableCase{"null", nullptr, "<GetJsonDictionary> Deserialized value is null: CRV_user_property_configs: null"},
        UnreadableCase{nullptr, R"({"A":"1","B":)", nullptr},
        UnreadableCase{nullptr, "null", "<GetJsonDictionary> Deserialized value is null: CRV.UserProperties: null"}));

TEST_F(FirebaseAnalyticsManagerTest, AFailedInstallationIdRequestIsIgnored) {
    // This has to come before Start, because the ID is requested during the start.
    AnalyticsClient::SetInstallationId(std::nullopt);
    Start();
    EXPECT_EQ(Count(LogType::Info, "CORVANE/DATA: Setting Firebase installation ID: stand-in-installation"), 0);
    EXPECT_EQ(FirebaseSDK::InitializationStatus(), true);
}

}  // namespace
}  // namespace Lanmere::Corvane::Data
