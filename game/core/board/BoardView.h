#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "game/core/board/BoardGrid.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Platform::Engine {
class CloneMap;
class GameObject;
class RectTransform;
}  // namespace Platform::Engine

namespace Game {

class BaseGameLogicController;
class BoardAnimationController;
class ColorProvider;
class HintAnimation;
class IconButtonView;
class LevelInfo;
struct BaseIconButtonModel;
struct VFXConfig;
struct Word;

// The board on the game canvas, a scene component of the board scene: it holds the grid the board
// creator built, answers the layout questions (the board area, the cells' parent), reveals found
// words, hosts the rewarded-tile button and starts the board's level-begin and level-end
// animations. `boardRT` is the board's rectangle, `_environmentRT` the game environment's and
// `_safeAreaAdjusterRectTransform` the usable screen band's; `cellHolder` is the parent of every
// cell and `_tileRewardedButton` the rewarded-tile button (a child of the board, hidden until a
// cell is offered). All of them belong to the board scene and outlive this view; the grid's cells
// are pooled and live as long as the board.
class BoardView : public Platform::Engine::Cloneable<BoardView> {
public:
    void Inject(Lanmere::Tandrel::Injector& in);

    Platform::Engine::RectTransform* boardRT = nullptr;
    Platform::Engine::RectTransform* _environmentRT = nullptr;
    Platform::Engine::RectTransform* _safeAreaAdjusterRectTransform = nullptr;
    Platform::Engine::GameObject* cellHolder = nullptr;
    IconButtonView* _tileRewardedButton = nullptr;

    ~BoardView() override;
    BoardView();
    BoardView(const BoardView& other);

    // Stores the grid, sets the board's scale to 1 and prepares the tiles (all invisible).
    void OnBoardCreated(const BoardGrid& grid);
    // The tiles appear (nothing before a grid is stored).
    void PlayLevelBegin();
    // A found word restored: its cells show the settled form's letters at once, found.
    void EnableWordInstant(Word& word);
    // A word just found: its letters replaced by the settled form's, then cell i pops 0.3 + 0.05 i s
    // later, and its flags settle (found, not hinted or pre-hinted) 0.2 s after its pop.
    void EnableLettersAnimation(Word& word);
    // (x / (columns - 1), y / (rows - 1)).
    Platform::Engine::Vector2 GetNormalizedCellCoordinates(const Cell& cell) const;
    // The board area: the board's width and the height of the usable band the board takes.
    Platform::Engine::Vector2 GetBoardSize() const;
    Platform::Engine::RectTransform* BoardRT() const { return boardRT; }
    Platform::Engine::GameObject* CellHolder() const { return cellHolder; }
    Platform::Engine::Color GetColor() const;
    // The tint behind a multiple hint's moon, as the board's animation controller gives it (clear
    // without one).
    Platform::Engine::Color GetMoonFadeColor() const;
    // The level-end animation, the orbs starting at the words' centres: the level logic's level-end
    // sound (each mode has its own) when the first tile starts, the board view hidden when the first
    // tile's fade ends.
    void OnLevelEnd(const std::vector<Platform::Engine::Vector2>& wordPositions, std::int32_t wordCount);

    // The rewarded-tile button: set up from the model and its colours, hidden; shown on a cell (its
    // place and size, the icon at 0.56 of it) and clickable once its entrance ends; hidden again.
    void InitTileRewarded(const BaseIconButtonModel& model);
    void ShowRewardedButton(Cell& cell);
    void HideRewardedButton();
    // The rewarded tile flies to the cell and reveals it, then onComplete runs.
    void PlayShowTileRewardedAnim(Cell& cell, std::function<void()> onComplete, const VFXConfig* vfxConfig);

    static constexpr float REWARDED_ICON_SHARE = 0.56f;
    static constexpr float REWARDED_TWEEN_SECONDS = 0.3f;
    static constexpr double LETTER_REVEAL_DELAY = 0.3;
    static constexpr double LETTER_REVEAL_INTERVAL = 0.05;
    static constexpr double LETTER_SETTLE_DELAY = 0.2;

    const BoardGrid& Board() const { return _board; }

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

private:
    static void ReplaceLetters(Word& word);
    Platform::Engine::Routine EnableLetterRoutine(double delay, Cell* cell);
    void PlayLevelEndSound();

    BoardAnimationController* _animationController = nullptr;
    BaseGameLogicController* _gameLogicController = nullptr;
    ColorProvider* _colorProvider = nullptr;
    LevelInfo* _levelInfo = nullptr;
    BoardGrid _board;
    std::unique_ptr<HintAnimation> _hintAnimation;   // made on first use
};

}  // namespace Game
