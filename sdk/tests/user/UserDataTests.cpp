/*
 * Checks the player's stored status: no-ads and pro grants, both permanent and temporary, then
 * progress, test group and the facts reported at start-up. Grants live in the preferences,
 * permanent ones as a marker number from UserDataSettings and temporary ones as an end date, and
 * each change is announced to listeners. Several tests call ResetForTests followed by Init to act
 * as a restart, which drops static state but keeps the preferences. The checks read the
 * preferences, the log lines, the recorded analytics and the calls collected in Heard.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Files.h"
#include "platform/engine/LogEntry.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/Resources.h"
#include "sdk/admin/SuperUser.h"
#include "sdk/analytics/AnalyticsManagerPlaceholder.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/startup/Initializer.h"
#include "sdk/core/user/UserData.h"
#include "sdk/core/user/UserDataSettings.h"
#include "sdk/device/DeviceClassifierPlaceholder.h"
#include "sdk/device/GeoLocation.h"
#include "sdk/device/NativeDataPlaceholder.h"
#include "sdk/device/PreciseLocalePlaceholder.h"
#include "sdk/tests/support/CorvaneFixture.h"

namespace Lanmere::Corvane::Core {
namespace {

using GameData::EventParam;
using GameData::Internal::AnalyticsManagerPlaceholder;
using Platform::Engine::LogType;

// What the status listeners heard, in order.
struct Heard {
    // One list for all kinds of calls lets a test check the order between them, and shows a call
    // that should not have come.
    std::vector<std::string> calls;
    void NoAds(bool value) { calls.push_back(std::string("noads:") + (value ? "on" : "off")); }
    void Pro(bool value) { calls.push_back(std::string("pro:") + (value ? "on" : "off")); }
    void Permanent(bool value) { calls.push_back(std::string("permanent:") + (value ? "on" : "off")); }
    void Progress(std::int32_t value) { calls.push_back("progress:" + std::to_string(value)); }
    void LastLevel() { calls.push_back("last"); }
};

// Builds settings with chosen markers, so a test can swap in others or the 0 that marks no valid
// setting.
std::unique_ptr<UserDataSettings> Settings(std::int32_t noAds, std::int32_t pro) {
    auto settings = std::make_unique<UserDataSettings>();
    settings->NoAdsMarker = noAds;
    settings->ProMarker = pro;
    return settings;
}

class UserDataTest : public Tests::CorvaneFixture {
protected:
    static Platform::Engine::PreferenceStore& Prefs() { return Platform::Engine::Application::Current().Preferences(); }
    static AnalyticsManagerPlaceholder& Sent() { return *AnalyticsManagerPlaceholder::Current(); }
    // The most detailed log level is needed because many checks look for Info lines.
    UserDataTest() { Log::SetLogRate(LogLevel::Verbose); }

    // Compares whole lines, prefix included, so a message that is merely part of a longer line
    // does not count.
    bool HasLine(LogType type, const std::string& tag, const std::string& message) const {
        const auto lines = SdkLines(type);
        return std::find(lines.begin(), lines.end(), "CORVANE/" + tag + ": " + message) != lines.end();
    }
    // Changes made before this call are not in the list, so tests call it ahead of the first grant
    // they want to follow.
    void Follow() {
        UserData::AddNoAdsStatusListener(PLATFORM_LISTENER(&heard, &Heard::NoAds));
        UserData::AddProStatusListener(PLATFORM_LISTENER(&heard, &Heard::Pro));
        UserData::AddNoAdsPermanentStatusListener(PLATFORM_LISTENER(&heard, &Heard::Permanent));
        UserData::AddProgressListener(PLATFORM_LISTENER(&heard, &Heard::Progress));
        UserData::AddLastLevelReachedListener(PLATFORM_LISTENER(&heard, &Heard::LastLevel));
    }

    Heard heard;
};

TEST_F(UserDataTest, WithoutKeysNothingIsGranted) {
    UserData::Init();
    EXPECT_FALSE(UserData::HasNoAds());
    EXPECT_FALSE(UserData::HasPro());
    EXPECT_EQ(UserData::GetProgress(), 0);
    EXPECT_TRUE(UserData::IsNewUser());
}

TEST_F(UserDataTest, PermanentNoAdsIsStoredAsItsMarkerAndAnnounced) {
    UserData::Init();
    Follow();
    UserData::SetNoAds();
    EXPECT_TRUE(UserData::HasNoAds());
    EXPECT_TRUE(UserData::HasPermanentNoAds());
    // The key holds the marker itself and not a plain 1, so a value has to match the settings to
    // count as a grant.
    EXPECT_EQ(Prefs().GetInt(UserData::NO_ADS_KEY), UserDataSettings::Instance()->NoAdsMarker);
    EXPECT_TRUE(HasLine(LogType::Info, "ADS", "Status changed: No Ads status set"));
    UserData::SetNoAds();  // already granted: the status does not change
    UserData::RevokeNoAds();
    EXPECT_FALSE(UserData::HasNoAds());
    // The second SetNoAds left no entry. A permanent grant speaks to two kinds of listener, the
    // general status first and then the permanent one.
    EXPECT_EQ(heard.calls, (std::vector<std::string>{"noads:on", "permanent:on", "noads:off", "permanent:off"}));
    EXPECT_TRUE(HasLine(LogType::Info, "ADS", "Status changed: No Ads status removed"));
}

TEST_F(UserDataTest, ProImpliesNoAdsAndRevokingItTellsBoth) {
    UserData::Init();
    Follow();
    UserData::SetPro();
    EXPECT_TRUE(UserData::HasPro());
    EXPECT_TRUE(UserData::HasNoAds());
    // Pro switches ads off without writing a no-ads grant, so nothing is left behind once pro is
    // revoked.
    EXPECT_FALSE(UserData::HasPermanentNoAds());
    UserData::RevokePro();
    EXPECT_FALSE(UserData::HasNoAds());
    EXPECT_EQ(heard.calls, (std::vector<std::string>{"pro:on", "noads:on", "pro:off", "noads:off"}));
    EXPECT_TRUE(HasLine(LogType::Info, "ADS", "Status changed: Pro status removed"));
}

// The admin setting wins in both directions: with ads forced on, two grants count for nothing, and
// with ads forced off, HasNoAds is true although both grants are revoked.
TEST_F(UserDataTest, AnAdminForcedSettingOverridesEveryGrant) {
    UserData::SetNoAds();
    UserData::SetPro();
    Admin::SuperUser::SetForcedAdsForTests(true);  // ads forced on
    EXPECT_FALSE(UserData::HasNoAds());
    Admin::SuperUser::SetForcedAdsForTests(false);
    UserData::RevokeNoAds();
    UserData::RevokePro();
    EXPECT_TRUE(UserData::HasNoAds());
}

TEST_F(UserDataTest, TemporaryNoAdsAddsToARunningGrantAndStartsAfreshOnceEnded) {
    UserData::Init();
    UserData::SetTempNoAds(1);
    UserData::SetTempNoAds(1);
    // The second day is added to the end of the first: the clock stands at 03/04 10:00, so the
    // grants run to 03/05 and then to 03/06.
    EXPECT_EQ(Prefs().GetString(UserData::TEMP_NO_ADS_KEY), "03/06/2024 10:00:00");
    EXPECT_TRUE(HasLine(LogType::Info, "ADS", "Temporary no ads status has been granted. Remaining time: 2.00:00:00"));

    AdvanceClock(3 * 86400);
    // The clock is now at 03/07 10:00, past the old end of 03/06, so the day counts from now and
    // gives 03/08. Counting from the old end would give a date of 03/07, with nothing left of it.
    UserData::SetTempNoAds(1);
    EXPECT_EQ(Prefs().GetString(UserData::TEMP_NO_ADS_KEY), "03/08/2024 10:00:00");
}

TEST_F(UserDataTest, ANegativeGrantThatWouldEndBeforeNowChangesNothing) {
    UserData::Init();
    Follow();
    // With no grant running, minus one day lands yesterday. The call is refused before anything is
    // stored or announced.
    UserData::SetTempNoAds(-1);
    EXPECT_TRUE(HasLine(LogType::Error, "ADS", "End date is in the past. Revoke instead."));
    EXPECT_FALSE(UserData::HasTempNoAds());
    EXPECT_TRUE(heard.calls.empty());
}

TEST_F(UserDataTest, TemporaryStatusesExpireTenSecondsAfterTheirEnd) {
    UserData::Init();
    Follow();
    // Durations are given in days, so 60 / 86400 is one minute and the pro grant below is two.
    UserData::SetTempNoAds(60.0f / 86400.0f);
    UserData::SetTempPro(120.0f / 86400.0f);
    EXPECT_TRUE(UserData::HasTempNoAds());
    // The no-ads grant ends at second 60 and is cleared at second 70: after 69 one-second frames
    // it still holds, and the next frame ends it.
    StepFrames(69, 1.0);
    EXPECT_TRUE(UserData::HasTempNoAds());
    Step(1.0);
    EXPECT_FALSE(UserData::HasTempNoAds());
    EXPECT_TRUE(HasLine(LogType::Info, "ADS", "Temporary no ads status expired"));
    EXPECT_TRUE(UserData::HasNoAds());  // pro still runs
    // This brings the total to 130 seconds, ten past the end of the pro grant.
    StepFrames(60, 1.0);
    EXPECT_FALSE(UserData::HasTempPro());
    EXPECT_FALSE(UserData::HasNoAds());
    EXPECT_TRUE(HasLine(LogType::Info, "ADS", "Temporary pro status expired"));
    // HasNoAds stayed true from the first grant to the end of pro, so neither the pro grant nor
    // the expiry at second 70 adds a no-ads entry. Listeners hear changes of the overall status,
    // not of each grant.
    EXPECT_EQ(heard.calls, (std::vector<std::string>{"noads:on", "pro:on", "pro:off", "noads:off"}));
}

TEST_F(UserDataTest, AGrantThatEndedWhileTheAppWasClosedIsClearedAtInit) {
    // The date lies before the test clock's 03/04/2024, so the grant has already run out when Init
    // reads it.
    Prefs().SetString(UserData::TEMP_PRO_KEY, "03/01/2024 10:00:00");
    UserData::Init();
    EXPECT_FALSE(UserData::HasPro());
    EXPECT_EQ(Prefs().GetString(UserData::TEMP_PRO_KEY, "none"), "");
}

// A spoilt end date turns no status on: it reads the last good copy's date, else it is removed;
// either way it is said at a level release builds keep.
TEST_F(UserDataTest, ASpoiltEndDateReadsTheLastGoodCopyOrGrantsNothing) {
    Prefs().SetString(UserData::TEMP_NO_ADS_KEY, "soon");
    EXPECT_FALSE(UserData::HasTempNoAds());
    EXPECT_EQ(Prefs().GetString(UserData::TEMP_NO_ADS_KEY, "none"), "");
    EXPECT_TRUE(HasLine(LogType::Error, "ADS", "CRV.TempNoAds holds 'soon', which is no date; no good copy holds one, the temporary status is removed"));
    UserData::CheckRemainingNoAds();   // no longer throws

    // The checks above need no file and have run by now, so skipping here loses just the recovery
    // part.
    if (!Prefs().IsPersistent()) GTEST_SKIP() << "the last good copy needs a store file";
    Prefs().SetString(UserData::TEMP_NO_ADS_KEY, "03/30/2024 10:00:00");
    // The backup is taken while the date is still good. The spoilt value written afterwards exists
    // in the live store alone, so reading the status can bring 03/30 back and write it to the key
    // again.
    ASSERT_TRUE(Prefs().Backup());
    Prefs().SetString(UserData::TEMP_NO_ADS_KEY, "x");
    EXPECT_TRUE(UserData::HasTempNoAds());
    EXPECT_EQ(Prefs().GetString(UserData::TEMP_NO_ADS_KEY), "03/30/2024 10:00:00");
}

TEST_F(UserDataTest, ProgressRisesUpToTheLastLevel) {
    Follow();
    UserData::SetProgress(7);
    // A lower value is ignored without an error, so progress stays at 7 and no listener is called.
    UserData::SetProgress(5);
    EXPECT_EQ(UserData::GetProgress(), 7);
    Admin::SuperUser::SetActiveForTests(true);
    UserData::SetProgress(5);  // the admin may lower it
    EXPECT_EQ(UserData::GetProgress(), 5);
    Admin::SuperUser::SetActiveForTests(false);
    UserData::SetLastLevel(10);
    // A negative last level is ignored and the 10 stays in force, as the two calls below show.
    UserData::SetLastLevel(-1);
    // 11 lies above the last level and is refused. Setting 10 reaches it, which listeners hear as
    // the last level and not as a progress call.
    UserData::SetProgress(11);
    UserData::SetProgress(10);
    EXPECT_EQ(UserData::GetProgress(), 10);
    EXPECT_EQ(heard.calls, (std::vector<std::string>{"progress:7", "progress:5", "last"}));
}

TEST_F(UserDataTest, TheTestGroupIsDrawnOnceAndKept) {
    UserData::Init();
    const std::int32_t drawn = UserData::GetGroup();
    EXPECT_GE(drawn, 0);
    EXPECT_LT(drawn, 100);
    EXPECT_EQ(Sent().UserProperty("user_group"), std::to_string(drawn));

    // The values sit at both ends of the range and on both sides of the 50 used below. A share of
    // 50 takes in groups 0 to 49, so 49 is included and 50 is not.
    for (const std::int32_t group : {0, 49, 50, 99}) {
        UserData::ResetForTests();
        // The group is stored between the reset and Init, because Init keeps a stored group and
        // draws one when there is none.
        Prefs().SetInt(UserData::GROUP_KEY, group);
        UserData::Init();
        EXPECT_EQ(UserData::GetGroup(), group);
        EXPECT_EQ(UserData::GroupIncludes(50), group < 50) << group;
    }

    UserData::ResetForTests();
    // Without removing the key, Init would keep the 99 of the loop's last round and the debug case
    // would not be reached.
    Prefs().DeleteKey(UserData::GROUP_KEY);
    Internal::Initializer::IsDebug = true;
    UserData::Init();
    EXPECT_EQ(UserData::GetGroup(), 0);
}

TEST_F(UserDataTest, TheScreenResolutionIsSentWhenItChanges) {
    auto* device = Tools::Internal::NativeDataPlaceholder::Current();
    device->SetScreenSize({1080, 2400});
    // The first Init sends the size. The second finds the same size stored and sends nothing, and
    // turning the screen makes the third send again, which gives two events for three starts.
    UserData::Init();
    UserData::ResetForTests();
    UserData::Init();
    device->SetScreenSize({2400, 1080});
    UserData::ResetForTests();
    UserData::Init();

    const auto sent = Sent().EventsNamed("screen_resolution");
    ASSERT_EQ(sent.size(), 2u);
    // The ratio is height divided by width, so it is about 2.22 upright and 0.45 after the turn.
    EXPECT_EQ(*sent[0].Parameters, (std::vector<EventParam>{EventParam("x", 1080), EventParam("y", 2400),
                                                            EventParam("ratio", 2400.0f / 1080.0f)}));
    EXPECT_EQ(*sent[1].Parameters, (std::vector<EventParam>{EventParam("x", 2400), EventParam("y", 1080),
                                                            EventParam("ratio", 1080.0f / 2400.0f)}));
    EXPECT_EQ(Prefs().GetString(UserData::SCREEN_RESOLUTION_KEY), "2400x1080");
}

TEST_F(UserDataTest, InitReportsStoreCountryTierAndFirstVersion) {
    Tools::Internal::NativeDataPlaceholder::Current()->SetInstallerPackageName("com.example.sideload");
    Tools::DeviceClassifierPlaceholder::Current()->SetDeviceClass(Tools::DeviceClass::Tier2);
    Tools::Internal::PreciseLocalePlaceholder::Current()->SetRegion("TR");
    UserData::Init();
    // The second start has to repeat the properties but not the unknown_store event, which is
    // expected once.
    UserData::ResetForTests();
    UserData::Init();

    EXPECT_EQ(Sent().UserProperty("active_store"), "unknown");
    const auto unknown = Sent().EventsNamed("unknown_store");
    ASSERT_EQ(unknown.size(), 1u);
    EXPECT_EQ(*unknown[0].Parameters,
              (std::vector<EventParam>{EventParam("installer_package_name", "com.example.sideload")}));
    EXPECT_EQ(UserData::GetInstallerPackageName(), "com.example.sideload");
    // With no location answer set, the country comes from the device's region, in lower case.
    EXPECT_EQ(Sent().CustomKey("country"), "tr");
    EXPECT_EQ(Sent().UserProperty("device_tier"), "2");
    // The same tier is sent in two forms: the bare number as a user property and the name as a
    // custom key.
    EXPECT_EQ(Sent().CustomKey("device_tier"), "Tier2");
    EXPECT_EQ(Sent().UserProperty("first_version"), "1.0.0");
    EXPECT_EQ(Sent().CustomKey("first_version"), "1.0.0");
    EXPECT_EQ(UserData::GetFirstVersion(), "1.0.0");

    Tools::Internal::NativeDataPlaceholder::Current()->SetInstallSource(Store::PlayStore);
    // Once there is a location answer it wins over the region, so the country changes from tr to
    // de.
    Tools::GeoLocation::SetAnswer({"DE", "", true}, true);
    // The app is updated while its preferences stay, so the first version must remain 1.0.0 and
    // the player no longer counts as new.
    App().Settings().Version = "1.1.0";
    UserData::ResetForTests();
    UserData::Init();
    EXPECT_EQ(Sent().UserProperty("active_store"), "playstore");
    EXPECT_EQ(Sent().CustomKey("country"), "de");
    EXPECT_EQ(UserData::GetFirstVersion(), "1.0.0");
    EXPECT_FALSE(UserData::IsNewUser());
}

TEST_F(UserDataTest, StatusListenersAreGuardedWhereThePartSaysAndCalledDirectlyElsewhere) {
    UserData::Init();
    auto failing = Platform::Listener<void(bool)>::FromCallable([](bool) { throw std::runtime_error("broken"); });
    UserData::AddNoAdsStatusListener(failing);
    EXPECT_NO_THROW(UserData::SetNoAds());
    // The exception is caught around the listener call and recorded with its text, so the grant
    // itself goes through.
    EXPECT_EQ(Sent().Exceptions(), (std::vector<std::string>{"broken"}));
    UserData::RevokeNoAds();
    // Pro also switches no-ads on and so calls the same failing listener, but on this path without
    // a guard: the exception reaches the caller. Code that calls SetPro has to allow for that.
    EXPECT_THROW(UserData::SetPro(), std::runtime_error);
}

TEST_F(UserDataTest, TheMarkersComeFromTheSettingsAndNoLineShowsThem) {
    // This is a copy, since the instance is replaced further down while the old markers are still
    // needed.
    const UserDataSettings settings = *UserDataSettings::Instance();
    UserData::Init();
    UserData::SetNoAds();
    UserData::SetPro();
    UserData::SetTempNoAds(1);
    UserData::RevokeNoAds();
    UserData::RevokePro();
    // Every log entry is searched, at all levels, after each kind of grant and revocation has had
    // a chance to write one.
    for (const auto& entry : Entries()) {
        EXPECT_EQ(entry.Message.find(std::to_string(settings.NoAdsMarker)), std::string::npos) << entry.Message;
        EXPECT_EQ(entry.Message.find(std::to_string(settings.ProMarker)), std::string::npos) << entry.Message;
    }

    // A value stored under other settings, or with none at all, grants nothing.
    Prefs().SetInt(UserData::PRO_KEY, settings.ProMarker);
    // The stored pro value matches the old marker but not 2222, so changing the settings withdraws
    // the grants stored under the former ones.
    UserDataSettings::SetInstanceForTests(Settings(1111, 2222));
    EXPECT_FALSE(UserData::HasPro());
    UserDataSettings::SetInstanceForTests(Settings(0, 0));
    UserData::SetNoAds();
    EXPECT_FALSE(UserData::HasPermanentNoAds());
    // A missing key would read as -1, so the 0 shows that nothing but zero is stored under a zero
    // marker.
    EXPECT_EQ(Prefs().GetInt(UserData::NO_ADS_KEY, -1), 0);
    // The stored 0 now equals the marker of 0. It must still grant nothing, so a marker has to be
    // positive before it is compared.
    Prefs().SetInt(UserData::NO_ADS_KEY, 0);
    EXPECT_FALSE(UserData::HasPermanentNoAds());
}

TEST_F(UserDataTest, WithoutItsSettingsStartUpSaysSoClearlyNamingTheFile) {
    EXPECT_TRUE(UserData::CheckSettings()) << "the shipped settings";
    Tests::TemporaryFolder content;
    const auto file = content.Path() / "UserDataSettings.json";
    // From here on the settings are looked for in an empty temporary folder, which gives the first
    // case its missing file.
    App().Content().SetContentFolder(content.Path());
    Log::SetLogRate(LogLevel::Suppress);   // a start-up error is written at every level
    struct Case {
        const char* text;   // nullptr: no file
        const char* says;
    };
    // The cases run in this order because each file stays in the folder: no file at first, then
    // JSON that breaks off, then valid JSON with a zero marker. In the last one a positive
    // ProMarker of 5 does not make up for the zero beside it.
    for (const Case& c : {Case{nullptr, " is missing or unreadable"}, Case{R"({"NoAdsMarker":)", " is missing or unreadable"},
                          Case{R"({"NoAdsMarker":0,"ProMarker":5})", " gives no positive NoAdsMarker and ProMarker"}}) {
        if (c.text != nullptr) {
            ASSERT_TRUE(Platform::Engine::Files::WriteAllText(file, c.text));
        }
        // The settings are cached after a read, so without this reset the next case would be
        // judged by the previous result.
        UserDataSettings::ResetInstance();
        ClearLog();
        EXPECT_FALSE(UserData::CheckSettings());
        const auto errors = SdkLines(LogType::Error);
        ASSERT_FALSE(errors.empty());
        // The summary is the last error written. It names the full path, so whoever reads the log
        // knows which file to provide.
        EXPECT_EQ(errors.back(), "CORVANE/ADS: No user-data settings: " + file.string() + c.says +
                                     ", so no permanent no-ads or pro grant could be read");
        if (errors.size() > 1) {   // the unreadable file: its own line with the reason and the file
            EXPECT_EQ(errors.front().rfind("CORVANE/DATA: UserDataSettings configuration can not be read: ", 0), 0u);
            EXPECT_NE(errors.front().find("(" + file.string() + ")"), std::string::npos) << errors.front();
        }
    }
    // Drops the instance read from the temporary folder, so later tests read their settings anew.
    UserDataSettings::ResetInstance();
}

}  // namespace
}  // namespace Lanmere::Corvane::Core
