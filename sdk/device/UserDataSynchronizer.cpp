/*
 * Mirrors the tracked preferences to one cloud text and back. A fetch loads the copy, merges it
 * into the preferences and ends in UploadUserData, which saves whatever still differs; a save
 * refused because the copy changed starts a fetch in turn. Both directions share one state object,
 * whose latest map decides whether there is anything to send, while the last seen revision is kept
 * in the preferences and so outlives the process. An upload needs a successful fetch first,
 * because latest is absent until then.
 */
#include "sdk/device/UserDataSynchronizer.h"

#include <charconv>
#include <utility>

#include "platform/engine/PreferenceStore.h"
#include "platform/services/CloudSaveClient.h"
#include "sdk/core/base/EntryPoints.h"
#include "sdk/core/json/CorvaneJson.h"
#include "sdk/core/lifecycle/AppPauseTracker.h"
#include "sdk/core/listeners/ListenerControlExtensions.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/logging/Tag.h"

namespace Lanmere::Corvane::Tools::Cloud {
namespace {

using Platform::Services::CloudSaveClient;
using UserData = UserDataSynchronizer::UserData;

// Two flags guard the two directions: requesting covers a load and uploading covers a save. The
// cloud callbacks look this object up again when they run and compare generation before they
// change it.
struct UserDataSynchronizerState {
    std::function<bool()> requestingAnswer;
    bool locked = false;
    bool requesting = false;
    bool uploading = false;
    // Set once the pause listener is registered, so that it is registered only once.
    bool pauseFollowed = false;
    // What the cloud copy is known to hold (encoded values); none until a fetch read it.
    std::optional<UserData> latest;
    Platform::ListenerList<void(const std::optional<UserData>&, CloudFetchStatus)> listeners;
    // Bumped by a reset, so that answers of an earlier test are dropped.
    std::uint64_t generation = 0;
};

UserDataSynchronizerState& TheUserDataSynchronizerState() {
    static UserDataSynchronizerState state;
    return state;
}

void SyncLog(std::string_view message) { Core::Log::Info(Core::Internal::Tag::CLOUD, message); }
void SyncError(std::string_view message) { Core::Log::Error(Core::Internal::Tag::CLOUD, message); }

// A preference's value with its kind in front: "i:12", "f:0.5", "s:text".
std::optional<std::string> EncodedPreference(const Platform::Engine::PreferenceStore& prefs,
                                             const Platform::Engine::PreferenceStore::Entry& entry) {
    using Kind = Platform::Engine::PreferenceStore::ValueKind;
    switch (entry.Kind) {
        case Kind::Int: return "i:" + std::to_string(prefs.GetInt(entry.Key));
        case Kind::Float: {
            char digits[32];
            // to_chars gives the shortest text that reads back to the same float, so an unchanged
            // value encodes the same each time: 0.5 becomes "0.5", where std::to_string would give
            // "0.500000".
            const auto end = std::to_chars(digits, digits + sizeof digits, prefs.GetFloat(entry.Key)).ptr;
            return "f:" + std::string(digits, end);
        }
        case Kind::String: return "s:" + prefs.GetString(entry.Key);
    }
    return std::nullopt;
}

// Writes an encoded value; false for one that does not decode.
bool WriteEncodedPreference(Platform::Engine::PreferenceStore& prefs, const std::string& key, std::string_view encoded) {
    // Two characters are enough: "s:" is a valid empty string, while "s" alone is refused.
    if (encoded.size() < 2 || encoded[1] != ':') return false;
    const std::string_view text = encoded.substr(2);
    switch (encoded[0]) {
        case 's': prefs.SetString(key, text); return true;
        case 'i': {
            std::int32_t value = 0;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
            // The number must fill the whole text and fit the type, or nothing is written: "i:12x"
            // and "i:3000000000" both fail.
            if (error != std::errc() || end != text.data() + text.size()) return false;
            prefs.SetInt(key, value);
            return true;
        }
        case 'f': {
            float value = 0;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
            if (error != std::errc() || end != text.data() + text.size()) return false;
            prefs.SetFloat(key, value);
            return true;
        }
        default: return false;
    }
}

// The value's kind is known only from its entry, so the key is searched for in Entries; a missing
// key gives nullopt, which equals no encoded text.
std::optional<std::string> LocalEncoded(const Platform::Engine::PreferenceStore& prefs, std::string_view key) {
    if (!prefs.HasKey(key)) return std::nullopt;
    for (const auto& entry : prefs.Entries()) {
        if (entry.Key == key) return EncodedPreference(prefs, entry);
    }
    return std::nullopt;
}

// The map is ordered by key, so comparing it with latest does not depend on the order of Entries.
UserData LocalUserData() {
    const auto& prefs = Platform::Engine::Prefs();
    UserData data;
    for (const auto& entry : prefs.Entries()) {
        if (!UserDataSynchronizer::IsTrackedKey(entry.Key)) continue;
        if (auto encoded = EncodedPreference(prefs, entry)) data[entry.Key] = std::move(*encoded);
    }
    return data;
}

UserData ParseCloudData(std::string_view text) {
    if (text.empty()) return {};
    try {
        return CorvaneJson::Deserialize<UserData>(text);
    } catch (const std::exception&) {
        // Text that does not parse counts as an empty copy, which FetchCloudData answers by
        // sending the device's data.
        return {};
    }
}

std::int64_t SeenRevision() {
    const std::string text = Platform::Engine::Prefs().GetString(UserDataSynchronizer::SEEN_REVISION_KEY);
    std::int64_t revision = 0;
    // On failure from_chars leaves the value alone, so an empty or unreadable text gives revision
    // 0.
    std::from_chars(text.data(), text.data() + text.size(), revision);
    return revision;
}

void SetSeenRevision(std::int64_t revision) {
    Platform::Engine::Prefs().SetString(UserDataSynchronizer::SEEN_REVISION_KEY, std::to_string(revision));
}

void NotifyUserDataChange(const std::optional<UserData>& data, CloudFetchStatus status) {
    // Calls a copy of the list, so a listener that adds or removes one does not alter the list
    // being walked.
    const auto listeners = TheUserDataSynchronizerState().listeners;
    Internal::SafeInvoke(listeners, data, status);
}

void FetchCloudData(std::function<void(CloudFetchStatus)> done);

void UploadUserData() {
    UserDataSynchronizerState& state = TheUserDataSynchronizerState();
    // While a load runs, latest may be about to change, so nothing is sent; a load that reads the
    // copy calls this function again at its end.
    if (!CloudSaveClient::IsSignedIn() || state.uploading || state.requesting) return;
    // Without a known cloud content there is nothing to compare with, and the device's data could
    // replace entries it has never read.
    if (!state.latest) {
        SyncLog("No server data synced");
        return;
    }
    UserData local = LocalUserData();
    if (local == *state.latest) {
        SyncLog("No data changed to sync.");
        return;
    }
    // Set before Save, so that an answer arriving inside the call still leaves it false.
    state.uploading = true;
    // Serialized in a statement of its own because the callback's capture moves local away, and
    // the order in which call arguments are evaluated is not fixed.
    const std::string text = CorvaneJson::Serialize(local);
    const std::uint64_t generation = state.generation;
    CloudSaveClient::Save(UserDataSynchronizer::CLOUD_DATA_KEY, text, SeenRevision(),
                          [generation, local = std::move(local)](CloudSaveClient::Result result, std::int64_t revision) mutable {
                              UserDataSynchronizerState& now = TheUserDataSynchronizerState();
                              // The reset that raised the generation has already replaced the
                              // flags, so there is nothing to clear here.
                              if (now.generation != generation) return;
                              now.uploading = false;
                              if (result == CloudSaveClient::Result::Success) {
                                  // Remembers the snapshot that was sent, not the present
                                  // preferences; a value changed while the save ran still differs
                                  // from it and goes up at the next sync.
                                  now.latest = std::move(local);
                                  SetSeenRevision(revision);
                                  SyncLog("User data synced successfully.");
                              } else if (result == CloudSaveClient::Result::CloudValueChanged) {
                                  // Another device saved since this one last read the copy: take its
                                  // copy first, then send what comes of it.
                                  SyncLog("Cloud data changed on another device. Fetching user data.");
                                  // uploading is already false at this point, which lets the
                                  // upload at the end of this fetch proceed. The fetch does not
                                  // lift a lock, so under one its answer is ignored.
                                  FetchCloudData(nullptr);
                              } else {
                                  SyncError("Failed to sync user data. Result: " + std::string(CloudSaveClient::ResultName(result)));
                              }
                          });
}

// Reads the copy and applies it when another device changed it (see the header).
void FetchCloudData(std::function<void(CloudFetchStatus)> done) {
    UserDataSynchronizerState& state = TheUserDataSynchronizerState();
    state.requesting = true;
    const std::uint64_t generation = state.generation;
    CloudSaveClient::Load(UserDataSynchronizer::CLOUD_DATA_KEY, [generation, done = std::move(done)](std::string text,
                                                                                                     CloudSaveClient::Result result,
                                                                                                     std::int64_t revision) {
        UserDataSynchronizerState& now = TheUserDataSynchronizerState();
        if (now.generation != generation) return;
        // Cleared before the listeners run and before the closing upload, since UploadUserData
        // returns while it is set.
        now.requesting = false;
        // Under a lock the preferences, latest and the seen revision all stay as they were, and
        // neither the listeners nor done are called.
        if (now.locked) {
            Core::Log::Verbose(Core::Internal::Tag::CLOUD, "User data fetch callback is ignored, local data is locked");
            return;
        }
        // Listeners hear the exact status, then done gets one derived from the changes alone. An
        // already synced copy is thus AlreadySynced to the listeners but Empty to done, and so is
        // a newer copy whose entries all match: Success to the listeners, Empty to done.
        const auto answer = [&done](const std::optional<UserData>& changes, CloudFetchStatus status) {
            NotifyUserDataChange(changes, status);
            if (done) done(!changes ? CloudFetchStatus::Fail : changes->empty() ? CloudFetchStatus::Empty : CloudFetchStatus::Success);
        };
        if (result != CloudSaveClient::Result::Success) {
            SyncError("Failed to fetch cloud data. Result: " + std::string(CloudSaveClient::ResultName(result)));
            answer(std::nullopt, CloudFetchStatus::Fail);
            return;
        }
        UserData cloud = ParseCloudData(text);
        if (cloud.empty()) {
            // An empty map, unlike nullopt, says the cloud is known to hold nothing, which permits
            // the upload below.
            now.latest = UserData{};
            SetSeenRevision(revision);
            SyncLog("User data not found on server. Syncing local data.");
            answer(UserData{}, CloudFetchStatus::Empty);
            // Runs after the answer, so preferences written by a listener or by done go up in the
            // same save.
            UploadUserData();
            return;
        }
        if (revision == SeenRevision()) {
            // The revision matches, yet latest is still filled: after a restart it is absent, and
            // local edits could not be told from synced values.
            now.latest = std::move(cloud);
            SyncLog("Cloud data is already synced.");
            answer(UserData{}, CloudFetchStatus::AlreadySynced);
            UploadUserData();
            return;
        }
        auto& prefs = Platform::Engine::Prefs();
        UserData changes;
        // Cloud entries win and keys found only on the device stay. With a cloud of a "i:5" and b
        // "s:x" and local values a 3, b "x" and c 1, only a is written, changes holds a as "5",
        // and the upload then sends a, b and c.
        for (const auto& [key, encoded] : cloud) {
            if (!UserDataSynchronizer::IsTrackedKey(key) || LocalEncoded(prefs, key) == encoded) continue;
            // An entry that does not decode is left out of changes; the others drop their
            // two-character kind, so "i:12" is reported as "12".
            if (WriteEncodedPreference(prefs, key, encoded)) changes[key] = encoded.substr(2);
        }
        // Holds the copy as loaded, not the merged result, so that device-only keys show up as a
        // difference in UploadUserData.
        now.latest = std::move(cloud);
        SetSeenRevision(revision);
        // Comes after both the entries and their revision are set, so one Save covers the two
        // together.
        prefs.Save();
        SyncLog("User data fetched successfully.");
        answer(changes, CloudFetchStatus::Success);
        UploadUserData();
    });
}

void OnSynchronizerPause(bool paused) {
    // Only going into the pause syncs; the return from it does nothing.
    if (paused) UserDataSynchronizer::SyncUserData();
}

}  // namespace

void UserDataSynchronizer::Init() {
    Core::Internal::EntryPoints::Record<UserDataSynchronizer>("Init");
    UserDataSynchronizerState& state = TheUserDataSynchronizerState();
    // A repeated Init is recorded again but adds no second pause listener.
    if (state.pauseFollowed) return;
    state.pauseFollowed = true;
    Core::AppPauseTracker::AddPersistentPauseStateChangedListener(Platform::MakeListener(&OnSynchronizerPause, "OnSynchronizerPause"));
}

bool UserDataSynchronizer::IsTrackedKey(std::string_view key) {
    // The "CRV." rule also covers SEEN_REVISION_KEY, so storing a new revision never makes the
    // device's data look changed.
    return !key.starts_with("CRV.") && !key.starts_with("IABTCF") && !key.empty();
}

bool UserDataSynchronizer::IsRequesting() {
    const UserDataSynchronizerState& state = TheUserDataSynchronizerState();
    // The test answer replaces only what is reported here; the guards in FetchUserData and
    // UploadUserData read state.requesting itself.
    return state.requestingAnswer ? state.requestingAnswer() : state.requesting;
}

void UserDataSynchronizer::LockUserData() {
    Core::Internal::EntryPoints::Record<UserDataSynchronizer>("LockUserData");
    // Frees the flag at once instead of when the late answer arrives.
    TheUserDataSynchronizerState().requesting = false;
    TheUserDataSynchronizerState().locked = true;
}

bool UserDataSynchronizer::IsUserDataLocked() { return TheUserDataSynchronizerState().locked; }

void UserDataSynchronizer::AddChangeListener(const ChangeListener& listener) { TheUserDataSynchronizerState().listeners += listener; }

void UserDataSynchronizer::RemoveChangeListener(const ChangeListener& listener) { TheUserDataSynchronizerState().listeners -= listener; }

void UserDataSynchronizer::FetchUserData(std::function<void(CloudFetchStatus)> callback) {
    UserDataSynchronizerState& state = TheUserDataSynchronizerState();
    const auto answerNow = [&callback](CloudFetchStatus status) {
        if (callback) callback(status);
    };
    // These early refusals go to the callback alone; the change listeners hear nothing. The order
    // matters when several apply: a running fetch is reported before a missing sign-in.
    if (!CloudSaveClient::IsPresent()) return answerNow(CloudFetchStatus::NotActivated);
    if (state.requesting) return answerNow(CloudFetchStatus::AlreadyFetching);
    if (!CloudSaveClient::IsSignedIn()) return answerNow(CloudFetchStatus::NotVerified);
    // Lifted only once the request is accepted, so a refused fetch leaves a lock in force.
    state.locked = false;
    FetchCloudData(std::move(callback));
}

void UserDataSynchronizer::SyncUserData() { UploadUserData(); }

void UserDataSynchronizer::DeleteUserData(std::function<void(bool)> callback) {
    if (!CloudSaveClient::IsPresent()) {
        if (callback) callback(true);
        return;
    }
    SyncLog("Deleting user data...");
    const std::uint64_t generation = TheUserDataSynchronizerState().generation;
    // Saves an empty JSON object, which a later fetch reads as an empty copy. ANY_REVISION stands
    // where an upload passes the seen revision.
    CloudSaveClient::Save(CLOUD_DATA_KEY, "{}", CloudSaveClient::ANY_REVISION,
                          [generation, callback = std::move(callback)](CloudSaveClient::Result result, std::int64_t) {
                              if (TheUserDataSynchronizerState().generation != generation) return;
                              const bool deleted = result == CloudSaveClient::Result::Success;
                              if (deleted) {
                                  Platform::Engine::Prefs().DeleteKey(SEEN_REVISION_KEY);
                                  // Matches the empty object just saved, so the next upload
                                  // compares the device's data with an empty cloud.
                                  TheUserDataSynchronizerState().latest = UserData{};
                              } else {
                                  SyncError("Failed to delete user data. Result: " + std::string(CloudSaveClient::ResultName(result)));
                              }
                              if (callback) callback(deleted);
                          });
}

void UserDataSynchronizer::SetRequestingForTests(std::function<bool()> answer) {
    TheUserDataSynchronizerState().requestingAnswer = std::move(answer);
}

void UserDataSynchronizer::ResetForTests() {
    UserDataSynchronizerState& state = TheUserDataSynchronizerState();
    // The generation must survive the reset and grow; starting again from 0 could let an old
    // callback match it.
    const std::uint64_t generation = state.generation + 1;
    // Kept because the pause listener stays registered through a reset, and the next Init would
    // otherwise add it twice.
    const bool pauseFollowed = state.pauseFollowed;
    state = UserDataSynchronizerState{};
    state.generation = generation;
    state.pauseFollowed = pauseFollowed;
}

}  // namespace Lanmere::Corvane::Tools::Cloud
