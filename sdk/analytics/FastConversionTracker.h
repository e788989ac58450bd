#pragma once

namespace Lanmere::Corvane::GameData {

// Early conversion-value and purchase signals. This build reports none; Init (the late start-up step)
// only notes its call.
// Main thread.
class FastConversionTracker {
public:
    FastConversionTracker() = delete;

    static void Init();
};

}  // namespace Lanmere::Corvane::GameData
