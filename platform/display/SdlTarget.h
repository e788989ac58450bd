#pragma once

#include <memory>

#include "platform/display/DrawTarget.h"

struct SDL_Renderer;

namespace Platform::Display {

// The window's back end: SDL's 2D renderer (not owned; it must outlive the target). Each texture is
// uploaded once per version and kept while it lives (a bilinear one with the colour of its visible
// texels bled into their transparent neighbours, so that filtered edges fade the picture's own
// colour); textures whose owner has gone are freed at the end of a frame. Main thread only.
std::unique_ptr<DrawTarget> MakeSdlTarget(SDL_Renderer* renderer);

}  // namespace Platform::Display
