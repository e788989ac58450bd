#pragma once

#include "platform/display/RenderGeometry.h"
#include "platform/engine/math/Rect.h"

namespace Platform::Engine {
class Image;
}

namespace Platform::Display {

// The triangles of the image kinds beyond a simple quad, added to `list` over the image's place on
// the target (`quad`, its rectangle `local` in its own units). `texWidth` × `texHeight` is the
// size of the sprite's texture; the image has a sprite with a texture.

// Sliced: nine parts; the border keeps its size (in sprite pixels / multiplier), the middle
// stretches.
void AddSlicedImage(TriangleList& list, const Engine::Image& image, const Quad& quad, const Engine::Rect& local,
                    Engine::Color32 color, float texWidth, float texHeight);

// Tiled: the sprite repeated at its size (sprite pixels / multiplier) from the lower-left corner,
// the border kept as in a sliced image around the repeated middle.
void AddTiledImage(TriangleList& list, const Engine::Image& image, const Quad& quad, const Engine::Rect& local,
                   Engine::Color32 color, float texWidth, float texHeight);

// Filled radially, the sprite's rectangle being s0..s1 × t0..t1 in texture coordinates: a sweep
// about a centre, clockwise unless told otherwise, as a fan whose rim runs along the rectangle's
// edge (the corners inside the sweep included). Radial 360 turns about the middle from the
// origin's direction (bottom, right, top, left); radial 180 about the middle of the origin's edge
// (bottom, left, top, right) over the half above it; radial 90 about the origin's corner
// (bottom-left, top-left, top-right, bottom-right) over the quarter beside it.
void AddRadialFill(TriangleList& list, const Engine::Image& image, const Quad& quad, Engine::Color32 color, float s0,
                   float t0, float s1, float t1);

}  // namespace Platform::Display
