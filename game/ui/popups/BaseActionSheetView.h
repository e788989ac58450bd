#pragma once

#include <vector>

#include "game/ui/popups/ActionSheetButtonModel.h"
#include "platform/engine/Component.h"

namespace Platform::Engine {
class CanvasGroup;
class CloneMap;
class GameObject;
}  // namespace Platform::Engine

namespace Game {

class ActionSheetButtonView;

// What an action sheet shows: one row per model, the first on top.
struct BaseActionSheetViewModel {
    std::vector<ActionSheetButtonModel> elementModels;
};

// A stack of buttons (the support popup's): Initialize makes one row per model from the button
// template under the holder, so that with rows h high row i stands at anchored y h/2 + h × (n − 1 −
// i): the first model on top, the last h/2 above the holder. The template and the holder belong to
// the view's own hierarchy; the rows made are children of the holder.
class BaseActionSheetView final : public Platform::Engine::Cloneable<BaseActionSheetView> {
public:
    void Initialize(const BaseActionSheetViewModel& viewModel);
    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::CanvasGroup* SheetItemParentCanvasGroup() const { return sheetItemParentCanvasGroup; }
    const std::vector<ActionSheetButtonView*>& Rows() const { return rows_; }

    ActionSheetButtonView* buttonTemplate = nullptr;
    Platform::Engine::GameObject* actionSheetHolder = nullptr;
    Platform::Engine::CanvasGroup* sheetItemParentCanvasGroup = nullptr;

private:
    std::vector<ActionSheetButtonView*> rows_;
};

}  // namespace Game
