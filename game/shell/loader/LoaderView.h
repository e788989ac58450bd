#pragma once

#include "platform/engine/Cloneable.h"

namespace Platform::Engine {
class Image;
class Text;
}  // namespace Platform::Engine

namespace Game {

class ColorProvider;

// The splash view of the loader: the logo, the progress bar over its background with the glow at
// its right end, the white overlay of the first run, the background shadow and the current
// chapter's name. Its parts are objects of its own hierarchy (pointers remapped in copies).
class LoaderView final : public Platform::Engine::Cloneable<LoaderView> {
public:
    // The colour slots of the splash (the current set's colours).
    void LoadColors(ColorProvider& colorProvider);
    void ShowWhiteOverlay();

    Platform::Engine::Image* logo = nullptr;
    Platform::Engine::Image* progressBar = nullptr;
    Platform::Engine::Image* progressBarBackground = nullptr;
    Platform::Engine::Image* progressGlow = nullptr;
    Platform::Engine::Image* whiteOverlay = nullptr;
    Platform::Engine::Image* backgroundShadow = nullptr;
    Platform::Engine::Text* locationText = nullptr;

    void RemapReferences(const Platform::Engine::CloneMap& map) override;
};

}  // namespace Game
