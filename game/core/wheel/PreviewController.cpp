#include "game/core/wheel/PreviewController.h"

#include "game/core/wheel/Letter.h"

namespace Game {

void PreviewController::AddToPreview(const Letter* letter) { calls.push_back("add " + letter->l); }

}  // namespace Game
