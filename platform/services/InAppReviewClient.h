#pragma once

// Stand-in for the platform's in-app review: a review flow asked for by the app shows the platform's
// rating sheet over the game, and the platform tells the app only that the flow ended. Here the flow
// ends at once with the answer a test set: rated (the default) or dismissed; a second request
// while one runs is refused as the platform refuses it. Every request is written to "review.jsonl" in
// the data folder. Main thread.

#include <filesystem>
#include <functional>

#include "platform/services/ServiceRecord.h"

namespace Platform::Services {

class InAppReviewClient {
public:
    InAppReviewClient() = delete;

    static void Install(const std::filesystem::path& dataFolder);
    static void Uninstall();

    // Starts the review flow; `done(rated)` when it ends.
    static void RequestReview(std::function<void(bool)> done);

    // Tests.
    static void SetAnswer(bool rated);
    static int Requests();
    static ServiceRecord& Record();
};

}  // namespace Platform::Services
