#pragma once

#include "framework/context/Hooks.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Game {

class IMenuButtonHub;
class MenuUIAnimationView;
struct FadeUIEvent;

// Turns every FadeUIEvent of the menu into a fade of the menu canvas, of the effects and of the
// buttons' interactivity: a fade out disables the hub's buttons at once and fades the effects out;
// a fade in fades the effects in and enables the buttons once the canvas's tween has ended (after
// the fade's own completion). It follows the event at invocation order 0. Lazy service of the menu
// UI context; the hub hands itself over with SetButtonConnector.
class MenuAnimationController final : public Lanmere::Tandrel::IInitializable, public Lanmere::Tandrel::IDismissible {
public:
    void Inject(Lanmere::Tandrel::Injector& in);
    void Initialize() override;
    void Dismiss() override;

    void SetButtonConnector(IMenuButtonHub* connector) { _menuButtonConnector = connector; }
    void FadeMenuUI(const FadeUIEvent& payload);

private:
    MenuUIAnimationView* _menuUIAnimationView = nullptr;
    IMenuButtonHub* _menuButtonConnector = nullptr;
    bool following_ = false;
};

}  // namespace Game
