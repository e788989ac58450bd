#pragma once

#include <memory>

#include "game/presentation/AnimationPreset.h"
#include "game/presentation/BaseAnimationModel.h"

namespace Platform::Engine {
class GameObject;
class Image;
class Material;
class RectTransform;
}  // namespace Platform::Engine

namespace Game {

class CardOrbVFXController;
class OrbVFXController;
class VFXController;

// What the daily popup's progress orb is given: the camera's move onto the owl, the orb and the
// stone-hit templates, the flight's curves, the owl's pattern (its image and material) and the
// transform the orb and the burst hang from, whether this progress completes a card (the pattern
// then stays lit) and the haptic. Of the base only the sort data is read (the spawned burst's).
struct DailyPuzzleProgressOrbAnimationModel : BaseUIAnimationModel {
    Action cameraOwlFocusAction;
    const OrbVFXController* maskedOrbVFXController = nullptr;
    CurvedAnimationPreset progressOrbAnimationPreset;
    Platform::Engine::GameObject* owlMeshObject = nullptr;
    Platform::Engine::Image* owlPatternSpriteRenderer = nullptr;
    Platform::Engine::RectTransform* owlParentTransform = nullptr;
    const VFXController* orbStoneHitVFXController = nullptr;
    bool isClaim = false;
    std::shared_ptr<Platform::Engine::Material> owlPatternMaterial;
    Action hapticFeedbackAction;
};

// What the card claim's rising orb is given: the camera's rise, the card orb template and its
// curves (the collected-orb curves ride along for the collect), the owl's mesh object (whose parent
// hosts the orb), pattern and material, the stone-reveal burst, the trail that follows the orb and
// the haptic.
struct DailyPuzzleCardClaimOrbAnimationModel : BaseUIAnimationModel {
    Action cameraClaimAscendAction;
    const CardOrbVFXController* cardOrbVFXController = nullptr;
    CurvedAnimationPreset cardClaimOrbAnimationPreset;
    CurvedAnimationPreset collectedOrbAnimationPreset;
    Platform::Engine::GameObject* owlMeshObject = nullptr;
    Platform::Engine::Image* owlPatternSpriteRenderer = nullptr;
    const VFXController* orbStoneRevealVFXController = nullptr;
    const VFXController* cardClaimOrbTrail = nullptr;
    std::shared_ptr<Platform::Engine::Material> owlPatternMaterial;
    Action hapticFeedbackAction;
};

// What the card's flight into the collection button is given: the card orb the claim returned,
// the flight's curves, the button it ends in, the card's centre it starts from, the camera's way
// back down, the burst on the button and the haptic.
struct DailyPuzzleCardCollectAnimationModel : BaseUIAnimationModel {
    CardOrbVFXController* cardOrb = nullptr;
    CurvedAnimationPreset collectedOrbAnimationPreset;
    Platform::Engine::RectTransform* collectionButtonTransform = nullptr;
    Platform::Engine::RectTransform* cardCenterReferenceTransform = nullptr;
    Action cameraClaimDescendAction;
    const VFXController* collectionButtonOrbHitVFXController = nullptr;
    Action hapticFeedbackAction;
};

}  // namespace Game
