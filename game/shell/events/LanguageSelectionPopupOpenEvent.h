#pragma once

#include "framework/events/Event.h"

namespace Platform::Engine {
class CanvasGroup;
}  // namespace Platform::Engine

namespace Game {

// Its senders and followers: game/EVENTS.md.
struct LanguageSelectionPopupOpenEvent : Lanmere::Tandrel::Event {
    Platform::Engine::CanvasGroup*
        SettingsCanvasGroup = nullptr;   // the settings screen, hidden meanwhile
};

}  // namespace Game
