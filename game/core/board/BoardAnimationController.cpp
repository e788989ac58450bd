/*
 * Plays the board's tile sequences by walking the grid and giving the presentation animations one
 * model per cell. PrepareLevelLoad comes before PlayLevelBegin: it stores the tutorial flag that
 * PlayLevelBegin reads and blanks the tiles that then fade in. EndgameBoardAnim hangs its two
 * callbacks on the first cell met and sends the orb event once the sequences are built, while
 * CellStrokeAnimation hands its sequence back to the caller. The grid is passed in on each call
 * and not kept, so the tutorial flag is the only state carried from one call to the next.
 */
#include "game/core/board/BoardAnimationController.h"

#include <algorithm>

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "framework/tools/SafeListenerExtensions.h"
#include "game/core/board/BoardView.h"
#include "game/core/levels/Cell.h"
#include "game/core/levels/CellHintIndicatorView.h"
#include "game/presentation/AnimationConfig.h"
#include "game/presentation/BaseGameplayAnimation.h"
#include "game/presentation/BaseGameplayAnimationModel.h"
#include "game/presentation/CellHintIndicatorAnimation.h"
#include "game/presentation/SoundManager.h"
#include "game/shell/events/EndgameOrbAnimationEvent.h"
#include "game/ui/colors/ColorProvider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tweens.h"

namespace Game {

namespace {

// The tile-animation model of one cell: its background, outline and letter, the rectangle that
// moves and the two tile alphas.
std::shared_ptr<BaseGameplayAnimationModel> TileModel(Cell& cell, Platform::Engine::RectTransform* tileRt,
                                                      float filledAlpha, float emptyAlpha) {
    auto model = std::make_shared<BaseGameplayAnimationModel>();
    model->tileBg = cell.bg;
    model->tileStroke = cell.strokeImage;
    model->tileRt = tileRt;
    model->tileText = cell.text;
    model->filledCellAlpha = filledAlpha;
    model->emptyCellAlpha = emptyAlpha;
    return model;
}

}  // namespace

void BoardAnimationController::Inject(Lanmere::Tandrel::Injector& in) {
    in(_boardView, false);
    in(_animationConfig, false);
    in(_soundManager, false);
    in(_colorProvider, false);
}

void BoardAnimationController::PrepareLevelLoad(const BoardGrid& grid, bool isTutorialLevel) {
    _isTutorialLevel = isTutorialLevel;
    grid.ForEach([](Cell& cell) {
        cell.GetGameObject().SetActive(true);
        cell.SetBgAlpha(0);
        if (cell.text != nullptr) {
            // Only the alpha is changed, so the letter keeps its red, green and blue for the later
            // fade-in.
            Platform::Engine::Color color = cell.text->GetColor();
            color.a = 0;
            cell.text->SetColor(color);
        }
    });
}

void BoardAnimationController::PlayLevelBegin(const BoardGrid& grid) {
    if (grid.Empty()) return;
    // The two target alphas come from the colour provider and are read once for the whole board,
    // then copied into each cell's model.
    const float filledAlpha = _colorProvider->GetColor(ColorType::GameplayFilledTileBgPr).a;
    const float emptyAlpha = _colorProvider->GetColor(ColorType::GameplayEmptyTile).a;
    const bool tutorial = _isTutorialLevel;
    BaseGameplayAnimation animation;
    grid.ForEach([&](Cell& cell) {
        auto model = TileModel(cell, cell.bgRt, filledAlpha, emptyAlpha);
        // The column number sets the stagger, so cells of one column share the same value whatever
        // their row.
        auto sequence = animation.AnimateTileAppear(model, static_cast<float>(cell.x), cell.found || cell.hinted, tutorial);
        // Prepending moves the whole sequence back by the same 0.25 s for each tile, so the
        // stagger between columns is unchanged.
        if (tutorial) sequence.PrependInterval(TUTORIAL_TILE_DELAY);
        if (cell.cellHintIndicatorView != nullptr) IndicatorAppear(*cell.cellHintIndicatorView);
    });
    if (!tutorial && _soundManager != nullptr) _soundManager->PlayLevelStart();
}

void BoardAnimationController::EndgameBoardAnim(const BoardGrid& grid,
                                                const std::vector<Platform::Engine::Vector2>& orbList,
                                                std::int32_t wordCount, std::function<void()> onComplete,
                                                const Lanmere::Tandrel::ListenerList<void()>& onStart) {
    float cellSize = END_CELL_SIZE;
    bool first = true;
    BaseGameplayAnimation animation;
    grid.ForEach([&](Cell& cell) {
        // Here the moving rectangle is the cell's own, not its background as in PlayLevelBegin,
        // and both tile alphas are zero.
        auto sequence = animation.AnimateTileDisappear(TileModel(cell, &cell.rect(), 0, 0));
        // The first occupied place in grid order carries both callbacks, which keeps them to one
        // call each however many tiles there are. On a grid without cells neither callback runs.
        if (first) {
            first = false;
            Lanmere::Tandrel::Tools::SafeListenerExtensions::SafeInvoke(onStart);
            if (onComplete) sequence.AppendCallback(onComplete);
        }
        if (cell.cellHintIndicatorView != nullptr) IndicatorDisappear(*cell.cellHintIndicatorView);
        // Each cell with a background rectangle overwrites the value, so the last one in grid
        // order decides; 80 remains if none has one.
        if (cell.bgRt != nullptr) cellSize = cell.bgRt->GetRect().width;
    });
    Platform::Engine::RectTransform* holder =
        _boardView->cellHolder != nullptr ? _boardView->cellHolder->GetComponent<Platform::Engine::RectTransform>()
                                          : nullptr;
    // Sent as soon as the sequences are built, without waiting for the tiles to finish.
    SendEvent(this, EndgameOrbAnimationEvent{{}, orbList, holder, _boardView->boardRT, cellSize,
                                             wordCount});
}

Platform::Tween::Sequence BoardAnimationController::CellStrokeAnimation(const std::vector<Cell*>& cells,
                                                                       float initialDelay) {
    // none_of is also true for an empty list, so no cells and only null cells both end here,
    // before the sound callback is created.
    if (std::none_of(cells.begin(), cells.end(), [](const Cell* cell) { return cell != nullptr; })) return {};
    auto sequence = Platform::Tween::NewSequence();
    // Copied to a local so that the callback holds the sound manager itself and not this
    // controller.
    SoundManager* sound = _soundManager;
    sequence.AppendCallback([sound] {
        if (sound != nullptr) sound->PlayLastWordHighlight();
    });
    sequence.AppendInterval(initialDelay);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (cells[i] != nullptr) {
            // The strokes are joined beside the interval, not appended after it. The index also
            // counts null places: with cell 1 missing, cell 2 still starts at 0.10 s.
            sequence.Join(cells[i]->LastWordStrokeAnimation(STROKE_CELL_INTERVAL * static_cast<float>(i)));
        }
    }
    return sequence;
}

std::shared_ptr<HintIndicatorAnimationModel> BoardAnimationController::IndicatorModel(const CellHintIndicatorView& view) const {
    auto model = std::make_shared<HintIndicatorAnimationModel>();
    model->indicatorOuterCircleRt = view.indicatorOuterCircleRt;
    model->indicatorOuterCircleImage = view.indicatorOuterCircleImage;
    model->indicatorInnerCircleImage = view.indicatorInnerCircleImage;
    // Without a configuration the model keeps its own default preset.
    if (_animationConfig != nullptr) model->indicatorAppearScalePreset = _animationConfig->emphasizedAppearAnimation;
    model->parentCellSize = view.ParentCellSize();
    return model;
}

void BoardAnimationController::IndicatorAppear(CellHintIndicatorView& view) {
    CellHintIndicatorAnimation().AnimateHintIndicatorAppear(IndicatorModel(view));
}

void BoardAnimationController::IndicatorDisappear(CellHintIndicatorView& view) {
    // Set before the fade is started, so code that reads the flag sees it during the whole fade.
    view.disappearing = true;
    CellHintIndicatorAnimation().AnimateHintIndicatorDisappear(IndicatorModel(view));
}

Platform::Engine::Color BoardAnimationController::GetMoonFadeColor() {
    // The same colour type as BoardView::GetColor, requested with zero alpha.
    return _colorProvider->GetColor(ColorType::LightOnPrimaryContainer, Alpha::Zero);
}

}  // namespace Game
