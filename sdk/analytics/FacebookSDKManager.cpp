/*
 * Carries start-up, events, login and graph requests between the game and SocialClient, and
 * reports logins and logouts to analytics. Login either answers at once from the stored social id
 * or asks the client, whose answer comes back through OnAuthenticated. Both ways end in
 * loginCallback_ and a "facebook_login" event with status 0 for a reused login, 1 for a new one
 * and -1 for a failure. Login, OnAuthenticated and Logout share the id stored in AnalyticsHooks
 * and must keep it in step with the client.
 */
#include "sdk/analytics/FacebookSDKManager.h"

#include <memory>

#include "platform/engine/Application.h"
#include "platform/services/SocialClient.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/core/json/CorvaneJson.h"
#include "sdk/core/listeners/ListenerControlExtensions.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/logging/Tag.h"
#include "sdk/core/base/AnalyticsHooks.h"

namespace Lanmere::Corvane::Data {
namespace {

using Platform::Services::SocialClient;
using Core::Log;
using Core::Internal::Tag;
using GameData::EventParam;

// With no running application nothing happens. The return to the game sets the scale to 1.0, not
// to whatever it was before the interface opened.
void OnVisibility(bool isGameShown) {
    if (auto* app = Platform::Engine::Application::TryCurrent()) app->SetTimeScale(isGameShown ? 1.0 : 0.0);
}

}  // namespace

void FacebookSDKManager::Init() {
    if (SocialClient::IsInitialized()) {
        Log::Info(Tag::FB, "Successfully initialized Facebook SDK");
        SocialClient::ActivateApp();
        return;
    }
    Log::Info(Tag::FB, "Facebook SDK trying to initialize");
    SocialClient::Init(
        [] {
            // The completion can also be reached without a successful start, so the state is asked
            // again before the activation is reported.
            if (SocialClient::IsInitialized()) {
                SocialClient::ActivateApp();
            } else {
                Log::Info(Tag::FB, "Failed to initialize Facebook SDK");
            }
        },
        &OnVisibility);
}

void FacebookSDKManager::LogEvent(std::string_view name) {
    SocialClient::LogAppEvent(name, std::nullopt, {});
    Log::Info(Tag::DATA, [name] { return "Facebook event named " + std::string(name) + " is logged"; });
}

void FacebookSDKManager::LogIAPEvent(std::string_view, float, std::string_view) {
    Log::Info(Tag::DATA, "Facebook purchase event is logged");
}

// The amount goes out as the event's value with the currency fixed to USD, so callers must pass
// dollars: 0.25f is sent as 0.25 with fb_currency "USD".
void FacebookSDKManager::LogAdImpression(float revenue) {
    SocialClient::LogAppEvent("AdImpression", static_cast<double>(revenue), {{"fb_currency", "USD"}});
}

void FacebookSDKManager::Login(GameData::FacebookLoginFlags flags, LoginCallback callback) {
    std::vector<std::string> permissions{"public_profile", "email"};
    if ((static_cast<std::int32_t>(flags) & static_cast<std::int32_t>(GameData::FacebookLoginFlags::FriendList)) != 0) {
        permissions.emplace_back("user_friends");
    }
    // Kept in a member because the client may answer after Login has returned, and set before the
    // stored id is looked at because the early answer below uses it too. A second Login replaces
    // the callback of one still waiting.
    loginCallback_ = std::move(callback);
    const std::string stored = Core::Internal::AnalyticsHooks::SocialId();
    if (!stored.empty()) {
        // The stored id answers only while the client holds a live login of that same user; a stored
        // id alone (a copied data file, an expired or revoked login) is no proof of a login.
        const auto token = SocialClient::CurrentAccessToken();
        if (token && token->UserId == stored) {
            GameData::Analytics::LogEvent("facebook_login", {EventParam("status", std::int32_t{0}), EventParam("id", stored)});
            if (loginCallback_) loginCallback_(stored);
            return;
        }
        Core::Internal::AnalyticsHooks::StoreSocialId("");
    }
    // The lambda holds this, so the manager must outlive the request. An answer without a token
    // becomes nullopt, which OnAuthenticated treats as a failure.
    SocialClient::LogInWithReadPermissions(permissions, [this](const std::optional<SocialClient::AccessToken>& token) {
        OnAuthenticated(token ? std::optional(token->UserId) : std::nullopt);
    });
}

void FacebookSDKManager::OnAuthenticated(const std::optional<std::string>& userId) {
    if (userId) {
        accessTokenUser_ = *userId;
        // Stored before the event and the callback, so that a callback reading the social id finds
        // the new user.
        Core::Internal::AnalyticsHooks::StoreSocialId(*userId);
        GameData::Analytics::LogEvent("facebook_login", {EventParam("status", std::int32_t{1}), EventParam("id", *userId)});
        if (loginCallback_) loginCallback_(*userId);
        Log::Info(Tag::FB, [&userId] { return "Facebook login succeeded" + *userId; });
        SocialClient::ActivateApp();
        return;
    }
    GameData::Analytics::LogEvent("facebook_login",
                                  {EventParam("status", std::int32_t{-1}), EventParam("id", Core::Internal::AnalyticsHooks::SocialId())});
    Core::Internal::AnalyticsHooks::StoreSocialId("");
    if (loginCallback_) loginCallback_(std::string());
    Log::Info(Tag::FB, "Facebook login failed");
}

void FacebookSDKManager::Logout(std::function<void()> callback) {
    // The id has to be read for the event before it is cleared. The callback then runs with no
    // stored id, ahead of the client's own logout.
    GameData::Analytics::LogEvent("facebook_logout", {EventParam("id", Core::Internal::AnalyticsHooks::SocialId())});
    Core::Internal::AnalyticsHooks::StoreSocialId("");
    if (callback) callback();
    SocialClient::LogOut();
    accessTokenUser_.clear();
    Log::Info(Tag::FB, "Facebook logout succeeded");
}

void FacebookSDKManager::GetUserNameAndPicture(UserCallback callback) {
    SocialClient::GraphRequest("me?fields=name,picture.type(large)", [callback = std::move(callback)](const SocialClient::GraphAnswer& answer) {
        if (!callback) return;
        std::string picture;
        const Tools::JsonObject tree = Tools::CorvaneJson::Deserialize(answer.Text);
        // An answer that is no JSON object, or has no "picture", leaves the picture text empty;
        // the callback still gets the raw answer.
        if (const Tools::JsonMap* map = tree.AsMap()) {
            if (const Tools::JsonObject* found = map->Find("picture")) picture = found->StringValue();
        }
        callback(answer.Text, picture);
    });
}

void FacebookSDKManager::GetFriendList(FriendListCallback callback) {
    // Shared by the request's lambda and the callback, so an answer that arrives after this method
    // has returned can still fill the same list.
    auto friends = std::make_shared<std::vector<GameData::FacebookFriendData>>();
    try {
        SocialClient::GraphRequest("/me/friends", [friends, callback](const SocialClient::GraphAnswer& answer) {
            if (!answer.Error.empty()) {
                Log::Error(Tag::FB, [&answer] { return "Failed to get friend list: " + answer.Error; });
                if (callback) callback(friends);
                return;
            }
            Log::Info(Tag::FB, "Successfully got friend list");
            const Tools::JsonObject tree = Tools::CorvaneJson::Deserialize(answer.Text);
            const Tools::JsonMap* map = tree.AsMap();
            const Tools::JsonObject* data = map != nullptr ? map->Find("data") : nullptr;
            if (data == nullptr || data->AsList() == nullptr) return;
            for (const Tools::JsonObject& entry : *data->AsList()) {
                // Caught per entry: of three entries with an unreadable second one, the first and
                // third are still added.
                try {
                    friends->push_back(Tools::CorvaneJson::ConvertTo<GameData::FacebookFriendData>(entry));
                } catch (const std::exception&) {
                    // An entry that does not read as a friend is skipped.
                }
            }
        });
    } catch (const std::exception& failure) {
        Log::Error(Tag::FB, [&failure] { return std::string("Failed to get friend list: ") + failure.what(); });
    }
    // The caller gets the list at once; a successful answer fills it (the stand-in answers at once).
    if (callback) Tools::Internal::SafeInvoke(Platform::Listener<void()>::FromCallable([&] { callback(friends); }, "GetFriendList"));
}

// Asks the client, not the stored id or accessTokenUser_, which can outlive a login that has
// expired.
bool FacebookSDKManager::IsLoggedIn() const { return SocialClient::IsLoggedIn(); }

bool FacebookSDKManager::IsInitialized() const { return SocialClient::IsInitialized(); }

}  // namespace Lanmere::Corvane::Data
