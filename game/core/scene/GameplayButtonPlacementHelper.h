#pragma once

#include "framework/context/Hooks.h"
#include "platform/engine/Component.h"

namespace Platform::Engine {
class CloneMap;
class RectTransform;
}  // namespace Platform::Engine

namespace Game {

struct WheelCreatedEvent;

// Places the side holders of the level screen's booster buttons beside the wheel when it has been
// created, before everyone else: both take the wheel's upper anchor and are inset from the top and
// the bottom by half of how much taller than wide the wheel is, so that a holder as tall as the wheel
// keeps a height equal to its width, centred on it (300 x 360: 30 each). The top holder stays. A
// component of the wide button context's template, bound there from its instance (eager).
class GameplayButtonPlacementHelper final : public Platform::Engine::Cloneable<GameplayButtonPlacementHelper>,
                                            public Lanmere::Tandrel::IInitializable,
                                            public Lanmere::Tandrel::IDismissible {
public:
    void Initialize() override;
    void Dismiss() override;
    void Place(const WheelCreatedEvent& event);

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::RectTransform* topHolder = nullptr;
    Platform::Engine::RectTransform* leftHolder = nullptr;
    Platform::Engine::RectTransform* rightHolder = nullptr;
};

}  // namespace Game
