#pragma once

#include <string>

#include "framework/injection/Lazy.h"
#include "game/tutorial/BaseButtonTutorialController.h"

namespace Game {

class MiniGameButtonController;
class MiniGameMenuButton;
class MiniGameService;

// The mini-game's button tutorial (see BaseButtonTutorialController): it plays while the mini-game is
// available today at the player's level; the button's check mark is hidden while the orb runs and
// shown again (fading in when it was hidden) first thing at the end; the orb starts with the button
// highlighted, and the highlight stays until the player taps the button, so it plays only while the
// button opens its popup.
class MiniGameButtonTutorialController final : public BaseButtonTutorialController {
public:
    static constexpr const char* TUTORIAL_REASON = "MiniGameButtonTutorial";
    static constexpr const char* MINIGAME_POPOVER_TEXT_KEY = "MemoryMatchPopoverTutorial";

    explicit MiniGameButtonTutorialController(BaseDoubleIconButtonView* buttonView);

    void Inject(Lanmere::Tandrel::Injector& in);

    const Platform::TypeInfo& tutorialItem() const override;
    std::string tutorialReason() const override { return TUTORIAL_REASON; }
    const char* PopoverKey() const override { return MINIGAME_POPOVER_TEXT_KEY; }
    bool UsesDarkPopover() const override { return true; }
    bool SendsCompletion() const override { return false; }
    bool HasFade() const override { return false; }

protected:
    bool FeatureOn() override;
    BaseButtonTutorialViewController* Overlay() const override;
    void ShowButton() override;
    void BeforeOpen() override;
    void BeforeRestore() override;
    // The lifted button must open its popup when tapped, or the highlight would hold the menu.
    bool PopupOpens() const;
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
