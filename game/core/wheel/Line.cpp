/*
 * Sizes, colours and turns one band. Both CalculateTouch forms take the offset from the band's
 * start to a target and leave length and angle to PointAlong, which needs the scale that the first
 * spawn computes.
 */
#include "game/core/wheel/Line.h"

#include <cmath>
#include <numbers>

#include "framework/injection/Injector.h"
#include "game/ui/colors/ColorProvider.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace Game {

using Platform::Engine::Vector2;

namespace {

// The canvas width the band lengths are measured against.
constexpr float REFERENCE_WIDTH = 375;

}  // namespace

void Line::Inject(Lanmere::Tandrel::Injector& in) { in(_colorProvider); }

void Line::OnSpawn() {
    if (_created) return;
    _created = true;
    SetSizeAndPosition();
    SetColors();
}

void Line::SetSizeAndPosition() {
    const int width = Platform::Engine::Screen::Width();
    // A screen 750 pixels wide gives 375 / 750 = 0.5; a width of zero falls back to 1 instead of
    // dividing by it.
    _scale = width > 0 ? REFERENCE_WIDTH / static_cast<float>(width) : 1;
    rect->SetSizeDelta({rect->SizeDelta().x, THICKNESS});
    const auto position = GetGameObject().Position();
    GetGameObject().SetPosition({position.x, position.y, 0});
}

void Line::SetColors() {
    // Without a provider the image keeps the colour it has.
    if (_colorProvider == nullptr) return;
    _bgColor = _colorProvider->GetColor(ColorType::GameplayWheelLetterSelectionBg, Alpha::Alpha100);
    if (image != nullptr) image->SetColor(_bgColor);
}

void Line::CalculateTouch() {
    const Vector2 q = rect->WorldPosition();
    const Vector2 pointer = Platform::Engine::Input::MousePosition();
    PointAlong({pointer.x - q.x, pointer.y - q.y}, 1);
}

void Line::CalculateTouch(Vector2 worldPoint) {
    const Vector2 q = rect->WorldPosition();
    PointAlong({worldPoint.x - q.x, worldPoint.y - q.y}, FIXED_LENGTH_FACTOR);
}

// At scale 0.5 an offset of (60, 80) becomes (30, 40): length 50, or 55 with the fixed factor,
// turned about 53 degrees from the x axis. A zero offset gives length 0.
void Line::PointAlong(Vector2 screenOffset, float lengthFactor) {
    const Vector2 d{screenOffset.x * _scale, screenOffset.y * _scale};
    rect->SetSizeDelta({std::hypot(d.x, d.y) * lengthFactor, THICKNESS});
    rect->SetLocalRotationZ(static_cast<float>(std::atan2(d.y, d.x) * 180 / std::numbers::pi));
}

void Line::RemapReferences(const Platform::Engine::CloneMap& map) {
    map.Remap(rect);
    map.Remap(image);
}

}  // namespace Game
