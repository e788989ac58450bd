#pragma once

#include "game/ui/buttons/IMenuFeatureButton.h"

namespace Platform::Engine {
class GameObject;
struct Vector2;
}  // namespace Platform::Engine

namespace Game {

class MatchaDashButtonController;
class MatchaDashButtonView;
class MatchaDashPopupViewController;
class MatchaDashService;
struct MatchaDashButtonModel;
struct MatchaDashPopupClosedEvent;
struct VFXConfig;

// The menu's dash button (right column): shown on an active day unless the event is completed and
// its reward claimed (else hidden with its badge), its ring animating from the previous to the
// current progress (after the kit's delay, then marked seen). A tap, or the opening chain's
// force-open, asks for the dash popup; its closing rebuilds the button's model.
class MatchaDashMenuButton final : public IMenuFeatureButton {
public:
    // The button's view under the parent at the anchor and position: a round button with its ring, holder and
    // badge.
    static MatchaDashButtonView& BuildView(Platform::Engine::GameObject& parent, Platform::Engine::Vector2 anchor,
                                           Platform::Engine::Vector2 position);

    void Inject(Lanmere::Tandrel::Injector& in);

    void SetUp(IMenuButtonKit& kit) override;
    void FollowEvents() override;
    void UnfollowEvents() override;
    void SetInteractable(bool interactable) override;

    void Open();

    // Whether its popup opens when asked: until the popup is built (a stand-in, or none registered)
    // the button stays hidden and its clicks hide nothing.
    bool PopupCanOpen() const;

private:
    MatchaDashButtonModel GetModel();
    void OnPopupClosed(const MatchaDashPopupClosedEvent& event);

    MatchaDashButtonController* _controller = nullptr;
    MatchaDashPopupViewController* _popup = nullptr;
    VFXConfig* _vfxConfig = nullptr;
    MatchaDashService* _matchaDashService = nullptr;
    IMenuButtonKit* _kit = nullptr;
};

}  // namespace Game
