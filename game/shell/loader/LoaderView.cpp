/*
 * Colours the splash parts and switches its overlay and language choice on and off, as told by the
 * loader. Each part is optional and checked on its own, so a view lacking some of them still shows
 * the rest.
 */
#include "game/shell/loader/LoaderView.h"

#include "game/profile/LanguageSelectionView.h"
#include "game/ui/colors/ColorProvider.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace Game {

// Runs at start-up and again when the background stops being a fallback, so it must stay
// repeatable: it only overwrites colours and keeps no state.
void LoaderView::LoadColors(ColorProvider& colorProvider) {
    if (locationText != nullptr) locationText->SetColor(colorProvider.GetColor(ColorType::LightPrimaryContainer));
    if (logo != nullptr) logo->SetColor(colorProvider.GetColor(ColorType::LogoColor));
    if (progressBar != nullptr) progressBar->SetColor(colorProvider.GetColor(ColorType::LightPrimaryContainer));
    if (progressBarBackground != nullptr) {
        progressBarBackground->SetColor(colorProvider.GetColor(ColorType::DarkHighContrastPrimary, Alpha::Alpha10));
    }
    if (backgroundShadow != nullptr) {
        backgroundShadow->SetColor(colorProvider.GetColor(ColorType::DarkMediumContrastOnPrimary, Alpha::Alpha70));
    }
}

void LoaderView::ShowWhiteOverlay() {
    if (whiteOverlay != nullptr) whiteOverlay->GetGameObject().SetActive(true);
}

void LoaderView::ShowLanguageSelectionView(LanguageSelectionViewModel model, const PopupDependencyModel& dependencyModel) {
    if (languageSelectionView == nullptr) return;
    // The object is activated before its models are handed over; the model is moved, so it can't
    // be used here afterwards.
    languageSelectionView->GetGameObject().SetActive(true);
    languageSelectionView->FacadeInitialize(std::move(model), dependencyModel);
}

void LoaderView::CloseLanguageSelectionView() {
    if (languageSelectionView != nullptr) languageSelectionView->GetGameObject().SetActive(false);
}

void LoaderView::RemapReferences(const Platform::Engine::CloneMap& map) {
    // Each part pointer of the view is listed; one left out would keep pointing into the template.
    map.Remap(logo);
    map.Remap(progressBar);
    map.Remap(progressBarBackground);
    map.Remap(progressGlow);
    map.Remap(whiteOverlay);
    map.Remap(backgroundShadow);
    map.Remap(locationText);
    map.Remap(languageSelectionView);
}

}  // namespace Game
