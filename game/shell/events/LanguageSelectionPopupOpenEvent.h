#pragma once

#include "framework/events/Event.h"

namespace Platform::Engine {
class CanvasGroup;
}  // namespace Platform::Engine

namespace Game {

// Sent by BaseSettingsViewController (to come); followed by LanguageSelectionViewController.
// Registered app-wide.
struct LanguageSelectionPopupOpenEvent : Lanmere::Tandrel::Event {
    Platform::Engine::CanvasGroup*
        SettingsCanvasGroup = nullptr;   // the settings screen, hidden meanwhile
};

}  // namespace Game
