#pragma once

namespace Platform::Tween { class Sequence; }

namespace Platform::Engine { class CanvasGroup; }

namespace Game {

// What the settings screen's and the language popup's openings animate: the panel's canvas group.
struct SettingsPanelAnimationModel {
    Platform::Engine::CanvasGroup* panelCanvasGroup = nullptr;
};

// The openings of the settings screen and of the language popup: the panel fades in from clear
// over FADE_SECONDS (out-sine) and is left fully shown; a missing group animates nothing. The
// caller keeps the returned sequence only to stop it.
class SettingsPanelAnimation {
public:
    static constexpr float FADE_SECONDS = 0.3f;

    Platform::Tween::Sequence AnimateSettingsPanelIn(const SettingsPanelAnimationModel& model);
    Platform::Tween::Sequence AnimateLanguageSelectionPopupIn(const SettingsPanelAnimationModel& model);
};

}  // namespace Game
