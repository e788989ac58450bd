#pragma once

#include <string>

#include "framework/injection/Lazy.h"
#include "game/tutorial/BaseButtonTutorialController.h"

namespace Game {

class BotanicButtonController;
class BotanicMenuButton;
class BotanicService;

// The plant-growing event's button tutorial (see BaseButtonTutorialController): it plays while the
// event is active with its conditions met and neither expired nor not yet begun; the orb starts with
// the button highlighted, and the highlight stays until the player taps the button, so it plays only while the
// button opens its popup.
class BotanicButtonTutorialController final : public BaseButtonTutorialController {
public:
    static constexpr const char* TUTORIAL_REASON = "BotanicButtonTutorial";
    static constexpr const char* BOTANIC_POPOVER_TEXT_KEY = "BotanicHolderPopover";

    explicit BotanicButtonTutorialController(BaseDoubleIconButtonView* buttonView);

    void Inject(Lanmere::Tandrel::Injector& in);

    const Platform::TypeInfo& tutorialItem() const override;
    std::string tutorialReason() const override { return TUTORIAL_REASON; }
    const char* PopoverKey() const override { return BOTANIC_POPOVER_TEXT_KEY; }
    bool UsesDarkPopover() const override { return true; }
    bool SendsCompletion() const override { return false; }
    bool HasFade() const override { return false; }

protected:
    bool FeatureOn() override;
    BaseButtonTutorialViewController* Overlay() const override;
    void ShowButton() override;
    // The lifted button must open its popup when tapped, or the highlight would hold the menu.
    bool PopupOpens() const;
    const void* HighlightRequester() const override { return _botanicButtonController; }
    void FillData(ButtonTutorialData& data) const override { data.isForced = true; }

private:
    BotanicMenuButton* _menuButton = nullptr;
    BotanicService* _botanicGameService = nullptr;
    BotanicButtonController* _botanicButtonController = nullptr;
    mutable Lanmere::Tandrel::Lazy<ButtonTutorialViewController<BotanicButtonTutorialController>> _botanicButtonTutorialViewController;
};

using BotanicButtonTutorialViewController = ButtonTutorialViewController<BotanicButtonTutorialController>;

}  // namespace Game
