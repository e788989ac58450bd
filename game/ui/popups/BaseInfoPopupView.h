#pragma once

#include <vector>

#include "game/ui/popups/IBaseInfoPopupView.h"
#include "platform/engine/Component.h"

namespace Platform::Engine {
class Image;
class RectTransform;
}  // namespace Platform::Engine

namespace Game {

class PanelPopupElementView;

// The generic information popup (the accent and last-level notices): a background panel holding a
// stack of elements, a text (element 0) and a rounded button (element 1). Initialize fills each
// element from its model, in order, reads its height once filled (a text counts its wrapped lines)
// and makes the panel ELEMENT_MARGIN + the heights + 2 × PADDING high, its width kept; the panel
// takes the model's colour. Its opening plays the popup opening and then the emphasised appearance
// of panel, text and button. Elements without a model (fewer models than views) are left as they
// are and logged; a model of another kind leaves its element unchanged. Its template, built in
// code, has a panel 300 units wide in the middle of the screen and no close button. Main thread only.
class BaseInfoPopupView final : public Platform::Engine::Cloneable<BaseInfoPopupView, IBaseInfoPopupView> {
public:
    static constexpr float PADDING = 20.0f;
    static constexpr float ELEMENT_MARGIN = 16.0f;

    // The popup's template: panel 300 wide, a text element (268 wide, 20-point text) and a rounded
    // button element (56 high).
    static BaseInfoPopupView& MakeTemplate();
    static const BaseInfoPopupView& Template();

    void Initialize(const BaseInfoPopupViewModel& model) override;
    void AnimatePopupOpening(float existingPanelFadeOutDuration) override;
    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::RectTransform* holderRectTransform = nullptr;
    Platform::Engine::RectTransform* backgroundPanelRectTransform = nullptr;
    Platform::Engine::Image* backgroundPanelImage = nullptr;
    std::vector<PanelPopupElementView*> panelPopupElementViews;

private:
    void SetupLayout(const BaseInfoPopupViewModel& model);
};

}  // namespace Game
