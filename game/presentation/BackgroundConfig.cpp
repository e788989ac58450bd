/*
 * Turns packaged PNGs and already loaded textures into centred sprites of one common height, and
 * keeps the fallback picture once it has been loaded.
 */
#include "game/presentation/BackgroundConfig.h"

#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture2D.h"

namespace Game {

const std::shared_ptr<Platform::Engine::Sprite>& BackgroundConfig::GetFallbackBackground() {
    // A failed load leaves the field null, so the next call tries again.
    if (!fallbackBackground) fallbackBackground = LoadPicture(FALLBACK_RESOURCE);
    return fallbackBackground;
}

std::shared_ptr<Platform::Engine::Sprite> BackgroundConfig::LoadPicture(std::string_view resourcePath) {
    const auto& content = Platform::Engine::Application::Current().Content();
    if (!Platform::Engine::Resources::IsValidPath(resourcePath) || !content.Find(resourcePath, ".png")) return nullptr;
    return PictureFromTexture(Platform::Engine::Texture2D::Load(resourcePath));
}

std::shared_ptr<Platform::Engine::Sprite> BackgroundConfig::PictureFromTexture(
    const std::shared_ptr<Platform::Engine::Texture2D>& texture) {
    if (!texture || texture->Height() <= 0) return nullptr;
    // A texture 2000 pixels high gives 2000 / 10 = 200 pixels per unit and so stands 10 units
    // tall; the height check above keeps this scale above zero.
    const float ppu = static_cast<float>(texture->Height()) / PICTURE_HEIGHT_UNITS;
    return Platform::Engine::Sprite::Create(
        texture, {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())}, {0.5f, 0.5f}, ppu);
}

}  // namespace Game
