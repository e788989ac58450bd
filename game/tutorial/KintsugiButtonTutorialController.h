#pragma once

#include "framework/injection/Injector.h"
#include "framework/injection/Lazy.h"
#include "game/economy/items/KintsugiButtonTutorialItem.h"
#include "game/seasonal/KintsugiService.h"
#include "game/seasonal/KintsugiMenuButton.h"
#include "game/tutorial/BaseButtonTutorialController.h"
#include "game/tutorial/ButtonTutorialViewController.h"
#include "game/ui/buttons/KintsugiButtonController.h"
#include "game/ui/buttons/KintsugiButtonView.h"

namespace Game {

// The vase-repair event's button tutorial (see BaseButtonTutorialController): it plays while the
// event is active with its conditions met and not expired; the orb starts with the button
// highlighted, and the highlight stays until the player taps the button, so it plays only while the
// button opens its popup.
class KintsugiButtonTutorialController final : public BaseButtonTutorialController {
public:
    static constexpr const char* TUTORIAL_REASON = "KintsugiButtonTutorial";
    static constexpr const char* KINTSUGI_POPOVER_TEXT_KEY = "KintsugiHolderPopover";

    explicit KintsugiButtonTutorialController(BaseDoubleIconButtonView* buttonView)
        : BaseButtonTutorialController(dynamic_cast<KintsugiButtonView*>(buttonView)) {}

    void Inject(Lanmere::Tandrel::Injector& in) {
        in(_kintsugiGameService);
        in(_kintsugiButtonController, false);
        in(_menuButton, false);
        in.Lazy(_kintsugiButtonTutorialViewController);
        BaseButtonTutorialController::Inject(in);
    }

    const Platform::TypeInfo& tutorialItem() const override { return Platform::TypeOf<KintsugiButtonTutorialItem>(); }
    std::string tutorialReason() const override { return TUTORIAL_REASON; }
    const char* PopoverKey() const override { return KINTSUGI_POPOVER_TEXT_KEY; }
    bool UsesDarkPopover() const override { return true; }
    bool SendsCompletion() const override { return false; }
    bool HasFade() const override { return false; }

protected:
    bool FeatureOn() override {
        return PopupOpens() && (_kintsugiGameService->IsActiveAndConditionsMet() && _kintsugiGameService->Status() != KintsugiStatus::Expired);
    }
    BaseButtonTutorialViewController* Overlay() const override { return _kintsugiButtonTutorialViewController.Value(); }
    void ShowButton() override { static_cast<KintsugiButtonView*>(ButtonView())->SetTutorial(); }
    // The lifted button must open its popup when tapped, or the highlight would hold the menu.
    bool PopupOpens() const { return _menuButton == nullptr || _menuButton->PopupCanOpen(); }
    const void* HighlightRequester() const override { return _kintsugiButtonController; }
    void FillData(ButtonTutorialData& data) const override { data.isForced = true; }

private:
    KintsugiMenuButton* _menuButton = nullptr;
    KintsugiService* _kintsugiGameService = nullptr;
    KintsugiButtonController* _kintsugiButtonController = nullptr;
    mutable Lanmere::Tandrel::Lazy<ButtonTutorialViewController<KintsugiButtonTutorialController>> _kintsugiButtonTutorialViewController;
};

using KintsugiButtonTutorialViewController = ButtonTutorialViewController<KintsugiButtonTutorialController>;

}  // namespace Game
