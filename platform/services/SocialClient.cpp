/*
 * Keeps one process-wide state behind a mutex and answers each call from it on the calling thread.
 * Init decides whether the client counts as started, and logins and graph requests throw until it
 * has succeeded. A login stores the token that graph requests then need, and logging out or expiry
 * removes it. Record lines are written and callbacks run after the lock is released, so a callback
 * may call the client again.
 */
#include "platform/services/SocialClient.h"

#include <mutex>
#include <stdexcept>

namespace Platform::Services {
namespace {

struct SocialClientState {
    std::mutex mutex;
    bool present = false;
    bool initialized = false;
    bool initSucceeds = true;
    // The user id the next login gives; none makes the login end without a user, as when the
    // player cancels.
    std::optional<std::string> loginAnswer = std::string("social-user-1");
    std::optional<SocialClient::AccessToken> token;
    // Scripted answers by exact path; a path without an entry gets the default empty data list.
    std::map<std::string, SocialClient::GraphAnswer> graph;
    std::function<void(bool)> onVisibility;
    int loginRequests = 0;
};

SocialClientState& TheSocialClientState() {
    static SocialClientState state;
    return state;
}

}  // namespace

ServiceRecord& SocialClient::Record() {
    static ServiceRecord record("social.jsonl");
    return record;
}

void SocialClient::Install(const std::filesystem::path& dataFolder) {
    {
        std::lock_guard lock(TheSocialClientState().mutex);
        TheSocialClientState().present = true;
    }
    Record().Open(dataFolder);
}

// Puts each setting back to its starting value, so a later Install begins with no token, no
// scripted answers and a login that succeeds as "social-user-1".
void SocialClient::Uninstall() {
    {
        std::lock_guard lock(TheSocialClientState().mutex);
        TheSocialClientState().present = false;
        TheSocialClientState().initialized = false;
        TheSocialClientState().initSucceeds = true;
        TheSocialClientState().loginAnswer = "social-user-1";
        TheSocialClientState().token.reset();
        TheSocialClientState().graph.clear();
        TheSocialClientState().onVisibility = nullptr;
        TheSocialClientState().loginRequests = 0;
    }
    Record().Open(std::nullopt);
}

bool SocialClient::IsPresent() {
    std::lock_guard lock(TheSocialClientState().mutex);
    return TheSocialClientState().present;
}

bool SocialClient::IsInitialized() {
    std::lock_guard lock(TheSocialClientState().mutex);
    return TheSocialClientState().initialized;
}

void SocialClient::Init(std::function<void()> onInit, std::function<void(bool)> onVisibility) {
    {
        std::lock_guard lock(TheSocialClientState().mutex);
        // A repeated Init overwrites the flag: after SetInitAnswer(false), a client that had
        // started counts as not started again.
        TheSocialClientState().initialized = TheSocialClientState().initSucceeds;
        TheSocialClientState().onVisibility = std::move(onVisibility);
    }
    // IsInitialized locks the same mutex, which a thread cannot take twice, so the block above
    // must end first.
    Record().Write(JsonLine("init").Boolean("initialized", IsInitialized()));
    // Runs before Init returns and also when initialisation failed, so the callback has to ask
    // IsInitialized for the outcome.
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
    // Throws before anything is counted or recorded, so LoginRequests leaves out logins tried too
    // early.
    RequireInit("A login");
    std::string list = "[";
    for (const auto& permission : permissions) {
        // The list starts as one bracket, so a length above 1 means an entry is already there: no
        // permissions give [], and two give one comma between them.
        if (list.size() > 1) list += ',';
        list += JsonLine::Quote(permission);
    }
    list += ']';
    std::optional<AccessToken> token;
    {
        std::lock_guard lock(TheSocialClientState().mutex);
        ++TheSocialClientState().loginRequests;
        if (TheSocialClientState().loginAnswer) token = AccessToken{*TheSocialClientState().loginAnswer};
        // Assigned even when there is no answer: a cancelled login also drops the token of a user
        // who was logged in before.
        TheSocialClientState().token = token;
    }
    Record().Write(JsonLine("login").Raw("permissions", list).Boolean("logged_in", token.has_value()));
    if (done) done(token);
}

void SocialClient::LogOut() {
    {
        std::lock_guard lock(TheSocialClientState().mutex);
        TheSocialClientState().token.reset();
    }
    Record().Write(JsonLine("logout"));
}

std::optional<SocialClient::AccessToken> SocialClient::CurrentAccessToken() {
    std::lock_guard lock(TheSocialClientState().mutex);
    return TheSocialClientState().token;
}

// Needs neither Init nor a login. A missing value is written as null, which keeps it apart from a
// value of 0.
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
    // The answer for a logged-in user when the path has no scripted entry: success with an empty
    // list.
    GraphAnswer answer{"{\"data\":[]}", {}};
    {
        std::lock_guard lock(TheSocialClientState().mutex);
        // Checked before the scripted answers, so without a token even a path set by
        // SetGraphAnswer gets the error.
        if (!TheSocialClientState().token) {
            answer = {{}, "no logged-in user: the request needs a live access token"};
        } else if (const auto found = TheSocialClientState().graph.find(std::string(path)); found != TheSocialClientState().graph.end()) {
            answer = found->second;
        }
    }
    Record().Write(JsonLine("graph_request").Text("path", path).Boolean("answered", answer.Error.empty()));
    if (done) done(answer);
}

void SocialClient::SetInitAnswer(bool succeeds) {
    std::lock_guard lock(TheSocialClientState().mutex);
    TheSocialClientState().initSucceeds = succeeds;
}

void SocialClient::SetLoginAnswer(std::optional<std::string> userId) {
    std::lock_guard lock(TheSocialClientState().mutex);
    TheSocialClientState().loginAnswer = std::move(userId);
}

// Has the same effect on the token as LogOut but writes no record line, since the app made no
// call.
void SocialClient::ExpireToken() {
    std::lock_guard lock(TheSocialClientState().mutex);
    TheSocialClientState().token.reset();
}

void SocialClient::SetGraphAnswer(std::string path, GraphAnswer answer) {
    std::lock_guard lock(TheSocialClientState().mutex);
    TheSocialClientState().graph[std::move(path)] = std::move(answer);
}

void SocialClient::ShowInterface(bool covering) {
    std::function<void(bool)> onVisibility;
    {
        std::lock_guard lock(TheSocialClientState().mutex);
        // Copied out so that the callback runs without the lock held.
        onVisibility = TheSocialClientState().onVisibility;
    }
    // The callback is told whether the game is shown, the opposite of `covering`:
    // ShowInterface(true) passes false.
    if (onVisibility) onVisibility(!covering);
}

int SocialClient::LoginRequests() {
    std::lock_guard lock(TheSocialClientState().mutex);
    return TheSocialClientState().loginRequests;
}

}  // namespace Platform::Services
