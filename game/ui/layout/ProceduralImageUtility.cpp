/*
 * Builds the picture from two layers: a solid texture filled directly, and a text layer that the
 * engine draws into a render texture. The scene objects exist only to get the text drawn, so they
 * are set up before the single Draw call and torn down after its pixels have been read. The small
 * helpers convert between 8-bit channels and floats to mix the two layers.
 */
#include "game/ui/layout/ProceduralImageUtility.h"

#include <algorithm>
#include <cmath>

#include "platform/display/OffscreenDisplay.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace Game {

namespace {

using Platform::Engine::Color;
using Platform::Engine::Color32;

// Far from anything else in the world, so that nothing of the scene sits under the temporary canvas.
constexpr Platform::Engine::Vector3 FAR_AWAY{-100000.0f, -100000.0f, 0.0f};

float Channel(std::uint8_t value) { return static_cast<float>(value) / 255.0f; }

// Clamping first keeps the rounded result within 0 to 255, so the cast cannot wrap; 0.5 becomes
// 127.5 and rounds to 128.
std::uint8_t Byte(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

// background + (drawn − background) × clamp(drawn alpha, 0, 1), channel by channel.
Color32 Blend(Color32 background, Color32 drawn) {
    // A drawn alpha of 0 leaves the background as it was and 255 replaces it. Alpha goes through
    // the same mix as the colours: background alpha 255 under drawn alpha 128 gives 191.
    const float t = std::clamp(Channel(drawn.a), 0.0f, 1.0f);
    auto mix = [t](std::uint8_t b, std::uint8_t d) { return Byte(Channel(b) + (Channel(d) - Channel(b)) * t); };
    return {mix(background.r, drawn.r), mix(background.g, drawn.g), mix(background.b, drawn.b),
            mix(background.a, drawn.a)};
}

}  // namespace

std::shared_ptr<Platform::Engine::Sprite> ProceduralImageUtility::GenerateImage(int textureWidth, int textureHeight,
                                                                                Color backgroundColor, int fontSize,
                                                                                Color textColor,
                                                                                const std::string& desc) {
    using namespace Platform::Engine;
    // Checked before any object is created, so this early return has nothing to clean up.
    if (textureWidth < 1 || textureHeight < 1) return nullptr;
    auto texture = Texture2D::Solid(textureWidth, textureHeight, backgroundColor);
    const auto width = static_cast<float>(textureWidth);
    const auto height = static_cast<float>(textureHeight);

    GameObject& cameraObject = GameObject::Create("TempCam");
    cameraObject.SetLocalPosition(FAR_AWAY);
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.SetMainCamera(false);
    // The orthographic size is half the visible height: a 128-pixel texture gets 64, so one canvas
    // unit covers one pixel.
    camera.SetOrthographicSize(height / 2.0f);
    // Pixels that the text does not touch keep alpha 0, which makes Blend leave the background
    // there.
    camera.SetBackgroundColor({0, 0, 0, 0});
    auto target = std::make_shared<RenderTexture>(textureWidth, textureHeight);
    camera.SetTargetTexture(target);

    GameObject& canvasObject = GameObject::Create("TempCanvas");
    auto& canvasRect = canvasObject.AddComponent<RectTransform>();
    auto& canvas = canvasObject.AddComponent<Canvas>();
    canvas.SetRenderMode(RenderMode::WorldSpace);
    canvas.SetWorldCamera(&camera);
    canvasRect.SetSizeDelta({width, height});
    canvasRect.SetLocalPosition(FAR_AWAY);

    GameObject& textObject = GameObject::Create("TempText");
    auto& textRect = textObject.AddComponent<RectTransform>();
    textRect.SetParent(&canvasObject);
    // Corner anchors with no size difference make the label fill the canvas, so its centred
    // alignment centres the text in the picture.
    textRect.SetAnchors({0, 0}, {1, 1});
    textRect.SetSizeDelta({0, 0});
    textRect.SetAnchoredPosition({0, 0});
    auto& label = textObject.AddComponent<Text>();
    label.SetFontSize(fontSize);
    label.SetColor(textColor);
    label.SetAlignment(TextAnchor::MiddleCenter);
    label.SetText(desc.empty() ? std::to_string(textureWidth) + "x" + std::to_string(textureHeight) : desc);

    // One off-screen frame draws the camera's canvas into its texture; the frame itself is not used.
    Platform::Display::OffscreenDisplay display(1, 1);
    // Must follow the whole setup and precede the read of the target. The display can be 1 × 1
    // because the camera draws into its own texture.
    display.Draw({0, 0, 0, 0});

    std::vector<Color32>& pixels = texture->EditPixels();
    const std::vector<Color32>& drawn = target->Pixels();
    // Bounded by both buffers, so neither is read or written past its end.
    for (std::size_t i = 0; i < pixels.size() && i < drawn.size(); ++i) pixels[i] = Blend(pixels[i], drawn[i]);

    camera.SetTargetTexture(nullptr);
    // The child goes before its parent, so textObject still refers to a live object when it is
    // destroyed.
    GameObject::DestroyImmediate(textObject);
    GameObject::DestroyImmediate(canvasObject);
    GameObject::DestroyImmediate(cameraObject);
    return Sprite::Create(texture, Rect{0, 0, width, height}, {0.5f, 0.5f});
}

}  // namespace Game
