#pragma once

#include <functional>
#include <vector>

#include "framework/injection/Injector.h"
#include "game/core/board/BoardGrid.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"

namespace Game {

class BoardView;
class ColorProvider;
class SoundManager;

// The board-wide sequences: the tiles of a fresh board made invisible, their staggered entrance when
// the level begins and their exit when it ends. A plain service of the board scene; the board view,
// the sound manager and the colour provider outlive it.
class BoardAnimationController {
public:
    void Inject(Lanmere::Tandrel::Injector& in);

    // Stores the tutorial flag; activates every cell and makes its tile and letter transparent.
    void PrepareLevelLoad(const BoardGrid& grid, bool isTutorialLevel);
    void InitAnim(const BoardGrid& grid, bool isTutorialLevel) { PrepareLevelLoad(grid, isTutorialLevel); }
    // The tiles fade in column by column (a restored found or hinted cell with its letter), the
    // holder indicators pop in, and outside the tutorial level the level-start sound plays.
    void PlayLevelBegin(const BoardGrid& grid);
    Platform::Engine::Color GetMoonFadeColor();

    // The frame time that staggers the tiles by column.
    static constexpr float FRAME_TIME = 1.0f / 60.0f;

    bool IsTutorialLevel() const { return _isTutorialLevel; }

private:
    BoardView* _boardView = nullptr;
    SoundManager* _soundManager = nullptr;
    ColorProvider* _colorProvider = nullptr;
    bool _isTutorialLevel = false;
};

}  // namespace Game
