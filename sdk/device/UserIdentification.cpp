#include "sdk/device/UserIdentification.h"

#include "platform/engine/PreferenceStore.h"
#include "platform/runtime/Guid.h"
#include "sdk/core/base/EntryPoints.h"
#include "sdk/core/listeners/ListenerControlExtensions.h"

namespace {

std::function<bool()>& RequestingAnswer() {
    static std::function<bool()> answer;
    return answer;
}

Platform::ListenerList<void(std::string_view, bool)>& IdListeners() {
    static Platform::ListenerList<void(std::string_view, bool)> listeners;
    return listeners;
}

}  // namespace

void UserIdentification::AddUserIDListener(const UserIdListener& listener) { IdListeners() += listener; }

void UserIdentification::RemoveUserIDListener(const UserIdListener& listener) { IdListeners() -= listener; }

void UserIdentification::SetUserIdForTests(std::string_view id, bool verified) {
    Lanmere::Corvane::Tools::Internal::SafeInvoke(IdListeners(), id, verified);
}

void UserIdentification::ResetForTests() { IdListeners() = {}; }

bool UserIdentification::IsRequesting() { return RequestingAnswer() ? RequestingAnswer()() : false; }

void UserIdentification::SetRequestingForTests(std::function<bool()> answer) { RequestingAnswer() = std::move(answer); }

void UserIdentification::Init() { Lanmere::Corvane::Core::Internal::EntryPoints::Record<UserIdentification>("Init"); }

std::string UserIdentification::GetID() {
    Platform::Engine::PreferenceStore& prefs = Platform::Engine::Prefs();
    std::string id = prefs.GetString(ID_KEY);
    if (id.empty()) {
        id = Platform::Guid::NewGuid().ToString();
        prefs.SetString(ID_KEY, id);
    }
    return id;
}
