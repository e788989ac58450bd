#pragma once

#include <string>

#include "framework/events/Event.h"

namespace Game {

// Sent by CloudSaveHelper; followed by ToastMessageController. Registered app-wide.
struct TextToastMessageEvent : Lanmere::Tandrel::Event {
    std::string Message;   // the toast's text
};

}  // namespace Game
