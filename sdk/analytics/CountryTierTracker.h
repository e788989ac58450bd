#pragma once

namespace Lanmere::Corvane::GameData {

// The advertising-value tier of the player's country. This build has no tier table; Init (the
// start-up step that would start the tracker) only notes its call.
// Main thread.
class CountryTierTracker {
public:
    CountryTierTracker() = delete;

    static void Init();
};

}  // namespace Lanmere::Corvane::GameData
