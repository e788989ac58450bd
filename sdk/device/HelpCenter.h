#pragma once

namespace Lanmere::Corvane::Tools::Support {

// The help centre. This build has no help desk; Init (the late start-up step that would read its
// configuration) only notes its call.
// Main thread.
class HelpCenter {
public:
    HelpCenter() = delete;

    static void Init();
};

}  // namespace Lanmere::Corvane::Tools::Support
