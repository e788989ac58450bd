#pragma once

#include <functional>

#include "game/ui/buttons/IMenuFeatureButton.h"

namespace Platform::Engine {
class GameObject;
struct Vector2;
}  // namespace Platform::Engine

namespace Game {

class BotanicButtonController;
class BotanicButtonView;
class BotanicPopupViewController;
class BotanicService;
class SoundManager;
struct BotanicButtonModel;
struct BotanicPopupClosedEvent;
struct VFXConfig;

// The menu's plant-growing button (left column): there while the event is active and in its period
// (else hidden with its badge), shown once its button tutorial is done, and then its stage progress
// animates (after the kit's delay) and is marked seen. A tap, or the opening chain's force-open,
// hides the menu and opens the event's popup; its closing rebuilds the button's model.
class BotanicMenuButton final : public IMenuFeatureButton {
public:
    // The button's view under the parent at the anchor and position: a round button with its ring, holder and
    // badge.
    static BotanicButtonView& BuildView(Platform::Engine::GameObject& parent, Platform::Engine::Vector2 anchor,
                                        Platform::Engine::Vector2 position);

    void Inject(Lanmere::Tandrel::Injector& in);

    void SetUp(IMenuButtonKit& kit) override;
    void FollowEvents() override;
    void UnfollowEvents() override;
    void SetInteractable(bool interactable) override;

    // Opens the event's popup (forced or by a tap); onBeforeOpen runs just before it is asked for.
    void Open(bool forcedOpen, const std::function<void()>& onBeforeOpen);

    // Whether its popup opens when asked: until the popup is built (a stand-in, or none registered)
    // the button stays hidden and its clicks hide nothing.
    bool PopupCanOpen() const;

private:
    void OnClick() { Open(false, nullptr); }
    BotanicButtonModel GetModel(bool isTutorialActive);
    void OnPopupClosed(const BotanicPopupClosedEvent& event);

    BotanicButtonController* _controller = nullptr;
    BotanicPopupViewController* _popup = nullptr;
    SoundManager* _soundManager = nullptr;
    VFXConfig* _vfxConfig = nullptr;
    BotanicService* _botanicService = nullptr;
    IMenuButtonKit* _kit = nullptr;
};

}  // namespace Game
