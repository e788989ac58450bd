// Stand-in: runs the multiple-hint booster's tutorial on the MultipleHintButtonView (comes with the tutorials)
#pragma once

#include "framework/context/Hooks.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Game {

class MultipleHintButtonView;
class PlayerInventory;

// Stand-in of the multiple-hint booster's tutorial's controller: it keeps the button view it was
// constructed with. The tutorial plays from the unlock level of the remote "multiple_hint_parameters"
// and shows the button; until it comes with the tutorials, the stand-in counts it as done from that
// level on: at Initialize, a player at or past the unlock level gets MultipleHintTutorialItem
// (reason "MultipleHintTutorial"). Without the record nothing unlocks.
class MultipleHintTutorialController final : public Lanmere::Tandrel::IInitializable {
public:
    explicit MultipleHintTutorialController(MultipleHintButtonView* view) : _view(view) {}

    void Inject(Lanmere::Tandrel::Injector& in);
    void Initialize() override;

    MultipleHintButtonView* View() const { return _view; }

private:
    MultipleHintButtonView* const _view;
    PlayerInventory* _playerInventory = nullptr;
};

}  // namespace Game
