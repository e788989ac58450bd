/*
 * Follows avatar changes between Initialize and Dismiss and copies the provider's current icon to
 * the button. The event serves only as a signal: the icon is read from the provider when it
 * arrives.
 */
#include "game/menu/ProfileButtonController.h"

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "framework/listeners/Listener.h"
#include "game/menu/ProfileColorConfigProvider.h"
#include "game/shell/events/AvatarUpdatedEvent.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/ui/Image.h"

namespace Game {

void ProfileButtonController::Inject(Lanmere::Tandrel::Injector& in) { in(_profileColorConfigProvider, false); }

void ProfileButtonController::Initialize() {
    FollowEvent<AvatarUpdatedEvent>(this, TANDREL_LISTENER(this, &ProfileButtonController::OnAvatarUpdated));
}

void ProfileButtonController::Dismiss() {
    // Names the same object and method as in Initialize, so that the listener added there is the
    // one removed.
    UnfollowEvent<AvatarUpdatedEvent>(this, TANDREL_LISTENER(this, &ProfileButtonController::OnAvatarUpdated));
}

void ProfileButtonController::OnAvatarUpdated(const AvatarUpdatedEvent& /*event*/) {
    if (_profileColorConfigProvider == nullptr || _baseDoubleIconButtonView == nullptr) return;
    Platform::Engine::Image* front = _baseDoubleIconButtonView->FrontImage();
    // The icon is null when the chosen avatar has no palette or its palette has no icon, and that
    // null is passed on.
    if (front != nullptr) front->SetSprite(_profileColorConfigProvider->GetCurrentIcon());
}

}  // namespace Game
