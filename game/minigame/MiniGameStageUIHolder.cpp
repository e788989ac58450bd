/*
 * Passes the state of the stage path on to its indicators, using the position in the list as the
 * stage index. Null entries are skipped, and an empty list makes the marking and the wave do
 * nothing.
 */
#include "game/minigame/MiniGameStageUIHolder.h"

#include <algorithm>
#include <cstddef>

#include "game/minigame/SingleStageIndicator.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"

namespace Game {

Platform::Engine::GameObject* MiniGameStageUIHolder::GetStagePoint(std::int32_t index) const {
    if (singleStageIndicators.empty()) return nullptr;
    const auto last = static_cast<std::int32_t>(singleStageIndicators.size()) - 1;
    SingleStageIndicator* indicator = singleStageIndicators[static_cast<std::size_t>(std::clamp(index, 0, last))];
    return indicator != nullptr ? &indicator->GetGameObject() : nullptr;
}

void MiniGameStageUIHolder::MarkCompletedStages(std::int32_t currentStageIndex, bool shouldAnimateStageAdvance, float delay) {
    const auto count = static_cast<std::int32_t>(singleStageIndicators.size());
    // Writes both states, not just completed, so a return to stage 0 clears the whole path.
    for (std::int32_t i = 0; i < count; ++i) {
        if (SingleStageIndicator* indicator = singleStageIndicators[static_cast<std::size_t>(i)]) indicator->SetCompleted(i < currentStageIndex);
    }
    // With stage 3 on offer the one just completed is stage 2; with stage 0 on offer there is
    // none, and the range check ends the method.
    const std::int32_t just = currentStageIndex - 1;
    if (just < 0 || just >= count) return;
    SingleStageIndicator* indicator = singleStageIndicators[static_cast<std::size_t>(just)];
    if (indicator == nullptr) return;
    if (shouldAnimateStageAdvance) {
        indicator->SetCompletedWithAnimation(delay);
    } else {
        indicator->SetCompleted(true);
    }
}

void MiniGameStageUIHolder::RefreshCompletedStages() {
    const std::size_t count = singleStageIndicators.size();
    for (std::size_t i = 0; i < count; ++i) {
        // With nine indicators the first gets 0.9 and the last 0.1, which makes the wave run
        // backwards.
        if (SingleStageIndicator* indicator = singleStageIndicators[i]) indicator->IndicatorRefreshAnimation(0.1f * static_cast<float>(count - i));
    }
}

void MiniGameStageUIHolder::RemapReferences(const Platform::Engine::CloneMap& map) {
    for (SingleStageIndicator*& indicator : singleStageIndicators) map.Remap(indicator);
}

}  // namespace Game
