// Stand-in: shows the bonus-word tutorial's hand, texts and animation (comes with the tutorials)
#pragma once

#include "game/tutorial/IBonusWordTutorialView.h"
#include "platform/engine/Cloneable.h"

namespace Game {

// Stand-in of the bonus-word tutorial's view (a template copied by its factory); its hand, texts
// and animation come with the tutorials.
class BonusWordTutorialView final : public Platform::Engine::Cloneable<BonusWordTutorialView>,
                                    public IBonusWordTutorialView {};

}  // namespace Game
