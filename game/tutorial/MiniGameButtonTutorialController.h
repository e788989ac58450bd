#pragma once

#include "framework/injection/Injector.h"
#include "framework/injection/Lazy.h"
#include "game/economy/items/MiniGameButtonTutorialItem.h"
#include "game/menu/MiniGameButtonController.h"
#include "game/minigame/MiniGameButtonView.h"
#include "game/minigame/MiniGameService.h"
#include "game/menu/MiniGameMenuButton.h"
#include "game/tutorial/BaseButtonTutorialController.h"
#include "game/tutorial/ButtonTutorialViewController.h"

namespace Game {

// The mini-game's button tutorial (see BaseButtonTutorialController): it plays while the mini-game is
// available today at the player's level; the button's check mark is hidden while the orb runs and
// shown again (fading in when it was hidden) first thing at the end; the orb starts with the button
// highlighted, and the highlight stays until the player taps the button, so it plays only while the
// button opens its popup.
class MiniGameButtonTutorialController final : public BaseButtonTutorialController {
public:
    static constexpr const char* TUTORIAL_REASON = "MiniGameButtonTutorial";
    static constexpr const char* MINIGAME_POPOVER_TEXT_KEY = "MemoryMatchPopoverTutorial";

    explicit MiniGameButtonTutorialController(BaseDoubleIconButtonView* buttonView)
        : BaseButtonTutorialController(dynamic_cast<MiniGameButtonView*>(buttonView)) {}

    void Inject(Lanmere::Tandrel::Injector& in) {
        in(_miniGameService);
        in(_miniGameButtonController, false);
        in(_menuButton, false);
        in.Lazy(_miniGameButtonTutorialViewController);
        BaseButtonTutorialController::Inject(in);
    }

    const Platform::TypeInfo& tutorialItem() const override { return Platform::TypeOf<MiniGameButtonTutorialItem>(); }
    std::string tutorialReason() const override { return TUTORIAL_REASON; }
    const char* PopoverKey() const override { return MINIGAME_POPOVER_TEXT_KEY; }
    bool UsesDarkPopover() const override { return true; }
    bool SendsCompletion() const override { return false; }
    bool HasFade() const override { return false; }

protected:
    bool FeatureOn() override {
        return PopupOpens() && (_miniGameService->IsMinigameActive());
    }
    BaseButtonTutorialViewController* Overlay() const override { return _miniGameButtonTutorialViewController.Value(); }
    void ShowButton() override { static_cast<MiniGameButtonView*>(ButtonView())->SetTutorial(); }
    void BeforeOpen() override {
        if (ButtonView() != nullptr) static_cast<MiniGameButtonView*>(ButtonView())->SetCheckmarkVisible(false);
    }
    void BeforeRestore() override {
        if (ButtonView() != nullptr) static_cast<MiniGameButtonView*>(ButtonView())->SetCheckmarkVisible(true);
    }
    // The lifted button must open its popup when tapped, or the highlight would hold the menu.
    bool PopupOpens() const { return _menuButton == nullptr || _menuButton->PopupCanOpen(); }
    const void* HighlightRequester() const override { return _miniGameButtonController; }
    void FillData(ButtonTutorialData& data) const override { data.isForced = true; }

private:
    MiniGameMenuButton* _menuButton = nullptr;
    MiniGameService* _miniGameService = nullptr;
    MiniGameButtonController* _miniGameButtonController = nullptr;
    mutable Lanmere::Tandrel::Lazy<ButtonTutorialViewController<MiniGameButtonTutorialController>> _miniGameButtonTutorialViewController;
};

using MiniGameButtonTutorialViewController = ButtonTutorialViewController<MiniGameButtonTutorialController>;

}  // namespace Game
