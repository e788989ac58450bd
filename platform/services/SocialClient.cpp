#include "platform/services/SocialClient.h"

#include <mutex>
#include <stdexcept>

namespace Platform::Services {
namespace {

struct State {
    std::mutex mutex;
    bool present = false;
    bool initialized = false;
    bool initSucceeds = true;
    std::optional<std::string> loginAnswer = std::string("social-user-1");
    std::optional<SocialClient::AccessToken> token;
    std::map<std::string, SocialClient::GraphAnswer> graph;
    std::function<void(bool)> onVisibility;
    int loginRequests = 0;
};

State& S() {
    static State state;
    return state;
}

}  // namespace

ServiceRecord& SocialClient::Record() {
    static ServiceRecord record("social.jsonl");
    return record;
}

void SocialClient::Install(const std::filesystem::path& dataFolder) {
    {
        std::lock_guard lock(S().mutex);
        S().present = true;
    }
    Record().Open(dataFolder);
}

void SocialClient::Uninstall() {
    {
        std::lock_guard lock(S().mutex);
        S().present = false;
        S().initialized = false;
        S().initSucceeds = true;
        S().loginAnswer = "social-user-1";
        S().token.reset();
        S().graph.clear();
        S().onVisibility = nullptr;
        S().loginRequests = 0;
    }
    Record().Open(std::nullopt);
}

bool SocialClient::IsPresent() {
    std::lock_guard lock(S().mutex);
    return S().present;
}

bool SocialClient::IsInitialized() {
    std::lock_guard lock(S().mutex);
    return S().initialized;
}

void SocialClient::Init(std::function<void()> onInit, std::function<void(bool)> onVisibility) {
    {
        std::lock_guard lock(S().mutex);
        S().initialized = S().initSucceeds;
        S().onVisibility = std::move(onVisibility);
    }
    Record().Write(JsonLine("init").Boolean("initialized", IsInitialized()));
    if (onInit) onInit();
}

void SocialClient::ActivateApp() { Record().Write(JsonLine("activate_app")); }

namespace {

void RequireInit(std::string_view what) {
    if (!SocialClient::IsInitialized()) {
        throw std::logic_error(std::string(what) + " before the social client was initialised: call Init first");
    }
}

}  // namespace

void SocialClient::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                            std::function<void(std::optional<AccessToken>)> done) {
    RequireInit("A login");
    std::string list = "[";
    for (const auto& permission : permissions) {
        if (list.size() > 1) list += ',';
        list += JsonLine::Quote(permission);
    }
    list += ']';
    std::optional<AccessToken> token;
    {
        std::lock_guard lock(S().mutex);
        ++S().loginRequests;
        if (S().loginAnswer) token = AccessToken{*S().loginAnswer};
        S().token = token;
    }
    Record().Write(JsonLine("login").Raw("permissions", list).Boolean("logged_in", token.has_value()));
    if (done) done(token);
}

void SocialClient::LogOut() {
    {
        std::lock_guard lock(S().mutex);
        S().token.reset();
    }
    Record().Write(JsonLine("logout"));
}

std::optional<SocialClient::AccessToken> SocialClient::CurrentAccessToken() {
    std::lock_guard lock(S().mutex);
    return S().token;
}

void SocialClient::LogAppEvent(std::string_view name, std::optional<double> valueToSum,
                               const std::map<std::string, std::string>& parameters) {
    std::string json = "{";
    for (const auto& [key, value] : parameters) {
        if (json.size() > 1) json += ',';
        json += JsonLine::Quote(key) + ":" + JsonLine::Quote(value);
    }
    json += '}';
    JsonLine line("app_event");
    line.Text("name", name);
    if (valueToSum) line.Real("value_to_sum", *valueToSum);
    else line.Null("value_to_sum");
    Record().Write(line.Raw("parameters", json));
}

void SocialClient::GraphRequest(std::string_view path, std::function<void(GraphAnswer)> done) {
    RequireInit("A graph request");
    GraphAnswer answer{"{\"data\":[]}", {}};
    {
        std::lock_guard lock(S().mutex);
        if (!S().token) {
            answer = {{}, "no logged-in user: the request needs a live access token"};
        } else if (const auto found = S().graph.find(std::string(path)); found != S().graph.end()) {
            answer = found->second;
        }
    }
    Record().Write(JsonLine("graph_request").Text("path", path).Boolean("answered", answer.Error.empty()));
    if (done) done(answer);
}

void SocialClient::SetInitAnswer(bool succeeds) {
    std::lock_guard lock(S().mutex);
    S().initSucceeds = succeeds;
}

void SocialClient::SetLoginAnswer(std::optional<std::string> userId) {
    std::lock_guard lock(S().mutex);
    S().loginAnswer = std::move(userId);
}

void SocialClient::ExpireToken() {
    std::lock_guard lock(S().mutex);
    S().token.reset();
}

void SocialClient::SetGraphAnswer(std::string path, GraphAnswer answer) {
    std::lock_guard lock(S().mutex);
    S().graph[std::move(path)] = std::move(answer);
}

void SocialClient::ShowInterface(bool covering) {
    std::function<void(bool)> onVisibility;
    {
        std::lock_guard lock(S().mutex);
        onVisibility = S().onVisibility;
    }
    if (onVisibility) onVisibility(!covering);
}

int SocialClient::LoginRequests() {
    std::lock_guard lock(S().mutex);
    return S().loginRequests;
}

}  // namespace Platform::Services
