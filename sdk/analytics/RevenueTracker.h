#pragma once

namespace Lanmere::Corvane::GameData {

// The player's lifetime revenue totals. This build tracks no revenue; Init (the start-up step that
// would mark a new user as eligible for first-purchase tracking) only notes its call.
// Main thread.
class RevenueTracker {
public:
    RevenueTracker() = delete;

    static void Init();
};

}  // namespace Lanmere::Corvane::GameData
