/*
 * Runs sign-in and the two-way copying of preferences end to end against a CloudSaveClient whose
 * answers the tests choose. A call hands over a callback, frames are stepped, and the outcome is
 * read from the callback's status, the local preference store and the cloud text decoded by
 * CloudCopy. The client, the synchronizer and the sign-in state are reached through static calls,
 * so the fixture installs and uninstalls the client around each test, and a test that wants a
 * fresh device resets the synchronizer itself. Beyond an installed client, a fetch needs a
 * signed-in account before it can start.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Files.h"
#include "platform/engine/Network.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/services/CloudSaveClient.h"
#include "platform/services/ServiceAnswers.h"
#include "sdk/core/json/CorvaneJson.h"
#include "sdk/device/UserDataSynchronizer.h"
#include "sdk/device/UserIdentification.h"
#include "sdk/tests/support/CorvaneFixture.h"

// Sign-in and the cloud copy of the player's preferences, against the platform's stand-in account.
namespace Lanmere::Corvane::Tools {
namespace {

using Cloud::UserDataSynchronizer;
using Platform::Services::CloudSaveClient;

class CloudSyncTest : public Tests::CorvaneFixture {
protected:
    CloudSyncTest() {
        // The client goes in before the first frame is stepped, so start-up work done in that
        // frame already finds a cloud save in place.
        CloudSaveClient::Install(DataFolder());
        Step();
    }
    // Runs even when an ASSERT has ended a test early, so the client does not stay installed for
    // the next test. The delete test has already uninstalled it by then, so a second Uninstall has
    // to be harmless.
    ~CloudSyncTest() override { CloudSaveClient::Uninstall(); }

    static Platform::Engine::PreferenceStore& Prefs() { return Platform::Engine::Prefs(); }

    // A fetch, answered after a frame: its status and what the change listeners heard.
    CloudFetchStatus Fetch() {
        std::optional<CloudFetchStatus> status;
        // The callback writes to a local through a reference, so it has to run before this
        // function returns; Settle gives it the frames for that.
        UserDataSynchronizer::FetchUserData([&status](CloudFetchStatus answer) { status = answer; });
        // This holds only for a fetch that really starts. Refusals such as NotVerified answer
        // inside the call and would fail here, so the test for them calls FetchUserData directly.
        EXPECT_FALSE(status.has_value()) << "answers arrive later, on the main thread";
        Settle();
        EXPECT_TRUE(status.has_value());
        // With no answer at all this gives NotActivated, a status no caller of Fetch expects, so
        // the caller's comparison fails too instead of an empty optional being read.
        return status.value_or(CloudFetchStatus::NotActivated);
    }
    // Six frames leave room for a chain of answers as well as a single one: one SyncUserData can
    // lead to a refused save, a download and a second save, and the test waits for all of it with
    // one Settle.
    void Settle() { StepFrames(6); }

    // What the cloud copy holds, decoded from its one text.
    static std::map<std::string, std::string> CloudCopy() {
        // Held in a local so that the iterator found in it stays valid until the text has been
        // decoded.
        const auto values = CloudSaveClient::Values();
        const auto found = values.find(std::string(UserDataSynchronizer::CLOUD_DATA_KEY));
        // A missing key and an empty text both count as no copy, so the delete test need not care
        // which of the two a deletion leaves behind. It also keeps an empty text away from the
        // JSON reader.
        if (found == values.end() || found->second.empty()) return {};
        return CorvaneJson::Deserialize<std::map<std::string, std::string>>(found->second);
    }

    // Another device's upload of a whole copy.
    static void OtherDeviceUploads(const std::map<std::string, std::string>& copy) {
        // Goes round this device's synchronizer, which therefore still takes its last upload for
        // the current copy until its next save is refused. The map is serialized as it is, so
        // callers write the kind prefix themselves, as in "s:0000000030".
        CloudSaveClient::WriteFromOtherDevice(UserDataSynchronizer::CLOUD_DATA_KEY, CorvaneJson::Serialize(copy));
    }
};

TEST_F(CloudSyncTest, SignInAnswersLaterWithTheSheetsOutcomeAndSetsTheStatus) {
    struct Case {
        const char* name;
        CloudSaveClient::SignInStatus sheet;
        bool online;
        bool signedIn;
    };
    // The offline row keeps a sheet that would succeed, so its refusal can only come from the
    // missing network.
    for (const Case& c : std::vector<Case>{{"success", CloudSaveClient::SignInStatus::SignedIn, true, true},
                                           {"cancelled", CloudSaveClient::SignInStatus::Canceled, true, false},
                                           {"failed", CloudSaveClient::SignInStatus::InternalError, true, false},
                                           {"offline", CloudSaveClient::SignInStatus::SignedIn, false, false}}) {
        // Both sides are cleared for each row: the SDK's remembered status and the platform's
        // sign-in. Otherwise the success of the first row would carry over into the cancelled one.
        UserIdentification::ResetForTests();
        CloudSaveClient::SetSignedIn(false);
        CloudSaveClient::SetSignInAnswer(c.sheet);
        Platform::Engine::Network::SetInternetReachability(c.online ? Platform::Engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                                    : Platform::Engine::NetworkReachability::NotReachable);
        std::optional<bool> answer;
        UserIdentification::Authenticate([&answer](bool signedIn) { answer = signedIn; });
        EXPECT_FALSE(answer.has_value()) << c.name;
        // The status stays Unknown while the sheet is open, which keeps "not answered yet" apart
        // from "refused".
        EXPECT_EQ(UserIdentification::GetAuthStatus(), AuthStatus::Unknown) << c.name;
        Settle();
        // An optional without a value is unequal to false as well as to true, so a callback that
        // never ran fails here even in the rows that expect a refusal.
        EXPECT_EQ(answer, c.signedIn) << c.name;
        EXPECT_EQ(UserIdentification::GetAuthStatus(), c.signedIn ? AuthStatus::Authenticated : AuthStatus::NotAuthenticated) << c.name;
        EXPECT_EQ(CloudSaveClient::IsSignedIn(), c.signedIn) << c.name;
    }
    // The platform remembers the sign-in across runs: the start-up's check finds it.
    Platform::Engine::Network::SetInternetReachability(Platform::Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    CloudSaveClient::SetSignedIn(true);
    // Drops the status left by the rows above, while the platform's sign-in set just before stays.
    // Init then has to find it without any call to Authenticate.
    UserIdentification::ResetForTests();
    UserIdentification::Init();
    Settle();
    EXPECT_EQ(UserIdentification::GetAuthStatus(), AuthStatus::Authenticated);
}

// Walks through the conditions in turn: a client is installed, an account is signed in, no other
// fetch is running. Each refusal answers inside the call, which is why the status is read without
// stepping a frame.
TEST_F(CloudSyncTest, AFetchAnswersWhyItCannotRunAndRunsOnlySignedIn) {
    CloudSaveClient::Uninstall();
    std::optional<CloudFetchStatus> status;
    UserDataSynchronizer::FetchUserData([&status](CloudFetchStatus answer) { status = answer; });
    EXPECT_EQ(status, CloudFetchStatus::NotActivated);
    CloudSaveClient::Install(DataFolder());
    UserDataSynchronizer::FetchUserData([&status](CloudFetchStatus answer) { status = answer; });
    EXPECT_EQ(status, CloudFetchStatus::NotVerified);
    CloudSaveClient::SetSignedIn(true);
    // A fetch without a callback is accepted and still counts as running, so the next call is
    // turned away with AlreadyFetching.
    UserDataSynchronizer::FetchUserData(nullptr);
    EXPECT_TRUE(UserDataSynchronizer::IsRequesting());
    UserDataSynchronizer::FetchUserData([&status](CloudFetchStatus answer) { status = answer; });
    EXPECT_EQ(status, CloudFetchStatus::AlreadyFetching);
    Settle();
    EXPECT_FALSE(UserDataSynchronizer::IsRequesting());
    // Without network the read fails and changes nothing.
    Platform::Engine::Network::SetInternetReachability(Platform::Engine::NetworkReachability::NotReachable);
    Prefs().SetString("SoviPlayer.LevelNumber", "0000000012");
    // The missing network is not refused up front: the fetch starts, and Fail comes with the later
    // answer, as the check inside Fetch requires.
    EXPECT_EQ(Fetch(), CloudFetchStatus::Fail);
    EXPECT_EQ(Prefs().GetString("SoviPlayer.LevelNumber"), "0000000012");
}

TEST_F(CloudSyncTest, ADevicesDataGoesUpAndComesDownOnAnotherDeviceWithItsKinds) {
    CloudSaveClient::SetSignedIn(true);
    Prefs().SetString("SoviPlayer.LevelNumber", "0000000042");
    Prefs().SetInt("first_run", 1);
    Prefs().SetFloat("settings_music_key", 0.3f);
    Prefs().SetString("CRV.LanmereID", "device-own-id");
    Prefs().SetString("IABTCF_TCString", "consent");
    std::vector<std::pair<std::optional<UserDataSynchronizer::UserData>, CloudFetchStatus>> heard;
    // Kept in a variable because the same listener is added a second time after the synchronizer
    // is reset.
    const auto listener = UserDataSynchronizer::ChangeListener::FromCallable(
        [&heard](const std::optional<UserDataSynchronizer::UserData>& data, CloudFetchStatus status) { heard.emplace_back(data, status); },
        "Heard");
    UserDataSynchronizer::AddChangeListener(listener);

    // An empty cloud takes the device's data; the device's own keys stay on it.
    EXPECT_EQ(Fetch(), CloudFetchStatus::Empty);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].second, CloudFetchStatus::Empty);
    const auto copy = CloudCopy();
    // Each value travels as text with its kind in front: the int 1 becomes "i:1" and the float 0.3
    // becomes "f:0.3". The map holds only strings, so this prefix is what lets the other device
    // store first_run as an int again.
    EXPECT_EQ(copy.at("SoviPlayer.LevelNumber"), "s:0000000042");
    EXPECT_EQ(copy.at("first_run"), "i:1");
    EXPECT_EQ(copy.at("settings_music_key"), "f:0.3");
    EXPECT_EQ(copy.count("CRV.LanmereID"), 0u);
    EXPECT_EQ(copy.count("IABTCF_TCString"), 0u);
    // Nothing changed: a pause sends nothing more.
    const auto revision = CloudSaveClient::Revision();
    UserDataSynchronizer::SyncUserData();
    Settle();
    // The revision is compared rather than the contents, since rewriting the same text would leave
    // the contents equal and go unnoticed.
    EXPECT_EQ(CloudSaveClient::Revision(), revision);
    // The same device fetching again finds its own copy.
    EXPECT_EQ(Fetch(), CloudFetchStatus::Empty);
    // The callback and the listeners hear different statuses here: the callback gets Empty, the
    // listeners AlreadySynced. Empty from the callback therefore does not prove that the cloud
    // holds no copy.
    EXPECT_EQ(heard.back().second, CloudFetchStatus::AlreadySynced);

    // A fresh install elsewhere: the copy's values come down with their kinds, and the listeners
    // hear what changed.
    Prefs().DeleteAll();
    // A local value that differs from the copy's, so the 42 expected below can only have come down
    // from the cloud and replaced it.
    Prefs().SetString("SoviPlayer.LevelNumber", "0000000001");
    // Without this the synchronizer would carry on as the device that uploaded the copy, and that
    // device was just told AlreadySynced.
    UserDataSynchronizer::ResetForTests();
    UserDataSynchronizer::AddChangeListener(listener);
    heard.clear();
    EXPECT_EQ(Fetch(), CloudFetchStatus::Success);
    EXPECT_EQ(Prefs().GetString("SoviPlayer.LevelNumber"), "0000000042");
    EXPECT_EQ(Prefs().GetInt("first_run"), 1);
    EXPECT_FLOAT_EQ(Prefs().GetFloat("settings_music_key"), 0.3f);
    ASSERT_EQ(heard.size(), 1u);
    ASSERT_TRUE(heard[0].first.has_value());
    // Listeners get the plain value with its kind prefix taken off. The three entries are the
    // level number, which was replaced, and the two keys this install did not have.
    EXPECT_EQ(heard[0].first->at("SoviPlayer.LevelNumber"), "0000000042");
    EXPECT_EQ(heard[0].first->size(), 3u);
    // No value and no account detail reaches the record or the log.
    const auto record = Platform::Engine::Files::ReadAllText(CloudSaveClient::Record().File()).value_or("");
    EXPECT_EQ(record.find("0000000042"), std::string::npos);
    for (const auto& line : SdkLines()) EXPECT_EQ(line.find("0000000042"), std::string::npos) << line;
}

TEST_F(CloudSyncTest, ASaveOverAnotherDevicesNewerCopyTakesThatCopyFirstAndKeepsTheDevicesOtherKeys) {
    CloudSaveClient::SetSignedIn(true);
    Prefs().SetString("SoviPlayer.LevelNumber", "0000000010");
    // Puts this device's own copy in the cloud first, so the other device's upload afterwards
    // makes its knowledge out of date.
    EXPECT_EQ(Fetch(), CloudFetchStatus::Empty);
    // Meanwhile another device reached level 30; this one then changed a key of its own.
    OtherDeviceUploads({{"SoviPlayer.LevelNumber", "s:0000000030"}, {"StreakData", "s:{}"}});
    // Gives the device something to save. With no local change SyncUserData sends nothing, and the
    // newer copy would not be met.
    Prefs().SetString("RateUsData", "{\"asked\":1}");
    // Taken after the other device's upload, so the single step expected below counts only this
    // device's merged save; neither the refused attempt nor the download may move the revision.
    const auto before = CloudSaveClient::Revision();
    UserDataSynchronizer::SyncUserData();
    Settle();
    // The refused save wrote nothing; the newer copy came down, and the merge went up after it.
    const auto lines = CloudSaveClient::Record().Lines();
    // The refusal is looked for in the client's record because the end state alone would look the
    // same if the device had fetched first and then saved once.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) { return line.find("\"result\":-31") != std::string::npos; }));
    EXPECT_EQ(Prefs().GetString("SoviPlayer.LevelNumber"), "0000000030");
    EXPECT_EQ(CloudSaveClient::Revision(), before + 1);
    const auto copy = CloudCopy();
    // The merge works key by key: the level and StreakData come from the other device, RateUsData
    // from this one. The local level 10 gives way because it had not changed since this device's
    // last upload.
    EXPECT_EQ(copy.at("SoviPlayer.LevelNumber"), "s:0000000030");
    EXPECT_EQ(copy.at("StreakData"), "s:{}");
    EXPECT_EQ(copy.at("RateUsData"), "s:{\"asked\":1}");
}

TEST_F(CloudSyncTest, DeletingAnswersWhatTheCloudConfirmed) {
    CloudSaveClient::SetSignedIn(true);
    Prefs().SetString("SoviPlayer.LevelNumber", "0000000010");
    EXPECT_EQ(Fetch(), CloudFetchStatus::Empty);

    std::optional<bool> answer;
    // Fails one request only: the second delete below goes through without the failure being
    // switched off.
    CloudSaveClient::SetNextFailure(CloudSaveClient::Result::NetworkError);
    UserDataSynchronizer::DeleteUserData([&answer](bool deleted) { answer = deleted; });
    EXPECT_FALSE(answer.has_value());
    Settle();
    EXPECT_EQ(answer, false);
    // A delete that was not confirmed must leave the cloud copy where it was.
    EXPECT_FALSE(CloudCopy().empty());

    answer.reset();
    UserDataSynchronizer::DeleteUserData([&answer](bool deleted) { answer = deleted; });
    Settle();
    EXPECT_EQ(answer, true);
    EXPECT_TRUE(CloudCopy().empty());
    // Without a platform cloud save there is nothing to delete.
    CloudSaveClient::Uninstall();
    // The last answer was true and true is expected again, so without this reset a callback that
    // never ran would pass.
    answer.reset();
    UserDataSynchronizer::DeleteUserData([&answer](bool deleted) { answer = deleted; });
    // Read without Settle: with no client installed the answer comes inside the call, and it
    // counts as a success.
    EXPECT_EQ(answer, true);
}

}  // namespace
}  // namespace Lanmere::Corvane::Tools
