#pragma once

#include <cstdint>

#include "game/ui/popups/BaseViewController.h"
#include "platform/engine/ObjectRef.h"

namespace Game {

enum class AnalyticsPopupType : std::int32_t;

// The base of popup controllers: view kind Popup on the Popup sorting layer, the banner hidden while
// the popup is open. It follows its bus events (the ones that ask for the popup) for as long as it
// lives, from Initialize (FollowEvents, then OnInitialize) to Dismiss (UnfollowEvents, then
// OnDismiss); a popup that decides in OnInitialize that it never shows in this scene unfollows there.
// SendPopupOpenEvent reports "popup_open" with the popup's analytics kind; derived popups call it
// themselves, normally from OnBuild. From the start of its opening to the end of its closing its view
// is one of the scene's open popups that the back key goes to (PopupBackKey, when the scene has
// one). Main thread only.
template <class TView>
class BasePopupViewController : public BaseViewController<TView> {
public:
    void Inject(Lanmere::Tandrel::Injector& in) {
        this->InjectAnalytics(in);
        this->InjectBackKey(in, _popupBackKey);
        BaseViewController<TView>::Inject(in);
    }

    Game::ViewType ViewType() const override { return this->PopupViewType(); }
    Game::SortingLayerType SortingLayerType() const override { return this->PopupSortingLayerType(); }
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
    void SetViewOperator() override {
        BaseViewController<TView>::SetViewOperator();
        auto& op = *this->viewOperator();
        this->Follow(op, ViewControllerServices::OperatorPhase::StartedOpening,
                     TANDREL_LISTENER(this, &BasePopupViewController::TakeBackKey));
        this->Follow(op, ViewControllerServices::OperatorPhase::CompletedClosing,
                     TANDREL_LISTENER(this, &BasePopupViewController::ReleaseBackKey));
    }

    virtual Game::AnalyticsPopupType AnalyticsPopupType() const = 0;
    virtual void FollowEvents() = 0;
    virtual void UnfollowEvents() = 0;
    virtual void OnInitialize() = 0;
    virtual void OnDismiss() = 0;

private:
    void TakeBackKey() { ViewControllerServices::TakeBackKey(_popupBackKey, _backKeyView, this->View()); }
    void ReleaseBackKey() { ViewControllerServices::ReleaseBackKey(_popupBackKey, _backKeyView); }

    PopupBackKey* _popupBackKey = nullptr;
    Platform::Engine::ObjectRef<BaseView> _backKeyView;
};

}  // namespace Game
