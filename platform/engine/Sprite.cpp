/*
 * Builds sprites whose rectangle stays inside the texture. The whole-texture overload measures the
 * texture and hands over to the other, which clamps its input before filling a new sprite.
 */
#include "platform/engine/Sprite.h"

#include <algorithm>

namespace Platform::Engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot, float pixelsPerUnit,
                                       Vector4 border) {
    if (texture == nullptr) return nullptr;
    auto sprite = std::make_shared<Sprite>();
    const float width = static_cast<float>(texture->Width());
    const float height = static_cast<float>(texture->Height());
    // The origin is clamped before the size, because the room left depends on it: on a texture 100
    // wide, x 80 with width 50 keeps width 20, and x 120 becomes x 100 with width 0.
    rect.x = std::clamp(rect.x, 0.0f, width);
    rect.y = std::clamp(rect.y, 0.0f, height);
    rect.width = std::clamp(rect.width, 0.0f, width - rect.x);
    rect.height = std::clamp(rect.height, 0.0f, height - rect.y);
    sprite->texture_ = std::move(texture);
    sprite->rect_ = rect;
    sprite->pivot_ = pivot;
    sprite->pixelsPerUnit_ = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
    sprite->border_ = {std::max(border.x, 0.0f), std::max(border.y, 0.0f), std::max(border.z, 0.0f), std::max(border.w, 0.0f)};
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Vector4 border) {
    if (texture == nullptr) return nullptr;
    // Measured before the move below empties `texture`.
    const Rect whole{0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    return Create(std::move(texture), whole, {0.5f, 0.5f}, 100, border);
}

}  // namespace Platform::Engine
