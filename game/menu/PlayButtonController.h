#pragma once

#include <string>

#include "game/core/levels/DifficultyType.h"
#include "game/ui/buttons/BaseRoundedButtonController.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Game {

class ColorProvider;
class PlayButtonView;
class SetService;
class SoundManager;
struct AnimationConfig;

// The level play button's controller: the kit's rounded-button set-up (actions, text, size and
// colours from the model), and at each initialisation the current level's difficulty badge (shown
// for easy, hard and very hard levels, not for medium ones) in the set's ShuffleIcon colour with a
// white stroke at alpha 0.2; the first initialisation also colours the pulse behind the pill. It
// shows the arena's pattern and plays the level-progress pulse with its appear sound. The menu
// builds it with its view; the end screen and the arena exit popup make one over their pill for
// its set-up. The view is not owned and outlives the controller.
class PlayButtonController : public BaseRoundedButtonController {
public:
    explicit PlayButtonController(PlayButtonView* view);
    explicit PlayButtonController(PlayButtonView& view) : PlayButtonController(&view) {}

    void Inject(Lanmere::Tandrel::Injector& in);
    void Initialize() override;

    void SetNirvanaPatternActive();
    void AnimateLevelProgress();

    // The localised name of the difficulty ("MediumText" for any value but easy, hard and very hard).
    static std::string GetDifficultText(DifficultyType difficulty);

private:
    PlayButtonView* const _playButtonView;
    SetService* _setService = nullptr;
    ColorProvider* _colorProvider = nullptr;
    AnimationConfig* _animationConfig = nullptr;
    SoundManager* _soundManager = nullptr;
    bool _isInitialized = false;
};

}  // namespace Game
