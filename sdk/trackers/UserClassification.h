#pragma once

namespace Lanmere::Corvane::GameData {

// The player's early value class. This build classifies no one; Init (the late start-up step) only
// notes its call.
// Main thread.
class UserClassification {
public:
    UserClassification() = delete;

    static void Init();
};

}  // namespace Lanmere::Corvane::GameData
