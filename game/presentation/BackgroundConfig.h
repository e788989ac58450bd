#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Platform::Engine {
class Sprite;
class Texture2D;
}  // namespace Platform::Engine

namespace Game {

// The background catalogue asset: the fallback picture shown while a set's picture is on its way or
// when none can be had, loaded from "Backgrounds/intro" the first time it is asked for. LoadPicture
// is how every background picture is made from the packaged resources ("Backgrounds/" + name, a PNG):
// a sprite of PIXELS_PER_UNIT such that the picture is as tall as the default camera's view.
struct BackgroundConfig {
    static constexpr std::string_view FALLBACK_RESOURCE = "Backgrounds/intro";
    static constexpr float PICTURE_HEIGHT_UNITS = 10.0f;   // two default orthographic sizes

    std::shared_ptr<Platform::Engine::Sprite> fallbackBackground;

    const std::shared_ptr<Platform::Engine::Sprite>& GetFallbackBackground();

    // The picture of a resource path, or nullptr when there is none (no error logged).
    static std::shared_ptr<Platform::Engine::Sprite> LoadPicture(std::string_view resourcePath);
    // A picture made from PNG bytes (a downloaded bundle); nullptr when they do not decode.
    static std::shared_ptr<Platform::Engine::Sprite> PictureFromTexture(
        const std::shared_ptr<Platform::Engine::Texture2D>& texture);
};

}  // namespace Game
