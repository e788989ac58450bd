/*
 * Keeps the current grid and shows what happens on it: whole-board sequences go to the animation
 * controller, found words are revealed on their cells at once or through timed routines, and the
 * rewarded-tile button is tweened here. OnBoardCreated comes first, since it stores the grid that
 * PlayLevelBegin, OnLevelEnd and the coordinate lookup use. ShowRewardedButton and
 * HideRewardedButton both kill the button's running tweens before starting their own, so the later
 * call wins. Callbacks that may run after their object is gone hold an ObjectRef and test it
 * first.
 */
#include "game/core/board/BoardView.h"

#include "framework/injection/Injector.h"
#include "game/core/board/BoardAnimationController.h"
#include "game/core/levels/Cell.h"
#include "game/core/levels/Word.h"
#include "game/core/logic/BaseGameLogicController.h"
#include "game/shell/settings/LevelInfo.h"
#include "game/ui/colors/ColorProvider.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "game/core/board/Letters.h"
#include "game/presentation/HintAnimation.h"
#include "game/presentation/VFXConfig.h"
#include "game/ui/buttons/BaseIconButtonModel.h"
#include "game/ui/buttons/IconButtonView.h"
#include "framework/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/tween/Tweens.h"
#include "platform/engine/ObjectRef.h"

namespace Game {

// Constructor and destructor are defined here because the header only forward-declares
// HintAnimation, and unique_ptr needs the complete type to delete it.
BoardView::BoardView() = default;
BoardView::~BoardView() = default;

// A copy shares nothing of the running animation.
BoardView::BoardView(const BoardView& other)
    : Cloneable(other),
      boardRT(other.boardRT),
      _environmentRT(other._environmentRT),
      _safeAreaAdjusterRectTransform(other._safeAreaAdjusterRectTransform),
      cellHolder(other.cellHolder),
      _tileRewardedButton(other._tileRewardedButton) {}

void BoardView::Inject(Lanmere::Tandrel::Injector& in) {
    // Each of these four pointers is tested for null where it is used; without a colour provider,
    // for instance, GetColor returns opaque white.
    in(_animationController, false);
    in(_gameLogicController, false);
    in(_colorProvider, false);
    in(_levelInfo, false);
}

void BoardView::OnBoardCreated(const BoardGrid& grid) {
    // Copies the grid but not the cells: both grids point to the same Cell objects. Later changes
    // to the caller's grid do not reach this one.
    _board = grid;
    if (boardRT != nullptr) boardRT->SetLocalScale({1, 1, 1});
    if (_animationController != nullptr) {
        // Missing level information counts as an ordinary, non-tutorial level.
        _animationController->PrepareLevelLoad(_board, _levelInfo != nullptr && _levelInfo->IsTutorialLevel());
    }
}

void BoardView::PlayLevelBegin() {
    if (_animationController != nullptr && !_board.Empty()) _animationController->PlayLevelBegin(_board);
}

void BoardView::ReplaceLetters(Word& word) {
    // Letters are replaced only while SettledOn is -1; with any other value the cells keep their
    // text.
    if (word.SettledOn != -1) return;
    const std::vector<std::string> letters = SplitLetters(word.GetValue());
    // The shorter list sets the limit: with five cells and four letters, the fifth cell keeps its
    // text.
    for (std::size_t i = 0; i < word.Cells.size() && i < letters.size(); ++i) {
        Cell* cell = word.Cells[i];
        if (cell != nullptr) cell->SetText(letters[i], cell->CellFontSize());
    }
}

void BoardView::EnableWordInstant(Word& word) {
    ReplaceLetters(word);
    for (Cell* cell : word.Cells) {
        if (cell == nullptr) continue;
        // Both flags are written before the two calls below, so CellFoundInstant and SetFound
        // already see the cell as found.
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
        // Each cell gets its own routine, and null cells still use up their index: cell 2 waits
        // 0.10 + 0.30 = 0.40 s even if cell 1 is missing. The letters were already replaced above,
        // before any wait.
        StartRoutine(EnableLetterRoutine(LETTER_REVEAL_INTERVAL * static_cast<double>(i), word.Cells[i]));
    }
}

Platform::Engine::Routine BoardView::EnableLetterRoutine(double delay, Cell* cell) {
    // Cells are pooled, never destroyed while the board view lives; the routine ends with the view.
    co_await Platform::Engine::WaitSeconds{delay + LETTER_REVEAL_DELAY};
    // Set only after the wait, so until its turn comes the cell keeps its previous found state.
    cell->found = true;
    cell->CellFoundAnimation(cell->_filledBgColor);
    co_await Platform::Engine::WaitSeconds{LETTER_SETTLE_DELAY};
    // For cell 2 this is reached at about 0.60 s, 0.2 s after its animation started.
    cell->SetFoundBools();
}

Platform::Engine::Vector2 BoardView::GetNormalizedCellCoordinates(const Cell& cell) const {
    // Dividing by the last index, not the count, puts the far column and row exactly at 1: on a 5
    // by 4 board the cell (2, 3) gives (0.5, 1).
    const float columns = static_cast<float>(_board.Width() - 1);
    const float rows = static_cast<float>(_board.Height() - 1);
    return {static_cast<float>(cell.x) / columns, static_cast<float>(cell.y) / rows};
}

Platform::Engine::Vector2 BoardView::GetBoardSize() const {
    if (boardRT == nullptr) return {0, 0};
    const float width = boardRT->SizeDelta().x;
    // Without the two outer rectangles the height is taken from the board's own measured
    // rectangle.
    if (_environmentRT == nullptr || _safeAreaAdjusterRectTransform == nullptr) return {width, boardRT->GetRect().height};
    const float band = _safeAreaAdjusterRectTransform->AnchorMax().y - _safeAreaAdjusterRectTransform->AnchorMin().y;
    const float share = boardRT->AnchorMax().y - boardRT->AnchorMin().y;
    // Anchors are fractions of the parent, so the height is a product of shares: an environment
    // 2000 high, a band from 0.05 to 0.95 and a board from 0.1 to 0.6 give 2000 * 0.9 * 0.5 = 900.
    return {width, _environmentRT->SizeDelta().y * band * share};
}

Platform::Engine::Color BoardView::GetColor() const {
    return _colorProvider != nullptr ? _colorProvider->GetColor(ColorType::LightOnPrimaryContainer)
                                     : Platform::Engine::Color{1, 1, 1, 1};
}

Platform::Engine::Color BoardView::GetMoonFadeColor() const {
    return _animationController != nullptr ? _animationController->GetMoonFadeColor() : Platform::Engine::Color{0, 0, 0, 0};
}

void BoardView::OnLevelEnd(const std::vector<Platform::Engine::Vector2>& wordPositions, std::int32_t wordCount) {
    if (_animationController == nullptr) return;
    // The callback runs at the end of a tile's sequence, when the view may be gone; the reference
    // then gives null and nothing is hidden.
    const Platform::Engine::ObjectRef<BoardView> alive(this);
    auto hide = [alive] {
        if (BoardView* view = alive.Get()) view->GetGameObject().SetActive(false);
    };
    _animationController->EndgameBoardAnim(_board, wordPositions, wordCount, hide,
                                           TANDREL_LISTENER(this, &BoardView::PlayLevelEndSound));
}

void BoardView::PlayLevelEndSound() {
    if (_gameLogicController != nullptr) _gameLogicController->PlayLevelEndSound();
}

void BoardView::InitTileRewarded(const BaseIconButtonModel& model) {
    if (_tileRewardedButton == nullptr) return;
    _tileRewardedButton->InitializeButton(model);
    _tileRewardedButton->SetColors(model.ButtonColorData);
    _tileRewardedButton->GetGameObject().SetActive(false);
}

void BoardView::ShowRewardedButton(Cell& cell) {
    IconButtonView* button = _tileRewardedButton;
    if (button == nullptr || boardRT == nullptr) return;
    namespace Tween = Platform::Tween;
    Platform::Engine::RectTransform& rect = *button->SelfRectTransform();
    const Platform::Engine::Rect cellRect = cell.rect().GetRect();
    // The cell's world position is converted into the board's local space, because the button is a
    // child of the board and not of the cell.
    rect.SetAnchoredPosition(boardRT->InverseTransformPoint(cell.rect().WorldPosition()));
    rect.SetSizeDelta({cellRect.width, cellRect.height});
    if (button->iconImageRectTransform != nullptr) {
        button->iconImageRectTransform->SetSizeDelta(
            {REWARDED_ICON_SHARE * cellRect.width, REWARDED_ICON_SHARE * cellRect.height});
    }
    // Clicks stay disabled until the scale tween completes and enables them again.
    if (button->button != nullptr) button->button->SetInteractable(false);
    button->GetGameObject().SetActive(true);
    // Stops a hide still in progress, whose completion would deactivate the button just shown.
    Tween::KillByTarget(button);
    const Platform::Engine::ObjectRef<IconButtonView> alive(button);
    auto link = [alive] { return alive.Get() != nullptr; };
    if (Platform::Engine::Image* icon = button->iconImage) {
        // The icon is captured as a plain pointer, so the button's reference is tested before the
        // icon is touched.
        Tween::Value<float>(0.0f, 1.0f, REWARDED_TWEEN_SECONDS, [alive, icon](const float& a) {
            if (alive.Get() == nullptr) return;
            Platform::Engine::Color color = icon->GetColor();
            color.a = a;
            icon->SetColor(color);
        }).SetEase(Tween::Ease::Linear).SetTarget(button).SetLink(link);
    }
    // Lasts as long as the icon's fade, so growth and fade end together.
    Tween::Value<float>(0.4f, 1.0f, REWARDED_TWEEN_SECONDS, [alive](const float& s) {
        if (IconButtonView* b = alive.Get()) b->SelfRectTransform()->SetLocalScale({s, s, s});
    })
        .SetEase(Tween::Ease::OutSine)
        .SetTarget(button)
        .SetLink(link)
        .OnComplete([alive] {
            IconButtonView* b = alive.Get();
            if (b != nullptr && b->button != nullptr) b->button->SetInteractable(true);
        });
}

void BoardView::HideRewardedButton() {
    IconButtonView* button = _tileRewardedButton;
    if (button == nullptr) return;
    namespace Tween = Platform::Tween;
    // Also drops the completion step of an unfinished entrance, so that step can't make the button
    // clickable while it is being hidden.
    Tween::KillByTarget(button);
    const Platform::Engine::ObjectRef<IconButtonView> alive(button);
    auto link = [alive] { return alive.Get() != nullptr; };
    auto setIconAlpha = [alive](float a) {
        IconButtonView* b = alive.Get();
        if (b == nullptr || b->iconImage == nullptr) return;
        Platform::Engine::Color color = b->iconImage->GetColor();
        color.a = a;
        b->iconImage->SetColor(color);
    };
    // Starting from the current alpha avoids a jump when the entrance is interrupted: an icon at
    // 0.4 fades from 0.4. The scale tween below starts from the current scale for the same reason.
    const float iconAlpha = button->iconImage != nullptr ? button->iconImage->GetColor().a : 0.0f;
    Tween::Value<float>(iconAlpha, 0.0f, REWARDED_TWEEN_SECONDS, [setIconAlpha](const float& a) { setIconAlpha(a); })
        .SetEase(Tween::Ease::Linear)
        .SetTarget(button)
        .SetLink(link);
    Tween::Value<float>(button->SelfRectTransform()->LocalScale().x, 0.2f, REWARDED_TWEEN_SECONDS, [alive](const float& s) {
        if (IconButtonView* b = alive.Get()) b->SelfRectTransform()->SetLocalScale({s, s, s});
    })
        .SetEase(Tween::Ease::InBack)
        .SetTarget(button)
        .SetLink(link)
        .OnComplete([alive, setIconAlpha] {
            IconButtonView* b = alive.Get();
            if (b == nullptr) return;
            b->GetGameObject().SetActive(false);
            // The look is reset after deactivation, so the change isn't seen; ShowRewardedButton
            // starts its own tweens from alpha 0 and scale 0.4.
            setIconAlpha(0.7f);
            b->SelfRectTransform()->SetLocalScale({1, 1, 1});
        });
}

void BoardView::PlayShowTileRewardedAnim(Cell& cell, std::function<void()> onComplete, const VFXConfig* vfxConfig) {
    if (_hintAnimation == nullptr) _hintAnimation = std::make_unique<HintAnimation>();
    auto model = std::make_shared<HintAnimationModel>();
    if (_tileRewardedButton != nullptr) {
        model->tileRewardedButton = _tileRewardedButton->SelfRectTransform();
        model->tileRewardedButtonIcon = _tileRewardedButton->iconImage;
    }
    model->hintCell = &cell;
    model->cellRt = &cell.rect();
    model->hintCellParticle = vfxConfig != nullptr ? vfxConfig->CellHintVFX() : nullptr;
    // With no callback given, the model's listener stays at its default.
    if (onComplete) model->onCompleteCallback = Lanmere::Tandrel::Listener<void()>::FromCallable(std::move(onComplete), "OnComplete");
    _hintAnimation->AnimateTileRewardedHintAnimation(std::move(model));
}

// The copy constructor takes over the original's five scene pointers, and each is passed through
// the map here. A scene pointer added to the class needs a line in both places; the grid, the
// injected services and the hint animation are not copied.
void BoardView::RemapReferences(const Platform::Engine::CloneMap& map) {
    map.Remap(_tileRewardedButton);
    map.Remap(boardRT);
    map.Remap(_environmentRT);
    map.Remap(_safeAreaAdjusterRectTransform);
    map.Remap(cellHolder);
}

}  // namespace Game
