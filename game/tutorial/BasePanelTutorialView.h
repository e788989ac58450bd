#pragma once

#include <string>

#include "game/tutorial/BaseTutorialView.h"

namespace Platform::Engine {
class Image;
class Text;
}  // namespace Platform::Engine

namespace Game {

class MonoActionService;
class TextAnimation;
class TutorialArrowView;
struct PanelTutorialColorData;
struct PanelTutorialData;
struct TutorialArrowModel;
struct TutorialPlacementData;
struct TutorialTextButtonModel;

// The base of the tutorial views that explain one button in a text panel, optionally with a
// pointer arrow and a button. The panel fits its text more tightly than the base's (text height +
// 20, the text 20 below the panel's top); a button adds its height and margins; the arrow's height
// adds to the distance from the object. SetTutorial keeps the reason, sizes and places the panel.
// No tutorial sets an arrow, a button or colours, so these terms are 0 in practice. Main thread only.
class BasePanelTutorialView : public BaseTutorialView {
public:
    virtual void SetArrow(const TutorialArrowModel& model);
    virtual void SetButton(const TutorialTextButtonModel& model);
    virtual void SetTutorial(const PanelTutorialData& panelTutorialData);
    virtual void SetColors(const PanelTutorialColorData& colorData);
    virtual void SetTutorialReason(const std::string& reason) { tutorialReason = reason; }
    const std::string& GetTutorialReason() const { return tutorialReason; }

    void SetPanelSize() override;
    void SetTutorialPlacement(const TutorialPlacementData& placementData) override;

    bool ArrowEnabled() const { return _arrowEnabled; }
    bool ButtonEnabled() const { return _buttonEnabled; }

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    // Parts set in the template; the button and the arrow may be absent.
    Platform::Engine::RectTransform* buttonRectTransform = nullptr;
    Platform::Engine::Image* buttonImage = nullptr;
    Platform::Engine::Text* buttonText = nullptr;
    TutorialArrowView* arrowView = nullptr;
    Platform::Engine::Image* panelImage = nullptr;
    std::string tutorialReason;

protected:
    BasePanelTutorialView() = default;
    // Shows the panel in its place and reveals its text character by character with the default
    // text fade-in on the frame hub (the text's later fade-out lasting fadeOutDuration); without an
    // animation or a hub the panel only shows.
    void RevealPanelText(TextAnimation* textAnimation, const TutorialPlacementData& placementData, MonoActionService* hub,
                         float fadeOutDuration);
    BasePanelTutorialView(const BasePanelTutorialView& other) = default;

    bool _arrowEnabled = false;
    bool _buttonEnabled = false;
};

}  // namespace Game
