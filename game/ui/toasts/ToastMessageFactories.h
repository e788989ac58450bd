#pragma once

#include "game/ui/popups/PopupFactory.h"
#include "game/ui/toasts/ProgressToastMessageView.h"
#include "game/ui/toasts/TextToastMessageView.h"

namespace Game {

// The toasts' view sources: each opening spawns a fresh view from the template under the safe area,
// and its close destroys it.
using TextToastMessageFactory = PopupFactory<TextToastMessageView>;
using ProgressToastMessageFactory = PopupFactory<ProgressToastMessageView>;

}  // namespace Game
