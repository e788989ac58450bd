/*
 * Answers questions about a button's view and switches parts of it, going through ViewOf so that a
 * missing controller and a missing view end the same way: false, null or no action. Only
 * SetInteractable acts on the controller itself, after its own null check.
 */
#include "game/ui/buttons/IMenuButtonKit.h"

#include "game/ui/buttons/BaseButtonController.h"
#include "game/ui/buttons/BaseSoviButtonView.h"
#include "game/ui/buttons/IBadgeButton.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/RectTransform.h"

namespace Game::MenuButtonViews {

BaseSoviButtonView* ViewOf(const BaseButtonController* controller) {
    return controller != nullptr ? controller->GetView() : nullptr;
}

bool Active(const BaseButtonController* controller) {
    const BaseSoviButtonView* view = ViewOf(controller);
    // No view counts as inactive, so false does not prove that there is an object to switch on.
    return view != nullptr && view->GetGameObject().ActiveSelf();
}

void SetActive(const BaseButtonController* controller, bool active) {
    if (BaseSoviButtonView* view = ViewOf(controller)) view->GetGameObject().SetActive(active);
}

void SetBadge(const BaseButtonController* controller, bool active) {
    // The cast yields null both for no view and for a view without a badge.
    if (auto* badge = ViewAs<IBadgeButton>(controller)) badge->SetBadgeActive(active);
}

Platform::Engine::RectTransform* RectOf(const BaseButtonController* controller) {
    BaseSoviButtonView* view = ViewOf(controller);
    return view != nullptr ? view->GetGameObject().GetComponent<Platform::Engine::RectTransform>() : nullptr;
}

void SetInteractable(BaseButtonController* controller, bool interactable) {
    if (controller == nullptr) return;
    if (interactable) {
        controller->EnableButton();
    } else {
        controller->DisableButton();
    }
}

}  // namespace Game::MenuButtonViews
