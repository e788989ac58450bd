// Stand-in: runs the hint booster's tutorial on the HintButtonView (comes with the tutorials)
#pragma once

#include <cstdint>

#include "framework/context/Hooks.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Game {

class BaseHintButtonView;
class PlayerInventory;

// Stand-in of the hint booster's tutorial's controller: it keeps the button view it was constructed
// with. The tutorial plays at the hint's unlock level (UNLOCK_LEVEL) and shows the button; until it
// comes with the tutorials, the stand-in counts it as done from that level on, so that the hint
// button shows there and after: at Initialize, before the buttons are set up at the wheel's
// creation, a player at or past the unlock level gets HintTutorialItem (reason "HintTutorial").
class HintTutorialController final : public Lanmere::Tandrel::IInitializable {
public:
    static constexpr std::int32_t UNLOCK_LEVEL = 2;

    explicit HintTutorialController(BaseHintButtonView* view) : _view(view) {}

    void Inject(Lanmere::Tandrel::Injector& in);
    void Initialize() override;

    BaseHintButtonView* View() const { return _view; }

private:
    BaseHintButtonView* const _view;
    PlayerInventory* _playerInventory = nullptr;
};

}  // namespace Game
