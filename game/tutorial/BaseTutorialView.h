#pragma once

#include "game/ui/popups/BaseView.h"

namespace Platform::Engine {
class CloneMap;
class RectTransform;
class Text;
struct Vector2;
}  // namespace Platform::Engine

namespace Game {

struct TutorialPlacementData;

// The base of the tutorial views: a full-screen view with a text panel that sizes itself to its
// text (text height + 40) and goes beside the object the tutorial explains (SetTutorialPlacement:
// at the object's height, then half the panel, the pivot offset and the local offset's y further up
// or down; Center leaves its pivot at the object's height; the panel keeps its template's x). Its
// controller (BaseTutorialViewController) plays the view's own opening and closing (AnimateOpening,
// AnimateClosing; nothing here) instead of the popup animations; OpenView resets the view's own
// rectangle and CloseView hides it. The parts are set in the view's template and belong to its
// hierarchy. Main thread only.
class BaseTutorialView : public BaseView {
public:
    static constexpr float ELEMENT_MARGIN = 20.0f;
    static constexpr float SMALL_ELEMENT_MARGIN = 16.0f;

    // World and local position zero, scale one, no size beyond its anchors.
    virtual void OpenView();
    virtual void AnimateOpening() {}
    virtual void AnimateClosing() {}
    // Deactivates the view's own object.
    virtual void CloseView();
    virtual void SetTutorialPlacement(const TutorialPlacementData& placementData);
    virtual void SetPanelSize();

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    // Parts set in the template.
    Platform::Engine::RectTransform* selfRectTransform = nullptr;
    Platform::Engine::RectTransform* panelRectTransform = nullptr;
    Platform::Engine::RectTransform* tutorialTextRectTransform = nullptr;
    Platform::Engine::Text* tutorialText = nullptr;

protected:
    BaseTutorialView() = default;
    BaseTutorialView(const BaseTutorialView& other) = default;

    // Moves the panel to the object's height at its own x, then `offset` further in its parent's
    // space, with local z 0.
    void PlacePanel(const TutorialPlacementData& placementData, Platform::Engine::Vector2 offset);
    // The text rectangle takes the text's preferred height; returns it.
    float FitTextHeight();
};

// A tutorial view whose panel is a plain text block; its placement does nothing. No tutorial uses it.
class BaseTextTutorialView : public BaseTutorialView {
public:
    void SetTutorialPlacement(const TutorialPlacementData& /*placementData*/) override {}
    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::RectTransform* contentRectTransform = nullptr;

protected:
    BaseTextTutorialView() = default;
    BaseTextTutorialView(const BaseTextTutorialView& other) = default;
};

}  // namespace Game
