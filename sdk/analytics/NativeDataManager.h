#pragma once

namespace Lanmere::Corvane::GameData {

// Reports of the device's visual preferences. This build sends none; Init (the late start-up step)
// only notes its call.
// Main thread.
class NativeDataManager {
public:
    NativeDataManager() = delete;

    static void Init();
};

}  // namespace Lanmere::Corvane::GameData
