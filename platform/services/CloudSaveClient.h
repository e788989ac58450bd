#pragma once

// Stand-in for the platform's game-services account as the cloud save sees it: the player signs in
// through the platform's sheet, and a signed-in player's cloud save keeps text values under text
// keys. Nothing leaves the machine: the account's copy lives in "cloudsave.txt" in the data folder
// (outside the game's own data, so it outlives a wipe of the game's data as the server's copy does)
// and every call is written to "cloudsave.jsonl" there, keys and result codes only: no value, no
// account detail.
//
// It answers as the platform does: every answer arrives later, on the main thread, through
// ServiceAnswers (the next frame of a running application). Sign-in answers 0 when a player is
// signed in, else the failure's status; without network the sheet fails with NetworkError. A load
// or save answers a CloudSaveResult code: UserNotSignedIn while signed out, NetworkError without
// network. Each save names the revision of the copy it was made from; when the copy has changed
// since (another device saved meanwhile), the save is refused with CloudValueChanged and nothing is
// written, so a device never silently overwrites another's progress (ANY_REVISION skips the test). A load answers the value and
// the copy's current revision.
//
// What tests can set: SetSignedIn (the platform remembers a signed-in player), SetSignInAnswer (what
// the player does in the sheet), SetNextFailure (the next load or save fails with a code),
// LoseNextAnswer,
// WriteFromOtherDevice (another device saves), Values/Revision to read the copy, Install/Uninstall.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/services/ServiceRecord.h"

namespace Platform::Services {

class CloudSaveClient {
public:
    CloudSaveClient() = delete;

    // What the sign-in sheet ends with; 0 is a signed-in player.
    enum class SignInStatus : std::int32_t { SignedIn = 0, Canceled = 1, NetworkError = 2, InternalError = 3 };

    // The result codes of a cloud load or save; only Success counts as success.
    enum class Result : std::int32_t {
        Success = 1,
        InternalError = -1,
        UserNotSignedIn = -10,
        ServiceUnavailable = -20,
        NetworkError = -21,
        CloudValueChanged = -31,
    };

    static void Install(const std::filesystem::path& dataFolder);
    static void Uninstall();
    static bool IsPresent();

    // The platform's sign-in sheet (or, already signed in, an at-once success); `done(status)`.
    static void Authenticate(std::function<void(SignInStatus)> done);
    // Whether the platform has a signed-in player, answered later as Authenticate does.
    static void IsAuthenticated(std::function<void(bool)> done);
    // Main thread, at once: what the platform remembers now.
    static bool IsSignedIn();

    // `done(value, result, revision)`: the value (empty when the key holds none) and the copy's revision.
    static void Load(std::string_view key, std::function<void(std::string, Result, std::int64_t)> done);
    // Writes `value` when the copy is still at `baseRevision`; `done(result, newRevision)`.
    static void Save(std::string_view key, std::string_view value, std::int64_t baseRevision,
                     std::function<void(Result, std::int64_t)> done);

    // A save's base revision that writes whatever the copy's revision (an erase of the copy).
    static constexpr std::int64_t ANY_REVISION = -1;

    static std::string_view ResultName(Result result);

    // Tests.
    static void SetSignedIn(bool signedIn);
    static void SetSignInAnswer(SignInStatus status);
    static void SetNextFailure(Result result);
    // The next load's or save's answer never arrives (a request lost on the way; the save is made).
    static void LoseNextAnswer();
    static void WriteFromOtherDevice(std::string_view key, std::string_view value);
    static std::map<std::string, std::string> Values();
    static std::int64_t Revision();
    static ServiceRecord& Record();
};

}  // namespace Platform::Services
