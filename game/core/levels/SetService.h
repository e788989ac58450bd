#pragma once

namespace Game {

// Stand-in of the set service, as far as the end-of-level screen uses it: whether every chapter set
// is completed and whether the player's level is the first of its set, both plain settable values
// here (tests set them). The set assets, the set progress and the set's environment come with the
// set service itself.
class SetService {
public:
    virtual ~SetService() = default;

    bool lastLevelCompleted = false;   // what IsLastLevelCompleted answers
    bool firstLevelOfSet = false;      // what IsFirstLevelOfSet answers

    // The player's set number is past the last chapter set.
    bool IsLastLevelCompleted() const { return lastLevelCompleted; }
    bool IsFirstLevelOfSet() const { return firstLevelOfSet; }
};

}  // namespace Game
