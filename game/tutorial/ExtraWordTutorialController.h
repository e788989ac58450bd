#pragma once

#include <memory>
#include <string>

#include "framework/injection/Lazy.h"
#include "game/tutorial/BaseTutorialController.h"

namespace Game {

class ExtraWordTutorialViewController;
class IconButtonView;
struct ExtraWordFoundEvent;
struct ExtraWordPopupOpenEvent;
struct PanelTutorialData;

// The extra-word tutorial: the first extra word the player finds in the game scene shows the
// extra-words button, lifts it above everything (a canvas on "TutorialOverlay" and a touch
// receiver) and, a second later, opens a popover next to it that says what extra words are. The
// popover's closing (a tap or its own time-out) completes it ("TutorialButtonClicked"); opening the
// extra-words popup first completes it with "PopupOpen" (the popover, once shown, then closes
// without effect). A second extra word while it runs changes nothing. No tutorial view opens.
// Registered by the game scene's gameplay-button installer with the extra-words button view; a
// done tutorial stays idle. Scene service. Main thread only.
class ExtraWordTutorialController final : public BaseTutorialController {
public:
    static constexpr const char* TUTORIAL_REASON = "ExtraWordTutorial";
    static constexpr const char* TEXT_KEY = "ExtraWordsTutorialText";

    explicit ExtraWordTutorialController(IconButtonView* extraWordsButtonView) : _extraWordsButtonView(extraWordsButtonView) {}

    void Inject(Lanmere::Tandrel::Injector& in);

    const Platform::TypeInfo& tutorialItem() const override;
    std::string tutorialReason() const override { return TUTORIAL_REASON; }
    int canvasOrder() const override;

    std::shared_ptr<PanelTutorialData> GetTutorialData();
    IconButtonView* View() const { return _extraWordsButtonView; }

protected:
    void FollowEvents() override;
    void UnfollowEvents() override;
    void OnPlayTutorial() override;
    void OnCompleteTutorial() override;

private:
    void OnExtraWordFound(const ExtraWordFoundEvent& event);
    void OnPopupOpenEvent(const ExtraWordPopupOpenEvent& event);
    void OnExtraWordButtonClicked();

    Lanmere::Tandrel::Lazy<ExtraWordTutorialViewController> _extraWordTutorialViewController;
    IconButtonView* const _extraWordsButtonView;
    // Goes with the controller; the popover's close callback holds it weakly.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Game
