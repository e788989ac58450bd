#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "framework/listeners/Listener.h"

namespace Platform::Tween { class Sequence; }

namespace Lanmere::Tandrel { class Injector; }

namespace Platform::Engine {
struct Color;
struct Vector2;
}  // namespace Platform::Engine

namespace Game {

class BoardGrid;
class BoardView;
class Cell;
class CellHintIndicatorView;
struct AnimationConfig;
class ColorProvider;
class SoundManager;

// The board-wide sequences: the tiles of a fresh board made invisible, their staggered entrance when
// the level begins, their exit when it ends (with the score orbs), and the last word's stroke
// highlight. A plain service of the board scene; the board view, the sound manager and the colour
// provider outlive it.
class BoardAnimationController {
public:
    void Inject(Lanmere::Tandrel::Injector& in);

    // Stores the tutorial flag; activates every cell and makes its tile and letter transparent.
    void PrepareLevelLoad(const BoardGrid& grid, bool isTutorialLevel);
    void InitAnim(const BoardGrid& grid, bool isTutorialLevel) { PrepareLevelLoad(grid, isTutorialLevel); }
    // The tiles fade in column by column (a restored found or hinted cell with its letter), the
    // holder indicators pop in, and outside the tutorial level the level-start sound plays.
    void PlayLevelBegin(const BoardGrid& grid);
    // The tiles fade out and rise; onStart is called once (safely) when the first tile starts and
    // onComplete at the end of the first tile's sequence. Then EndgameOrbAnimationEvent carries the
    // orbs and the last cell's size (80 on a board without cells).
    void EndgameBoardAnim(const BoardGrid& grid, const std::vector<Platform::Engine::Vector2>& orbList,
                          std::int32_t wordCount, std::function<void()> onComplete,
                          const Lanmere::Tandrel::ListenerList<void()>& onStart);
    // The last-word highlight: the sound at once, then each cell's stroke 0.05 s after the one
    // before, the whole lasting at least initialDelay; an empty sequence for no cells.
    Platform::Tween::Sequence CellStrokeAnimation(const std::vector<Cell*>& cells, float initialDelay);
    Platform::Engine::Color GetMoonFadeColor();

    static constexpr float END_CELL_SIZE = 80.0f;
    static constexpr float STROKE_CELL_INTERVAL = 0.05f;

    // The further delay of every tile in the tutorial level.
    static constexpr float TUTORIAL_TILE_DELAY = 0.25f;

    bool IsTutorialLevel() const { return _isTutorialLevel; }

private:
    // The hint indicators' appearance and fade-out, through the presentation's indicator animation.
    std::shared_ptr<struct HintIndicatorAnimationModel> IndicatorModel(const CellHintIndicatorView& view) const;
    void IndicatorAppear(CellHintIndicatorView& view);
    void IndicatorDisappear(CellHintIndicatorView& view);

    BoardView* _boardView = nullptr;
    AnimationConfig* _animationConfig = nullptr;
    SoundManager* _soundManager = nullptr;
    ColorProvider* _colorProvider = nullptr;
    bool _isTutorialLevel = false;
};

}  // namespace Game
