#pragma once

#include <vector>

#include "framework/context/Hooks.h"
#include "platform/engine/ObjectRef.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Game {

class BaseView;
class IDailyPopupBackKey;
class MonoActionService;
class SlidePopupController;

// The back key over a scene's popups. Each popup controller of the scene adds its view when its
// opening starts and takes it out when its closing has completed; the views stand in the order
// they opened, the last on top. A back press while one is open belongs to the top one, unless a
// sheet of the slide controller is open (sheets lie above the popups and close on the key
// themselves): a popup whose close button is shown and takes taps closes as a tap on it closes it;
// any other (a claim waiting for its tap, an end screen, a popup already closing) keeps the press
// and nothing happens, as a phone's back key does over a screen that cannot be left. Either way no
// one else in the scene acts on that press: the menu's exit confirmation asks HoldsBackKey first
// and does not open over a popup. While the daily puzzle popup is open the key is its own (the
// exit confirmation hands it over, and it decides about what lies above it), so nothing is closed
// here then.
//
// A plain eager service of the menu's and the game's UI scene context; the popups' bases find it
// in their context (none: the back key is not theirs). Main thread only.
class PopupBackKey : public Lanmere::Tandrel::IInitializable, public Lanmere::Tandrel::IDismissible {
public:
    ~PopupBackKey();

    void Inject(Lanmere::Tandrel::Injector& in);
    void Initialize() override;
    void Dismiss() override;

    void Add(BaseView& view);
    void Remove(BaseView& view);

    // The per-frame check of the back key.
    void CheckBackButtonPressed();
    // Whether this frame's back press is a popup's: one is open, or one took it in this frame.
    bool HoldsBackKey() const;
    // The open popups' views, bottom first.
    std::vector<BaseView*> OpenViews() const;

private:
    void Prune();
    IDailyPopupBackKey* DailyPopup();

    MonoActionService* _monoActionService = nullptr;
    SlidePopupController* _slidePopupController = nullptr;
    IDailyPopupBackKey* _dailyPopup = nullptr;
    bool dailyLookedUp_ = false;
    std::vector<Platform::Engine::ObjectRef<BaseView>> _open;
    long long takenFrame_ = -1;
    bool listening_ = false;
};

}  // namespace Game
