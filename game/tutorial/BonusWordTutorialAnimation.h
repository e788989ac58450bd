#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/tutorial/TutorialAnimation.h"
#include "game/tutorial/TutorialAnimationModel.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/math/Vector2.h"

namespace Platform::Engine {
class Image;
class RectTransform;
}  // namespace Platform::Engine

namespace Game {

class OrbVFXController;
class VFXController;

// Where a word lies on the board, by its first cell.
enum class BoardQuadrant : std::int32_t { TopRight = 1, TopLeft = 2, BottomLeft = 3, BottomRight = 4 };

// The bonus-word tutorial's animation model: the word's cells and their lit copies (first letter
// first), where the word lies and how it runs, the orb's parent and template, the effect played on
// each cell, the orb's movement preset and the two sounds. The parts belong to the board and the
// calling view.
struct BonusWordTutorialAnimationModel : TutorialAnimationModel {
    std::vector<Platform::Engine::RectTransform*> cellRts;
    std::vector<Platform::Engine::Image*> cellBgImageList;
    BoardQuadrant boardQuadrant = BoardQuadrant::BottomRight;
    bool isVertical = false;
    Platform::Engine::RectTransform* orbParentRt = nullptr;
    const VFXController* cellRevealVFXController = nullptr;
    const OrbVFXController* bonusTutorialOrb = nullptr;
    CurvedAnimationPreset bonusWordTutorialAnimationMovementPreset;
    Action tutorialEntryOrOverlaySound;
    Action tutorialBonusLettersSound;
};

// The bonus-word tutorial's animation: the fade comes in, an orb enters from beyond the screen edge
// opposite the word (its way in half as long again for a word in the top half), runs along the
// word's cells while they light one after another to alpha 0.9 with an effect on each, and leaves
// the screen (to the right, but a vertical word in a left quadrant leaves to the left); then the
// fade and the lit cells fade out together, the completion runs and the orb goes 0.5 s later.
// Made for one run; the view keeps it alive with its sequence. Main thread only.
class BonusWordTutorialAnimation final : public TutorialAnimation {
public:
    static constexpr float ORB_SCALE = 0.75f;
    static constexpr float ORB_SQUEEZE = 0.56f;
    static constexpr float INTRO_PAUSE = 0.3f;
    static constexpr float OUTRO_PAUSE = 0.2f;
    static constexpr float LIT_ALPHA = 0.9f;
    static constexpr float SOUND_AT = 0.36f;
    static constexpr float FIRST_CELL_AT = 0.37f;
    static constexpr float EFFECT_SPREAD = 0.64f;
    static constexpr float LIGHT_SPREAD = 0.96f;
    static constexpr float ORB_DESTROY_DELAY = 0.5f;

    // The orb's start, its three targets and the way in, worked out from the model and the view's width.
    struct Path {
        Platform::Engine::Vector2 start;
        Platform::Engine::Vector2 intro;
        Platform::Engine::Vector2 reveal;
        Platform::Engine::Vector2 outro;
        float introDuration = 0;
    };
    static Path PathFor(const BonusWordTutorialAnimationModel& model, float orbX, float screenWidth);

    void AnimateBonusWordTutorial(std::shared_ptr<BonusWordTutorialAnimationModel> model);
    Platform::Tween::Sequence AnimateCellReveal(const std::shared_ptr<BonusWordTutorialAnimationModel>& model);
    static void InstantiateCellRevealVFX(Platform::Engine::RectTransform* cell, const VFXController* effect);

    OrbVFXController* Orb() const { return _orb.Get(); }
    const Platform::Tween::Sequence& Sequence() const { return _sequence; }

private:
    Platform::Engine::ObjectRef<OrbVFXController> _orb;
    Platform::Engine::RectTransform* _orbRt = nullptr;
    float _screenWidth = 0;
    Platform::Tween::Sequence _sequence;
};

}  // namespace Game
