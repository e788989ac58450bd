/*
 * Passes a picked avatar id on to the stored model's handler and lines a rendered avatar up with
 * the view's image, whose pointer is remapped when the component is cloned.
 */
#include "game/profile/screens/AvatarView.h"

#include "framework/tools/SafeListenerExtensions.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"

namespace Game {

void AvatarView::OnAvatarSelected(int avatarId) { Lanmere::Tandrel::Tools::SafeInvoke(_viewModel.OnAvatarSelected, avatarId); }

// Copies the position once; a later move of the image needs another call.
void AvatarView::SetRenderTexture(Platform::Engine::GameObject& renderTextureTransform) {
    if (avatarImage == nullptr) return;
    renderTextureTransform.SetPosition(avatarImage->GetGameObject().Position());
}

void AvatarView::RemapReferences(const Platform::Engine::CloneMap& map) {
    Cloneable::RemapReferences(map);
    map.Remap(avatarImage);
}

}  // namespace Game
