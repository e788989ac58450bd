#pragma once

namespace Lanmere::Corvane::Tools {

// The tracking-consent reminder popup. This build shows none; Init (the post-consent start-up step)
// only notes its call.
// Main thread.
class NativeConsentBeggar {
public:
    NativeConsentBeggar() = delete;

    static void Init();
};

}  // namespace Lanmere::Corvane::Tools
