#pragma once

#include <memory>

#include "game/presentation/AnimationPreset.h"
#include "game/presentation/BaseAnimation.h"
#include "game/presentation/BaseAnimationModel.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Sequence.h"

namespace Platform::Engine { class GameObject; }

namespace Game {

class BasePlatformHapticProvider;
class OrbVFXController;
class SoundManager;
struct PlantFeatureController;

// What the plant-growing popup's scene hands its orb flights: the orb's template, the spawned
// plant, the curved presets of the intro and the outro flight, and the services (either may be
// absent).
struct BotanicBackgrounAnimationModel : BaseAnimationModel {
    const OrbVFXController* plantOrbVFXController = nullptr;
    PlantFeatureController* spawnedPlant = nullptr;
    CurvedAnimationPreset orbAnimationPreset;
    CurvedAnimationPreset orbAnimationEndPreset;
    SoundManager* soundManager = nullptr;
    BasePlatformHapticProvider* hapticProvider = nullptr;
    // Where the orb is made (none: in the world), and the length of one unit of the flights'
    // offsets and bobs in that space: a scene drawn in a canvas measures in its own units, not the
    // world's.
    Platform::Engine::GameObject* orbParent = nullptr;
    float unitLength = 1;
};

// The glowing orb of the plant-growing event, in world units about the plant's pot (read at the
// call). The intro: an orb appears off to the right of the pot, swells, flies to the pot along the
// intro preset's curves from 1.5 s, bobs, and 2.5 s later drops to the orb's landing point in
// 0.325 s (the orb-hit sound and a Soft haptic when it lands), where the pot's particles start and
// the orb goes. The outro: an orb rises from the landing point below the pot (its material in the
// transparent queue), grows, lets the pot's effects fade at 0.75 s and flies off to the lower left
// from 1.7 s with the full-complete sound, its sorting order 2 at `delay` + 1.5 s and 3 at
// `delay` + 3.5 s, and is removed 1 s after the later of the flight's end and that. The offsets and
// bobs are in the model's units. Main thread only.
class BotanicBackgroundAnimation final : public BaseAnimation {
public:
    static constexpr Platform::Engine::Vector3 INTRO_SPAWN{8.5f, 2.625f, -2};
    static constexpr Platform::Engine::Vector3 INTRO_OFFSET{8.5f, -0.5f, 0};
    static constexpr Platform::Engine::Vector3 OUTRO_OFFSET{0, -3.85f, 0};
    static constexpr int ORB_RENDER_QUEUE = 3000;

    // Runs by itself to its end.
    void AnimateBotanicBackgroundIntro(std::shared_ptr<BotanicBackgrounAnimationModel> model);
    Platform::Tween::Sequence AnimateBotanicBackgroundOutro(std::shared_ptr<BotanicBackgrounAnimationModel> model, float delay);
};

}  // namespace Game
