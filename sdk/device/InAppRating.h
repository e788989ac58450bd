#pragma once

#include <functional>

namespace Lanmere::Corvane::Tools {

// The platform's in-app review. Request asks for it; the callback tells whether the player rated
// (false when the review was dismissed or could not be shown). Main thread.
class InAppRating {
public:
    InAppRating() = delete;

    static void Request(std::function<void(bool)> callback);
};

}  // namespace Lanmere::Corvane::Tools
