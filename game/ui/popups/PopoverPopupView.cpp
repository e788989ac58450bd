#include "game/ui/popups/PopoverPopupView.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace Game {

using Platform::Engine::GameObject;
using Platform::Engine::RectTransform;

PopoverPopupView& PopoverPopupView::MakeTemplate() {
    GameObject& root = GameObject::CreateTemplate("PopoverPopupView");
    root.AddComponent<RectTransform>().SetSizeDelta({260, 90});
    root.AddComponent<Platform::Engine::CanvasGroup>();
    auto& view = root.AddComponent<PopoverPopupView>();
    view.panel = &root.AddComponent<Platform::Engine::Image>();
    view.panel->SetRaycastTarget(true);
    view.button = &root.AddComponent<Lanmere::Tandrel::View::Button>();

    GameObject& message = GameObject::CreateTemplate("Message");
    message.SetParent(&root);
    auto& messageRect = message.AddComponent<RectTransform>();
    messageRect.SetAnchors({0, 0.3f}, {1, 1});
    messageRect.SetSizeDelta({-20, 0});
    view.message = &message.AddComponent<Platform::Engine::Text>();
    view.message->SetAlignment(Platform::Engine::TextAnchor::MiddleCenter);
    view.message->SetRaycastTarget(false);

    GameObject& tap = GameObject::CreateTemplate("TapToSkip");
    tap.SetParent(&root);
    tap.AddComponent<RectTransform>().SetAnchors({0, 0}, {1, 0.3f});
    view.tapToSkip = &tap.AddComponent<Platform::Engine::Text>();
    view.tapToSkip->SetAlignment(Platform::Engine::TextAnchor::MiddleCenter);
    view.tapToSkip->SetFontSize(12);
    view.tapToSkip->SetRaycastTarget(false);
    return view;
}

const PopoverPopupView& PopoverPopupView::Template() {
    static Platform::Engine::ObjectRef<PopoverPopupView> made;
    if (made == nullptr) made = &MakeTemplate();
    return *made.Get();
}

void PopoverPopupView::Initialize(const PopoverPopupModel& model) {
    model_ = model;
    if (panel != nullptr) panel->SetColor(model.PanelColor);
    if (message != nullptr) {
        message->SetText(model.Message);
        message->SetColor(model.TextColor);
    }
    const bool hasTapToSkip = !model.TapToSkipText.empty();
    if (tapToSkip != nullptr) {
        tapToSkip->GetGameObject().SetActive(hasTapToSkip);
        tapToSkip->SetText(model.TapToSkipText);
        tapToSkip->SetColor(model.TapToSkipTextColor);
    }
    if (button != nullptr) button->ButtonClickEvent += TANDREL_LISTENER(this, &PopoverPopupView::Tap);
    if (model.OpeningSound) model.OpeningSound();
    waits_ = hasTapToSkip ? StartRoutine(Waits(model.MinTapToClosePopoverTime, model.MaxTapToClosePopoverTime))
                          : StartRoutine(Waits(model.MinSimplePopoverTime, model.MaxSimplePopoverTime));
}

void PopoverPopupView::Tap() {
    if (acceptsTap_ && !closing_) ForceClose(false);
}

void PopoverPopupView::ForceClose(bool forceAnimationStop) {
    StopRoutine(waits_);
    acceptsTap_ = true;
    if (forceAnimationStop) {
        StopAllRoutines();
        Closed();
        return;
    }
    if (closing_) return;
    closing_ = true;
    StartRoutine(Closing());
}

Platform::Engine::Routine PopoverPopupView::Waits(float minTime, float maxTime) {
    co_await Platform::Engine::WaitSeconds{minTime};
    acceptsTap_ = true;
    co_await Platform::Engine::WaitSeconds{maxTime - minTime};
    ForceClose(false);
}

Platform::Engine::Routine PopoverPopupView::Closing() {
    co_await Platform::Engine::WaitSeconds{CLOSE_DURATION};
    Closed();
}

void PopoverPopupView::Closed() {
    if (closed_) return;
    closed_ = true;
    if (model_.OnCloseAction) model_.OnCloseAction(*this);
}

}  // namespace Game
