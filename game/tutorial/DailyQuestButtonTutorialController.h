#pragma once

#include <string>

#include "framework/injection/Lazy.h"
#include "game/tutorial/BaseButtonTutorialController.h"

namespace Game {

class DailyQuestService;

// The daily quest's button tutorial (see BaseButtonTutorialController): it plays when the daily
// quest is on by its remote record, its quests are active and the quest popup's own tutorial was
// not seen; a play first unlocks the daily quest and ends with ButtonTutorialCompletedEvent. A
// player who saw the popup's tutorial gets this one counted ("migration") without seeing it, and it
// keeps following, so each further fade-in of the same menu counts it again (as specified). While
// the daily quest is off it stops following. With the quest button's lock active the orb leaves the
// button's images as the lock left them.
class DailyQuestButtonTutorialController final : public BaseButtonTutorialController {
public:
    static constexpr const char* TUTORIAL_REASON = "DailyQuestButtonTutorial";
    static constexpr const char* DAILY_QUEST_POPOVER_TEXT_KEY = "KoiPondPopover0";
    static constexpr const char* MIGRATION_REASON = "migration";

    explicit DailyQuestButtonTutorialController(BaseDoubleIconButtonView* buttonView);

    void Inject(Lanmere::Tandrel::Injector& in);

    const Platform::TypeInfo& tutorialItem() const override;
    std::string tutorialReason() const override { return TUTORIAL_REASON; }
    const char* PopoverKey() const override { return DAILY_QUEST_POPOVER_TEXT_KEY; }
    bool UsesDarkPopover() const override { return false; }
    bool SendsCompletion() const override { return true; }
    bool HasFade() const override { return true; }

protected:
    bool FeatureOn() override;
    void OnFeatureOff() override;
    BaseButtonTutorialViewController* Overlay() const override;
    void ShowButton() override;
    void OnStart() override;
    void FillData(ButtonTutorialData& data) const override;

private:
    bool QuestOn();

    DailyQuestService* _dailyQuestService = nullptr;
    mutable Lanmere::Tandrel::Lazy<ButtonTutorialViewController<DailyQuestButtonTutorialController>> _dailyQuestButtonTutorialViewController;
};

using DailyQuestButtonTutorialViewController = ButtonTutorialViewController<DailyQuestButtonTutorialController>;

}  // namespace Game
