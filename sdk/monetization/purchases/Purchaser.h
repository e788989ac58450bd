#pragma once

namespace Lanmere::Corvane::Monetization {

// The purchase layer's subscription state. This build has no store: no subscription is recorded
// unless a test sets one. Main thread.
class Purchaser {
public:
    Purchaser() = delete;

    // At least one subscription is recorded as purchased.
    static bool IsSubscribed();

    static void SetSubscribedForTests(bool subscribed);
    static void ResetForTests();
};

}  // namespace Lanmere::Corvane::Monetization
