// Stand-in: runs a menu button's one-shot tutorial: its highlight, hand and popover once the menu's force-opened popups are handled (comes with the tutorials)
#pragma once

#include <string_view>

#include "framework/context/ContextExtensions.h"
#include "framework/context/Hooks.h"
#include "framework/injection/Injector.h"
#include "framework/listeners/Listener.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/shell/events/ButtonTutorialCompletedEvent.h"
#include "game/shell/events/ForceOpenHandledEvent.h"

namespace Game {

// Stand-in of the menu's button tutorials, registered by the menu's button installer only while
// their tutorial is not done. Each follows ForceOpenHandledEvent; when one arrives with InProgress
// false it starts (recorded) if its feature is on, else it stops following. It highlights nothing
// here: Complete (the tutorial's end, a test's here) marks its tutorial item done and, for the
// tutorials that end with their own last step (daily play, daily quest, profile), raises
// ButtonTutorialCompletedEvent. The highlights, hands and popovers come with the tutorials.
class BaseButtonTutorialController : public Lanmere::Tandrel::IInitializable, public Lanmere::Tandrel::IDismissible {
public:
    void Inject(Lanmere::Tandrel::Injector& in) { in(_playerInventory); }

    void Initialize() override {
        _following = true;
        FollowEvent<ForceOpenHandledEvent>(this, TANDREL_LISTENER(this, &BaseButtonTutorialController::OnForceOpenHandled));
    }
    void Dismiss() override { StopFollowing(); }

    void Complete() {
        if (!started) return;
        started = false;
        MarkDone(*_playerInventory, "tutorial_done");
        if (RaisesCompletion()) ::SendEvent(this, ButtonTutorialCompletedEvent{});
    }

    bool started = false;
    int starts = 0;

protected:
    virtual bool FeatureOn() = 0;
    virtual void MarkDone(PlayerInventory& inventory, std::string_view reason) = 0;
    virtual bool RaisesCompletion() const = 0;
    PlayerInventory& Inventory() { return *_playerInventory; }

private:
    void OnForceOpenHandled(const ForceOpenHandledEvent& event) {
        if (event.InProgress) return;
        if (FeatureOn()) {
            started = true;
            ++starts;
        } else {
            StopFollowing();
        }
    }
    void StopFollowing() {
        if (!_following) return;
        _following = false;
        UnfollowEvent<ForceOpenHandledEvent>(this, TANDREL_LISTENER(this, &BaseButtonTutorialController::OnForceOpenHandled));
    }

    PlayerInventory* _playerInventory = nullptr;
    bool _following = false;
};

}  // namespace Game
