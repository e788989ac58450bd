#pragma once

#include "platform/engine/Component.h"

namespace Platform::Engine {
class Image;
class Text;
}  // namespace Platform::Engine

namespace Game {

class ColorProvider;
class LanguageSelectionView;
struct LanguageSelectionViewModel;
struct PopupDependencyModel;

// The splash view of the loader: the logo, the progress bar over its background with the glow at
// its right end, the white overlay of the first run, the background shadow and the current
// chapter's name. Its parts are objects of its own hierarchy (pointers remapped in copies).
class LoaderView final : public Platform::Engine::Cloneable<LoaderView> {
public:
    // The colour slots of the splash (the current set's colours).
    void LoadColors(ColorProvider& colorProvider);
    void ShowWhiteOverlay();
    // The first launch's language choice: activated with its two models, and deactivated.
    void ShowLanguageSelectionView(LanguageSelectionViewModel model, const PopupDependencyModel& dependencyModel);
    void CloseLanguageSelectionView();

    Platform::Engine::Image* logo = nullptr;
    Platform::Engine::Image* progressBar = nullptr;
    Platform::Engine::Image* progressBarBackground = nullptr;
    Platform::Engine::Image* progressGlow = nullptr;
    Platform::Engine::Image* whiteOverlay = nullptr;
    Platform::Engine::Image* backgroundShadow = nullptr;
    Platform::Engine::Text* locationText = nullptr;
    LanguageSelectionView* languageSelectionView = nullptr;

    void RemapReferences(const Platform::Engine::CloneMap& map) override;
};

}  // namespace Game
