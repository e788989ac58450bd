#include "game/profile/SupportPopupView.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "framework/ui/Button.h"
#include "game/ui/buttons/RoundedButtonView.h"
#include "game/ui/layout/TemplateLayout.h"
#include "game/ui/popups/ActionSheetButtonView.h"
#include "game/ui/popups/BaseActionSheetView.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MemoTemplate.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "game/presentation/PresentationTweens.h"
#include "platform/tween/Tweener.h"

namespace Game {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Image;
using Platform::Engine::RectTransform;
using Platform::Engine::Sprite;
using Platform::Engine::Text;
using Platform::Engine::Texture2D;

constexpr float CORNER_RADIUS = 14.0f;
constexpr const char* DIVIDER = "Divider";

// A row-sized child of `parent`, anchored at its bottom middle, its lower edge `bottom` above it.
RectTransform& BottomChild(GameObject& parent, const char* name, float bottom, float height) {
    GameObject& object = TemplateLayout::TemplateChild(parent, name);
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetAnchors({0.5f, 0}, {0.5f, 0});
    rect.SetPivot({0.5f, 0});
    rect.SetSizeDelta({SupportPopupView::WIDTH, height});
    rect.SetAnchoredPosition({0, bottom});
    return rect;
}

// A text button filling `rect`: its fill, its label and the framework button.
template <class TView>
TView& SheetButton(RectTransform& rect) {
    GameObject& object = rect.GetGameObject();
    auto& fill = object.AddComponent<Image>();
    auto& frameworkButton = object.AddComponent<Lanmere::Tandrel::View::Button>();
    Text& label = TemplateLayout::AddText(object, "Label", {0, 0}, {1, 1}, "", 20);
    label.SetRaycastTarget(false);
    auto& button = object.AddComponent<TView>();
    button.selfRectTransform = &rect;
    button.backGroundRectTransform = &rect;
    button.backgroundColorImage = &fill;
    button.button = &frameworkButton;
    button.buttonText = &label;
    button.isAutoSizingEnabled = false;
    return button;
}

// A colour's relative luminance (0 black to 1 white), as the contrast of texts is measured.
double SupportLuminance(Platform::Engine::Color color) {
    auto channel = [](float c) {
        const double v = std::clamp(static_cast<double>(c), 0.0, 1.0);
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(color.r) + 0.7152 * channel(color.g) + 0.0722 * channel(color.b);
}

double SupportContrast(Platform::Engine::Color a, Platform::Engine::Color b) {
    const double la = SupportLuminance(a), lb = SupportLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The label's colour, taken towards black (on a light fill) or white (on a dark one) in small steps
// until it reads at 4.5:1 on the fill: a set whose accent is pale leaves the cancel label readable
// on the white button and keeps its hue.
Platform::Engine::Color SupportReadableInk(Platform::Engine::Color ink, Platform::Engine::Color fill) {
    constexpr double READABLE = 4.5;
    const float towards = SupportLuminance(fill) > 0.18 ? 0.0f : 1.0f;
    Platform::Engine::Color shaded = ink;
    for (int step = 1; step <= 20 && SupportContrast(shaded, fill) < READABLE; ++step) {
        const float t = static_cast<float>(step) / 20.0f;
        shaded.r = ink.r + (towards - ink.r) * t;
        shaded.g = ink.g + (towards - ink.g) * t;
        shaded.b = ink.b + (towards - ink.b) * t;
    }
    return shaded;
}

}  // namespace

SupportPopupView& SupportPopupView::MakeTemplate() {
    GameObject& root = GameObject::CreateTemplate("SupportPopupView");
    TemplateLayout::Stretch(root.AddComponent<RectTransform>());

    // The panel: the rows and the cancel button, standing on the bottom of the safe area.
    GameObject& panelObject = TemplateLayout::TemplateChild(root, "Panel");
    auto& panel = panelObject.AddComponent<RectTransform>();
    panel.SetAnchors({0.5f, 0}, {0.5f, 0});
    panel.SetPivot({0.5f, 0});
    const float sheetHeight = 4 * ROW_HEIGHT;
    // The margin below the cancel button lies inside the panel, which the opening puts in place.
    panel.SetSizeDelta({WIDTH, BOTTOM_MARGIN + ROW_HEIGHT + GAP + sheetHeight});
    auto& panelGroup = panelObject.AddComponent<Platform::Engine::CanvasGroup>();

    RectTransform& sheetRect = BottomChild(panelObject, "ActionSheet", BOTTOM_MARGIN + ROW_HEIGHT + GAP, sheetHeight);
    GameObject& sheetObject = sheetRect.GetGameObject();
    auto& sheetGroup = sheetObject.AddComponent<Platform::Engine::CanvasGroup>();
    GameObject& holderObject = TemplateLayout::TemplateChild(sheetObject, "Holder");
    auto& holder = holderObject.AddComponent<RectTransform>();
    holder.SetAnchors({0.5f, 0}, {0.5f, 0});
    holder.SetPivot({0.5f, 0});
    holder.SetSizeDelta({WIDTH, 0});

    // The row template: centred on the holder's bottom; the sheet places each row by its index.
    GameObject& rowObject = GameObject::CreateTemplate("Row");
    rowObject.SetParent(&sheetObject);
    auto& rowRect = rowObject.AddComponent<RectTransform>();
    rowRect.SetAnchors({0.5f, 0}, {0.5f, 0});
    rowRect.SetSizeDelta({WIDTH, ROW_HEIGHT});
    auto& row = SheetButton<ActionSheetButtonView>(rowRect);
    const auto rounded = Texture2D::RoundedRectangle(static_cast<int>(WIDTH), static_cast<int>(2 * ROW_HEIGHT), CORNER_RADIUS);
    const Platform::Engine::Rect lower{0, 0, WIDTH, ROW_HEIGHT};
    const Platform::Engine::Rect upper{0, ROW_HEIGHT, WIDTH, ROW_HEIGHT};
    row.backgroundTypeMap[ActionSheetButtonType::Top] = Sprite::Create(rounded, upper);
    row.backgroundTypeMap[ActionSheetButtonType::Mid] = Sprite::Create(Texture2D::Solid(static_cast<int>(WIDTH), static_cast<int>(ROW_HEIGHT)));
    row.backgroundTypeMap[ActionSheetButtonType::Bottom] = Sprite::Create(rounded, lower);
    // A thin line along the row's top, inset from its ends, parts it from the row above (the first
    // row shows none).
    GameObject& dividerObject = TemplateLayout::TemplateChild(rowObject, DIVIDER);
    auto& dividerRect = dividerObject.AddComponent<RectTransform>();
    dividerRect.SetAnchors({0, 1}, {1, 1});
    dividerRect.SetPivot({0.5f, 1});
    dividerRect.SetSizeDelta({-32, 1});
    auto& divider = dividerObject.AddComponent<Image>();
    divider.SetColor({1, 1, 1, 0.14f});
    divider.SetRaycastTarget(false);
    rowObject.SetActive(false);

    auto& sheet = sheetObject.AddComponent<BaseActionSheetView>();
    sheet.buttonTemplate = &row;
    sheet.actionSheetHolder = &holderObject;
    sheet.sheetItemParentCanvasGroup = &sheetGroup;

    RectTransform& cancelRect = BottomChild(panelObject, "CancelButton", BOTTOM_MARGIN, ROW_HEIGHT);
    auto& cancel = SheetButton<RoundedButtonView>(cancelRect);
    cancel.backgroundColorImage->SetSprite(
        Sprite::Create(Texture2D::RoundedRectangle(static_cast<int>(WIDTH), static_cast<int>(ROW_HEIGHT), CORNER_RADIUS)));

    auto& view = root.AddComponent<SupportPopupView>();
    view.panel = &panel;
    view.animatedBgRect = &panel;
    view.animatedCanvasGroup = &panelGroup;
    view.actionSheet = &sheet;
    view.cancelButton = &cancel;
    return view;
}

const SupportPopupView& SupportPopupView::Template() { return Platform::Engine::MemoTemplate<&MakeTemplate>(); }

void SupportPopupView::Initialize(const SupportPopupModel& model) {
    if (actionSheet != nullptr) {
        BaseActionSheetViewModel sheetModel;
        sheetModel.elementModels = model.options;
        actionSheet->Initialize(sheetModel);
        for (std::size_t i = 0; i < actionSheet->Rows().size(); ++i) {
            for (GameObject* child : actionSheet->Rows()[i]->GetGameObject().Children()) {
                if (child->Name() == DIVIDER) child->SetActive(i > 0);
            }
        }
    }
    if (cancelButton != nullptr) {
        BaseTextButtonModel cancel;
        cancel.Text = model.cancelText;
        cancel.ColorData = model.cancelColors;
        cancel.ColorData.TextColor = SupportReadableInk(model.cancelColors.TextColor, model.cancelColors.BackgroundColor);
        cancel.OnPress = model.onPress;
        cancel.OnRelease = model.onRelease;
        cancelButton->InitializeButton(cancel);
        cancelButton->SetColors(cancel.ColorData);
        if (cancelButton->button != nullptr) SetCustomCloseButton(*cancelButton->button, model.onCancel);
    }
}

// The popup's opening, then the rows and the cancel button fade in (the sheet's own rise comes with
// the settings animations).
void SupportPopupView::AnimatePopupOpening(float existingPanelFadeOutDuration) {
    BasePopupView::AnimatePopupOpening(existingPanelFadeOutDuration);
    if (actionSheet != nullptr && actionSheet->SheetItemParentCanvasGroup() != nullptr) {
        Platform::Engine::CanvasGroup* group = actionSheet->SheetItemParentCanvasGroup();
        group->SetAlpha(0);
        PresentationTweens::GroupAlpha(group, 1, 0.3f).SetDelay(0.2f);
    }
}

void SupportPopupView::RemapReferences(const Platform::Engine::CloneMap& map) {
    Cloneable::RemapReferences(map);
    map.Remap(actionSheet);
    map.Remap(cancelButton);
}

}  // namespace Game
