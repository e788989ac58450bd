#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/Listener.h"

namespace Lanmere::Corvane::Tools {

// How a cloud fetch ended.
enum class CloudFetchStatus : std::int32_t {
    Empty = 0,
    Success = 1,
    Fail = -1,
    NotActivated = -2,
    AlreadyFetching = -3,
    NotVerified = -4,
    AlreadySynced = -5,
    NoData = -6,
};

}  // namespace Lanmere::Corvane::Tools

namespace Lanmere::Corvane::Tools::Cloud {

// Cloud user-data sync: keeps the player's key-value preferences in step with one cloud copy in the
// signed-in player's platform cloud save (one text under CLOUD_DATA_KEY: a JSON object from key to
// value, each value led by its kind, "i:", "f:" or "s:"). The SDK's own keys ("CRV." …) and the
// consent strings ("IABTCF…") stay on the device.
//
// FetchUserData (the player's request after signing in) reads the copy. When the copy has changed
// since this device last synced (another device saved), its entries are written into the
// preferences, the change listeners hear the entries that changed with Success, and the device's
// own keys that the copy lacks go up; a copy this device saved last changes nothing (AlreadySynced);
// an empty copy gets the device's data (Empty); a failed read is Fail and changes nothing. The
// callback answers Success when entries changed, Empty when none did and Fail on failure;
// NotActivated where the platform has no cloud save, NotVerified while signed out, AlreadyFetching
// while a fetch runs.
//
// SyncUserData (at every pause of the app, and after a fetch) sends the device's data when it
// differs from what the cloud was last known to hold. A save is made against the copy this device
// last saw: when another device saved meanwhile the cloud refuses it, and the synchronizer fetches
// the newer copy first (its entries win, the device's other keys are kept) and sends the result.
// No value is ever logged.
//
// DeleteUserData empties the cloud copy and answers whether the cloud confirmed it (true at once
// where there is no cloud save). Init (the start-up step) notes its call and syncs at each pause;
// LockUserData makes a late fetch answer change nothing. Main thread; every answer arrives on it.
class UserDataSynchronizer {
public:
    UserDataSynchronizer() = delete;

    using UserData = std::map<std::string, std::string>;
    // (the entries a fetch changed, or none after a failure; the fetch's status).
    using ChangeListener = Platform::Listener<void(const std::optional<UserData>& data, CloudFetchStatus status)>;

    static constexpr std::string_view CLOUD_DATA_KEY = "Sovi.cloudData";
    // The revision of the cloud copy this device last read or saved (a device key, never synced).
    static constexpr std::string_view SEEN_REVISION_KEY = "CRV.CloudDataRevision";

    static void Init();
    // Whether a cloud-data request is running.
    static bool IsRequesting();
    // Test fixtures: the answer of IsRequesting (none: the synchronizer's own state).
    static void SetRequestingForTests(std::function<bool()> answer);
    // From now on a late cloud answer no longer overwrites local data.
    static void LockUserData();
    static bool IsUserDataLocked();

    static void AddChangeListener(const ChangeListener& listener);
    static void RemoveChangeListener(const ChangeListener& listener);
    static void FetchUserData(std::function<void(CloudFetchStatus)> callback);
    static void SyncUserData();
    static void DeleteUserData(std::function<void(bool)> callback);

    // Whether a preference key travels with the cloud copy.
    static bool IsTrackedKey(std::string_view key);

    // Test fixtures: unlocked, no listener, nothing requested, the neutral answer.
    static void ResetForTests();
};

}  // namespace Lanmere::Corvane::Tools::Cloud
