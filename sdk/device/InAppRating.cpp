/*
 * Passes the rating request straight to the platform's review client, moving the callback instead
 * of copying it.
 */
#include "sdk/device/InAppRating.h"

#include <utility>

#include "platform/services/InAppReviewClient.h"

namespace Lanmere::Corvane::Tools {

void InAppRating::Request(std::function<void(bool)> callback) {
    Platform::Services::InAppReviewClient::RequestReview(std::move(callback));
}

}  // namespace Lanmere::Corvane::Tools
