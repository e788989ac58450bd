/*
 * Forwards each static call to one service object, made by whichever call comes first. Instance
 * picks the bridge or the placeholder and keeps that choice until ResetInstance. The placeholder
 * logs most refused requests and answers callbacks at once, so callers waiting on login, logout or
 * friends still go on.
 */
#include "sdk/analytics/FacebookSDK.h"

#include <memory>
#include <stdexcept>

#include "platform/runtime/CallRecording.h"
#include "platform/runtime/TypeRegistry.h"
#include "platform/services/SocialClient.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/logging/Tag.h"

namespace Lanmere::Corvane::GameData {
namespace {

using Core::Log;
using Core::Internal::Tag;

// Owns the service object and is null until Instance fills it. References handed out by Instance
// dangle once ResetInstance has run.
std::unique_ptr<Internal::BaseFacebookManager>& HeldFacebookSDK() {
    static std::unique_ptr<Internal::BaseFacebookManager> instance;
    return instance;
}

}  // namespace

namespace Internal {

void FacebookManagerPlaceholder::LogEvent(std::string_view name) {
    Log::Info(Tag::DATA, [name] { return "Cannot log " + std::string(name) + " event to Facebook SDK. Reason: Placeholder"; });
    // Names are kept only while recording, so the list does not grow in normal play. Purchase and
    // ad events are not added to it.
    if (Platform::CallRecording::IsOn()) events_.emplace_back(name);
}

void FacebookManagerPlaceholder::LogIAPEvent(std::string_view name, float, std::string_view) {
    Log::Info(Tag::DATA, [name] { return "Cannot log " + std::string(name) + " event to Facebook SDK. Reason: Placeholder"; });
}

void FacebookManagerPlaceholder::LogAdImpression(float) {
    Log::Info(Tag::DATA, "Cannot log ad impression event to Facebook SDK. Reason: Placeholder");
}

void FacebookManagerPlaceholder::Login(FacebookLoginFlags, LoginCallback callback) {
    Log::Info(Tag::DATA, "Cannot login to Facebook SDK. Reason: Placeholder");
    // The callback runs before Login returns, with no id as the sign of failure. Calling an empty
    // std::function would throw, hence the test.
    if (callback) callback(std::nullopt);
}

void FacebookManagerPlaceholder::Logout(std::function<void()> callback) {
    Log::Info(Tag::DATA, "Cannot logout from Facebook SDK. Reason: Placeholder");
    if (callback) callback();
}

// The callback is never run; the exception passes through the facade to the caller, who has to
// handle it.
void FacebookManagerPlaceholder::GetUserNameAndPicture(UserCallback) {
    throw std::logic_error("GetUserNameAndPicture is not implemented without the social client");
}

void FacebookManagerPlaceholder::GetFriendList(FriendListCallback callback) {
    // Hands over an empty list, not a null pointer, so the receiver can loop over it directly.
    if (callback) callback(std::make_shared<std::vector<FacebookFriendData>>());
}

}  // namespace Internal

Internal::BaseFacebookManager& FacebookSDK::Instance() {
    auto& instance = HeldFacebookSDK();
    if (instance == nullptr) {
        // Presence is asked only while no object is held. A client that appears after the
        // placeholder was chosen is not picked up until ResetInstance.
        if (Platform::Services::SocialClient::IsPresent()) {
            instance = Platform::TypeRegistry::Global().Create<Internal::BaseFacebookManager>(BridgeTypeName);
        }
        // Covers both an absent client and a null from Create, so the dereference below holds.
        if (instance == nullptr) instance = std::make_unique<Internal::FacebookManagerPlaceholder>();
    }
    return *instance;
}

void FacebookSDK::Init() { Instance().Init(); }
void FacebookSDK::LogEvent(std::string_view name) { Instance().LogEvent(name); }
void FacebookSDK::LogIAPEvent(std::string_view name, float price, std::string_view currency) {
    Instance().LogIAPEvent(name, price, currency);
}
void FacebookSDK::LogAdImpression(float revenue) { Instance().LogAdImpression(revenue); }
// Reaches the base class overload, which adds FacebookLoginFlags::None and calls the virtual
// Login.
void FacebookSDK::Login(Internal::BaseFacebookManager::LoginCallback callback) { Instance().Login(std::move(callback)); }
void FacebookSDK::Login(FacebookLoginFlags flags, Internal::BaseFacebookManager::LoginCallback callback) {
    Instance().Login(flags, std::move(callback));
}
void FacebookSDK::Logout(std::function<void()> callback) { Instance().Logout(std::move(callback)); }
void FacebookSDK::GetUserNameAndPicture(Internal::BaseFacebookManager::UserCallback callback) {
    Instance().GetUserNameAndPicture(std::move(callback));
}
void FacebookSDK::GetFriendList(Internal::BaseFacebookManager::FriendListCallback callback) {
    Instance().GetFriendList(std::move(callback));
}
// Even a query makes the service object if none exists. With the placeholder, this and
// IsInitialized stay false, even after Init.
bool FacebookSDK::IsLoggedIn() { return Instance().IsLoggedIn(); }
bool FacebookSDK::IsInitialized() { return Instance().IsInitialized(); }
void FacebookSDK::ResetInstance() { HeldFacebookSDK().reset(); }

}  // namespace Lanmere::Corvane::GameData
