/*
 * Builds the information popup's template in code, fills it from a view model and plays its
 * opening. MakeTemplate wires the views together, Initialize fills and stacks the elements and
 * sizes the panel around them, and AnimatePopupOpening hands the same panel, text and button to
 * the animation. All of them rely on one order of panelPopupElementViews, text first and button
 * second.
 */
#include "game/ui/popups/BaseInfoPopupView.h"

#include <cstddef>
#include <string>

#include "framework/ui/Button.h"
#include "game/animations/LastLevelPopupAnimation.h"
#include "game/animations/LastLevelPopupAnimationModel.h"
#include "game/animations/PopupAnimationType.h"
#include "game/presentation/AnimationConfig.h"
#include "game/ui/buttons/RoundedButtonView.h"
#include "game/ui/popups/BaseInfoPopupViewModel.h"
#include "game/ui/popups/PanelPopupElementView.h"
#include "game/ui/popups/RoundedButtonPopupElementView.h"
#include "game/ui/popups/TextPopupElementView.h"
#include "game/ui/layout/TemplateLayout.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogConsole.h"
#include "platform/engine/MemoTemplate.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Sequence.h"

namespace Game {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Image;
using Platform::Engine::RectTransform;
using Platform::Engine::Vector2;

constexpr float PANEL_WIDTH = 300.0f;
constexpr float ROUNDED_BUTTON_ELEMENT_HEIGHT = 56.0f;

// A child of `parent` anchored at the top of its middle, `size` large.
RectTransform& TopChild(GameObject& parent, const char* name, Vector2 size) {
    GameObject& child = GameObject::CreateTemplate(name);
    child.SetParent(&parent);
    auto& rect = child.AddComponent<RectTransform>();
    // Anchors and pivot at the top middle make the anchored y the distance from the parent's top
    // to the element's top. SetupLayout counts on this when it writes -top, and an element that
    // gets taller grows downwards without moving its upper edge.
    rect.SetAnchors({0.5f, 1}, {0.5f, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta(size);
    return rect;
}

}  // namespace

BaseInfoPopupView& BaseInfoPopupView::MakeTemplate() {
    GameObject& root = GameObject::CreateTemplate("BaseInfoPopupView");
    TemplateLayout::Stretch(root.AddComponent<RectTransform>());

    // The panel: centred, 300 wide; its height is set by the layout.
    GameObject& panelObject = GameObject::CreateTemplate("Panel");
    panelObject.SetParent(&root);
    auto& panel = panelObject.AddComponent<RectTransform>();
    panel.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    panel.SetSizeDelta({PANEL_WIDTH, 200});
    auto& background = panelObject.AddComponent<Image>();
    background.SetColor({1, 1, 1, 1});
    background.SetRaycastTarget(true);   // taps on the panel do not reach the fade below

    GameObject& holderObject = GameObject::CreateTemplate("Holder");
    holderObject.SetParent(&panelObject);
    auto& holder = TemplateLayout::Stretch(holderObject.AddComponent<RectTransform>());

    // Text and button are both 300 - 2 × 20 = 260 wide, which leaves PADDING free on either side
    // of the panel.
    auto& textRect = TopChild(holderObject, "Description", {PANEL_WIDTH - 2 * PADDING, 40});
    auto& text = textRect.GetGameObject().AddComponent<Platform::Engine::Text>();
    text.SetFontSize(20);
    text.SetAlignment(Platform::Engine::TextAnchor::MiddleCenter);
    text.SetRaycastTarget(false);
    auto& textElement = textRect.GetGameObject().AddComponent<TextPopupElementView>();
    textElement.elementRectTransform = &textRect;
    textElement.text = &text;

    auto& buttonRect = TopChild(holderObject, "Button", {PANEL_WIDTH - 2 * PADDING, ROUNDED_BUTTON_ELEMENT_HEIGHT});
    GameObject& buttonObject = buttonRect.GetGameObject();
    auto& buttonFill = buttonObject.AddComponent<Image>();
    auto& frameworkButton = buttonObject.AddComponent<Lanmere::Tandrel::View::Button>();
    GameObject& labelObject = GameObject::CreateTemplate("Label");
    labelObject.SetParent(&buttonObject);
    auto& label = labelObject.AddComponent<Platform::Engine::Text>();
    TemplateLayout::Stretch(labelObject.AddComponent<RectTransform>());
    label.SetFontSize(20);
    label.SetAlignment(Platform::Engine::TextAnchor::MiddleCenter);
    label.SetRaycastTarget(false);
    auto& button = buttonObject.AddComponent<RoundedButtonView>();
    // One rectangle serves as the button and as its background, so the two share one size.
    button.selfRectTransform = &buttonRect;
    button.backGroundRectTransform = &buttonRect;
    button.backgroundColorImage = &buttonFill;
    button.button = &frameworkButton;
    button.buttonText = &label;
    auto& buttonElement = buttonRect.GetGameObject().AddComponent<RoundedButtonPopupElementView>();
    buttonElement.elementRectTransform = &buttonRect;
    buttonElement.roundedButtonView = &button;

    auto& view = root.AddComponent<BaseInfoPopupView>();
    // One rectangle plays three parts: BaseView switches it on and off as the panel, the
    // animations work on it as animatedBgRect, and SetupLayout sets its height.
    view.panel = &panel;
    view.animatedBgRect = &panel;
    view.holderRectTransform = &holder;
    view.backgroundPanelRectTransform = &panel;
    view.backgroundPanelImage = &background;
    // The order is a contract: SetupLayout pairs view i with model i, and AnimatePopupOpening
    // takes index 0 for the text and index 1 for the button.
    view.panelPopupElementViews = {&textElement, &buttonElement};
    view.popupOpeningAnimationType = PopupAnimationType::Scaled;
    view.popupClosingAnimationType = PopupAnimationType::Scaled;
    return view;
}

const BaseInfoPopupView& BaseInfoPopupView::Template() {
    return Platform::Engine::MemoTemplate<&MakeTemplate>();
}

void BaseInfoPopupView::Initialize(const BaseInfoPopupViewModel& model) {
    SetupLayout(model);
    if (backgroundPanelImage != nullptr) backgroundPanelImage->SetColor(model.backgroundPanelColor);
}

// Fills, measures and places the elements in one pass from the top, because the height of each
// decides where the next one starts. An element whose model is missing or null is still measured
// and placed, so it keeps its room on the panel.
void BaseInfoPopupView::SetupLayout(const BaseInfoPopupViewModel& model) {
    if (model.elementModels.size() < panelPopupElementViews.size()) {
        Platform::Engine::LogConsole::Error("The information popup has " + std::to_string(panelPopupElementViews.size()) +
                                            " elements but " + std::to_string(model.elementModels.size()) +
                                            " element models; the elements without one are left as they are.");
    }
    float heights = 0;
    float top = PADDING;
    for (std::size_t i = 0; i < panelPopupElementViews.size(); ++i) {
        PanelPopupElementView* element = panelPopupElementViews[i];
        // A null view takes no room and no margin but still uses up its index, so the later views
        // stay paired with their models.
        if (element == nullptr) continue;
        if (i < model.elementModels.size() && model.elementModels[i] != nullptr) element->Initialize(*model.elementModels[i]);
        const float height = element->GetElementHeight();
        heights += height;
        if (element->elementRectTransform != nullptr) element->elementRectTransform->SetAnchoredPosition({0, -top});
        top += height + ELEMENT_MARGIN;
    }
    if (backgroundPanelRectTransform != nullptr) {
        Vector2 size = backgroundPanelRectTransform->SizeDelta();
        // The single margin is the gap between the template's two elements. With a text 40 high
        // and a button 56 high, the text stands at -20 and the button at -(20 + 40 + 16) = -76;
        // the panel becomes 16 + 96 + 40 = 152 high, and the button ends at 132, 20 above the
        // panel's bottom.
        size.y = ELEMENT_MARGIN + heights + 2 * PADDING;
        backgroundPanelRectTransform->SetSizeDelta(size);
    }
}

// The inherited opening is started first, then the appearance animation on a model gathered here.
// Parts that are absent, such as an element or the animation config, are skipped and leave the
// model's defaults in place.
void BaseInfoPopupView::AnimatePopupOpening(float existingPanelFadeOutDuration) {
    IBaseInfoPopupView::AnimatePopupOpening(existingPanelFadeOutDuration);
    LastLevelPopupAnimationModel model;
    model.fadePanel = fadeView;
    model.popupRect = animatedBgRect;
    model.popupBackgroundImage = backgroundPanelImage;
    if (!panelPopupElementViews.empty() && panelPopupElementViews[0] != nullptr) {
        model.descriptionText = panelPopupElementViews[0]->GetElementComponent();
    }
    if (panelPopupElementViews.size() > 1 && panelPopupElementViews[1] != nullptr) {
        // The cast gives null for no component or one of another kind, and then neither button
        // field is filled.
        if (auto* button = dynamic_cast<RoundedButtonView*>(panelPopupElementViews[1]->GetElementComponent())) {
            model.buttonText = button->buttonText;
            model.buttonBackground = button->backgroundColorImage;
        }
    }
    if (animationConfig != nullptr) model.inPreset = animationConfig->emphasizedAppearAnimation;
    LastLevelPopupAnimation().PlayAnimation(model);
}

// Points the fields at the clone's own objects; a field left out would have the clone lay out or
// recolour the template's. A new pointer into the view's hierarchy needs a line here, while panel
// and animatedBgRect are remapped by BaseView.
void BaseInfoPopupView::RemapReferences(const Platform::Engine::CloneMap& map) {
    Cloneable::RemapReferences(map);
    map.Remap(holderRectTransform);
    map.Remap(backgroundPanelRectTransform);
    map.Remap(backgroundPanelImage);
    for (PanelPopupElementView*& element : panelPopupElementViews) map.Remap(element);
}

}  // namespace Game
