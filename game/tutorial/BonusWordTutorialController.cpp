/*
 * Decides whether the bonus-word tutorial plays in a level, and builds what its animation needs.
 * The new-game event either keeps the level's words and board size or stops listening; the wheel
 * event then starts the tutorial if a bonus word was kept. Playing puts invisible copies of the
 * word's tiles above the fade and hands them to the overlay with two callbacks, one that completes
 * the tutorial and one that removes the copies. The kept words are pointers into the level, so
 * they are valid only while its word list stays in place.
 */
#include "game/tutorial/BonusWordTutorialController.h"

#include <algorithm>

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "game/core/levels/Cell.h"
#include "game/core/levels/Level.h"
#include "game/core/levels/Word.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/BonusWordTutorialItem.h"
#include "game/shell/events/NewGameEvent.h"
#include "game/shell/events/WheelCreatedEvent.h"
#include "game/tutorial/BonusWordTutorialViewController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "sdk/core/user/UserData.h"

namespace Game {

using Platform::Engine::GameObject;
using Platform::Engine::Image;
using Platform::Engine::RectTransform;

BonusWordTutorialController::~BonusWordTutorialController() = default;

void BonusWordTutorialController::Inject(Lanmere::Tandrel::Injector& in) {
    in.Lazy(_bonusWordTutorialViewController);
    BaseTutorialController::Inject(in);
}

const Platform::TypeInfo& BonusWordTutorialController::tutorialItem() const { return Platform::TypeOf<BonusWordTutorialItem>(); }

int BonusWordTutorialController::canvasOrder() const { return BonusWordTutorialViewController::DEFAULT_SORTING_ORDER; }

// Row 0 is the top. The halves use integer division, so on a board 5 wide columns 0 and 1 are left
// and the middle column 2 is already right.
BoardQuadrant BonusWordTutorialController::GetBoardQuadrantOfCell(std::int32_t x, std::int32_t y, std::int32_t width,
                                                                  std::int32_t height) {
    const bool left = x < width / 2;
    const bool top = y < height / 2;
    if (left) return top ? BoardQuadrant::TopLeft : BoardQuadrant::BottomLeft;
    return top ? BoardQuadrant::TopRight : BoardQuadrant::BottomRight;
}

void BonusWordTutorialController::FollowEvents() {
    FollowEvent<WheelCreatedEvent>(this, TANDREL_LISTENER(this, &BonusWordTutorialController::OnWheelCreated));
    FollowEvent<NewGameEvent>(this, TANDREL_LISTENER(this, &BonusWordTutorialController::OnNewGame));
}

void BonusWordTutorialController::UnfollowEvents() {
    UnfollowEvent<WheelCreatedEvent>(this, TANDREL_LISTENER(this, &BonusWordTutorialController::OnWheelCreated));
    UnfollowEvent<NewGameEvent>(this, TANDREL_LISTENER(this, &BonusWordTutorialController::OnNewGame));
}

void BonusWordTutorialController::OnNewGame(const NewGameEvent& event) {
    Level* level = event.Game;
    const bool hasBonus =
        level != nullptr && std::any_of(level->Words.begin(), level->Words.end(), [](const Word& word) { return word.B(); });
    if (!hasBonus) {
        UnfollowEvents();   // it waits no longer in this scene
        return;
    }
    if (Lanmere::Corvane::Core::UserData::IsNewUser()) {
        // Cleared first, so words of an earlier level do not mix with this one's.
        _wordList.clear();
        for (Word& word : level->Words) _wordList.push_back(&word);
        _boardWidth = level->W;
        _boardHeight = level->H;
        return;
    }
    UnfollowEvents();
    // A user who is not new gets the tutorial's item without seeing it, under a reason of its own.
    _playerInventory->Add<BonusWordTutorialItem>(1, OLD_USER_REASON);
}

// The level's start comes before its wheel, so only a kept level reaches this.
void BonusWordTutorialController::OnWheelCreated(const WheelCreatedEvent& /*event*/) {
    if (FirstBonusWord() != nullptr) BaseOnPlayTutorial();
}

// Takes the first bonus word in the level's order; a second one in the same level is not shown.
const Word* BonusWordTutorialController::FirstBonusWord() const {
    for (const Word* word : _wordList) {
        if (word != nullptr && word->B()) return word;
    }
    return nullptr;
}

void BonusWordTutorialController::OnPlayTutorial() {
    const Word* word = FirstBonusWord();
    if (word == nullptr) return;
    // Copies left from an earlier play go first, or they would lie under the new ones and join the
    // list given to the animation.
    ResetCells();
    const int order = BonusWordTutorialViewController::DEFAULT_SORTING_ORDER;
    for (Cell* cell : word->Cells) {
        // A cell without a tile image gets no copy, so there may be fewer copies than cells.
        if (cell == nullptr || cell->bg == nullptr || cell->bgRt == nullptr) continue;
        // A copy of the tile over the tile, above the tutorial's fade; it starts unseen.
        GameObject& copy = GameObject::Create("BonusWordTutorialCell");
        copy.SetParent(&cell->rect().GetGameObject(), false);
        auto& rect = copy.AddComponent<RectTransform>();
        rect.SetAnchors(cell->bgRt->AnchorMin(), cell->bgRt->AnchorMax());
        rect.SetPivot(cell->bgRt->Pivot());
        rect.SetSizeDelta(cell->bgRt->SizeDelta());
        rect.SetAnchoredPosition(cell->bgRt->AnchoredPosition());
        rect.SetLocalRotationZ(0);
        auto& image = copy.AddComponent<Image>();
        image.SetSprite(cell->bg->GetSprite());
        image.SetType(cell->bg->Type());
        // The copy is only a picture; it must not catch touches meant for what lies below it.
        image.SetRaycastTarget(false);
        Platform::Engine::Color color = cell->bg->GetColor();
        // The tile's colour is kept and only the alpha is zeroed; the animation raises it to 0.9.
        color.a = 0;
        image.SetColor(color);
        auto& canvas = copy.AddComponent<Platform::Engine::Canvas>();
        // Without the override the copy would sort with the board's canvas and stay below the
        // fade. This canvas is not in the base's list, so ResetCells removes it, not
        // RemoveCanvases.
        canvas.SetOverrideSorting(true);
        canvas.SetSortingOrder(order);
        canvas.SetSortingLayerName(OVERLAY_SORTING_LAYER);
        _cellBgImageList.emplace_back(&image);
    }
    _bonusWordTutorialViewController->OpenTutorial(GetTutorialData(*word, word->Cells));
}

BonusWordTutorialData BonusWordTutorialController::GetTutorialData(const Word& word, const std::vector<Cell*>& cells) {
    BonusWordTutorialData data;
    for (Cell* cell : cells) {
        if (cell != nullptr) data.cellRectsTransforms.push_back(&cell->rect());
    }
    data.cellBgImageList = CellCopies();
    // The orb is parented to the word's first cell, so its path is measured from that cell.
    data.orbParentRectTransform = data.cellRectsTransforms.empty() ? nullptr : data.cellRectsTransforms.front();
    const Cell* first = cells.empty() ? nullptr : cells.front();
    // The first cell decides the quadrant, even for a word that reaches into another one; the
    // word's own position serves only when there is no first cell.
    data.boardQuadrant = first != nullptr ? GetBoardQuadrantOfCell(first->x, first->y, _boardWidth, _boardHeight)
                                          : GetBoardQuadrantOfCell(word.X(), word.Y(), _boardWidth, _boardHeight);
    data.isWordVertical = word.IsVertical();
    // The animation may end after the scene (and this service) has gone: the actions check.
    std::weak_ptr<bool> alive = _alive;
    data.onCompleteAction = [this, alive] {
        // The token is tested first, because reading isActive through a destroyed controller is
        // undefined. The isActive test then keeps the animation's end from completing a tutorial
        // that a tap on the fade has already completed.
        if (!alive.expired() && isActive) BaseOnCompleteTutorial(CLOSE_REASON);
    };
    data.resetCellsAction = [this, alive] {
        if (!alive.expired()) ResetCells();
    };
    return data;
}

// The references are weak, so copies destroyed with their cells drop out here.
std::vector<Image*> BonusWordTutorialController::CellCopies() const {
    std::vector<Image*> copies;
    for (const auto& copy : _cellBgImageList) {
        if (Image* alive = copy.Get()) copies.push_back(alive);
    }
    return copies;
}

// Clearing the list makes a repeated call harmless, which matters because both the next play and
// the overlay's callback may call it.
void BonusWordTutorialController::ResetCells() {
    for (auto& copy : _cellBgImageList) {
        if (Image* alive = copy.Get()) GameObject::Destroy(alive->GetGameObject());
    }
    _cellBgImageList.clear();
}

// Closes the overlay however the tutorial completed, by the animation's end or by a tap on the
// fade.
void BonusWordTutorialController::OnCompleteTutorial() { _bonusWordTutorialViewController->CloseTutorial(); }

}  // namespace Game
