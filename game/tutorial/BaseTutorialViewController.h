#pragma once

#include <string>

#include "game/shell/sorting/SortingLayerType.h"
#include "game/tutorial/BaseTutorialController.h"
#include "game/ui/colors/ColorType.h"
#include "game/ui/popups/BaseViewController.h"
#include "game/ui/popups/ViewType.h"

namespace Game {

// The base of tutorial overlay controllers, over the popups' view-controller base: the Tutorial
// layer and its fade colour (TutorialFadePanel), no close button and no banner. The panel is not
// hidden at build, the opening lasts 3 s (whatever OpeningDuration says) and closing takes no time,
// so the fade button takes taps from 3 s after the overlay starts opening. A tap on it completes
// the tutorial at once with the reason "FadeButton" (no closing animation first); completing the
// tutorial is what closes the overlay (CloseTutorial). The fade panel goes back to its pool when
// closing starts, once per opening. The view plays its own opening and closing. Main thread only.
template <class TView>
class BaseTutorialViewController : public BaseViewController<TView> {
    using Base = BaseViewController<TView>;

public:
    static constexpr float TUTORIAL_OPENING_DURATION = 3.0f;
    // The sorting order of the tutorials' highlight canvases.
    static constexpr int DEFAULT_SORTING_ORDER = 1000;
    static constexpr const char* FADE_BUTTON_CLOSE_REASON = "FadeButton";

    bool HasCloseButton() const override { return false; }
    float OpeningDuration() const override { return 1.0f; }
    Game::ViewType ViewType() const override { return Game::ViewType::Tutorial; }
    Game::SortingLayerType SortingLayerType() const override { return Game::SortingLayerType::Tutorial; }
    bool HidesBanner() const override { return false; }
    ColorType FadeColorType() const override { return ColorType::TutorialFadePanel; }

    void Build() override {
        this->sortingLayerData = ViewCanvasOrder::SortingOrder(this->canvasOrderHelper, SortingLayerType());
        this->SetViewSortingLayer(this->View(), this->sortingLayerData, this->LayerName());
        SetViewOperatorDuration();
        this->SetViewOperator();
        this->OnBuild();
    }

    // A fade panel in the tutorial colour whose button completes the tutorial (when hasFade).
    virtual void RequestFade() {
        BaseView* shown = this->View();
        if (!this->hasFade() || this->fadeProvider == nullptr || shown == nullptr) return;
        this->fade = this->RequestFadeFor(*shown, this, FadeColorType());
        if (this->HasFadeButton()) {
            this->LendFade(*shown, this->fade, TANDREL_LISTENER(this, &BaseTutorialViewController::CompleteTutorial), false);
            this->Follow(*this->viewOperator(), ViewControllerServices::OperatorPhase::CompletedOpening,
                         TANDREL_LISTENER(this, &BaseTutorialViewController::ActivateTutorialFadeButton));
        } else {
            this->LendFade(*shown, this->fade, false);
        }
    }
    void CompleteTutorial() {
        if (BaseTutorialController* owner = TutorialController()) owner->CompleteTutorial(FADE_BUTTON_CLOSE_REASON);
    }
    virtual void CloseTutorial() { this->Close(); }

    TView* TutorialView() const { return this->view(); }

protected:
    // The tutorial that owns the overlay.
    virtual BaseTutorialController* TutorialController() const = 0;

    void HandleFade() override { RequestFade(); }
    void SetViewOperatorDuration() override {
        this->SetDurations(*this->viewOperator(), TUTORIAL_OPENING_DURATION, 0.0f);
    }
    void OnOpen() override {
        HandleFade();
        this->HandleCloseButton();
        if (TView* shown = TutorialView()) {
            shown->OpenView();
            shown->AnimateOpening();
        }
    }
    void OnStartClose() override {
        if (TView* shown = TutorialView()) shown->AnimateClosing();
        if (this->hasFade() && this->fadeProvider != nullptr && this->fade != nullptr) {
            this->RevertFadeCanvas();   // it goes back with order 0
            this->DismissFadeOf(this->fade);
            this->fade = nullptr;
        }
    }
    void OnClose() override {
        if (TView* shown = TutorialView()) shown->CloseView();
        this->EndHeldStream();
    }

private:
    void ActivateTutorialFadeButton() { this->ActivateFadeButton(); }
};

}  // namespace Game
