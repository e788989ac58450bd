/*
 * Lays out a tutorial's text panel and resets or hides the view's own rectangle. The text's
 * preferred height sets the panel's height, and that height then decides how far placement moves
 * the panel from the explained object. So SetPanelSize has to run before SetTutorialPlacement, or
 * placement works with the old height. A part left null is skipped.
 */
#include "game/tutorial/BaseTutorialView.h"

#include "game/tutorial/TutorialPlacementData.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace Game {

using Platform::Engine::RectTransform;
using Platform::Engine::Vector2;
using Platform::Engine::Vector3;

namespace {

constexpr int VERTICAL_AXIS = 1;

// Keeps the rectangle's width and gives it `height`.
void SetRectHeight(RectTransform& rect, float height) { rect.SetSizeWithCurrentAnchors(VERTICAL_AXIS, height); }

}  // namespace

void BaseTutorialView::OpenView() {
    if (selfRectTransform == nullptr) return;
    // The local position decides where it ends up: at its parent's origin.
    selfRectTransform->SetLocalPosition({0, 0, 0});
    selfRectTransform->SetLocalScale({1, 1, 1});
    selfRectTransform->SetSizeDelta({0, 0});
}

void BaseTutorialView::CloseView() {
    if (selfRectTransform != nullptr) selfRectTransform->GetGameObject().SetActive(false);
}

float BaseTutorialView::FitTextHeight() {
    if (tutorialText == nullptr) return 0;
    const float height = tutorialText->PreferredHeight();
    if (tutorialTextRectTransform != nullptr) SetRectHeight(*tutorialTextRectTransform, height);
    return height;
}

// A text 60 high gives a panel of 60 + 2 * 20 = 100; with no text the height counts as 0 and the
// panel is 40 high.
void BaseTutorialView::SetPanelSize() {
    const float height = FitTextHeight();
    if (panelRectTransform != nullptr) SetRectHeight(*panelRectTransform, height + 2 * ELEMENT_MARGIN);
}

void BaseTutorialView::PlacePanel(const TutorialPlacementData& placementData, Vector2 offset) {
    if (panelRectTransform == nullptr) return;
    RectTransform& panelRect = *panelRectTransform;
    const Vector2 world{panelRect.WorldPosition().x, placementData.tutorialObjectPosition.y};
    Vector2 local = world;
    if (RectTransform* parent = panelRect.ParentRect()) local = parent->InverseTransformPoint(world);
    panelRect.SetLocalPosition({local.x, local.y, 0});
    const Vector2 anchored = panelRect.AnchoredPosition();
    // The offset is added only once the panel stands at the object's height, so it counts from
    // there.
    panelRect.SetAnchoredPosition({anchored.x + offset.x, anchored.y + offset.y});
    const Vector3 placed = panelRect.LocalPosition();
    panelRect.SetLocalPosition({placed.x, placed.y, 0});
}

void BaseTutorialView::SetTutorialPlacement(const TutorialPlacementData& placementData) {
    const float panelHeight = panelRectTransform != nullptr ? panelRectTransform->GetRect().height : 0;
    // With a panel 100 high, a pivot offset of 10 and a local y of 5 the distance is 10 + 5 + 50 =
    // 65; the direction's multiplier then turns it up or down.
    const float distance = placementData.pivotOffset + placementData.localOffset.y + panelHeight * 0.5f;
    PlacePanel(placementData, {0, distance * GetOffsetMultiplier(placementData.direction)});
}

// The defaulted copy constructor copies the part pointers as they are, so a clone's pointers start
// out at its source's parts. A part added to the class needs its own line here.
void BaseTutorialView::RemapReferences(const Platform::Engine::CloneMap& map) {
    BaseView::RemapReferences(map);
    map.Remap(selfRectTransform);
    map.Remap(panelRectTransform);
    map.Remap(tutorialTextRectTransform);
    map.Remap(tutorialText);
}

void BaseTextTutorialView::RemapReferences(const Platform::Engine::CloneMap& map) {
    BaseTutorialView::RemapReferences(map);
    map.Remap(contentRectTransform);
}

}  // namespace Game
