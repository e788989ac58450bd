/*
 * Moves each bar's stored height a fraction of the way to a fresh target every playing frame, then
 * writes it to the bar's rectangle; when paused, the heights stay as they are.
 */
#include "game/ui/layout/MusicBarMovement.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "game/ui/layout/UiRectExtensions.h"
#include "platform/engine/Application.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/ui/Image.h"

namespace Game {

void MusicBarMovement::Update() {
    if (!isPlaying) return;
    // The list may change after Awake: existing heights are kept and added bars grow from 0.
    if (_barHeights.size() != bars.size()) _barHeights.resize(bars.size(), 0.0f);
    const auto& app = Platform::Engine::Application::Current();
    const auto time = static_cast<float>(app.Time());
    // At lerpSpeed 10, a 0.016 s frame covers 0.16 of the gap; the cap at 1 stops a long frame
    // from overshooting.
    const float step = std::clamp(static_cast<float>(app.DeltaTime()) * lerpSpeed, 0.0f, 1.0f);
    const int middle = static_cast<int>(bars.size()) / 2;
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const int index = static_cast<int>(i);
        // Five bars give middle 2 and distances 1, 0.5, 0, 0.5, 1. With fewer than two bars middle
        // is 0, which must not be divided by.
        const float distance = middle == 0 ? 0.0f
                                           : std::clamp(static_cast<float>(std::abs(index - middle)) / static_cast<float>(middle), 0.0f, 1.0f);
        const float wave = animAmount * std::sin(time * animSpeed + static_cast<float>(index));
        // The clamp needs minHeight <= maxHeight. It also means that the wave can only lower the
        // middle bar, never lift it above maxHeight.
        const float target = std::clamp(maxHeight + distance * (minHeight - maxHeight) + wave, minHeight, maxHeight);
        _barHeights[i] += (target - _barHeights[i]) * step;
        if (bars[i] != nullptr && bars[i]->GetRectTransform() != nullptr) {
            UiRectExtensions::SetHeight(*bars[i]->GetRectTransform(), _barHeights[i]);
        }
    }
}

void MusicBarMovement::RemapReferences(const Platform::Engine::CloneMap& map) {
    for (auto*& bar : bars) map.Remap(bar);
}

}  // namespace Game
