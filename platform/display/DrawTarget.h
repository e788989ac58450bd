#pragma once

#include <memory>
#include <span>

#include "platform/engine/Material.h"
#include "platform/engine/Texture2D.h"

namespace Platform::Display {

// A corner of a triangle the renderer draws: its place in target pixels (x to the right, y down
// from the top-left corner), its colour (the texture's texels are multiplied by it) and its
// texture coordinates (s to the right, t down from the texture's top edge, 0 to 1).
struct Vertex {
    float x = 0;
    float y = 0;
    Engine::Color32 color;
    float s = 0;
    float t = 0;
};

// A clip rectangle in target pixels; `whole` when nothing clips.
struct ClipRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool whole = true;
    bool Empty() const { return !whole && (width <= 0 || height <= 0); }
};

// Where the renderer's triangles go: a window's SDL renderer or pixels in memory. Every triangle
// is blended over what is there (straight alpha, or added to it after SetBlend(Additive)), sampled from its texture by the nearest texel;
// without a texture it is its colour. The renderer gives every triangle one colour at its three
// corners.
class DrawTarget {
public:
    virtual ~DrawTarget() = default;
    virtual void Clear(Engine::Color32 colour) = 0;
    virtual void SetClip(const ClipRect& clip) = 0;
    virtual void Triangles(const std::shared_ptr<Engine::Texture2D>& texture, std::span<const Vertex> vertices,
                           std::span<const int> indices) = 0;
    // How the next triangles mix with what is there (Alpha until set).
    virtual void SetBlend(Engine::BlendMode mode) { (void)mode; }
    // The frame is drawn: textures no longer used may go.
    virtual void EndFrame() {}
};

}  // namespace Platform::Display
