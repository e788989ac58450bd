#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"

namespace Platform::Engine {
class CloneMap;
class GameObject;
}  // namespace Platform::Engine

namespace Game {

class SingleStageIndicator;

// The mini-game's stage path: its nine indicators in stage order. It marks the stages completed
// before the one on offer (the one just completed with its animation when asked), gives the place
// of a stage (clamped to the path) and plays the refresh wave from the last stage to the first.
class MiniGameStageUIHolder final : public Platform::Engine::Cloneable<MiniGameStageUIHolder> {
public:
    // The indicator's object at the index clamped to the path; none without indicators.
    Platform::Engine::GameObject* GetStagePoint(std::int32_t index) const;
    void MarkCompletedStages(std::int32_t currentStageIndex, bool shouldAnimateStageAdvance, float delay);
    void RefreshCompletedStages();

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    std::vector<SingleStageIndicator*> singleStageIndicators;
};

}  // namespace Game
