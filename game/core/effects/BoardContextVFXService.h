#pragma once

#include "framework/injection/Injector.h"
#include "framework/injection/Lazy.h"
#include "game/presentation/BaseContextVFXService.h"
#include "game/shell/utilities/HintOrbConstants.h"

namespace Game {

class BasePlatformHapticProvider;
class BoardView;
class MultipleHintTutorialAnimation;
class SoundManager;
struct AnimationConfig;
struct HintUsedEvent;
struct MultipleHintUsedEvent;
struct VFXConfig;

// The board's effects of a hint, on the bus of its scene:
// - HintUsedEvent: a hint orb rises from the event's button (the offsets, flight time and wait of
//   the hint's source) and flies into the hinted cell; at its arrival the event's completion runs,
//   then the hint-letter sound plays with a selection haptic and the cell reveals its letter;
// - MultipleHintUsedEvent: the moon rises over the board and drops a trail into each cell, the
//   event's completion running with the first reveal; a tutorial's multiple hint runs only the
//   multiple-hint tutorial's own button animation.
// A service of the board's child context of the game scene and of the tutorial-level scene, eager;
// the board view belongs to that context, the catalogues, sound and haptics outlive it.
class BoardContextVFXService final : public BaseContextVFXService {
public:
    void Inject(Lanmere::Tandrel::Injector& in);

protected:
    void FollowEvents() override;
    void UnfollowEvents() override;

private:
    void OnHintUsed(const HintUsedEvent& event);
    void OnMultipleHintUsed(const MultipleHintUsedEvent& event);

    BoardView* _boardView = nullptr;
    VFXConfig* _vfxConfig = nullptr;
    AnimationConfig* _animationConfig = nullptr;
    SoundManager* _soundManager = nullptr;
    BasePlatformHapticProvider* _hapticProvider = nullptr;
    Lanmere::Tandrel::Lazy<MultipleHintTutorialAnimation> _multipleHintTutorialAnimation;
    HintOrbConstants _hintOrbConstants;   // fixed values (its tables are const)
};

}  // namespace Game
