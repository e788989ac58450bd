#pragma once

#include <cstdint>
#include <vector>

#include "game/presentation/AnimationPreset.h"
#include "game/presentation/BaseAnimationModel.h"
#include "platform/engine/math/Color.h"

namespace Platform::Engine {
class Image;
class RectTransform;
class Text;
}  // namespace Platform::Engine

namespace Game {

class IWheelLetter;
class IWheelScaler;
class VFXController;

// The model of the level screen's animations: the wheel's background, shuffle button and letters,
// one board tile, the presets the wheel passes, the daily puzzle's extra letter with its ripple and
// sound. Pointers to scene content of the wheel and the board, alive while the run is; the callers
// fill only what the operation they call reads.
struct BaseGameplayAnimationModel : BaseAnimationModel {
    Platform::Engine::Image* wheelBg = nullptr;
    Platform::Engine::Image* shuffleButtonImage = nullptr;
    Platform::Engine::Image* tileBg = nullptr;
    Platform::Engine::Image* tileStroke = nullptr;
    float emptyCellAlpha = 0;    // a tile's background while its letter is hidden
    float filledCellAlpha = 0;   // and once it is shown
    Platform::Engine::RectTransform* wheelRt = nullptr;
    Platform::Engine::RectTransform* shuffleButtonRt = nullptr;
    Platform::Engine::RectTransform* tileRt = nullptr;
    std::vector<IWheelLetter*> letters;   // in wheel order
    AnimationPreset appearAnimationPreset;
    AnimationPreset easeInAnimationPreset;
    Platform::Engine::Text* tileText = nullptr;
    const VFXController* letterRippleVFX = nullptr;
    std::int32_t extraLetterIndex = -1;
    Platform::Engine::Color _rippleAnimationColor{1, 1, 1, 1};   // written by the daily letters' appearance
    Action letterAppearSound;
    Action letterClickEnable;
    const IWheelScaler* wheelScaler = nullptr;
    std::int32_t letterCount = 0;
};

}  // namespace Game
