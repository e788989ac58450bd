/*
 * Tracks whether the player is signed in to the platform's cloud save and supplies an id stored on
 * the device. Init asks for the present sign-in state and Authenticate requests a sign-in; both
 * pass the outcome to SetAuth, from where GetAuthStatus reads it. The id does not depend on the
 * sign-in, and the status, the listeners and the test answer are separate function-local statics.
 */
#include "sdk/device/UserIdentification.h"

#include "platform/engine/PreferenceStore.h"
#include "platform/runtime/Guid.h"
#include "platform/services/CloudSaveClient.h"
#include "sdk/core/base/EntryPoints.h"
#include "sdk/core/listeners/ListenerControlExtensions.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/logging/Tag.h"

namespace {

std::function<bool()>& RequestingAnswer() {
    static std::function<bool()> answer;
    return answer;
}

// Built at the first call, so a listener added during static initialization finds the list ready.
Platform::ListenerList<void(std::string_view, bool)>& IdListeners() {
    static Platform::ListenerList<void(std::string_view, bool)> listeners;
    return listeners;
}

using Lanmere::Corvane::Tools::AuthStatus;

AuthStatus& UserAuthStatus() {
    static AuthStatus status = AuthStatus::Unknown;
    return status;
}

std::string_view AuthStatusName(AuthStatus status) {
    switch (status) {
        case AuthStatus::Authenticated: return "Authenticated";
        case AuthStatus::NotAuthenticated: return "NotAuthenticated";
        // Leaves the switch for the shared return below, which also names a value outside the
        // enumeration.
        case AuthStatus::Unknown: break;
    }
    return "Unknown";
}

void SetAuth(AuthStatus status) {
    Lanmere::Corvane::Core::Log::Info("Auth Status", AuthStatusName(status));
    UserAuthStatus() = status;
}

}  // namespace

AuthStatus UserIdentification::GetAuthStatus() { return UserAuthStatus(); }

void UserIdentification::Authenticate(std::function<void(bool)> action) {
    using Platform::Services::CloudSaveClient;
    // Without cloud save the action hears false at once and the status stays as it was, Unknown at
    // first, not NotAuthenticated.
    if (!CloudSaveClient::IsPresent()) {
        if (action) action(false);
        return;
    }
    CloudSaveClient::Authenticate([action = std::move(action)](CloudSaveClient::SignInStatus status) {
        const bool signedIn = status == CloudSaveClient::SignInStatus::SignedIn;
        if (!signedIn) {
            Lanmere::Corvane::Core::Log::Info(Lanmere::Corvane::Core::Internal::Tag::CLOUD,
                                               "Authentication failed. Reason: " + std::to_string(static_cast<std::int32_t>(status)));
        }
        // Set before the action runs, so an action that calls GetAuthStatus sees the new result.
        SetAuth(signedIn ? AuthStatus::Authenticated : AuthStatus::NotAuthenticated);
        if (action) action(signedIn);
    });
}

void UserIdentification::AddUserIDListener(const UserIdListener& listener) { IdListeners() += listener; }

void UserIdentification::RemoveUserIDListener(const UserIdListener& listener) { IdListeners() -= listener; }

void UserIdentification::SetUserIdForTests(std::string_view id, bool verified) {
    // Hands the id to the listeners without storing it; GetID still answers from the preferences.
    Lanmere::Corvane::Tools::Internal::SafeInvoke(IdListeners(), id, verified);
}

void UserIdentification::ResetForTests() {
    IdListeners() = {};
    UserAuthStatus() = AuthStatus::Unknown;
}

bool UserIdentification::IsRequesting() { return RequestingAnswer() ? RequestingAnswer()() : false; }

void UserIdentification::SetRequestingForTests(std::function<bool()> answer) { RequestingAnswer() = std::move(answer); }

void UserIdentification::Init() {
    Lanmere::Corvane::Core::Internal::EntryPoints::Record<UserIdentification>("Init");
    using Platform::Services::CloudSaveClient;
    if (!CloudSaveClient::IsPresent()) return;
    // The status keeps its earlier value until this answer arrives, so early readers may still see
    // Unknown.
    CloudSaveClient::IsAuthenticated([](bool signedIn) { SetAuth(signedIn ? AuthStatus::Authenticated : AuthStatus::NotAuthenticated); });
}

std::string UserIdentification::GetID() {
    Platform::Engine::PreferenceStore& prefs = Platform::Engine::Prefs();
    std::string id = prefs.GetString(ID_KEY);
    // The first call creates the id and stores it, so later calls return the same one for as long
    // as the preference remains.
    if (id.empty()) {
        id = Platform::Guid::NewGuid().ToString();
        prefs.SetString(ID_KEY, id);
    }
    return id;
}
