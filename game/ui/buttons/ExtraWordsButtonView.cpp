/*
 * Extends the icon button view's colouring and clone handling to its progress bar.
 */
#include "game/ui/buttons/ExtraWordsButtonView.h"

#include "game/ui/buttons/IconButtonColorData.h"
#include "game/ui/progress/ProgressBarView.h"
#include "platform/engine/CloneMap.h"

namespace Game {

void ExtraWordsButtonView::SetColors(const IconButtonColorData& colors) {
    IconButtonView::SetColors(colors);
    if (progressBarView != nullptr) progressBarView->SetColors({colors.BackgroundColor, colors.IconColor});
}

void ExtraWordsButtonView::RemapReferences(const Platform::Engine::CloneMap& map) {
    // The base remaps its own references first; the bar pointer then has to follow, or a clone
    // would keep pointing at the template's bar.
    IconButtonView::RemapReferences(map);
    map.Remap(progressBarView);
}

}  // namespace Game
