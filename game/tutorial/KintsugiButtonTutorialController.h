#pragma once

#include <string>

#include "framework/injection/Lazy.h"
#include "game/tutorial/BaseButtonTutorialController.h"

namespace Game {

class KintsugiButtonController;
class KintsugiMenuButton;
class KintsugiService;

// The vase-repair event's button tutorial (see BaseButtonTutorialController): it plays while the
// event is active with its conditions met and not expired; the orb starts with the button
// highlighted, and the highlight stays until the player taps the button, so it plays only while the
// button opens its popup.
class KintsugiButtonTutorialController final : public BaseButtonTutorialController {
public:
    static constexpr const char* TUTORIAL_REASON = "KintsugiButtonTutorial";
    static constexpr const char* KINTSUGI_POPOVER_TEXT_KEY = "KintsugiHolderPopover";

    explicit KintsugiButtonTutorialController(BaseDoubleIconButtonView* buttonView);

    void Inject(Lanmere::Tandrel::Injector& in);

    const Platform::TypeInfo& tutorialItem() const override;
    std::string tutorialReason() const override { return TUTORIAL_REASON; }
    const char* PopoverKey() const override { return KINTSUGI_POPOVER_TEXT_KEY; }
    bool UsesDarkPopover() const override { return true; }
    bool SendsCompletion() const override { return false; }
    bool HasFade() const override { return false; }

protected:
    bool FeatureOn() override;
    BaseButtonTutorialViewController* Overlay() const override;
    void ShowButton() override;
    // The lifted button must open its popup when tapped, or the highlight would hold the menu.
    bool PopupOpens() const;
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
