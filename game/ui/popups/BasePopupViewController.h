#pragma once

#include "game/telemetry/types/AnalyticsPopupType.h"
#include "game/ui/popups/BaseViewController.h"

namespace Game {

// The base of popup controllers: view kind Popup on the Popup sorting layer, the banner hidden while
// the popup is open. It follows its bus events (the ones that ask for the popup) for as long as it
// lives, from Initialize (FollowEvents, then OnInitialize) to Dismiss (UnfollowEvents, then
// OnDismiss); a popup that decides in OnInitialize that it never shows in this scene unfollows there.
// SendPopupOpenEvent reports "popup_open" with the popup's analytics kind; derived popups call it
// themselves, normally from OnBuild. Main thread only.
template <class TView>
class BasePopupViewController : public BaseViewController<TView> {
public:
    void Inject(Lanmere::Tandrel::Injector& in) {
        this->InjectAnalytics(in);
        BaseViewController<TView>::Inject(in);
    }

    Game::ViewType ViewType() const override { return Game::ViewType::Popup; }
    Game::SortingLayerType SortingLayerType() const override { return Game::SortingLayerType::Popup; }
    bool HidesBanner() const override { return true; }

    void Initialize() override {
        FollowEvents();
        OnInitialize();
    }
    void Dismiss() override {
        UnfollowEvents();
        OnDismiss();
    }

    void SendPopupOpenEvent() { this->SendPopupOpen(AnalyticsPopupType()); }

protected:
    virtual Game::AnalyticsPopupType AnalyticsPopupType() const = 0;
    virtual void FollowEvents() = 0;
    virtual void UnfollowEvents() = 0;
    virtual void OnInitialize() = 0;
    virtual void OnDismiss() = 0;
};

}  // namespace Game
