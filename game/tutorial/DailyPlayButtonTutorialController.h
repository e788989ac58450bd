#pragma once

#include <string>

#include "framework/injection/Lazy.h"
#include "game/tutorial/BaseButtonTutorialController.h"

namespace Game {

class DailyGameService;
class DailyLevelButtonView;

// The daily puzzle's button tutorial (see BaseButtonTutorialController): it plays while the daily
// puzzle is active with its conditions met, whatever its item says when the menu opens (the menu
// registers it only while it is not done). Its popover item is counted when it starts
// ("DailyPlayButtonPopoverTutorialDone"); before the view opens the button gets its "!" badge on the
// left, which shows after the popover; then ButtonTutorialCompletedEvent. The badge's "!" is white
// unless white is unreadable on the set's badge colour (below 3:1), where it takes the set's
// DarkPrimary. With the daily button's lock active the orb leaves the button's images as the lock
// left them.
class DailyPlayButtonTutorialController final : public BaseButtonTutorialController {
public:
    static constexpr const char* TUTORIAL_REASON = "DailyPlayButtonTutorial";
    static constexpr const char* DAILY_TUTORIAL_POPOVER_TEXT_KEY = "DailyPuzzlePopover0";
    static constexpr const char* POPOVER_ITEM_REASON = "DailyPlayButtonPopoverTutorialDone";
    static constexpr const char* BADGE_TEXT = "!";
    static constexpr float MIN_BADGE_CONTRAST = 3.0f;

    explicit DailyPlayButtonTutorialController(BaseDoubleIconButtonView* buttonView);

    void Inject(Lanmere::Tandrel::Injector& in);

    const Platform::TypeInfo& tutorialItem() const override;
    std::string tutorialReason() const override { return TUTORIAL_REASON; }
    const char* PopoverKey() const override { return DAILY_TUTORIAL_POPOVER_TEXT_KEY; }
    bool UsesDarkPopover() const override { return false; }
    bool SendsCompletion() const override { return true; }
    bool FollowsOnlyWhileNotDone() const override { return false; }
    bool HasFade() const override { return true; }

protected:
    bool FeatureOn() override;
    BaseButtonTutorialViewController* Overlay() const override;
    void ShowButton() override;
    void OnStart() override;
    void BeforeOpen() override;
    void AfterPopover() override;
    void FillData(ButtonTutorialData& data) const override;

private:
    DailyLevelButtonView* DailyButton() const;

    DailyGameService* _dailyGameService = nullptr;
    mutable Lanmere::Tandrel::Lazy<ButtonTutorialViewController<DailyPlayButtonTutorialController>> _dailyPlayButtonTutorialViewController;
};

using DailyPlayButtonTutorialViewController = ButtonTutorialViewController<DailyPlayButtonTutorialController>;

}  // namespace Game
