#pragma once

#include <memory>

#include "game/tutorial/BaseTutorialView.h"
#include "game/tutorial/BonusWordTutorialController.h"
#include "game/tutorial/IBonusWordTutorialView.h"
#include "platform/engine/Component.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Game {

class BonusWordTutorialAnimation;
class SoundManager;

// The bonus-word tutorial's view: a full-screen view without text over which the bonus-word
// animation runs (the orb along the word, the lit cell copies); its end completes the tutorial and
// destroys the copies. Closing does nothing of its own. Spawned by its factory in the board context
// for one play. Main thread only.
class BonusWordTutorialView final : public Platform::Engine::Cloneable<BonusWordTutorialView, BaseTutorialView>,
                                    public IBonusWordTutorialView {
public:
    // The view's template: a full-screen root.
    static const BonusWordTutorialView& Template();

    void Inject(Lanmere::Tandrel::Injector& in);

    void InitializeTutorial(const BonusWordTutorialData& data) { _bonusWordTutorialData = data; }
    void AnimateOpening() override;
    void AnimateClosing() override {}
    void SetPanelSize() override {}

    BonusWordTutorialAnimation* Animation() const { return _animation.get(); }

private:
    SoundManager* _soundManager = nullptr;
    BonusWordTutorialData _bonusWordTutorialData;
    std::shared_ptr<BonusWordTutorialAnimation> _animation;
};

}  // namespace Game
