// Stand-in: reports the player's achievements to the platform's achievement service (comes with the profile)
#pragma once

namespace Game {

// Stand-in of the platform achievements, as far as the set service uses them: a completed set is
// counted here; reporting it to the platform's achievement service comes with the profile screens.
// App-wide, eager.
class AchievementController {
public:
    void TrackSetCompletion() { ++trackedSetCompletions; }

    int trackedSetCompletions = 0;   // TrackSetCompletion calls so far
};

}  // namespace Game
