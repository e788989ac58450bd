/*
 * Checks how deep links are parsed, delivered to listeners, remembered and logged. A parameterized
 * suite feeds strings straight to the parser, while the fixture tests activate whole links and
 * compare what recording listeners received. Links enter through OnDeeplinkActivated, or through
 * the engine's DeepLinks once Init has run, and come out as raw links, parsed values, store events
 * and log lines. Manager state is static, so the fixture resets it before and after each test. A
 * listener added while a link is remembered is called at once, which makes the order of adding and
 * activating part of what each test checks.
 */
#include "sdk/core/deeplink/DeeplinkManager.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/engine/Application.h"
#include "platform/engine/DeepLinks.h"
#include "platform/engine/SceneManager.h"
#include "sdk/analytics/AnalyticsManagerPlaceholder.h"
#include "sdk/analytics/AppsFlyer.h"
#include "sdk/core/logging/Log.h"
#include "sdk/tests/support/CorvaneFixture.h"

namespace Lanmere::Corvane::Tools {
namespace {

using Values = DeeplinkManager::Values;
using Platform::Engine::LogType;

struct ParseCase {
    const char* link;
    Values expected;
};

// GoogleTest finds this overload by argument-dependent lookup, so a failing case is shown by its
// link instead of the bytes of the struct. It has to stay in the namespace of ParseCase for that.
void PrintTo(const ParseCase& c, std::ostream* out) { *out << c.link; }

class DeeplinkParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(DeeplinkParseTest, PathAndQueryPairs) { EXPECT_EQ(DeeplinkManager::ParseAbsoluteURL(GetParam().link), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(
    Links, DeeplinkParseTest,
    ::testing::Values(ParseCase{"scheme://store_event?name=summer&x=1", {{"path", "store_event"}, {"name", "summer"}, {"x", "1"}}},
                      ParseCase{"app://a?x=1&x=2&y&z=3=4", {{"path", "a"}, {"x", "2"}, {"z", "3"}}},
                      ParseCase{"app://a?path=b", {{"path", "b"}}},
                      ParseCase{"app://", {}},
                      ParseCase{"app://host/deep/page", {{"path", "host/deep/page"}}},
                      ParseCase{"app://a?x=1?y=2", {{"path", "a"}, {"x", "1"}}},
                      ParseCase{"app://a?", {{"path", "a"}}},
                      ParseCase{"app://a?k=%20v", {{"path", "a"}, {"k", "%20v"}}},
                      ParseCase{"no-scheme?x=1", {{"path", "no-scheme"}, {"x", "1"}}},
                      ParseCase{"a://b://c", {{"path", "b://c"}}}));

// Records what each list receives, in one shared order.
class DeeplinkManagerTest : public Tests::CorvaneFixture {
protected:
    // Clears what an earlier test may have left in the static services before the first frame is
    // stepped. The verbose log rate is set for the tests that compare information lines.
    DeeplinkManagerTest() {
        Reset();
        Core::Log::SetLogRate(Core::LogLevel::Verbose);
        Step();
    }
    // The recorders capture this and sit in static lists, so they must be removed before the
    // fixture is gone; a later link would otherwise call into a destroyed object.
    ~DeeplinkManagerTest() override { Reset(); }

    static void Reset() {
        DeeplinkManager::ResetForTests();
        Platform::Engine::DeepLinks::ResetForTests();
        GameData::AppsFlyer::ResetForTests();
    }

    // Both kinds of recorder add their name to calls_, but each stores its payload in its own
    // vector. With mixed listeners, an index into calls_ is therefore not an index into values_ or
    // links_.
    DeeplinkManager::ValuesListener ValuesRecorder(std::string name) {
        return DeeplinkManager::ValuesListener::FromCallable([this, name](const Values& values) {
            calls_.push_back(name);
            values_.push_back(values);
        });
    }
    DeeplinkManager::LinkListener LinkRecorder(std::string name) {
        return DeeplinkManager::LinkListener::FromCallable([this, name](const std::string& link) {
            calls_.push_back(name);
            links_.push_back(link);
        });
    }

    // The information lines of the deep-link service.
    std::vector<std::string> LinkLines() const {
        std::vector<std::string> lines;
        for (const auto& line : SdkLines(LogType::Info)) {
            // rfind with position 0 can match at the start of the line and nowhere else, so it
            // works as a prefix test without scanning the rest.
            if (line.rfind("CORVANE/DLINK: ", 0) == 0) lines.push_back(line);
        }
        return lines;
    }

    static std::vector<GameData::Internal::AnalyticsManagerPlaceholder::Event> StoreEvents() {
        return GameData::Internal::AnalyticsManagerPlaceholder::Current()->EventsNamed("store_event_install");
    }

    std::vector<std::string> calls_;
    std::vector<Values> values_;
    std::vector<std::string> links_;
};

TEST_F(DeeplinkManagerTest, APlainLinkReachesEveryDeepLinkListInOrder) {
    DeeplinkManager::AddPersistentListener(ValuesRecorder("values persistent"));
    DeeplinkManager::AddListener(ValuesRecorder("values"));
    DeeplinkManager::AddPersistentListener(LinkRecorder("link persistent"));
    DeeplinkManager::AddListener(LinkRecorder("link"));
    DeeplinkManager::AddPersistentQuickActionListener(ValuesRecorder("quick action"));

    DeeplinkManager::OnDeeplinkActivated("app://open?level=12");
    // Delivery order depends on the kind of list and not on registration, which ran the other way
    // round here: raw links come before values, and within each kind the ordinary list comes
    // before the persistent one. The quick action recorder stays silent because the link has no
    // quickAction key.
    EXPECT_EQ(calls_, (std::vector<std::string>{"link", "link persistent", "values", "values persistent"}));
    EXPECT_EQ(links_, (std::vector<std::string>(2, "app://open?level=12")));
    EXPECT_EQ(values_[0], (Values{{"path", "open"}, {"level", "12"}}));
    EXPECT_TRUE(StoreEvents().empty());
}

TEST_F(DeeplinkManagerTest, AnEmptyLinkStillReachesTheDeepLinkListeners) {
    DeeplinkManager::AddListener(ValuesRecorder("values"));
    DeeplinkManager::AddListener(LinkRecorder("link"));
    DeeplinkManager::OnDeeplinkActivated("app://");
    EXPECT_EQ(calls_, (std::vector<std::string>{"link", "values"}));
    // One recorded empty map is expected, which differs from no call at all: listeners have to
    // cope with values that lack even "path".
    EXPECT_EQ(values_, std::vector<Values>{Values{}});
    EXPECT_TRUE(StoreEvents().empty());
}

TEST_F(DeeplinkManagerTest, AnOfferedQuickActionReachesOnlyTheQuickActionListeners) {
    // The check decides by id which quick actions count as offered; here "share" passes and any
    // other id fails.
    DeeplinkManager::SetQuickActionCheck([](std::string_view id) { return id == "share"; });
    DeeplinkManager::AddListener(ValuesRecorder("values"));
    DeeplinkManager::AddListener(LinkRecorder("link"));
    DeeplinkManager::AddPersistentQuickActionListener(ValuesRecorder("quick action"));

    DeeplinkManager::OnDeeplinkActivated("app://open?quickAction=share");
    // Even the raw link listener is skipped, so an accepted quick action takes a separate route
    // and is not an addition to normal delivery.
    EXPECT_EQ(calls_, std::vector<std::string>{"quick action"});
    EXPECT_EQ(values_[0], (Values{{"path", "open"}, {"quickAction", "share"}}));
    ASSERT_TRUE(DeeplinkManager::LatestQuickActionData().has_value());

    DeeplinkManager::AddListener(ValuesRecorder("late values"));  // a remembered quick action replays here too
    EXPECT_EQ(calls_.back(), "late values");
    EXPECT_EQ(values_.back().at("quickAction"), "share");
}

TEST_F(DeeplinkManagerTest, AQuickActionTheGameDoesNotOfferIsDroppedUnremembered) {
    DeeplinkManager::AddPersistentQuickActionListener(ValuesRecorder("quick action"));
    DeeplinkManager::AddListener(ValuesRecorder("values"));
    DeeplinkManager::OnDeeplinkActivated("app://open?quickAction=share");  // no check set: nothing offered
    DeeplinkManager::SetQuickActionCheck([](std::string_view id) { return id == "share"; });
    // This time a check exists but answers false for "delete_all". Together with the link before
    // it, that gives the two identical warnings expected below, and neither text repeats the
    // refused id.
    DeeplinkManager::OnDeeplinkActivated("app://open?quickAction=delete_all");
    EXPECT_TRUE(calls_.empty());
    EXPECT_FALSE(DeeplinkManager::LatestDeeplinkData().has_value());
    EXPECT_FALSE(DeeplinkManager::LatestQuickActionData().has_value());
    EXPECT_EQ(SdkLines(LogType::Warning),
              std::vector<std::string>(2, "CORVANE/DLINK: Quick action refused: its id is not one the game offers"));
}

TEST_F(DeeplinkManagerTest, StoreEventsAreReportedWithTheirNameCutShort) {
    // Without a name parameter the event is reported as "unknown".
    DeeplinkManager::OnDeeplinkActivated("app://store_event");
    DeeplinkManager::OnDeeplinkActivated("scheme://store_event?name=summer&x=1");
    // The value is 153 characters long: 150 letters and the three of "%0A". The report keeps the
    // first 100, so the escape at the end never reaches analytics.
    DeeplinkManager::OnDeeplinkActivated("app://store_event?name=" + std::string(150, 'w') + "%0A");

    const auto events = StoreEvents();
    ASSERT_EQ(events.size(), 3u);
    const std::vector<std::string> names{"unknown", "summer", std::string(100, 'w')};
    for (std::size_t i = 0; i < names.size(); ++i) {
        ASSERT_TRUE(events[i].Parameters.has_value());
        // The whole parameter list is compared, so the extra x=1 of the second link must not be
        // passed on with the name.
        EXPECT_EQ(*events[i].Parameters, std::vector<GameData::EventParam>{GameData::EventParam("name", names[i])});
    }
    const auto& attribution = GameData::AppsFlyer::Events();
    ASSERT_EQ(attribution.size(), 3u);
    EXPECT_EQ(attribution[1].Name, "store_event_install");
    EXPECT_EQ(attribution[1].Parameters, std::vector<GameData::EventParam>{GameData::EventParam("name", "summer")});
    EXPECT_EQ(LinkLines().at(2), "CORVANE/DLINK: Deeplink activated: path 'store_event', keys name, x");
    EXPECT_EQ(LinkLines().at(3), "CORVANE/DLINK: Store event install: summer");
}

TEST_F(DeeplinkManagerTest, TheLogShowsPathAndKeysButNoValue) {
    DeeplinkManager::OnDeeplinkActivated("app://reward?token=S3CRET&user=U7");
    EXPECT_EQ(LinkLines(), std::vector<std::string>{"CORVANE/DLINK: Deeplink activated: path 'reward', keys token, user"});
    // Goes through the captured entries of every level and source, not just the deep-link lines,
    // so a value leaking through another message is caught too.
    for (const auto& entry : Entries()) {
        EXPECT_EQ(entry.Message.find("S3CRET"), std::string::npos) << entry.Message;
        EXPECT_EQ(entry.Message.find("U7"), std::string::npos) << entry.Message;
    }
}

TEST_F(DeeplinkManagerTest, ALinkIsReplayedToNewListenersFor600Seconds) {
    DeeplinkManager::OnDeeplinkActivated("app://open?x=1");
    Step(599.0);
    DeeplinkManager::AddListener(ValuesRecorder("at 599 s"));
    DeeplinkManager::AddListener(LinkRecorder("link at 599 s"));
    // Each listener is called once, while being added: the second replay goes to the newcomer and
    // does not call the first one again.
    EXPECT_EQ(calls_, (std::vector<std::string>{"at 599 s", "link at 599 s"}));
    EXPECT_EQ(links_, std::vector<std::string>{"app://open?x=1"});

    DeeplinkManager::OnDeeplinkActivated("app://open?x=2");  // restarts the window
    // By now 1198 seconds have passed since the first link but 599 since the second, so the
    // remembered data is still within its 600 seconds.
    Step(599.0);
    DeeplinkManager::AddPersistentListener(ValuesRecorder("after the second link"));
    EXPECT_EQ(values_.back().at("x"), "2");
    Step(2.0);
    // Earlier activations and replays have filled calls_, so it is emptied to show that adding a
    // listener at 601 seconds calls nothing.
    calls_.clear();
    DeeplinkManager::AddPersistentListener(ValuesRecorder("at 601 s"));
    EXPECT_TRUE(calls_.empty());
    EXPECT_FALSE(DeeplinkManager::LatestDeeplinkData().has_value());
}

TEST_F(DeeplinkManagerTest, SceneUnloadsEmptyOnlyTheOrdinaryListsAndAFailureStopsNoOne) {
    App().Scenes().Register("Loader", [] {});
    App().Scenes().Register("Menu", [] {});
    // Loading Loader first gives the later load of Menu a scene to unload.
    App().Scenes().LoadScene("Loader");
    DeeplinkManager::Init();
    // The second argument names the callable, and that name is what the error line reports when
    // the listener throws.
    DeeplinkManager::AddListener(DeeplinkManager::ValuesListener::FromCallable(
        [](const Values&) { throw std::runtime_error("broken"); }, "OnBrokenLink"));
    DeeplinkManager::AddPersistentListener(ValuesRecorder("values persistent"));
    DeeplinkManager::AddListener(LinkRecorder("link"));

    Platform::Engine::DeepLinks::Activate("app://first");
    // The throwing listener sits between these two in delivery order, so the persistent one being
    // called shows that the exception was caught for that listener alone.
    EXPECT_EQ(calls_, (std::vector<std::string>{"link", "values persistent"}));
    EXPECT_EQ(SdkLines(LogType::Error).front(), "CORVANE/EXEC: OnBrokenLink method is broken.");

    // Replacing Loader empties the ordinary lists, which removes both the throwing listener and
    // the link recorder. The log is cleared too, so an error found after the second link could
    // come from that link alone.
    App().Scenes().LoadScene("Menu");
    calls_.clear();
    ClearLog();
    Platform::Engine::DeepLinks::Activate("app://second");
    EXPECT_EQ(calls_, std::vector<std::string>{"values persistent"});
    EXPECT_TRUE(SdkLines(LogType::Error).empty());
}

TEST_F(DeeplinkManagerTest, TheLinkThatStartedTheAppArrivesInInit) {
    // The start address must be set before Init, which picks it up without any Activate call. The
    // listener is added afterwards and so gets the link by replay.
    Platform::Engine::DeepLinks::SetStartUrl("app://start?from=icon");
    DeeplinkManager::Init();
    DeeplinkManager::AddPersistentListener(LinkRecorder("link"));
    EXPECT_EQ(links_, std::vector<std::string>{"app://start?from=icon"});
    ASSERT_TRUE(DeeplinkManager::LatestDeeplinkData().has_value());
    EXPECT_EQ(DeeplinkManager::LatestDeeplinkData()->at("from"), "icon");
}

}  // namespace
}  // namespace Lanmere::Corvane::Tools
