#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/context/Hooks.h"
#include "platform/engine/Component.h"

namespace Platform::Engine {
class Camera;
class CloneMap;
class GameObject;
class RenderTexture;
}  // namespace Platform::Engine

namespace Game {

// Renders the profile's avatar, a looping skeleton animation, into a texture that the profile
// screens show through raw images; the same camera renders the dash event's animated background into
// a texture of its own. One camera, one target at a time: whichever of PlayRenderTextureAnimation and
// InstantiateandPlayMatchaDashBgRenderTextureAnimation ran last chose it. The camera starts off. An
// avatar index outside the animations changes nothing. Each avatar's skeleton is read when that
// avatar first plays, so the start pays nothing for the nine of them.
// A component of the project context's template (BuildRig makes its objects there), app-wide; the
// objects it points to are its own children. Main thread only.
class AvatarRenderTextureService final : public Platform::Engine::Cloneable<AvatarRenderTextureService>,
                                         public Lanmere::Tandrel::IInitializable {
public:
    static constexpr int TEXTURE_SIZE = 256;
    static constexpr const char* AVATAR_ANIMATION = "idle";

    // The camera, the two textures, the nine avatar animations (inactive) and the dash background's
    // template under `root`, far from everything else, and the service on `root`.
    static AvatarRenderTextureService& BuildRig(Platform::Engine::GameObject& root);
    // The skeleton resource of avatar `index` ("Skeletons/Avatar<Name>").
    static std::string AvatarSkeletonPath(int index);

    void Initialize() override;
    void PlayRenderTextureAnimation(int index);
    void StopAllAnimations();
    void InstantiateandPlayMatchaDashBgRenderTextureAnimation();
    void UnloadMatchaDashBgRenderTextureAnimation();

    const std::shared_ptr<Platform::Engine::RenderTexture>& AvatarRenderTexture() const { return avatarRenderTexture; }
    const std::shared_ptr<Platform::Engine::RenderTexture>& MatchaDashBgRenderTexture() const { return matchaDashBgRenderTexture; }
    // Whether a dash background instance stands under the parent (from its start to its unload).
    bool IsMatchaDashBgPlaying() const { return _instantiatedMatchaDashBgAnimation != nullptr; }
    // The avatar animation shown, or -1.
    int ActiveAvatarIndex() const;

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    std::vector<Platform::Engine::GameObject*> renderTextureAnimations;
    Platform::Engine::GameObject* matchaDashBgRenderTextureAnimation = nullptr;   // a template
    Platform::Engine::Camera* cam = nullptr;
    Platform::Engine::GameObject* renderTextureParent = nullptr;
    std::shared_ptr<Platform::Engine::RenderTexture> avatarRenderTexture;
    std::shared_ptr<Platform::Engine::RenderTexture> matchaDashBgRenderTexture;

private:
    void LoadAvatar(int index);
    void BindCanvases();

    Platform::Engine::GameObject* _instantiatedMatchaDashBgAnimation = nullptr;
};

}  // namespace Game
