/*
 * Turns a new level into a placed board in one synchronous pass. The new-game event fills the word
 * list and the dimensions, these give the cell size and the holder's offset, and cells are then
 * spawned, placed and brought to the saved state before the view and the controller receive the
 * grid. A later canvas resize runs the same sizing and placing code over the existing cells and
 * leaves their found and hinted state alone. Words are held by pointer into the level, so what is
 * marked here is marked in the level itself.
 */
#include "game/core/board/BaseBoardCreator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "game/core/board/BaseBoardController.h"
#include "game/core/board/BoardCellPool.h"
#include "game/core/board/BoardView.h"
#include "game/core/board/CellHintIndicatorPool.h"
#include "game/core/board/Letters.h"
#include "game/core/constants/GameConstants.h"
#include "game/core/levels/Cell.h"
#include "game/core/levels/CellHintIndicatorModel.h"
#include "game/core/levels/Level.h"
#include "game/core/save/ISaveData.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/presentation/AnimationConfig.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/VFXConfig.h"
#include "game/profile/language/LanguageService.h"
#include "game/shell/events/BoardCreatedEvent.h"
#include "game/shell/events/CompleteLevelEvent.h"
#include "game/shell/events/NewGameEvent.h"
#include "game/shell/parameters/AlternativeWordParameters.h"
#include "game/shell/parameters/CellFoundHintParameters.h"
#include "game/shell/remote/RemoteConfigController.h"
#include "game/ui/colors/ColorProvider.h"
#include "game/ui/layout/StandardNarrowScreenScript.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/runtime/Culture.h"
#include "platform/runtime/Utf.h"

namespace Game {

namespace {

// Counts code points, not bytes, so a word of three two-byte letters has length 3 and not 6.
std::int32_t Length(const std::string& text) { return static_cast<std::int32_t>(Platform::Utf::CodePointCount(text)); }

Platform::Engine::RectTransform* RectOf(Platform::Engine::GameObject* object) {
    return object != nullptr ? object->GetComponent<Platform::Engine::RectTransform>() : nullptr;
}

}  // namespace

BaseBoardCreator::~BaseBoardCreator() = default;

void BaseBoardCreator::Inject(Lanmere::Tandrel::Injector& in) {
    in(boardView);
    in(cellPool);
    in(cellHintIndicatorPool);
    in(boardController);
    in(soundManager);
    in(_colorProvider);
    in(_playerInventory);
    // The language service may stay null, and the sort then uses the fallback culture. The two
    // configs are only passed on to the hint indicators.
    in(_vfxConfig, false);
    in(_animationConfig, false);
    in(_languageService, false);
}

void BaseBoardCreator::Initialize() {
    FollowEvent<NewGameEvent>(this, TANDREL_LISTENER(this, &BaseBoardCreator::InitializeVariables));
    FollowEvent<CompleteLevelEvent>(this, TANDREL_LISTENER(this, &BaseBoardCreator::OnCompleteLevel));
    FollowEvents();
}

void BaseBoardCreator::Dismiss() {
    // Cancelled first, because its callback captures this object and would otherwise still lay out
    // cells while the scene is being taken down.
    _screenResize.Cancel();
    UnfollowEvent<NewGameEvent>(this, TANDREL_LISTENER(this, &BaseBoardCreator::InitializeVariables));
    UnfollowEvent<CompleteLevelEvent>(this, TANDREL_LISTENER(this, &BaseBoardCreator::OnCompleteLevel));
    UnfollowEvents();
    // Registered by ReadRemoteRecords at each new game rather than in Initialize, but taken off
    // here with the rest.
    RemoteConfigController::UnregisterCallback(TANDREL_LISTENER(this, &BaseBoardCreator::OnRemoteUpdated));
}

void BaseBoardCreator::OnCompleteLevel(const CompleteLevelEvent& /*event*/) { OnLevelEnd(); }

void BaseBoardCreator::OnLevelEnd() { boardView->OnLevelEnd(wordPositions, static_cast<std::int32_t>(words.size())); }

void BaseBoardCreator::ReadRemoteRecords() {
    const RemoteConfigController::Callback callback = TANDREL_LISTENER(this, &BaseBoardCreator::OnRemoteUpdated);
    cellFoundHintParameters = RemoteConfigController::GetCellFoundHintParameters(callback);
    _alternativeWordParameters = RemoteConfigController::GetAlternativeWordParameters(callback);
    // Default-built records stand in for absent ones, so the code that reads either pointer later
    // needs no null test.
    if (cellFoundHintParameters == nullptr) cellFoundHintParameters = std::make_shared<CellFoundHintParameters>();
    if (_alternativeWordParameters == nullptr) _alternativeWordParameters = std::make_shared<AlternativeWordParameters>();
}

void BaseBoardCreator::OnRemoteUpdated() {
    auto cellFound = RemoteConfigController::GetCellFoundHintParameters();
    auto alternative = RemoteConfigController::GetAlternativeWordParameters();
    // A null answer keeps the record already in hand. What was derived from the old record, such
    // as _cellFoundHintActive, stays as it is until the next new game.
    if (cellFound != nullptr) cellFoundHintParameters = std::move(cellFound);
    if (alternative != nullptr) _alternativeWordParameters = std::move(alternative);
}

std::int32_t BaseBoardCreator::PlayerLevelNumber() const { return _playerInventory->Get<LevelNumberItem>(); }

void BaseBoardCreator::InitializeVariables(const NewGameEvent& event) {
    ReadRemoteRecords();
    // Modes other than Game and DailyMeta leave this false, so their boards get no free-hint
    // holders whatever the player's level.
    bool modeActive = false;
    if (CurrentGameMode() == GameMode::Game) modeActive = cellFoundHintParameters->isActiveNormal > 0;
    else if (CurrentGameMode() == GameMode::DailyMeta) modeActive = cellFoundHintParameters->isActiveDaily > 0;
    _cellFoundHintActive = modeActive && PlayerLevelNumber() >= cellFoundHintParameters->minLevel;

    Level& level = *event.Game;
    // The list points into the level's own word array, so that array must not be resized or moved
    // while the board stands.
    words.clear();
    words.reserve(level.Words.size());
    for (Word& word : level.Words) words.push_back(&word);
    _boardWidth = level.W;
    boardHeight = level.H;
    threeLetterWordCount = static_cast<std::int32_t>(
        std::count_if(words.begin(), words.end(), [](const Word* word) { return Length(word->V) == 3; }));
    // Only the pointers are sorted; the level keeps its own order. Words the culture holds equal
    // go by byte length, and full ties keep level order because the sort is stable. Rows are
    // numbered from this list, so the sort has to come before sizing and placing.
    if (Uncrossed()) {
        const std::string cultureName =
            _languageService != nullptr ? _languageService->GetCultureName() : std::string(GameConstants::FALLBACK_CULTURE_INFO);
        const Platform::Culture culture(cultureName);
        std::stable_sort(words.begin(), words.end(), [&culture](const Word* a, const Word* b) {
            const int order = culture.Compare(a->V, b->V);
            return order != 0 ? order < 0 : a->V.size() < b->V.size();
        });
    }
    // The order matters: for uncrossed boards the size step also settles the board's width and
    // height, and the holder's offset is computed from both and from the cell size.
    CalculateCellSize();
    CalculatePositions();
    HandleNewGame(event.saveData);
    FollowScreenSize();
}

void BaseBoardCreator::FollowScreenSize() {
    // One subscription serves later levels too, since the callback reads the words and sizes
    // current at the time of the resize.
    if (_screenResize.IsActive() || boardView->boardRT == nullptr) return;
    auto* canvas = boardView->boardRT->GetGameObject().GetComponentInParent<Platform::Engine::Canvas>();
    if (canvas == nullptr) return;
    _screenResize = canvas->RootCanvas().Rect().OnSizeChanged([this] { LayOutAgain(); });
}

void BaseBoardCreator::LayOutAgain() {
    if (words.empty()) return;
    CalculateCellSize();
    CalculatePositions();
    // The list index is the same counter AddWord was given, so an uncrossed word returns to its
    // own row and column. A crossing cell is placed once for each of its words with the same
    // result, because on a crossed board the place depends on x, y and the cell size alone.
    for (std::size_t counter = 0; counter < words.size(); ++counter) {
        const Word& word = *words[counter];
        for (std::size_t i = 0; i < word.Cells.size(); ++i) {
            Cell* cell = word.Cells[i];
            if (cell == nullptr) continue;
            // A position remembered at the old cell size is dropped before the cell is placed at
            // the new one.
            cell->originalPosition.reset();
            PlaceCell(*cell, word, cell->x, cell->y, cellSize, static_cast<std::int32_t>(counter));
            cell->SetText(cell->Letter(), cellSize / GameConstants::CELL_TO_TEXT_RATIO);
        }
    }
    wordPositions = CalculateWordPositions();
    // The controller keeps its own copy of the size, which would go stale without this.
    boardController->cellSize = cellSize;
}

float BaseBoardCreator::GetCellSizeMax(std::int32_t gameWidth) {
    const float ratio = StandardNarrowScreenScript::GetRatio();
    const bool narrow = StandardNarrowScreenScript::IsNarrowScreen();
    switch (gameWidth) {
        case 3:
            // The limit grows as the ratio falls: a ratio of 0.9 gives 69.89865 + 0.1 × 69.89865,
            // about 76.89.
            if (narrow) return EARLY_SMALL_BOARD_CELL_SIZE + (1.0f - ratio) * EARLY_SMALL_BOARD_CELL_SIZE;
            return ratio >= 1.2f ? SMALL_BOARD_CELL_SIZE : EARLY_SMALL_BOARD_CELL_SIZE;
        case 4: return narrow || ratio >= 1.2f ? SMALL_BOARD_CELL_SIZE : EARLY_SMALL_BOARD_CELL_SIZE;
        case 5: return MEDIUM_BOARD_CELL_SIZE;
        case 6:
        case 7: return LARGE_BOARD_CELL_SIZE;
        // Widths under 3 or over 7 have no limit of their own, so the size that fits the board
        // area stands.
        default: return std::numeric_limits<float>::max();
    }
}

void BaseBoardCreator::CalculateCellSize() {
    const Platform::Engine::Vector2 area = boardView->GetBoardSize();
    std::int32_t maxLength = 0;
    for (const Word* word : words) maxLength = std::max(maxLength, Length(word->V));

    _dividedBoard = false;
    if (Uncrossed()) {
        const auto n = static_cast<std::int32_t>(words.size());
        // A board of three-letter words splits into two columns from six words on, one with longer
        // words from seven.
        _dividedBoard = maxLength == 3 ? n > 5 : n > 6;
        if (_dividedBoard) {
            // Rounded up, so an odd word goes to the left column: seven words give 4 rows and a
            // divide index of 3, with words 0 to 3 on the left and 4 to 6 on the right.
            const std::int32_t rows = (n + 1) / 2;
            _wordDivideIndex = rows - 1;
            _leftSideLongestWordLength = Length(words[static_cast<std::size_t>(_wordDivideIndex)]->V);
            _boardWidth = maxLength + _leftSideLongestWordLength;
            boardHeight = rows;
        } else {
            _boardWidth = maxLength;
            boardHeight = n;
        }
    }

    const auto w = static_cast<float>(_boardWidth);
    const auto h = static_cast<float>(boardHeight);
    float size = 0;
    std::int32_t gameWidth = _boardWidth;
    if (Uncrossed()) {
        // Gaps are counted in cells: 0.3 of a cell between the columns and 0.1 between two rows.
        // Four rows need 4 × 0.1 + 4 − 0.1 = 4.3 cells of height, so an area 430 high allows a
        // side of 100.
        const float sx = _dividedBoard ? area.x / (w + X_SEPARATION_RATIO) : area.x / w;
        const float sy = area.y / (h * Y_SEPARATION_RATIO + h - Y_SEPARATION_RATIO);
        size = std::min(sx, sy);
        // The longer side picks the limit, so a tall list is held to the size of a wide board: six
        // four-letter words in one column are looked up as width 6, not 4.
        gameWidth = std::max(_boardWidth, boardHeight);
    } else {
        size = std::min(area.x / w, area.y / h);
    }
    // An empty or degenerate board (no columns or rows) gives no usable size.
    if (std::isnan(size) || size < 0) size = 0;
    cellSize = std::min(size, GetCellSizeMax(gameWidth));
}

void BaseBoardCreator::CalculatePositions() {
    Platform::Engine::RectTransform* holder = RectOf(boardView->cellHolder);
    if (holder == nullptr) return;
    // The grid grows right and down from the holder, so the holder moves left and up by half the
    // distance between the outer cells' centres. Five columns and three rows at size 50 give
    // (-100, 50).
    holder->SetAnchoredPosition({-static_cast<float>(_boardWidth - 1) * cellSize / 2.0f,
                                 static_cast<float>(boardHeight - 1) * cellSize / 2.0f});
}

void BaseBoardCreator::HandleNewGame(ISaveData* saveData) {
    // Seeded before CreateBoard makes the first draw; a draw left over from the previous level
    // would shift the holder picks.
    random = Lanmere::Corvane::Tools::PCGRandom(LevelRandomSeed());
    CreateBoard(saveData);
    // Needs the cells CreateBoard has linked to the words, as does the step after it.
    FindIntersections();
    wordPositions = CalculateWordPositions();
    boardView->OnBoardCreated(_board);
    boardController->OnBoardCreated(_board);
    boardController->cellSize = cellSize;
    // Raised last, so its listeners find the view and the controller already holding the grid.
    SendEvent(this, BoardCreatedEvent{});
}

void BaseBoardCreator::CreateBoard(ISaveData* saveData) {
    _board = BoardGrid(_boardWidth, boardHeight);
    // A new board's cells only: those of an earlier board went back to their pool.
    _cellsInCellHolder.clear();
    std::int32_t counter = 0;
    for (Word* word : words) {
        // Cleared for a fresh start; the save steps below set it again where it applies.
        word->Found = false;
        AddWord(*word, counter++);
    }
    // These four steps build on each other. Found words and hints open cells and mark words, the
    // holder step then drops the mark from cells already open, and the difficulty step settles
    // only words that are still unfound.
    HandleFoundWords(saveData);
    HandleHintData(saveData);
    HandleCellFoundHintCells();
    HandleAlternativeWordDifficulty(saveData);
    if (!Uncrossed()) {
        // Marking cells found moves and hides none: the positions are read once.
        const std::vector<PlacedCell> placed = PlacedCells();
        // On a crossed board a cell lying on the same spot as another active cell is marked found
        // and shows its letter at once.
        _board.ForEach([&placed](Cell& cell) {
            if (!CheckForCollapse(cell, placed)) return;
            cell.SetFound();
            cell.EnableLetter();
        });
    }
}

void BaseBoardCreator::AddWord(Word& word, std::int32_t counter) {
    letters_ = SplitLetters(word.V);
    const auto length = static_cast<std::int32_t>(letters_.size());
    word.Cells.assign(letters_.size(), nullptr);
    const bool holder = HandleCellFoundHintDistribution(length);
    // Drawn for each word, whether or not it gets a holder and whether or not holders are active,
    // so this draw does not shift the sequence for the words that follow.
    const std::int32_t pick = random.NextInt(0, length);

    for (std::int32_t i = 0; i < length; ++i) {
        std::int32_t x = 0;
        std::int32_t y = 0;
        if (!Uncrossed()) {
            // For a word starting at column 2, row 1, the third letter (i = 2) lands on (2, 3)
            // when vertical and on (4, 1) when horizontal.
            x = word.IsVertical() ? word.X() : word.X() + i;
            y = word.IsVertical() ? word.Y() + i : word.Y();
        } else if (_dividedBoard && counter > _wordDivideIndex) {
            // With a divide index of 3, word 5 takes row 5 % 4 = 1 of the right column, level with
            // word 1 on the left.
            y = counter % (_wordDivideIndex + 1);
            x = _leftSideLongestWordLength + i;
        } else {
            y = counter;
            x = i;
        }
        // A word that does not fit stops the layout with its text and place in the message, before
        // the grid is read or written at that place.
        if (!_board.Contains(x, y)) {
            throw std::out_of_range("Word " + word.V + " leaves the " + std::to_string(_boardWidth) + "x" +
                                    std::to_string(boardHeight) + " board at " + std::to_string(x) + "," + std::to_string(y));
        }
        Cell* cell = _board.At(x, y);
        // The first word to reach a place spawns the cell and gives it its letter and position. A
        // crossing word that comes later only links to that cell.
        if (cell == nullptr) {
            cell = cellPool->Spawn(boardView->cellHolder);
            cell->x = x;
            cell->y = y;
            _board.Set(x, y, cell);
            CellTransformAdjustment(*cell);
            // Copied to a local so the cell's callback captures the sound service and not this
            // creator, which a pooled cell can outlive.
            SoundManager* sounds = soundManager;
            cell->InitializeCell([sounds]() { sounds->PlayLetterFit(); }, *_colorProvider);
            // Set before the adjusting call, which reads the cell back through the word.
            word.Cells[static_cast<std::size_t>(i)] = cell;
            AdjustCellForAddWordFunction(word, i, x, y, cellSize, counter);
        } else {
            word.Cells[static_cast<std::size_t>(i)] = cell;
        }
        if (std::find(cell->words.begin(), cell->words.end(), &word) == cell->words.end()) cell->words.push_back(&word);
        if (holder && pick == i && _cellFoundHintActive) {
            // Both words of a crossing can pick the same cell; it is counted once.
            if (!cell->cellFoundHintHolder) ++cellFoundHintCount;
            cell->cellFoundHintHolder = true;
        }
    }
}

void BaseBoardCreator::CellTransformAdjustment(Cell& cell) {
    Platform::Engine::RectTransform& rect = cell.rect();
    if (cell.GetGameObject().Parent() != boardView->cellHolder) rect.SetParent(boardView->cellHolder);
    // Crossing words spawn no second cell, so a cell enters this list once per board. PlacedCells
    // reads it for the overlap test.
    _cellsInCellHolder.push_back(&cell);
    // Scale and position start from neutral values; PlaceCell sets the final anchored position
    // afterwards.
    rect.SetLocalScale({1, 1, 1});
    rect.SetLocalPosition({0, 0, 0});
}

void BaseBoardCreator::AdjustCellForAddWordFunction(const Word& word, std::int32_t i, std::int32_t x, std::int32_t y,
                                                    float s, std::int32_t counter) {
    Cell& cell = *word.Cells[static_cast<std::size_t>(i)];
    cell.SetText(letters_[static_cast<std::size_t>(i)], s / GameConstants::CELL_TO_TEXT_RATIO);
    PlaceCell(cell, word, x, y, s, counter);
    // Hidden until the board view reveals the board.
    if (cell.text != nullptr) cell.text->GetGameObject().SetActive(false);
}

void BaseBoardCreator::PlaceCell(Cell& cell, const Word& word, std::int32_t x, std::int32_t y, float s,
                                 std::int32_t counter) const {
    Platform::Engine::RectTransform& rect = cell.rect();
    rect.SetSizeDelta({s, s});
    const auto fx = static_cast<float>(x);
    const auto fy = static_cast<float>(y);
    if (!Uncrossed()) {
        // Rows run downward, so y is negated: cell (2, 3) at size 50 stands at (100, -150).
        rect.SetAnchoredPosition({fx * s, -fy * s});
    } else if (_dividedBoard) {
        // Each column gives way by half of the gap. At size 100 the left words move 15 to the left
        // and the right ones 15 to the right, and row 2 stands at -(200 + 20) = -220.
        const float shift = X_SEPARATION_RATIO / 2.0f * s;
        const float rowY = -(fy * s + fy * Y_SEPARATION_RATIO * s);
        rect.SetAnchoredPosition({counter <= _wordDivideIndex ? fx * s - shift : fx * s + shift, rowY});
    } else {
        // A single column centres each word in the board's width and lifts the list by half of its
        // row gaps, so it stays centred. At size 100 with five words and width 6, a four-letter
        // word starts 100 in, and the middle row stands at -(200 + 20 - 20) = -200, which the
        // holder's offset of 200 brings to zero.
        const auto n = static_cast<float>(words.size());
        const auto length = static_cast<float>(Length(word.V));
        rect.SetAnchoredPosition({fx * s + (static_cast<float>(_boardWidth) - length) * s / 2.0f,
                                  -(fy * s + static_cast<float>(counter) * Y_SEPARATION_RATIO * s - (n - 1) * 0.05f * s)});
    }
}

void BaseBoardCreator::FindIntersections() {
    for (Word* w : words) {
        // The list lives in the level's word, so it is emptied first to keep a replayed level from
        // collecting the same neighbours twice.
        w->NeighboringWords.clear();
        if (Uncrossed()) continue;
        for (Word* u : words) {
            if (u == w || u->O == w->O) continue;
            const Word* v = w->IsVertical() ? w : u;
            const Word* h = w->IsVertical() ? u : w;
            // Two words cross when each one's fixed line falls within the other's span, ends
            // included. A vertical word in column 2 over rows 0 to 3 and a horizontal one in row 3
            // over columns 1 to 3 meet at (2, 3).
            const bool rows = v->Y() <= h->Y() && h->Y() <= v->Y() + Length(v->V) - 1;
            const bool columns = h->X() <= v->X() && v->X() <= h->X() + Length(h->V) - 1;
            if (rows && columns) w->NeighboringWords.push_back(u->V);
        }
    }
    // Each word adds one to each of its cells, so a plain letter gains 1 and the crossing of two
    // words gains 2.
    for (Word* word : words) {
        for (Cell* cell : word->Cells) {
            if (cell != nullptr) ++cell->intersectionCount;
        }
    }
}

std::vector<Platform::Engine::Vector2> BaseBoardCreator::CalculateWordPositions() const {
    std::vector<Platform::Engine::Vector2> positions;
    positions.reserve(words.size());
    for (const Word* word : words) {
        if (word->Cells.empty() || word->Cells.front() == nullptr || word->Cells.back() == nullptr) {
            // A placeholder keeps the positions in step with the word list, index for index.
            positions.push_back({0, 0});
            continue;
        }
        const Platform::Engine::Vector2 first = word->Cells.front()->rect().AnchoredPosition();
        const Platform::Engine::Vector2 last = word->Cells.back()->rect().AnchoredPosition();
        positions.push_back({(first.x + last.x) / 2.0f, (first.y + last.y) / 2.0f});
    }
    return positions;
}

void BaseBoardCreator::HandleFoundWords(ISaveData* saveData) {
    if (saveData == nullptr) return;
    // The inner loop goes on after a match, so one saved text marks each unfound word that accepts
    // it.
    for (const std::string& text : saveData->GetFoundWords()) {
        for (Word* word : words) {
            // A word is found once, by the first text that names it.
            if (word->Found || !word->IsSavedAs(text)) continue;
            word->SetFound(text);
            boardView->EnableWordInstant(*word);
        }
    }
}

void BaseBoardCreator::HandleHintData(ISaveData* saveData) {
    if (saveData == nullptr) return;
    for (const HintSaveData& hint : saveData->GetHintSaveDataList()) {
        // Records outside the grid (negative ones too) or on an empty place are skipped.
        if (Cell* cell = _board.At(hint.x, hint.y)) cell->HintUsed(true);
    }
    // A word can be open without having been found itself, for example with one letter found
    // through a crossing and two hinted. Only the flag is set here; the view is not asked to
    // reveal the word.
    for (Word* word : words) {
        const bool revealed = std::all_of(word->Cells.begin(), word->Cells.end(), [](const Cell* cell) {
            return cell != nullptr && (cell->hinted || cell->found || cell->preHinted);
        });
        if (revealed) word->Found = true;
    }
}

void BaseBoardCreator::HandleCellFoundHintCells() {
    for (Word* word : words) {
        if (word->Found) continue;
        for (Cell* cell : word->Cells) {
            if (cell == nullptr) continue;
            // An open cell has nothing left for a free hint to show, so it loses the mark. The
            // null test on the indicator matters at crossings, where the cell is visited once for
            // each unfound word and must get a single indicator.
            if (cell->hinted || cell->found) {
                cell->cellFoundHintHolder = false;
            } else if (cell->cellFoundHintHolder && cell->cellHintIndicatorView == nullptr) {
                AttachHintIndicator(*cell);
            }
        }
    }
}

void BaseBoardCreator::AttachHintIndicator(Cell& cell) {
    CellHintIndicatorView* indicator = cellHintIndicatorPool->Spawn(&cell.GetGameObject());
    indicator->Initialize(CellHintIndicatorModel{&cell, _colorProvider->GetColor(ColorType::DarkPrimary),
                                                 _colorProvider->GetColor(ColorType::LightPrimary), _vfxConfig,
                                                 _animationConfig});
    // The cell holds on to the indicator, which is how the controller finds it when it returns the
    // board to the pools.
    cell.SetHintIndicator(indicator);
}

void BaseBoardCreator::HandleAlternativeWordDifficulty(ISaveData* saveData) {
    if (!_alternativeWordParameters->isActive) return;
    // The threshold level itself is already hard: with a threshold of 50, level 49 is easy and
    // level 50 hard.
    const bool hard = PlayerLevelNumber() >= _alternativeWordParameters->levelThreshold;
    // Applied without a save too; the save only settles single words afterwards.
    for (Word* word : words) word->SetWordDifficulty(hard ? WordDifficulty::Hard : WordDifficulty::Easy);
    if (saveData == nullptr) return;
    for (const HintSaveData& hint : saveData->GetHintSaveDataList()) {
        // A record outside the grid or on an empty place names no cell: skipped.
        const Cell* cell = _board.At(hint.x, hint.y);
        if (cell == nullptr) continue;
        // At a crossing a hint settles one word only, the first still unfound in the order the
        // words were added to the cell.
        const auto open = std::find_if(cell->words.begin(), cell->words.end(), [](const Word* w) { return !w->Found; });
        if (open != cell->words.end()) (*open)->SettleWord(1);
    }
    if (!hard) return;
    for (const std::string& text : saveData->GetFoundExtraWords()) {
        const auto word = std::find_if(words.begin(), words.end(), [&text](const Word* w) {
            return !w->Found && (w->V == text || w->A == text);
        });
        // Only the first unfound word matching the saved text is settled, and which of its two
        // texts matched decides the sign passed on.
        if (word != words.end()) (*word)->SettleWord(text == (*word)->V ? -1 : 1);
    }
}

bool BaseBoardCreator::CheckForCollapse(const Cell& cell) const { return CheckForCollapse(cell, PlacedCells()); }

std::vector<BaseBoardCreator::PlacedCell> BaseBoardCreator::PlacedCells() const {
    std::vector<PlacedCell> placed;
    placed.reserve(_cellsInCellHolder.size());
    for (const Cell* cell : _cellsInCellHolder) {
        // Inactive cells are left out, so a visible cell is not taken as overlapping one that is
        // not shown.
        if (!cell->GetGameObject().ActiveInHierarchy()) continue;
        const Platform::Engine::Vector3 position = cell->rect().LocalPosition();
        // A position that is not a number is near nothing.
        if (!std::isnan(position.x)) placed.push_back({position, cell});
    }
    // Sorted so the overlap test can search by x. The filter above also protects this sort, since
    // a value that is not a number has no consistent place in the order.
    std::sort(placed.begin(), placed.end(), [](const PlacedCell& a, const PlacedCell& b) { return a.position.x < b.position.x; });
    return placed;
}

// True when another of the placed cells lies within 0.01 of the cell (in three dimensions): only
// those whose x is near its own are measured (the window is wider than 0.01, so rounding at its
// ends leaves none out).
bool BaseBoardCreator::CheckForCollapse(const Cell& cell, const std::vector<PlacedCell>& placed) {
    constexpr float kReach = 0.01f;
    const Platform::Engine::Vector3 own = cell.rect().LocalPosition();
    // For a cell at x = 100 only neighbours from 99.98 to 100.02 are looked at, not the whole
    // board. If the cell's own x is not a number, the loop's condition fails at once and the
    // answer is false.
    auto other = std::lower_bound(placed.begin(), placed.end(), own.x - 2 * kReach,
                                  [](const PlacedCell& p, float x) { return p.position.x < x; });
    for (; other != placed.end() && other->position.x <= own.x + 2 * kReach; ++other) {
        // The cell is normally in the list itself, at distance zero, and would match without this.
        if (other->cell == &cell) continue;
        const float dx = other->position.x - own.x;
        const float dy = other->position.y - own.y;
        const float dz = other->position.z - own.z;
        if (std::sqrt(dx * dx + dy * dy + dz * dz) <= kReach) return true;
    }
    return false;
}

}  // namespace Game
