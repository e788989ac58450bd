// Stand-in: records a feature popup's openings and fades the screen behind it back in on its close (comes with the feature popups)
#pragma once

#include <type_traits>
#include <vector>

#include "framework/context/ContextExtensions.h"
#include "framework/context/Hooks.h"
#include "framework/listeners/Listener.h"
#include "game/shell/events/FadeUIEvent.h"
#include "game/ui/popups/StandInPopups.h"

namespace Game {

// Stand-in of the body of a feature popup's controller that shows no popup yet: each TOpened is
// recorded and marks it open; Close (the popup's close, a test's here) marks it closed, fades the
// screen behind it back in over 0.5 s and, when TClosed is an event, raises it, as the popup's
// closing will. The derived controller is the one registered by its scene.
template <class TOpened, class TClosed = void>
class RecordingPopupController : public Lanmere::Tandrel::IInitializable, public Lanmere::Tandrel::IDismissible {
public:
    static constexpr float CLOSE_FADE_SECONDS = 0.5f;

    void Initialize() override {
        FollowEvent<TOpened>(this, TANDREL_LISTENER(this, &RecordingPopupController::OnOpened));
    }
    void Dismiss() override {
        UnfollowEvent<TOpened>(this, TANDREL_LISTENER(this, &RecordingPopupController::OnOpened));
    }
    void Close() {
        if (!isOpen) return;
        isOpen = false;
        ::SendEvent(this, FadeUIIn(CLOSE_FADE_SECONDS));
        if constexpr (!std::is_void_v<TClosed>) ::SendEvent(this, TClosed{});
    }

    // Whether the popup opens when asked (StandInPopups: not while it is a stand-in).
    bool CanOpen() const { return StandInPopups::Open(); }

    std::vector<TOpened> openings;
    bool isOpen = false;

private:
    void OnOpened(const TOpened& event) {
        openings.push_back(event);
        isOpen = true;
    }
};

}  // namespace Game
