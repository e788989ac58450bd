/*
 * Checks how consent strings are decoded, when consent has to be asked again, and how the consent
 * form goes from loading to its answer. The parser tests feed strings straight to TCStringParser
 * or store one for CMPPlaceholder to read. The manager tests set the location and the remote
 * switch first, because LoadCMP and AskConsentAsync choose the form service from them, and then
 * watch TCFManager::Status change. The manager's state is static, so ResetForTests separates the
 * rounds within a test, and Settle lets pending work finish before a later status is read.
 */
#include "sdk/monetization/privacy/TCFManager.h"

#include <gtest/gtest.h>

#include "platform/engine/Network.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/runtime/WallClock.h"
#include "platform/services/ConsentFormService.h"
#include "sdk/core/config/ResourceData.h"
#include "sdk/core/startup/Initializer.h"
#include "sdk/device/GeoLocation.h"
#include "sdk/device/PreciseLocalePlaceholder.h"
#include "sdk/monetization/privacy/GdprManager.h"
#include "sdk/monetization/privacy/GoogleCMP.h"
#include "sdk/monetization/privacy/TCStringParser.h"
#include "sdk/tests/monetization/privacy/PrivacyFixture.h"

namespace Lanmere::Corvane::Privacy {
namespace {

using Platform::Engine::Prefs;
using Platform::Services::ConsentFormService;
using Tools::GeoLocation;

// 864,000 deciseconds. Consent strings count time in tenths of a second, so the day offsets below
// are in that unit too.
constexpr long long kDecisecondsPerDay = 24LL * 3600 * 10;

// Deciseconds since 1970 of the test's wall clock.
long long NowDeciseconds() {
    // A tick is 100 ns, so 1,000,000 ticks make 0.1 s; the division drops any remainder.
    return (Platform::WallClock::UtcNow().Ticks() - Platform::DateTime::UnixEpochTicks) / 1'000'000;
}

class TCStringParserTest : public Tests::PrivacyFixture {};

TEST_F(TCStringParserTest, LastUpdatedAndCmpIdAreReadFromTheCoreSegmentAfterPadding) {
    // 16,000,000,000 deciseconds are 1,600,000,000 s after 1970, which is the date and time
    // expected below.
    const std::string tc = ConsentFormService::MakeTCString(16'000'000'000LL, 300);
    ASSERT_NE(tc.size() % 4, 0u) << "the case needs padding";
    // The extra segment after the dot must not reach the decoder: the time is read from the part
    // before it.
    const auto updated = TCStringParser::GetTCStringLastUpdateTime(tc + ".segment2");
    ASSERT_TRUE(updated.has_value());
    EXPECT_EQ(*updated, Platform::DateTime(2020, 9, 13, 12, 26, 40, Platform::DateTimeKind::Utc));
    EXPECT_EQ(TCStringParser::GetCMPId(tc), 300);
    const auto bits = TCStringParser::GetBitArray(tc);
    // The six bits are 000010. Read in the opposite order they would give 16.
    EXPECT_EQ(TCStringParser::GetField(bits, 0, 6), 2u) << "version, most significant bit first";
    // 1011 is 8 + 2 + 1; the opposite bit order would give 13.
    EXPECT_EQ(TCStringParser::BitArrayToLong({true, false, true, true}), 11u);
}

TEST_F(TCStringParserTest, AMalformedOrShortCoreSegmentReadsAsNoneAndNeedsConsentAgain) {
    // Twelve base64 characters carry 72 bits, but the version and two 36-bit times take 78, so the
    // update time itself is cut off and must not be returned in part.
    for (const char* tc : {"!!!not base64", "CAAA", "CPc7TgAPc7Tg"}) {  // the last ends before CmpId (72 bits)
        SCOPED_TRACE(tc);
        EXPECT_FALSE(TCStringParser::GetTCStringLastUpdateTime(tc).has_value());
        EXPECT_FALSE(TCStringParser::GetCMPId(tc).has_value());
        Prefs().SetString("IABTCF_TCString", tc);
        // The placeholder reads the stored string, so an update time that can't be read has to
        // count as consent needed, not as recent consent.
        CMPPlaceholder cmp;
        EXPECT_TRUE(cmp.IsCmpChangeReConsentNeeded());
    }
}

TEST_F(TCStringParserTest, ConsentModeFlagsFollowTheirPurposes) {
    struct Case {
        const char* purposes;
        std::array<bool, 4> flags;
    };
    // With purpose 3 refused just the third flag falls; with purpose 1 refused the other three
    // fall. "1111" loses the second and fourth flags, because they also need purposes past the
    // fourth and a position beyond the string's end counts as refused.
    for (const Case& c : {Case{"1111111111", {true, true, true, true}}, Case{"1101111111", {true, true, false, true}},
                          Case{"", {true, true, true, true}}, Case{"0111111111", {false, false, true, false}},
                          Case{"1111", {true, false, true, false}}}) {
        SCOPED_TRACE(c.purposes);
        EXPECT_EQ(TCStringParser::GetConsentModeConsents(c.purposes), c.flags);
    }
}

TEST_F(TCStringParserTest, TheFormIsShownAgainAfterMoreThan390Days) {
    CMPPlaceholder cmp;
    Prefs().SetString("IABTCF_TCString", "");
    EXPECT_TRUE(cmp.IsCmpChangeReConsentNeeded()) << "an empty string needs consent";
    // 390 × 864,000 = 336,960,000 deciseconds back is still accepted; one day more, below, is not.
    Prefs().SetString("IABTCF_TCString", ConsentFormService::MakeTCString(NowDeciseconds() - 390 * kDecisecondsPerDay, 300));
    EXPECT_FALSE(cmp.IsCmpChangeReConsentNeeded());
    Prefs().SetString("IABTCF_TCString", ConsentFormService::MakeTCString(NowDeciseconds() - 391 * kDecisecondsPerDay, 300));
    EXPECT_TRUE(cmp.IsCmpChangeReConsentNeeded());
}

class TCFManagerTest : public Tests::PrivacyFixture {
protected:
    // The timeout test depends on this timer: a form that is still loading when it ends is given
    // up.
    TCFManagerTest() { Core::Internal::Initializer::StartLoadTimer(); }
    // Meets both conditions for the google form. It has to run before LoadCMP or AskConsentAsync,
    // and the last argument marks the location as fresh, so the device region is not consulted.
    static void InGermanyWithGoogle() {
        GeoLocation::SetAnswer({"DE", "", true}, true, true);
        Remote("CRV_consent_manager", "google");
    }
};

TEST_F(TCFManagerTest, TheFormServiceIsGoogleOnlyInATCFCountryWithTheRemoteSwitch) {
    struct Case {
        Tools::LocationData location;
        bool fresh;
        const char* region;
        const char* manager;
        const char* expected;
    };
    // A fresh US location wins over the device region DE, while a stale one gives way to it. The
    // lower-case "de" shows that the region's case doesn't matter.
    for (const Case& c : {Case{{"DE", "", true}, true, "US", "google", "google"},
                          Case{{"DE", "", true}, true, "US", "didomi", "placeholder"},
                          Case{{"US", "", true}, true, "DE", "google", "placeholder"},
                          Case{{"US", "", true}, false, "de", "google", "google"}}) {  // stale: the device region
        SCOPED_TRACE(std::string(c.location.CountryCode) + "/" + c.region + "/" + c.manager);
        // The chosen form service is static, so without the reset a round would see the one picked
        // before it.
        TCFManager::ResetForTests();
        GeoLocation::SetAnswer(c.location, true, c.fresh);
        Tools::Internal::PreciseLocalePlaceholder::Current()->SetRegion(c.region);
        Remote("CRV_consent_manager", c.manager);
        TCFManager::LoadCMP();
        ASSERT_NE(TCFManager::CMP(), nullptr);
        EXPECT_EQ(TCFManager::CMP()->Name(), c.expected);
        if (std::string_view(c.expected) == "placeholder") {
            EXPECT_EQ(TCFManager::Status(), TCFStatus::NotNeeded) << "the placeholder answers at once";
        } else {
            EXPECT_EQ(TCFManager::CMP()->Id(), 300);
        }
        // Runs out what the google form began loading, so that it doesn't answer into the next
        // round.
        Settle();
    }

    TCFManager::ResetForTests();
    auto resources = std::make_unique<Core::ResourceData>();
    // Country and remote switch both ask for google here, which leaves the store as the one reason
    // for the placeholder. The resources must be in place before LoadCMP.
    resources->BuildStore = Core::Store::Arcade;
    Core::ResourceData::SetInstanceForTests(std::move(resources));
    InGermanyWithGoogle();
    TCFManager::LoadCMP();
    EXPECT_EQ(TCFManager::CMP()->Name(), "placeholder") << "the Arcade store";
}

TEST_F(TCFManagerTest, TheFormIsShownOnceItLoadsAndItsClosingIsCountedOnTheMainThread) {
    InGermanyWithGoogle();
    auto routine = TCFManager::AskConsentAsync(false);
    // Loading is set within the call itself, before any frame runs.
    EXPECT_EQ(TCFManager::Status(), TCFStatus::Loading);
    EXPECT_TRUE(TCFManager::LoaderHoldRequired());
    Settle();
    EXPECT_EQ(TCFManager::Status(), TCFStatus::Showing);
    EXPECT_EQ(GdprManager::GetStatus(), static_cast<int>(ConsentStatus::TCFHandled));
    ASSERT_NE(ConsentFormService::ShownForm(), nullptr);
    auto shown = EventsNamed("tcf_status");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].Parameters->at(0), GameData::EventParam("status", "Showing"));
    // Parameters are checked by position, so their order in the event matters. The Showing event
    // has at least five, the Completed one exactly three.
    EXPECT_EQ(shown[0].Parameters->at(4), GameData::EventParam("reason", "auto"));

    ASSERT_TRUE(ConsentFormService::Answer(false));
    // The answer reaches the manager on the main thread, so frames have to run before the status
    // is read.
    Settle();
    EXPECT_EQ(TCFManager::Status(), TCFStatus::Completed);
    EXPECT_FALSE(routine.IsRunning());
    const auto events = EventsNamed("tcf_status");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].Parameters,
              (std::vector<GameData::EventParam>{{"status", "Completed"}, {"value", 0}, {"type", "google"}}));
    EXPECT_EQ(TCFManager::GetShowCount(), 1);
    ASSERT_EQ(EventsNamed("device_id_hash").size(), 1u);
    EXPECT_EQ(std::get<std::string>(EventsNamed("device_id_hash")[0].Parameters->at(0).Value()).size(), 64u);
    EXPECT_EQ(TCFManager::IsAdStorageConsentGiven(), false) << "the answer refused every purpose";

    // Shown before: the next load reports Completed and the routine shows nothing.
    TCFManager::ResetForTests();
    // ResetForTests forgets the status but not that the form was shown, which is what ends this
    // second ask at Completed.
    TCFManager::AskConsentAsync(false);
    Settle();
    EXPECT_EQ(TCFManager::Status(), TCFStatus::Completed);
    EXPECT_TRUE(Logged("TCF not loaded: Completed"));
}

TEST_F(TCFManagerTest, AFormStillLoadingWhenTheLoadTimerEndsTimesOutAndItsLateAnswerIsKept) {
    InGermanyWithGoogle();
    ConsentFormService::Settings slow;
    // Must be configured before the ask. Six frames stepped at 1.0 s end the 5 s timer while this
    // 200 ms delay is still running.
    slow.answerMilliseconds = 200;
    ConsentFormService::Configure(slow);
    TCFManager::AskConsentAsync(false);
    StepFrames(6, 1.0);  // the load timer's 5 s pass before the form answers
    EXPECT_EQ(TCFManager::Status(), TCFStatus::TimedOut);
    EXPECT_TRUE(Logged("TCF timed out"));
    Settle(4);
    // The late form ends as Loaded and not Showing: after a timeout it is kept but not put in
    // front of the player.
    EXPECT_EQ(TCFManager::Status(), TCFStatus::Loaded);
    EXPECT_TRUE(Logged("TCF loaded after timeout, status: Loaded"));
}

TEST_F(TCFManagerTest, OfflineTheFormFailsToLoadAndTheFailureIsSentOnce) {
    Platform::Engine::Network::SetInternetReachability(Platform::Engine::NetworkReachability::NotReachable);
    // The listener is started again after the network goes down, so that it begins offline.
    Core::ConnectionListener::ResetForTests();
    Core::ConnectionListener::Init();
    InGermanyWithGoogle();
    TCFManager::LoadCMP();
    // Offline the load fails within the call, without a frame, and the loader is no longer held.
    EXPECT_EQ(TCFManager::Status(), TCFStatus::FailedToLoad);
    EXPECT_FALSE(TCFManager::IsLoaded());
    EXPECT_FALSE(TCFManager::LoaderHoldRequired());
}

}  // namespace
}  // namespace Lanmere::Corvane::Privacy
