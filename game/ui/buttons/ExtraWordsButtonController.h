#pragma once

#include <memory>

#include "framework/context/Hooks.h"
#include "game/ui/buttons/BaseIconButtonController.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Platform::Engine {
class Image;
class RectTransform;
}  // namespace Platform::Engine

namespace Game {

class IExtraWordsProgress;
class LevelInfo;
class PlayerInventory;
class ProgressBarView;
struct ExtraWordProgressUpdatedEvent;
struct ExtraWordsConfig;

// The extra-words button of the level screen (a tap opens the level's extra words, wired by its
// connector). With the remote extra-words feature on ("extra_words_config_v2" IsEnabled) its bar
// shows the progress towards the next reward: it starts at the stored progress, follows every
// ExtraWordProgressUpdatedEvent, and a progress of 0.99 or more counts as full: the configured reward
// goes to the player's inventory ("extra_words"), and when the bar has filled it is paid out on
// screen (with UseHint a free board hint, else coins or hints flying from the button, then the
// change reports ConsumableItemChangedEvent and UpdateConsumableItemVisuallyEvent) and the bar runs
// back to empty at 0.6 x its duration. A level entered at or above the threshold pays at once. The
// button shows once the extra-word tutorial is done or the player has found an extra word; the
// tutorial shows it otherwise. The bar is the progressive view's (ExtraWordsButtonView), none with
// the plain view. A service of the level screen's narrow button context and of the
// tutorial level's; the view belongs to the scene. Main thread only.
class ExtraWordsButtonController : public BaseIconButtonController, public Lanmere::Tandrel::IDismissible {
public:
    static constexpr float FULL_PROGRESS = 0.99f;
    static constexpr float RESET_DURATION_SCALER = 0.6f;

    using BaseIconButtonController::BaseIconButtonController;

    void Inject(Lanmere::Tandrel::Injector& in);
    void Initialize() override;
    void Dismiss() override;

    // Shows or hides the view's object.
    void SetButtonStatus(bool status);
    void UpdateExtraWordsProgress(float progress, float durationScaler);
    // The view's invalid-press shake, when an extra word is found again.
    void ExtraWordsButtonShakeAnimation();

    Platform::Engine::RectTransform* ViewRectTransform() const;
    Platform::Engine::Image* ViewBGImage() const;
    Platform::Engine::Image* ViewIconImage() const;
    ProgressBarView* ProgressBar() const { return _progressBarView; }

private:
    void OnConfigUpdated();
    void OnProgressUpdated(const ExtraWordProgressUpdatedEvent& event);
    void PayOutReward();
    void ReportChange();

    PlayerInventory* _playerInventory = nullptr;
    LevelInfo* _levelInfo = nullptr;
    IExtraWordsProgress* _extraWordsProgress = nullptr;
    std::shared_ptr<ExtraWordsConfig> _extraWordsConfig;
    ProgressBarView* _progressBarView = nullptr;
    bool _followsProgress = false;
};

}  // namespace Game
