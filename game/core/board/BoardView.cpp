#include "game/core/board/BoardView.h"

#include "game/core/board/BoardAnimationController.h"
#include "game/core/board/Cell.h"
#include "game/core/levels/Word.h"
#include "game/shell/settings/LevelInfo.h"
#include "game/ui/colors/ColorProvider.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "game/core/board/Letters.h"
#include "game/presentation/SoundManager.h"
#include "platform/engine/ObjectRef.h"

namespace Game {

void BoardView::Inject(Lanmere::Tandrel::Injector& in) {
    in(_animationController, false);
    in(_colorProvider, false);
    in(_levelInfo, false);
    in(_soundManager, false);
}

void BoardView::OnBoardCreated(const BoardGrid& grid) {
    _board = grid;
    if (boardRT != nullptr) boardRT->SetLocalScale({1, 1, 1});
    if (_animationController != nullptr) {
        _animationController->PrepareLevelLoad(_board, _levelInfo != nullptr && _levelInfo->IsTutorialLevel());
    }
}

void BoardView::PlayLevelBegin() {
    if (_animationController != nullptr && !_board.Empty()) _animationController->PlayLevelBegin(_board);
}

void BoardView::ReplaceLetters(Word& word) {
    if (word.SettledOn != -1) return;
    const std::vector<std::string> letters = SplitLetters(word.GetValue());
    for (std::size_t i = 0; i < word.Cells.size() && i < letters.size(); ++i) {
        Cell* cell = word.Cells[i];
        if (cell != nullptr) cell->SetText(letters[i], cell->CellFontSize());
    }
}

void BoardView::EnableWordInstant(Word& word) {
    ReplaceLetters(word);
    for (Cell* cell : word.Cells) {
        if (cell == nullptr) continue;
        cell->cellFoundHintHolder = false;
        cell->found = true;
        cell->CellFoundInstant(cell->_filledBgColor);
        cell->SetFound();
    }
}

void BoardView::EnableLettersAnimation(Word& word) {
    ReplaceLetters(word);
    for (std::size_t i = 0; i < word.Cells.size(); ++i) {
        if (word.Cells[i] == nullptr) continue;
        StartRoutine(EnableLetterRoutine(LETTER_REVEAL_INTERVAL * static_cast<double>(i), word.Cells[i]));
    }
}

Platform::Engine::Routine BoardView::EnableLetterRoutine(double delay, Cell* cell) {
    // Cells are pooled, never destroyed while the board view lives; the routine ends with the view.
    co_await Platform::Engine::WaitSeconds{delay + LETTER_REVEAL_DELAY};
    cell->found = true;
    cell->CellFoundAnimation(cell->_filledBgColor);
    co_await Platform::Engine::WaitSeconds{LETTER_SETTLE_DELAY};
    cell->SetFoundBools();
}

Platform::Engine::Vector2 BoardView::GetNormalizedCellCoordinates(const Cell& cell) const {
    const float columns = static_cast<float>(_board.Width() - 1);
    const float rows = static_cast<float>(_board.Height() - 1);
    return {static_cast<float>(cell.x) / columns, static_cast<float>(cell.y) / rows};
}

Platform::Engine::Vector2 BoardView::GetBoardSize() const {
    if (boardRT == nullptr) return {0, 0};
    const float width = boardRT->SizeDelta().x;
    if (_environmentRT == nullptr || _safeAreaAdjusterRectTransform == nullptr) return {width, boardRT->GetRect().height};
    const float band = _safeAreaAdjusterRectTransform->AnchorMax().y - _safeAreaAdjusterRectTransform->AnchorMin().y;
    const float share = boardRT->AnchorMax().y - boardRT->AnchorMin().y;
    return {width, _environmentRT->SizeDelta().y * band * share};
}

Platform::Engine::Color BoardView::GetColor() const {
    return _colorProvider != nullptr ? _colorProvider->GetColor(ColorType::LightOnPrimaryContainer)
                                     : Platform::Engine::Color{1, 1, 1, 1};
}

void BoardView::OnLevelEnd(const std::vector<Platform::Engine::Vector2>& wordPositions, std::int32_t wordCount) {
    if (_animationController == nullptr) return;
    const Platform::Engine::ObjectRef<BoardView> alive(this);
    auto hide = [alive] {
        if (BoardView* view = alive.Get()) view->GetGameObject().SetActive(false);
    };
    _animationController->EndgameBoardAnim(_board, wordPositions, wordCount, hide,
                                           TANDREL_LISTENER(this, &BoardView::PlayLevelEndSound));
}

void BoardView::PlayLevelEndSound() {
    if (_soundManager != nullptr) _soundManager->PlayLevelEnd();
}

void BoardView::RemapReferences(const Platform::Engine::CloneMap& map) {
    map.Remap(boardRT);
    map.Remap(_environmentRT);
    map.Remap(_safeAreaAdjusterRectTransform);
    map.Remap(cellHolder);
}

}  // namespace Game
