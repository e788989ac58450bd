#pragma once

#include "framework/context/Hooks.h"
#include "platform/engine/Component.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Platform::Engine {
class CloneMap;
class GameObject;
class ParticleSystem;
}  // namespace Platform::Engine

namespace Game {

class FidelityService;
struct EarlyTutorialIntroAnimationFinishedEvent;

// The tutorial level's fog. On a device tier without fog its object is hidden and nothing else
// happens; otherwise, once the tutorial's intro has finished, both fog layers drift out to four
// times their x over 1.5 s (InQuad). The fog objects belong to the component's own hierarchy.
class FogAnimationController final : public Platform::Engine::Cloneable<FogAnimationController>,
                                     public Lanmere::Tandrel::IInitializable,
                                     public Lanmere::Tandrel::IDismissible {
public:
    static constexpr float DRIFT_DURATION = 1.5f;
    static constexpr float DRIFT_FACTOR = 4.0f;

    Platform::Engine::GameObject* fog1Rt = nullptr;
    Platform::Engine::GameObject* fog2Rt = nullptr;
    Platform::Engine::ParticleSystem* fog1Ps = nullptr;
    Platform::Engine::ParticleSystem* fog2Ps = nullptr;

    void Inject(Lanmere::Tandrel::Injector& in);
    void Initialize() override;
    void Dismiss() override;

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

private:
    void OnIntroFinished(const EarlyTutorialIntroAnimationFinishedEvent& event);

    FidelityService* _fidelityService = nullptr;
};

}  // namespace Game
