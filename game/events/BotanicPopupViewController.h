// Stand-in: opens the plant-growing event's popup with its progress and rewards (comes with the seasonal events)
#pragma once

#include <vector>

#include "framework/context/ContextExtensions.h"
#include "framework/context/Hooks.h"
#include "framework/listeners/Listener.h"
#include "game/shell/events/BotanicPopupClosedEvent.h"
#include "game/shell/events/BotanicPopupOpenedEvent.h"
#include "game/shell/events/FadeUIEvent.h"

namespace Game {

// Stand-in of the controller of the plant-growing event's popup, registered by the menu. It shows no
// popup: each BotanicPopupOpenedEvent is recorded and marks it open; Close (the popup's close, a
// test's here) marks it closed, fades the menu back in over 0.5 s and raises
// BotanicPopupClosedEvent, as the popup's closing will. The popup comes with the seasonal events.
class BotanicPopupViewController final : public Lanmere::Tandrel::IInitializable, public Lanmere::Tandrel::IDismissible {
public:
    static constexpr float CLOSE_FADE_SECONDS = 0.5f;

    void Initialize() override {
        FollowEvent<BotanicPopupOpenedEvent>(this, TANDREL_LISTENER(this, &BotanicPopupViewController::OnOpened));
    }
    void Dismiss() override {
        UnfollowEvent<BotanicPopupOpenedEvent>(this, TANDREL_LISTENER(this, &BotanicPopupViewController::OnOpened));
    }
    void Close() {
        if (!isOpen) return;
        isOpen = false;
        FadeUIEvent show;
        show.fade = 1;
        show.duration = CLOSE_FADE_SECONDS;
        show.from = 0;
        ::SendEvent(this, show);
        ::SendEvent(this, BotanicPopupClosedEvent{});
    }

    std::vector<BotanicPopupOpenedEvent> openings;
    bool isOpen = false;

private:
    void OnOpened(const BotanicPopupOpenedEvent& event) {
        openings.push_back(event);
        isOpen = true;
    }
};

}  // namespace Game
