#pragma once

#include "game/shell/sorting/SortingLayerType.h"
#include "game/ui/popups/BaseViewController.h"
#include "game/ui/popups/ViewType.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Game {

class ColorProvider;

// Injects the toasts' colour provider, when there is one (throwIfNotFound false); out of the
// template, so that the toast base's header needs neither the injector's nor the provider's header.
void InjectToastColorProvider(Lanmere::Tandrel::Injector& in, ColorProvider*& colorProvider);

// The base of toast controllers: the base flows unchanged, without fade, buttons or banner, on the
// TutorialOverlay layer; the opening takes no time (a toast is open in the frame it starts opening)
// and closing lasts the view's out preset. Initialize and Dismiss call OnInit and OnDismiss, which do
// nothing unless overridden. The colour provider is there for the toasts. Main thread only.
template <class TView>
class BaseToastMessageViewController : public BaseViewController<TView> {
public:
    void Inject(Lanmere::Tandrel::Injector& in) {
        InjectToastColorProvider(in, colorProvider);
        BaseViewController<TView>::Inject(in);
    }

    bool hasFade() const override { return false; }
    bool HasCloseButton() const override { return false; }
    bool HasFadeButton() const override { return false; }
    float OpeningDuration() const override { return 0.0f; }
    Game::ViewType ViewType() const override { return Game::ViewType::Toast; }
    Game::SortingLayerType SortingLayerType() const override { return Game::SortingLayerType::TutorialOverlay; }
    bool HidesBanner() const override { return false; }

    void Initialize() override { OnInit(); }
    void Dismiss() override { OnDismiss(); }

protected:
    virtual void OnInit() {}
    virtual void OnDismiss() {}

    ColorProvider* colorProvider = nullptr;
};

}  // namespace Game
