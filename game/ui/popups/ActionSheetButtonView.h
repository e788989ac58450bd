#pragma once

#include <map>
#include <memory>

#include "game/ui/buttons/RoundedButtonView.h"
#include "game/ui/popups/ActionSheetButtonModel.h"
#include "platform/engine/Component.h"

namespace Platform::Engine { class Sprite; }

namespace Game {

// A row of an action sheet: a rounded button that keeps its template's width, takes the background
// shape of its type and lies its own height times its index lower than where it was put; a tap runs
// the model's OnClick with the row's index (nothing when none is set).
class ActionSheetButtonView final : public Platform::Engine::Cloneable<ActionSheetButtonView, RoundedButtonView> {
public:
    void Initialize(const ActionSheetButtonModel& model);
    void SetType(ActionSheetButtonType type, std::int32_t index);
    // Rows keep the template's width.
    void SetBackgroundSize(float decreaseMinWidth, float increaseMinWidth) override;

    ActionSheetButtonType Type() const { return _type; }

    std::map<ActionSheetButtonType, std::shared_ptr<Platform::Engine::Sprite>> backgroundTypeMap;

private:
    ActionSheetButtonType _type = ActionSheetButtonType::Mid;
};

}  // namespace Game
