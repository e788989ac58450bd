#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/Subscription.h"

namespace Platform::Engine {

// The links with which the operating system opens or re-enters the app, as the engine reports
// them: the latest link (the one the app was started with until another arrives) and an event for
// each link that arrives while the app runs. Here links come from the game's command line or from
// tests (Activate). Process-wide, as the engine's own; main thread.
class DeepLinks final {
public:
    DeepLinks() = delete;

    // The latest link; empty when the app was started without one.
    static const std::string& AbsoluteUrl();
    // The app was started with this link: sets AbsoluteUrl without raising the event.
    static void SetStartUrl(std::string url);
    // A link arrives: sets AbsoluteUrl, then calls the listeners in the order they were added (a
    // throwing listener is logged as an exception and the others still run).
    static void Activate(std::string url);
    static Subscription OnActivated(std::function<void(const std::string&)> listener);

    // Test fixtures: no link and no listeners.
    static void ResetForTests();
};

}  // namespace Platform::Engine
