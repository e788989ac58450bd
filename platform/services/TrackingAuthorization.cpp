/*
 * Answers authorization and advertising-id requests from one mutex-guarded state that tests can
 * preset. RequestAuthorization either applies the preset answer at once or, under a hold, parks
 * the callback for AnswerPrompt to finish later. FetchAdvertisingId chooses between a test's
 * answer, the identifier kept in the installed folder and an error. Both copy their results under
 * the lock and call back after releasing it, so a callback may call this class again without
 * locking the mutex twice.
 */
#include "platform/services/TrackingAuthorization.h"

#include <mutex>
#include <utility>

#include "platform/services/ServiceRecord.h"

namespace Platform::Services {
namespace {

struct TrackingAuthorizationState {
    std::mutex mutex;
    std::optional<std::filesystem::path> folder;
    int status = TrackingAuthorization::Authorized;
    bool promptRequired = false;
    // What the next answered prompt turns status into; until then the two may differ.
    int promptAnswer = TrackingAuthorization::Authorized;
    bool holdPrompt = false;
    // Room for one callback: a second request under a hold replaces the first.
    TrackingAuthorization::PromptAnswer heldAnswer;
    bool hasIdAnswer = false;  // a test's answer in place of the kept id
    std::optional<std::string> id;
    bool trackingEnabled = true;
    std::string error;
    // Counts requests, held ones included, rather than answers.
    int prompts = 0;
    int idRequests = 0;
};

TrackingAuthorizationState& TheTrackingAuthorizationState() {
    static TrackingAuthorizationState state;
    return state;
}

// The kept id as the platform writes one: 8-4-4-4-12 hex digits.
std::string AsGuid(const std::string& hex) {
    // The cuts below assume 32 characters (8 + 4 + 4 + 4 + 12), which become 36 with the hyphens.
    // Any other length passes through unchanged; on a short text substr would throw once a start
    // lay past its end.
    if (hex.size() != 32) return hex;
    return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) + "-" +
           hex.substr(20);
}

}  // namespace

void TrackingAuthorization::Install(const std::filesystem::path& dataFolder) {
    std::lock_guard lock(TheTrackingAuthorizationState().mutex);
    TheTrackingAuthorizationState().folder = dataFolder;
}

void TrackingAuthorization::Uninstall() {
    std::lock_guard lock(TheTrackingAuthorizationState().mutex);
    TheTrackingAuthorizationState().folder.reset();
}

int TrackingAuthorization::Status() {
    std::lock_guard lock(TheTrackingAuthorizationState().mutex);
    return TheTrackingAuthorizationState().status;
}

bool TrackingAuthorization::PromptRequired() {
    std::lock_guard lock(TheTrackingAuthorizationState().mutex);
    return TheTrackingAuthorizationState().promptRequired;
}

void TrackingAuthorization::RequestAuthorization(PromptAnswer answer) {
    int status = 0;
    {
        std::lock_guard lock(TheTrackingAuthorizationState().mutex);
        auto& state = TheTrackingAuthorizationState();
        ++state.prompts;
        // Under a hold the request is counted, but status and promptRequired stay as they are
        // until AnswerPrompt.
        if (state.holdPrompt) {
            state.heldAnswer = std::move(answer);
            return;
        }
        state.status = state.promptAnswer;
        state.promptRequired = false;
        // Copied under the lock, so the callback gets this prompt's answer even if another thread
        // changes the state in between.
        status = state.status;
    }
    if (answer) answer(status);
}

bool TrackingAuthorization::AnswerPrompt() {
    PromptAnswer answer;
    int status = 0;
    {
        std::lock_guard lock(TheTrackingAuthorizationState().mutex);
        auto& state = TheTrackingAuthorizationState();
        // A request held with an empty callback also counts as none waiting: the status stays
        // unchanged.
        if (!state.heldAnswer) return false;
        answer = std::move(state.heldAnswer);
        // A moved-from std::function has an unspecified value, so it is cleared by hand; otherwise
        // a second AnswerPrompt might find a callback still there.
        state.heldAnswer = nullptr;
        state.status = state.promptAnswer;
        state.promptRequired = false;
        status = state.status;
    }
    answer(status);
    return true;
}

void TrackingAuthorization::FetchAdvertisingId(AdvertisingIdAnswer answer) {
    std::string id;
    bool enabled = true;
    std::string error;
    {
        std::lock_guard lock(TheTrackingAuthorizationState().mutex);
        auto& state = TheTrackingAuthorizationState();
        ++state.idRequests;
        // A test's answer wins over the folder, even when its id is nullopt, which is handed out
        // as an empty string.
        if (state.hasIdAnswer) {
            id = state.id.value_or("");
            enabled = state.trackingEnabled;
            error = state.error;
        } else if (state.folder) {
            // Runs under the lock, so concurrent fetches take turns at the kept identifier.
            id = AsGuid(KeptIdentifier(*state.folder / "advertising_id"));
        } else {
            error = "No advertising id service";
        }
    }
    if (answer) answer(id, enabled, error);
}

void TrackingAuthorization::Configure(int status, bool promptRequired, int promptAnswer) {
    std::lock_guard lock(TheTrackingAuthorizationState().mutex);
    auto& state = TheTrackingAuthorizationState();
    state.status = status;
    state.promptRequired = promptRequired;
    state.promptAnswer = promptAnswer;
}

// Affects later requests only: lifting the hold does not answer a callback that is already parked.
void TrackingAuthorization::HoldPrompt(bool hold) {
    std::lock_guard lock(TheTrackingAuthorizationState().mutex);
    TheTrackingAuthorizationState().holdPrompt = hold;
}

void TrackingAuthorization::SetAdvertisingId(std::optional<std::string> id, bool trackingEnabled, std::string error) {
    std::lock_guard lock(TheTrackingAuthorizationState().mutex);
    auto& state = TheTrackingAuthorizationState();
    state.hasIdAnswer = true;
    state.id = std::move(id);
    state.trackingEnabled = trackingEnabled;
    state.error = std::move(error);
}

int TrackingAuthorization::PromptCount() {
    std::lock_guard lock(TheTrackingAuthorizationState().mutex);
    return TheTrackingAuthorizationState().prompts;
}

int TrackingAuthorization::AdvertisingIdRequests() {
    std::lock_guard lock(TheTrackingAuthorizationState().mutex);
    return TheTrackingAuthorizationState().idRequests;
}

void TrackingAuthorization::Reset() {
    std::lock_guard lock(TheTrackingAuthorizationState().mutex);
    auto& state = TheTrackingAuthorizationState();
    auto folder = std::move(state.folder);
    state.status = Authorized;
    state.promptRequired = false;
    state.promptAnswer = Authorized;
    state.holdPrompt = false;
    // Drops a parked callback without calling it.
    state.heldAnswer = nullptr;
    state.hasIdAnswer = false;
    state.id.reset();
    state.trackingEnabled = true;
    state.error.clear();
    state.prompts = 0;
    state.idRequests = 0;
    state.folder = std::move(folder);
}

}  // namespace Platform::Services
