#pragma once

#include "sdk/analytics/FacebookSDK.h"

namespace Lanmere::Corvane::Data {

// The social-network bridge. Login answers from the stored social user id only while the client
// reports a live access token for that same id; otherwise the stored id is cleared and the client is
// asked to log in. While the client's interface covers the game the engine's time scale is 0.
// Main thread.
class FacebookSDKManager final : public GameData::Internal::BaseFacebookManager {
public:
    FacebookSDKManager() = default;

    void Init() override;
    void LogEvent(std::string_view name) override;
    void LogIAPEvent(std::string_view name, float revenue, std::string_view currency) override;
    void LogAdImpression(float revenue) override;
    using BaseFacebookManager::Login;
    void Login(GameData::FacebookLoginFlags flags, LoginCallback callback) override;
    void Logout(std::function<void()> callback) override;
    void GetUserNameAndPicture(UserCallback callback) override;
    void GetFriendList(FriendListCallback callback) override;
    bool IsLoggedIn() const override;
    bool IsInitialized() const override;

private:
    void OnAuthenticated(const std::optional<std::string>& userId);
    std::string accessTokenUser_;  // the user id of the last login's access token, in memory only
};

}  // namespace Lanmere::Corvane::Data
