#pragma once

namespace Lanmere::Corvane::Tools {

// Local notifications. This build posts none; Init (the late start-up step that would start the
// platform's notification manager) only notes its call.
// Main thread.
class NotificationManager {
public:
    NotificationManager() = delete;

    static void Init();
};

}  // namespace Lanmere::Corvane::Tools
