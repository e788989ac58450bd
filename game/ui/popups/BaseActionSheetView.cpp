/*
 * Builds the rows of an action sheet and sets up each one. The sheet clones its template once per
 * model and puts every clone at the height of the top row; the row's own Initialize then lowers it
 * by its index, so the final place comes from both classes together. A tap goes from the row's
 * button to the model's OnClick with that index.
 */
#include "game/ui/popups/BaseActionSheetView.h"

#include "framework/listeners/Listener.h"
#include "game/ui/popups/ActionSheetButtonView.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace Game {

using Platform::Engine::RectTransform;

void BaseActionSheetView::Initialize(const BaseActionSheetViewModel& viewModel) {
    if (buttonTemplate == nullptr) return;
    const RectTransform* templateRect = buttonTemplate->GetGameObject().GetComponent<RectTransform>();
    const float h = templateRect != nullptr ? templateRect->GetRect().height : 0.0f;
    const auto n = static_cast<float>(viewModel.elementModels.size());
    for (const ActionSheetButtonModel& model : viewModel.elementModels) {
        auto& row = Platform::Engine::GameObject::Instantiate(*buttonTemplate, actionSheetHolder);
        row.GetGameObject().SetActive(true);
        if (auto* rect = row.GetGameObject().GetComponent<RectTransform>()) {
            Platform::Engine::Vector2 at = rect->AnchoredPosition();
            // The same start for every row; SetType then takes off the height times the index.
            // With h 50 and three rows, 125 becomes 125, 75 and 25 for indexes 0, 1 and 2.
            at.y = h * 0.5f + h * (n - 1);
            rect->SetAnchoredPosition(at);
        }
        // Must follow the placement above, since SetType lowers the row from the position it
        // finds.
        row.Initialize(model);
        rows_.push_back(&row);
    }
}

void BaseActionSheetView::RemapReferences(const Platform::Engine::CloneMap& map) {
    Cloneable::RemapReferences(map);
    map.Remap(buttonTemplate);
    map.Remap(actionSheetHolder);
    map.Remap(sheetItemParentCanvasGroup);
}

void ActionSheetButtonView::Initialize(const ActionSheetButtonModel& model) {
    InitializeButton(model);
    SetColors(model.ColorData);
    SetType(model.type, model.index);
    const std::int32_t index = model.index;
    // Set after InitializeButton so that the row's own OnClick, which needs the index, is the one
    // that runs. Both are captured by value, so the handler does not depend on the model's
    // lifetime.
    OverrideButtonClickAction(Listener::FromCallable(
        [onClick = model.OnClick, index] {
            if (onClick) onClick(index);
        },
        "OnClick"));
}

// The move is relative: each call lowers the row again by its height times the index. A type
// missing from the map keeps the current sprite.
void ActionSheetButtonView::SetType(ActionSheetButtonType type, std::int32_t index) {
    _type = type;
    const auto found = backgroundTypeMap.find(type);
    if (found != backgroundTypeMap.end() && backgroundColorImage != nullptr) backgroundColorImage->SetSprite(found->second);
    if (auto* rect = GetGameObject().GetComponent<RectTransform>()) {
        Platform::Engine::Vector2 at = rect->AnchoredPosition();
        at.y -= rect->GetRect().height * static_cast<float>(index);
        rect->SetAnchoredPosition(at);
    }
}

void ActionSheetButtonView::SetBackgroundSize(float /*decreaseMinWidth*/, float /*increaseMinWidth*/) {}

}  // namespace Game
