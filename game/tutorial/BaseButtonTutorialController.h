// Stand-in: runs a menu button's one-shot tutorial: its highlight, hand and popover once the menu's force-opened popups are handled (comes with the tutorials)
#pragma once

#include <string_view>

#include "framework/context/Hooks.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Game {

class PlayerInventory;
struct ForceOpenHandledEvent;

// Stand-in of the menu's button tutorials, registered by the menu's button installer only while
// their tutorial is not done. Each follows ForceOpenHandledEvent; when one arrives with InProgress
// false it starts (recorded) if its feature is on, else it stops following. It highlights nothing
// here: Complete (the tutorial's end, a test's here) marks its tutorial item done and, for the
// tutorials that end with their own last step (daily play, daily quest, profile), raises
// ButtonTutorialCompletedEvent. The highlights, hands and popovers come with the tutorials.
class BaseButtonTutorialController : public Lanmere::Tandrel::IInitializable, public Lanmere::Tandrel::IDismissible {
public:
    void Inject(Lanmere::Tandrel::Injector& in);

    void Initialize() override;
    void Dismiss() override;

    void Complete();

    bool started = false;
    int starts = 0;

protected:
    virtual bool FeatureOn() = 0;
    virtual void MarkDone(PlayerInventory& inventory, std::string_view reason) = 0;
    virtual bool RaisesCompletion() const = 0;
    PlayerInventory& Inventory() { return *_playerInventory; }

private:
    void OnForceOpenHandled(const ForceOpenHandledEvent& event);
    void StopFollowing();

    PlayerInventory* _playerInventory = nullptr;
    bool _following = false;
};

}  // namespace Game
