/*
 * Places a panel's pointer arrow in steps that depend on their order: anchors first, then the
 * world position, then the offset.
 */
#include "game/tutorial/TutorialArrowView.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace Game {

using Platform::Engine::Vector2;

void TutorialArrowView::SetArrow(const TutorialArrowModel& model) {
    if (arrowRectTransform == nullptr) return;
    Platform::Engine::RectTransform& arrow = *arrowRectTransform;
    const bool up = model.direction == TutorialArrowDirection::Up;
    const Vector2 anchor{0.5f, up ? 1.0f : 0.0f};
    arrow.SetAnchors(anchor, anchor);
    arrow.SetLocalRotationZ(up ? 180.0f : 0.0f);
    // The y is read after the anchors are set, so it belongs to the chosen edge; x comes from the
    // model.
    const Vector2 world{model.worldPosition.x, arrow.WorldPosition().y};
    Vector2 local = world;
    if (Platform::Engine::RectTransform* parent = arrow.ParentRect()) local = parent->InverseTransformPoint(world);
    arrow.SetLocalPosition({local.x, local.y, 0});
    const Vector2 anchored = arrow.AnchoredPosition();
    // Added last, since the position set above would overwrite it: an anchored x of 40 with an
    // offset of 5 gives 45.
    arrow.SetAnchoredPosition({anchored.x + model.localOffset.x, anchored.y + model.localOffset.y});
    const auto placed = arrow.LocalPosition();
    arrow.SetLocalPosition({placed.x, placed.y, 0});
}

float TutorialArrowView::GetArrowHeight() const {
    return arrowRectTransform != nullptr ? arrowRectTransform->GetRect().height : 0;
}

void TutorialArrowView::RemapReferences(const Platform::Engine::CloneMap& map) {
    // Points a cloned view at its own arrow parts instead of the template's.
    map.Remap(arrowRectTransform);
    map.Remap(arrowImage);
}

}  // namespace Game
