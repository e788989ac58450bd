#pragma once

#include <cstdint>

#include "framework/context/Hooks.h"
#include "framework/listeners/Listener.h"
#include "game/economy/CoinHolderControllerModel.h"
#include "game/ui/buttons/CoinHolderViewModel.h"

namespace Platform::Engine {
class RectTransform;
}

namespace Game {

class CoinHolderView;
struct LastWordFoundEvent;
struct UpdateConsumableItemVisuallyEvent;

// Drives a coin holder: it shows the player's coins minus the coins still waiting for their fly-in,
// grouped by thousands with a thin space, and counts to every new balance of "MainCurrency" the bus
// reports (UpdateConsumableItemVisuallyEvent), after 1 s for a chapter reward and 0.65 s for a daily
// stage reward; each count first tells the animation inventory that the pending coins are shown
// (ConsumableItemVisuallyUpdatedEvent), except after a daily level has ended, when the daily end
// screen still counts them itself. A press plays the press sound and a light haptic, a release the
// release sound; a tap runs the model's click action, or opens the shop (OfferPopupOpenEvent,
// prompted by the player). After the first count of the install a popover ("CoinPopover0") points
// at the holder once, input blocked for 1.6 s meanwhile.
//
// The menu and game scenes make it a scene service with their view (Initialize and Dismiss follow
// and unfollow the bus); popups make their own around their view and only call InitializeView, so
// theirs never follow the bus. The view belongs to its screen and the model's services outlive the
// controller. Main thread only.
class CoinHolderViewController final : public Lanmere::Tandrel::IInitializable, public Lanmere::Tandrel::IDismissible {
public:
    static constexpr float CHAPTER_REWARD_DELAY = 1.0f;
    static constexpr float DAILY_STAGE_REWARD_DELAY = 0.65f;
    static constexpr float POPOVER_INPUT_BLOCK_SECONDS = 1.6f;
    static constexpr float POPOVER_X_OFFSET = -70;
    static constexpr float POPOVER_Y_OFFSET = -60;

    explicit CoinHolderViewController(CoinHolderView* view) : _view(view) {}

    void Initialize() override;
    void Dismiss() override;

    void InitializeView(const CoinHolderControllerModel& model);
    CoinHolderViewModel GetCoinHolderViewModel();
    // Shows `amount` at once.
    void OverrideAmount(std::int32_t amount);
    // Counts from one balance to the other at once.
    void OnCoinChanged(std::int32_t initialCoin, std::int32_t finalCoin);
    void EnableButton();
    void DisableButton();

    // The coin image's rectangle, which flying coins aim at; null without a view.
    Platform::Engine::RectTransform* CoinRt() const;
    CoinHolderView* View() const { return _view; }
    const CoinHolderControllerModel& Model() const { return _model; }

private:
    void OnConsumableChanged(const UpdateConsumableItemVisuallyEvent& event);
    void OnLastWordFound(const LastWordFoundEvent& event);
    void OnButtonPress();
    void OnButtonRelease();
    void OpenShop();
    void ShowPopover();

    CoinHolderView* const _view;
    CoinHolderControllerModel _model;
    Lanmere::Tandrel::Listener<void()> _clickAction;
    bool _notifyVisualUpdate = true;
    bool _isSceneService = false;   // set by Initialize, which only a context runs
};

}  // namespace Game
