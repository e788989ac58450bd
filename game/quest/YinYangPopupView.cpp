/*
 * Builds the yin-yang popup's template in code, fills a spawned copy from its model and runs the
 * opening animation. The template's component pointers refer to its own children, so each copy
 * depends on RemapReferences to point them at its own. InitializeView then writes the texts and
 * wires the tap, while AnimatePopupOpening starts a sequence that the view keeps so that OnDestroy
 * can stop it.
 */
#include "game/quest/YinYangPopupView.h"

#include "framework/listeners/Listener.h"
#include "framework/ui/Button.h"
#include "game/animations/YinYangPopupAnimation.h"
#include "game/presentation/VFXConfig.h"
#include "game/quest/YinYangPopupModel.h"
#include "game/ui/layout/TemplateLayout.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MemoTemplate.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace Game {
namespace {

YinYangPopupView& MakeYinYangTemplate() {
    using namespace TemplateLayout;
    Platform::Engine::GameObject& root = Platform::Engine::GameObject::CreateTemplate("YinYangPopupView");
    Stretch(root.AddComponent<Platform::Engine::RectTransform>());
    auto& view = root.AddComponent<YinYangPopupView>();
    Platform::Engine::Image& backdrop = AddImage(root, "CloseButtonPanel", {0, 0}, {1, 1}, {0.01f, 0.09f, 0.13f, 0.6f});
    // The button sits on the same object as this image, which has to take raycasts for a tap on
    // the backdrop to reach it.
    backdrop.SetRaycastTarget(true);
    view._closeButtonPanel = &backdrop.GetGameObject().AddComponent<Lanmere::Tandrel::View::Button>();
    Platform::Engine::RectTransform& panel = Stretch(Centred(root, "Panel", {0, 0}, {0, 0}));
    view.panel = &panel;
    view.titleText = &CentredText(panel.GetGameObject(), "Title", {0, 90}, {340, 48}, 30);
    view.descriptionText = &CentredText(panel.GetGameObject(), "Description", {0, 10}, {330, 90}, 18);
    view.tapToClaimText = &CentredText(panel.GetGameObject(), "TapToContinue", {0, -300}, {300, 30}, 17);
    return view;
}

}  // namespace

YinYangPopupView& YinYangPopupView::MakeTemplate() { return MakeYinYangTemplate(); }

const YinYangPopupView& YinYangPopupView::Template() { return Platform::Engine::MemoTemplate<&MakeYinYangTemplate>(); }

// Call once per spawned view: each call adds another click listener and none is taken off here.
void YinYangPopupView::InitializeView(const YinYangPopupModel& model) {
    if (titleText != nullptr) titleText->SetText(model.TitleText);
    if (descriptionText != nullptr) descriptionText->SetText(model.DescriptionText);
    if (tapToClaimText != nullptr) tapToClaimText->SetText(model.TapToContinueText);
    if (_closeButtonPanel != nullptr) {
        // The callback is copied because the model may be a temporary that is gone long before the
        // tap.
        const auto tap = model.OnTapToClose;
        _closeButtonPanel->ButtonClickEvent +=
            Lanmere::Tandrel::Listener<void()>::FromCallable([tap] { if (tap) tap(); }, "YinYangTapToClose");
    }
}

void YinYangPopupView::AnimatePopupOpening(float existingPanelFadeOutDuration) {
    BasePopupView::AnimatePopupOpening(existingPanelFadeOutDuration);
    YinYangPopupAnimationModel model;
    model.titleText = titleText;
    model.descriptionText = descriptionText;
    model.tapToClaimText = tapToClaimText;
    model.tapPulseVFX = vfxConfig != nullptr ? vfxConfig->TapPulseVFX() : nullptr;
    model.sortData = GetVFXSortData();
    // The pulse sorts six steps above the view's own effects, for example at 16 when they are at
    // 10.
    model.pulseSortingOrder = model.sortData.SortingOrder + 6;
    // An opening still running is stopped first, so two sequences never drive the same texts.
    _opening.Kill();
    _opening = YinYangPopupAnimation().AnimateYinYangPopupOpening(model);
}

void YinYangPopupView::OnDestroy() {
    _opening.Kill();
    BasePopupView::OnDestroy();
}

// Every component pointer declared in this class needs a line here, or a copy would go on using
// the template's component.
void YinYangPopupView::RemapReferences(const Platform::Engine::CloneMap& map) {
    BasePopupView::RemapReferences(map);
    map.Remap(titleText);
    map.Remap(descriptionText);
    map.Remap(tapToClaimText);
    map.Remap(_closeButtonPanel);
}

}  // namespace Game
