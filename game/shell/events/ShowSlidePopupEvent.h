#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/events/Event.h"

namespace Game {

class BaseSlidePopupModel;

// Opens a bottom sheet with the given content. Its senders and followers: game/EVENTS.md.
struct ShowSlidePopupEvent : Lanmere::Tandrel::Event {
    std::string ContentTypeId;  // which content template the sheet shows
    std::shared_ptr<BaseSlidePopupModel> SlidePopupModel;   // the content's model, shared
    bool IsFollowingLocalKeyboard = false;  // the sheet moves up with the on-screen keyboard
    float PanelHeight = 0.0f;                               // height of the sheet
    std::function<void()> CloseAction;  // called when the sheet closes; may be empty
    bool ShowFadePanel = false;                             // shows a fade panel behind the sheet
};

}  // namespace Game
