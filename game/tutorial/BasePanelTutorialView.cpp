/*
 * Sizes, places and fills the text panel of a tutorial, with an optional arrow and button.
 * SetArrow and SetButton record that their part is in use, and the size and distance calculations
 * read those flags later. They therefore have to be called before SetTutorial, which sizes the
 * panel and then places it. RevealPanelText places the panel again and starts the text animation.
 */
#include "game/tutorial/BasePanelTutorialView.h"

#include <memory>

#include "game/presentation/AnimationConfig.h"
#include "game/presentation/TextAnimation.h"

#include "game/tutorial/PanelTutorialData.h"
#include "game/tutorial/TutorialArrowView.h"
#include "game/tutorial/TutorialPlacementData.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace Game {

// The flag is set even when the view has no arrow, so SetTutorialPlacement tests both before
// adding the arrow's height.
void BasePanelTutorialView::SetArrow(const TutorialArrowModel& model) {
    _arrowEnabled = true;
    if (arrowView != nullptr) arrowView->SetArrow(model);
}

void BasePanelTutorialView::SetButton(const TutorialTextButtonModel& model) {
    // Unlike the arrow, a missing button leaves its flag unset, so ButtonEnabled stays false and
    // the panel reserves no room.
    if (buttonRectTransform == nullptr) return;
    _buttonEnabled = true;
    buttonRectTransform->GetGameObject().SetActive(true);
    if (buttonText != nullptr) buttonText->SetText(model.text);
}

void BasePanelTutorialView::SetTutorial(const PanelTutorialData& panelTutorialData) {
    tutorialReason = panelTutorialData.tutorialReason;
    // Size comes before placement because the distance from the object includes half the panel's
    // new height.
    SetPanelSize();
    SetTutorialPlacement(panelTutorialData.placementData);
}

void BasePanelTutorialView::SetColors(const PanelTutorialColorData& colorData) {
    if (panelImage != nullptr) panelImage->SetColor(colorData.panelColor);
    if (tutorialText != nullptr) tutorialText->SetColor(colorData.textColor);
    if (buttonRectTransform != nullptr) {
        if (buttonImage != nullptr) buttonImage->SetColor(colorData.buttonColor);
        if (buttonText != nullptr) buttonText->SetColor(colorData.buttonTextColor);
    }
    if (arrowView != nullptr && arrowView->ArrowImage() != nullptr) arrowView->ArrowImage()->SetColor(colorData.panelColor);
}

// With the margin of 20, a text 60 high gives a panel of 80. An enabled button 40 high makes it 60
// + 40 + 40 = 140, plus the small margin. Axis 1 is the vertical one, so the width is untouched.
void BasePanelTutorialView::SetPanelSize() {
    const float height = FitTextHeight();
    if (tutorialTextRectTransform != nullptr) tutorialTextRectTransform->SetAnchoredPosition({0, -ELEMENT_MARGIN});
    if (panelRectTransform == nullptr) return;
    float panelHeight = height + ELEMENT_MARGIN;
    if (_buttonEnabled && buttonRectTransform != nullptr) {
        panelHeight = height + 2 * ELEMENT_MARGIN + buttonRectTransform->GetRect().height + SMALL_ELEMENT_MARGIN;
    }
    panelRectTransform->SetSizeWithCurrentAnchors(1, panelHeight);
}

// The distance runs to the panel's centre, hence the half height. An offset of 10, a pivot offset
// of 5 and a panel 80 high give 10 + 5 + 40 = 55, and an arrow 12 high makes it 67. The
// direction's multiplier applies to this vertical distance only, not to x.
void BasePanelTutorialView::SetTutorialPlacement(const TutorialPlacementData& placementData) {
    const float panelHeight = panelRectTransform != nullptr ? panelRectTransform->GetRect().height : 0;
    float distance = placementData.localOffset.y + placementData.pivotOffset + panelHeight * 0.5f;
    if (_arrowEnabled && arrowView != nullptr) distance += arrowView->GetArrowHeight();
    PlacePanel(placementData, {placementData.localOffset.x, distance * GetOffsetMultiplier(placementData.direction)});
}

// Copying a view copies these pointers as they are, so they must be remapped to the clone's own
// parts. A new pointer field to a template part needs a line here too.
void BasePanelTutorialView::RemapReferences(const Platform::Engine::CloneMap& map) {
    BaseTutorialView::RemapReferences(map);
    map.Remap(buttonRectTransform);
    map.Remap(buttonImage);
    map.Remap(buttonText);
    map.Remap(arrowView);
    map.Remap(panelImage);
}

void BasePanelTutorialView::RevealPanelText(TextAnimation* textAnimation, const TutorialPlacementData& placementData,
                                            MonoActionService* hub, float fadeOutDuration) {
    if (panelRectTransform != nullptr) panelRectTransform->GetGameObject().SetActive(true);
    SetTutorialPlacement(placementData);
    // The panel is already visible and placed at this point, so a missing animation, hub or text
    // only costs the effect.
    if (textAnimation == nullptr || hub == nullptr || tutorialText == nullptr) return;
    auto textModel = std::make_shared<TextAnimationModel>();
    textModel->textComponent = tutorialText;
    if (animationConfig != nullptr) textModel->textAnimationPreset = animationConfig->defaultTextFadeInAnimationPreset;
    textModel->monoActionService = hub;
    textModel->fadeOutDuration = fadeOutDuration;
    textAnimation->AnimateText(textModel);
}

}  // namespace Game
