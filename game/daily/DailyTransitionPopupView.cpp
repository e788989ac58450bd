/*
 * Builds the overlay's template and connects the popup's model to the content's animation.
 * MakeTemplate creates the parts with the background and owls transparent, Initialize fills in the
 * texts and keeps the model, and AnimatePopupOpening passes the kept callbacks to the content
 * view. Initialize therefore has to run before the opening, or the callbacks are still empty.
 */
#include "game/daily/DailyTransitionPopupView.h"

#include "game/daily/DailyTransitionContentView.h"
#include "game/ui/layout/TemplateLayout.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MemoTemplate.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace Game {
namespace {

// Starts at alpha 0 and takes no raycasts, so touches on an owl fall to the background behind it.
// The texture has the rectangle's own size, 84 by 108, and is drawn unscaled; the radius of 38
// stays below half the width, 42.
Platform::Engine::Image& Owl(Platform::Engine::GameObject& parent, const char* name, Platform::Engine::Vector2 position) {
    using namespace Platform::Engine;
    RectTransform& rect = TemplateLayout::Centred(parent, name, position, {84, 108});
    auto& image = rect.GetGameObject().AddComponent<Image>();
    image.SetSprite(Sprite::Create(Texture2D::RoundedRectangle(84, 108, 38)));
    image.SetColor({0.55f, 0.42f, 0.3f, 0});
    image.SetRaycastTarget(false);
    return image;
}

}  // namespace

DailyTransitionPopupView& DailyTransitionPopupView::MakeTemplate() {
    using namespace Platform::Engine;
    GameObject& root = GameObject::CreateTemplate("DailyTransitionPopupView");
    TemplateLayout::Stretch(root.AddComponent<RectTransform>());
    auto& view = root.AddComponent<DailyTransitionPopupView>();
    // Centred creates the child with no size, and Stretch then makes it fill the root. The panel
    // is also the object that carries the content view.
    RectTransform& panel = TemplateLayout::Stretch(TemplateLayout::Centred(root, "Panel", {0, 0}, {0, 0}));
    view.panel = &panel;
    view.animatedBgRect = &panel;
    GameObject& content = panel.GetGameObject();
    auto& contentView = content.AddComponent<DailyTransitionContentView>();
    view.contentView = &contentView;
    // The background takes every touch while the overlay is up: nothing under it reacts.
    contentView.loadingBackground = &TemplateLayout::AddImage(content, "LoadingBackground", {0, 0}, {1, 1}, {0.96f, 0.93f, 0.86f, 0});
    contentView.loadingBackground->SetRaycastTarget(true);
    // With a width of 84 and centres at -70 and 70, the owls span -112 to -28 and 28 to 112, which
    // leaves a gap of 56 between them.
    contentView.leftOwl = &Owl(content, "LeftOwl", {-70, 40});
    contentView.rightOwl = &Owl(content, "RightOwl", {70, 40});
    contentView.headerText = &TemplateLayout::CentredText(content, "Header", {0, -60}, {340, 44}, 28);
    contentView.descriptionText = &TemplateLayout::CentredText(content, "Description", {0, -104}, {340, 60}, 17);
    contentView.loadingEffect = &TemplateLayout::Centred(content, "LoadingEffect", {0, -160}, {40, 40}).GetGameObject();
    return view;
}

const DailyTransitionPopupView& DailyTransitionPopupView::Template() {
    return Platform::Engine::MemoTemplate<&MakeTemplate>();
}

void DailyTransitionPopupView::Initialize(const DailyTransitionPopupModel& model) {
    // A whole copy is kept because the callbacks are needed later, when the opening starts, and
    // the caller's model may be a local that is gone by then.
    _model = model;
    if (contentView == nullptr) return;
    if (contentView->headerText != nullptr) {
        contentView->headerText->SetText(model.Header);
        // The header shares the description's colour. Alpha is forced to 0 so the text can't flash
        // before its fade: a model colour of (0.1, 0.1, 0.1, 1) is set as (0.1, 0.1, 0.1, 0), and
        // the animation later raises the alpha alone.
        Platform::Engine::Color header = model.DescriptionColor;
        header.a = 0;
        contentView->headerText->SetColor(header);
    }
    if (contentView->descriptionText != nullptr) {
        contentView->descriptionText->SetText(model.Description);
        Platform::Engine::Color description = model.DescriptionColor;
        description.a = 0;
        contentView->descriptionText->SetColor(description);
    }
}

void DailyTransitionPopupView::AnimatePopupOpening(float existingPanelFadeOutDuration) {
    BasePopupView::AnimatePopupOpening(existingPanelFadeOutDuration);
    if (contentView != nullptr) {
        contentView->AnimateLoadingScreen(_model.OnStartCallback, _model.OnMidCallback, _model.OnCompleteCallback);
    } else {
        // Without a content view there is nothing to animate, so the callbacks run at once in
        // their usual order. The controller closes the overlay from the last one, so skipping them
        // would leave it open.
        if (_model.OnStartCallback) _model.OnStartCallback();
        if (_model.OnMidCallback) _model.OnMidCallback();
        if (_model.OnCompleteCallback) _model.OnCompleteCallback();
    }
}

void DailyTransitionPopupView::RemapReferences(const Platform::Engine::CloneMap& map) {
    Cloneable::RemapReferences(map);
    map.Remap(contentView);
}

}  // namespace Game
