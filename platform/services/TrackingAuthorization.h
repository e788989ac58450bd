#pragma once

// Stand-in for the platform's tracking-authorization prompt and its advertising-id service. Nothing
// leaves the machine. By default it answers as a platform that asks no one: the status is
// Authorized, no prompt is required, and the advertising id is the install's own (made at the first
// use and kept in "advertising_id" in the data folder while installed; none before Install, with an
// error text). Answers come on the caller's thread, at once, unless a test holds the prompt's answer.
//
// What tests can set: the status, whether a prompt is required and what the prompt answers
// (Configure; HoldPrompt keeps the answer until AnswerPrompt), the advertising id's answer
// (SetAdvertisingId). PromptCount() and AdvertisingIdRequests() say what was asked. Guarded by a
// lock: any thread.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace Platform::Services {

class TrackingAuthorization {
public:
    TrackingAuthorization() = delete;

    // The platform's numbers: NotDetermined 0, Restricted 1, Denied 2, Authorized 3.
    static constexpr int NotDetermined = 0;
    static constexpr int Restricted = 1;
    static constexpr int Denied = 2;
    static constexpr int Authorized = 3;

    using PromptAnswer = std::function<void(int status)>;
    using AdvertisingIdAnswer = std::function<void(const std::string& id, bool trackingEnabled, const std::string& error)>;

    static void Install(const std::filesystem::path& dataFolder);
    static void Uninstall();

    static int Status();
    static bool PromptRequired();
    // Shows the prompt; the answer becomes the status and is handed to `answer`.
    static void RequestAuthorization(PromptAnswer answer);
    static void FetchAdvertisingId(AdvertisingIdAnswer answer);

    // Tests.
    static void Configure(int status, bool promptRequired, int promptAnswer);
    static void HoldPrompt(bool hold);
    // Answers a held prompt; false when none waits.
    static bool AnswerPrompt();
    static void SetAdvertisingId(std::optional<std::string> id, bool trackingEnabled = true, std::string error = {});
    static int PromptCount();
    static int AdvertisingIdRequests();
    // Back to the defaults (the data folder stays).
    static void Reset();
};

}  // namespace Platform::Services
