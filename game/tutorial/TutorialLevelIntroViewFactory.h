#pragma once

#include "game/tutorial/TutorialLevelIntroView.h"
#include "game/ui/popups/PopupFactory.h"

namespace Game {

// Makes the tutorial level intro's view from its template; a view taken back is destroyed.
using TutorialLevelIntroViewFactory = PopupFactory<TutorialLevelIntroView>;

}  // namespace Game
