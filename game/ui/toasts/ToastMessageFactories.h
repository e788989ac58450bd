#pragma once

#include "game/ui/popups/PopupFactory.h"

namespace Game {

class ProgressToastMessageView;
class TextToastMessageView;

// The toasts' view sources: each opening spawns a fresh view from the template under the safe area,
// and its close destroys it.
using TextToastMessageFactory = PopupFactory<TextToastMessageView>;
using ProgressToastMessageFactory = PopupFactory<ProgressToastMessageView>;

}  // namespace Game
