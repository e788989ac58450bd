/*
 * Runs a whole review flow inside the call that asks for it. RequestReview takes the set answer
 * under the lock and marks the flow as running, writes the record line, clears the mark and then
 * reports to the callback. Uninstall brings back the default answer and clears the count.
 */
#include "platform/services/InAppReviewClient.h"

#include <mutex>
#include <utility>

namespace Platform::Services {
namespace {

struct InAppReviewState {
    std::mutex mutex;
    bool rated = true;
    bool running = false;
    int requests = 0;
};

InAppReviewState& TheInAppReviewState() {
    static InAppReviewState state;
    return state;
}

}  // namespace

ServiceRecord& InAppReviewClient::Record() {
    static ServiceRecord record("review.jsonl");
    return record;
}

void InAppReviewClient::Install(const std::filesystem::path& dataFolder) { Record().Open(dataFolder); }

void InAppReviewClient::Uninstall() {
    {
        std::lock_guard lock(TheInAppReviewState().mutex);
        TheInAppReviewState().rated = true;
        TheInAppReviewState().running = false;
        TheInAppReviewState().requests = 0;
    }
    Record().Open(std::nullopt);
}

void InAppReviewClient::RequestReview(std::function<void(bool)> done) {
    bool rated = false;
    {
        std::lock_guard lock(TheInAppReviewState().mutex);
        InAppReviewState& state = TheInAppReviewState();
        if (state.running) {
            Record().Write(JsonLine("request_review").Text("answer", "refused"));
            if (done) done(false);
            return;
        }
        ++state.requests;
        // The answer is copied here, so a SetAnswer from now on counts for the next request.
        rated = state.rated;
        state.running = true;
    }
    Record().Write(JsonLine("request_review").Text("answer", rated ? "rated" : "dismissed"));
    {
        std::lock_guard lock(TheInAppReviewState().mutex);
        TheInAppReviewState().running = false;
    }
    // The lock is released and the running mark cleared by now, so the callback may itself ask for
    // another review.
    if (done) done(rated);
}

void InAppReviewClient::SetAnswer(bool rated) {
    std::lock_guard lock(TheInAppReviewState().mutex);
    TheInAppReviewState().rated = rated;
}

// Counts accepted requests; a refused one returns before the increment.
int InAppReviewClient::Requests() {
    std::lock_guard lock(TheInAppReviewState().mutex);
    return TheInAppReviewState().requests;
}

}  // namespace Platform::Services
