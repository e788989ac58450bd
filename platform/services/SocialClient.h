#pragma once

// Stand-in for the client of a social network's SDK: initialisation, app activation, login with read
// permissions, logout, the access token of the logged-in user, app events and graph requests. Nothing
// leaves the machine: every call is written to "social.jsonl" in the data folder (never a token).
// Answers arrive on the caller's thread, as the real client delivers them on the main thread.
// As with the real client, a login or a graph request before Init fails (std::logic_error), and a
// graph request without a logged-in user's live token is answered with an error.
//
// What tests can set: SetInitAnswer (whether initialisation succeeds), SetLoginAnswer (the user id a
// login gives; none: the player cancels), ExpireToken (the stored login no longer has a live token),
// SetGraphAnswer (the answer text of a graph path, or an error), Install/Uninstall. Record() gives the
// lines written; LoginRequests() counts the logins that reached the client.

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/ServiceRecord.h"

namespace Platform::Services {

class SocialClient {
public:
    SocialClient() = delete;

    struct AccessToken {
        std::string UserId;
    };
    struct GraphAnswer {
        std::string Text;   // the answer's JSON text
        std::string Error;  // not empty: the request failed
    };

    static void Install(const std::filesystem::path& dataFolder);
    static void Uninstall();
    static bool IsPresent();

    static bool IsInitialized();
    // `onInit` once initialisation ends; `onVisibility(isGameShown)` when the client's interface
    // covers the game (false) and when it is gone (true).
    static void Init(std::function<void()> onInit, std::function<void(bool)> onVisibility);
    static void ActivateApp();
    static void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                         std::function<void(std::optional<AccessToken>)> done);
    static void LogOut();
    // The live access token of the logged-in user; none when logged out or expired.
    static std::optional<AccessToken> CurrentAccessToken();
    static bool IsLoggedIn() { return CurrentAccessToken().has_value(); }
    static void LogAppEvent(std::string_view name, std::optional<double> valueToSum,
                            const std::map<std::string, std::string>& parameters);
    static void GraphRequest(std::string_view path, std::function<void(GraphAnswer)> done);

    // Tests.
    static void SetInitAnswer(bool succeeds);
    static void SetLoginAnswer(std::optional<std::string> userId);
    static void ExpireToken();
    static void SetGraphAnswer(std::string path, GraphAnswer answer);
    static void ShowInterface(bool covering);
    static int LoginRequests();
    static ServiceRecord& Record();
};

}  // namespace Platform::Services
