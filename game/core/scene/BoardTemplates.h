#pragma once

#include <string>

#include "platform/engine/math/Vector2.h"

namespace Platform::Engine {
class GameObject;
}

namespace Game {

class BoardView;
class Cell;
class CellHintIndicatorView;

// The board's scene content made in code: the cell and hint-indicator templates the pools copy, and
// a board view with its cell holder under a canvas object.
namespace BoardTemplates {

// "Cell": its rectangle (anchored at the holder's centre) and the Cell; child "Bg" (the tile,
// filling the cell) holding the stroke outline and the letter, both hidden.
Cell& MakeCellTemplate();
// "CellHintIndicator": filling its cell, with the outer circle in the cell's lower-right corner and
// the inner circle at the outer one's centre.
CellHintIndicatorView& MakeHintIndicatorTemplate();
// A board view of the given size centred under `parent`, with its cell holder (a zero-sized point
// at the board's centre) and its hidden rewarded-tile button. The board's rectangle is also the
// environment and safe-area band here.
BoardView& MakeBoardView(Platform::Engine::GameObject& parent, Platform::Engine::Vector2 size);
// The rewarded-tile button under `board` (hidden until a cell is offered), set as `view`'s; its
// objects are made by `create` (GameObject::Create for a live board, CreateTemplate for a template).
void AddTileRewardedButton(BoardView& view, Platform::Engine::GameObject& board,
                           Platform::Engine::GameObject& (*create)(std::string));

}  // namespace BoardTemplates

}  // namespace Game
