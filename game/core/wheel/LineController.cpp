#include "game/core/wheel/LineController.h"

#include "game/core/wheel/Letter.h"

namespace Game {

void LineController::HandleAddLetter(const Letter* letter) { calls.push_back("add " + letter->l); }
void LineController::HandleRemoveLetter(const Letter* newLastLetter) { calls.push_back("remove " + newLastLetter->l); }

}  // namespace Game
