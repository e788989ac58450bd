#pragma once

#include "game/ui/buttons/IMenuFeatureButton.h"
#include "platform/engine/RoutineHandle.h"

namespace Platform::Engine {
class GameObject;
struct Vector2;
}  // namespace Platform::Engine

namespace Game {

class DailyGiftButtonController;
class DailyGiftButtonView;
class DailyGiftPopupViewController;
class DailyGiftService;
class MonoActionService;
class PlayerInventory;
struct HourlyFreeGiftClaimedEvent;

// The menu's daily gift button (right column): shown when the gift service says so (after its data
// check), its badge while a gift waits; a tap hides the menu and asks for the gift popup. Its first
// show introduces it once ("DailyGiftTutorialDone", popover "DailyGiftPopover0"). Once the hourly
// gift is claimed, the gift service's menu timer updates the badge.
class DailyGiftMenuButton final : public IMenuFeatureButton {
public:
    DailyGiftMenuButton() = default;
    DailyGiftMenuButton(const DailyGiftMenuButton&) = delete;
    DailyGiftMenuButton& operator=(const DailyGiftMenuButton&) = delete;

    // The button's view under the parent at the anchor and position: a round button with its badge.
    static DailyGiftButtonView& BuildView(Platform::Engine::GameObject& parent, Platform::Engine::Vector2 anchor,
                                          Platform::Engine::Vector2 position);

    void Inject(Lanmere::Tandrel::Injector& in);

    void SetUp(IMenuButtonKit& kit) override;
    void FollowEvents() override;
    void UnfollowEvents() override;
    void SetInteractable(bool interactable) override;
    void Dismiss() override;

    // Whether its popup opens when asked: until the popup is built (a stand-in, or none registered)
    // the button stays hidden and its clicks hide nothing.
    bool PopupCanOpen() const;

private:
    void OnClick();
    void StartTimer();
    void UpdateBadge();
    void HourlyGiftClaimed(const HourlyFreeGiftClaimedEvent& event);

    DailyGiftButtonController* _controller = nullptr;
    DailyGiftPopupViewController* _popup = nullptr;
    MonoActionService* _monoActionService = nullptr;
    PlayerInventory* _playerInventory = nullptr;
    DailyGiftService* _dailyGiftService = nullptr;
    IMenuButtonKit* _kit = nullptr;
    Platform::Engine::RoutineHandle _timer;
};

}  // namespace Game
