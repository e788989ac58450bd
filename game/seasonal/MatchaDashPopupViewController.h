// Stand-in: opens the dash event's popup with its race and rewards (comes with the seasonal events)
#pragma once

#include <functional>
#include <utility>

#include "framework/context/ContextExtensions.h"
#include "framework/context/Hooks.h"
#include "framework/listeners/Listener.h"
#include "game/shell/events/MatchaDashPopupClosedEvent.h"
#include "game/shell/events/OpenMatchaDashPopupEvent.h"
#include "game/ui/popups/StandInPopups.h"

namespace Game {

// Stand-in of the controller of the dash event's popup, registered by the menu. It shows no popup:
// each OpenMatchaDashPopupEvent is counted and marks it open; Close (the popup's close, a test's
// here) marks it closed, runs the opener's close callback and raises MatchaDashPopupClosedEvent. The
// popup comes with the seasonal events.
class MatchaDashPopupViewController final : public Lanmere::Tandrel::IInitializable, public Lanmere::Tandrel::IDismissible {
public:
    void Initialize() override {
        FollowEvent<OpenMatchaDashPopupEvent>(this, TANDREL_LISTENER(this, &MatchaDashPopupViewController::OnOpened));
    }
    void Dismiss() override {
        UnfollowEvent<OpenMatchaDashPopupEvent>(this, TANDREL_LISTENER(this, &MatchaDashPopupViewController::OnOpened));
    }
    void Close() {
        if (!isOpen) return;
        isOpen = false;
        auto onClose = std::move(_onClose);
        _onClose = nullptr;
        if (onClose) onClose();
        ::SendEvent(this, MatchaDashPopupClosedEvent{});
    }

    // Whether the popup opens when asked (StandInPopups: not while it is a stand-in).
    bool CanOpen() const { return StandInPopups::Open(); }

    int openings = 0;
    bool isOpen = false;

private:
    void OnOpened(const OpenMatchaDashPopupEvent& event) {
        ++openings;
        isOpen = true;
        _onClose = event.OnCloseCallback;
    }
    std::function<void()> _onClose;
};

}  // namespace Game
