// Stand-in: opens and closes popups, with close and fade buttons, sorting and analytics types (comes with the UI kit)
#pragma once

#include <cstdint>

#include "framework/context/Hooks.h"
#include "framework/injection/Injector.h"
#include "framework/views/ViewController.h"
#include "game/ui/fade/FadeViewController.h"

namespace Game {

class BasePlatformHapticProvider;
class SoundManager;

// Stand-in of the UI kit's popup controller base, as far as the end-of-level screen uses it, over
// the framework's view controllers: OpenView opens the view at once (on top) or through the view
// queue with the priority; building it calls the controller's OnBuild and then the view's opening
// animation; Close closes an open view and runs OnClose. It supplies the sound manager, the haptic
// provider and the popup's fade panel to its subclasses. Subclasses follow their events in
// Initialize and unfollow them in Dismiss. The kit's close and fade buttons, sorting orders,
// analytics popup types and view types come with the UI kit.
template <class TView>
class BasePopupViewController : public Lanmere::Tandrel::View::ViewController<TView>,
                                public Lanmere::Tandrel::IInitializable,
                                public Lanmere::Tandrel::IDismissible {
public:
    void Inject(Lanmere::Tandrel::Injector& in) {
        in(_soundManager);
        in(_hapticProvider);
        Lanmere::Tandrel::View::ViewController<TView>::Inject(in);
    }

    void Initialize() override {}
    void Dismiss() override {}

    bool hasSafeArea() const override { return true; }
    bool hasFade() const override { return true; }
    bool affectedByBanner() const override { return false; }

    void OpenView(bool isOnTop, std::int32_t priority) { this->Open(isOnTop, priority); }

    void Build() final {
        OnBuild();
        if (TView* built = this->view()) built->AnimatePopupOpening(0.0f);
    }

    // Nothing when the view is not open.
    void Close() override {
        if (!this->isOpen()) return;
        Lanmere::Tandrel::View::ViewController<TView>::Close();
        OnClose();
    }

protected:
    virtual void OnBuild() = 0;
    virtual void OnClose() {}

    FadeViewController& FadePanel() { return _fadeViewController; }

    SoundManager* _soundManager = nullptr;
    BasePlatformHapticProvider* _hapticProvider = nullptr;

private:
    FadeViewController _fadeViewController;
};

}  // namespace Game
