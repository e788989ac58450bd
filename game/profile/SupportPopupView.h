#pragma once

#include <string>
#include <vector>

#include "game/ui/buttons/TextButtonColorData.h"
#include "game/ui/popups/ActionSheetButtonModel.h"
#include "game/ui/popups/BasePopupView.h"
#include "platform/engine/Component.h"

namespace Game {

class BaseActionSheetView;
class RoundedButtonView;

// What the support sheet shows: its option rows (top first) and its cancel button.
struct SupportPopupModel {
    std::vector<ActionSheetButtonModel> options;
    std::string cancelText;
    TextButtonColorData cancelColors;
    BaseButtonModel::Action onCancel;
    BaseButtonModel::Action onPress;
    BaseButtonModel::Action onRelease;
};

// The support sheet: an action sheet of option rows at the bottom of the safe area (358 wide, rows
// 56 high, the first and last with rounded outer corners) and, 8 below it, a rounded cancel button
// whose label is shaded until it reads at 4.5:1 on its fill (the set's accent may be pale).
// The opening fades the rows and the cancel button in after the popup's own opening (0.5 s in all).
class SupportPopupView final : public Platform::Engine::Cloneable<SupportPopupView, BasePopupView> {
public:
    static constexpr float WIDTH = 358.0f;
    static constexpr float ROW_HEIGHT = 56.0f;
    static constexpr float GAP = 8.0f;
    static constexpr float BOTTOM_MARGIN = 24.0f;

    static const SupportPopupView& Template();

    void Initialize(const SupportPopupModel& model);
    void AnimatePopupOpening(float existingPanelFadeOutDuration) override;
    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    BaseActionSheetView* actionSheet = nullptr;
    RoundedButtonView* cancelButton = nullptr;

private:
    static SupportPopupView& MakeTemplate();
};

}  // namespace Game
