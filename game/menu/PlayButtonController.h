// Stand-in: drives the menu's play button, with its ripple and touch effects (comes with the menu)
#pragma once

#include "game/ui/buttons/BaseTextButtonModel.h"
#include "game/ui/buttons/PlayButtonView.h"

namespace Game {

// Stand-in of the menu's play button controller, as far as the end-of-level screen uses it: sets
// the play button's text, colours and its click, press and release actions from the model (each
// replacing what the button had). The ripple and touch effects come with the menu and the UI kit.
// The view is not owned and must outlive the controller's use of it.
class PlayButtonController {
public:
    explicit PlayButtonController(PlayButtonView& view) : view_(view) {}

    void InitializeButton(const BaseTextButtonModel& model);

private:
    PlayButtonView& view_;
};

}  // namespace Game
