#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/core/json/JsonMarkers.h"

namespace Lanmere::Corvane::GameData {

struct FacebookFriendData {
    std::string Id;
    std::string Name;
    std::string PictureUrl;

    template <class V>
    void Describe(V& v) {
        v(Tools::JsonSerializable());
        v("Id", Id);
        v("Name", Name);
        v("PictureUrl", PictureUrl);
    }
};

enum class FacebookLoginFlags : std::int32_t { None = 0, FriendList = 1 };

namespace Internal {

// The service object behind the FacebookSDK facade: the bridge to the social-network client when the
// build has it and the client is present, else FacebookManagerPlaceholder. Main thread.
class BaseFacebookManager {
public:
    using LoginCallback = std::function<void(const std::optional<std::string>& id)>;
    using FriendListCallback = std::function<void(const std::shared_ptr<std::vector<FacebookFriendData>>&)>;
    using UserCallback = std::function<void(const std::string& answerJson, const std::string& pictureUrl)>;

    virtual ~BaseFacebookManager() = default;

    virtual void Init() = 0;
    virtual void LogEvent(std::string_view name) = 0;
    virtual void LogIAPEvent(std::string_view name, float revenue, std::string_view currency) = 0;
    virtual void LogAdImpression(float revenue) = 0;
    virtual void Login(FacebookLoginFlags flags, LoginCallback callback) = 0;
    void Login(LoginCallback callback) { Login(FacebookLoginFlags::None, std::move(callback)); }
    virtual void Logout(std::function<void()> callback) = 0;
    virtual void GetUserNameAndPicture(UserCallback callback) = 0;
    virtual void GetFriendList(FriendListCallback callback) = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual bool IsInitialized() const = 0;

protected:
    LoginCallback loginCallback_;
};

class FacebookManagerPlaceholder final : public BaseFacebookManager {
public:
    void Init() override {}
    void LogEvent(std::string_view name) override;
    void LogIAPEvent(std::string_view name, float revenue, std::string_view currency) override;
    void LogAdImpression(float revenue) override;
    using BaseFacebookManager::Login;
    void Login(FacebookLoginFlags flags, LoginCallback callback) override;
    void Logout(std::function<void()> callback) override;
    // Not available without the client: throws std::logic_error.
    void GetUserNameAndPicture(UserCallback callback) override;
    void GetFriendList(FriendListCallback callback) override;
    bool IsLoggedIn() const override { return false; }
    bool IsInitialized() const override { return false; }

    // The names of the events given so far while a test records (Platform::CallRecording).
    const std::vector<std::string>& Events() const { return events_; }

private:
    std::vector<std::string> events_;
};

}  // namespace Internal

// The SDK's door to the social-network service: app events and ad impressions for its analytics,
// and login, logout, the user's name and picture and the friend list. Started in the post-consent
// phase. Main thread.
class FacebookSDK {
public:
    FacebookSDK() = delete;

    static constexpr std::string_view BridgeTypeName = "Lanmere.Corvane.Data.FacebookSDKManager";

    static Internal::BaseFacebookManager& Instance();

    static void Init();
    static void Init(bool /*ignored*/) { Init(); }
    static void LogEvent(std::string_view name);
    static void LogIAPEvent(std::string_view name, float price, std::string_view currency);
    static void LogAdImpression(float revenue);
    static void Login(Internal::BaseFacebookManager::LoginCallback callback);
    static void Login(FacebookLoginFlags flags, Internal::BaseFacebookManager::LoginCallback callback);
    static void Logout(std::function<void()> callback);
    static void GetUserNameAndPicture(Internal::BaseFacebookManager::UserCallback callback);
    static void GetFriendList(Internal::BaseFacebookManager::FriendListCallback callback);
    static bool IsLoggedIn();
    static bool IsInitialized();

    // Test fixtures: drops the service object.
    static void ResetInstance();
};

}  // namespace Lanmere::Corvane::GameData
