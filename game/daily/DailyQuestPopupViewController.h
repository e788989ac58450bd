// Stand-in: opens the daily-quest popup (comes with the quests)
#pragma once

#include <vector>

#include "framework/context/ContextExtensions.h"
#include "framework/context/Hooks.h"
#include "framework/listeners/Listener.h"
#include "game/shell/events/DailyQuestPopupOpenedEvent.h"
#include "game/shell/events/FadeUIEvent.h"

namespace Game {

// Stand-in of the controller of the daily-quest popup, registered by the game and menu scenes. It
// shows no popup: each DailyQuestPopupOpenedEvent is recorded and marks it open; Close (the popup's
// close, a test's here) marks it closed and fades the screen behind it back in over 0.5 s, as the
// popup's closing will. The popup comes with the daily quests.
class DailyQuestPopupViewController final : public Lanmere::Tandrel::IInitializable, public Lanmere::Tandrel::IDismissible {
public:
    static constexpr float CLOSE_FADE_SECONDS = 0.5f;

    void Initialize() override {
        FollowEvent<DailyQuestPopupOpenedEvent>(this, TANDREL_LISTENER(this, &DailyQuestPopupViewController::OnOpened));
    }
    void Dismiss() override {
        UnfollowEvent<DailyQuestPopupOpenedEvent>(this, TANDREL_LISTENER(this, &DailyQuestPopupViewController::OnOpened));
    }
    void Close() {
        if (!isOpen) return;
        isOpen = false;
        FadeUIEvent show;
        show.fade = 1;
        show.duration = CLOSE_FADE_SECONDS;
        show.from = 0;
        ::SendEvent(this, show);
    }

    std::vector<DailyQuestPopupOpenedEvent> openings;
    bool isOpen = false;

private:
    void OnOpened(const DailyQuestPopupOpenedEvent& event) {
        openings.push_back(event);
        isOpen = true;
    }
};

}  // namespace Game
