#pragma once

#include "framework/listeners/Listener.h"
#include "platform/engine/Component.h"

namespace Platform::Engine {
class CloneMap;
class Image;
class GameObject;
}  // namespace Platform::Engine

namespace Game {

// What an avatar view calls when its avatar is picked.
struct AvatarViewModel {
    Lanmere::Tandrel::ListenerList<void(int)> OnAvatarSelected;
};

// A small avatar component for controls wired to it directly: it keeps its model, passes a pick on to
// the model's handler, and can move a rendered avatar's transform onto its image. The image belongs
// to its object's hierarchy. Main thread only.
class AvatarView final : public Platform::Engine::Cloneable<AvatarView> {
public:
    void InitializeView(const AvatarViewModel& viewModel) { _viewModel = viewModel; }
    void OnAvatarSelected(int avatarId);
    void SetRenderTexture(Platform::Engine::GameObject& renderTextureTransform);

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::Image* avatarImage = nullptr;

private:
    AvatarViewModel _viewModel;
};

}  // namespace Game
