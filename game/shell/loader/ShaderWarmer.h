#pragma once

#include <memory>

#include "platform/engine/Component.h"

namespace Platform::Engine {
class Camera;
class RawImage;
class RenderTexture;
}  // namespace Platform::Engine

namespace Game {

// Warms the renderer on the app's first run: a small render texture (an eighth of the screen's size
// each way, integer division) shown in its image over the whole screen, for its camera to render
// into. The engine's cameras do not draw into textures yet and there are no particle effects to
// play, so the warm-up costs one small texture. Made by the preloader from its template; it stays
// until the loader scene is left.
class ShaderWarmer final : public Platform::Engine::Cloneable<ShaderWarmer> {
public:
    void SetCamToRenderTexture();

    const std::shared_ptr<Platform::Engine::RenderTexture>& Texture() const { return texture_; }

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::Camera* cam = nullptr;
    Platform::Engine::RawImage* image = nullptr;

private:
    std::shared_ptr<Platform::Engine::RenderTexture> texture_;
};

}  // namespace Game
