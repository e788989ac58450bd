#pragma once

#include <cstdint>
#include <string>

#include "game/daily/DailyPopupModel.h"
#include "game/telemetry/types/AnalyticsPopupType.h"
#include "game/ui/buttons/ButtonVFXData.h"
#include "game/ui/colors/ColorType.h"
#include "game/ui/popups/BasePopupViewController.h"
#include "game/ui/popups/IDailyPopupBackKey.h"

namespace Platform::Engine {
class Camera;
}  // namespace Platform::Engine

namespace Game {

class CameraMovementService;
class ColorProvider;
class DailyCollectionViewController;
class DailyGameService;
class DailyTransitionHelper;
class IDailyPopupView;
class LanguageService;
class PlayerInventory;
class ToastMessageController;
struct AnimationConfig;
struct DailyButtonPressedEvent;

// The daily puzzle's full-screen popup in the menu: the day and its date, a greeting or the day's
// state, the progress toward the next card, the play button of the next stage (a solved badge when
// the day is done), the way back and the card collection. DailyButtonPressedEvent opens it through
// the menu's popup queue.
//
// Building it reads the card progress: without a pending claim the bar counts from the stored
// progress by the pending progress (which is then marked seen); with a claim (MetaCardClaimItem) it
// fills the card collected last up to its target, from 0 when two or more claims wait, and once the
// opening has played the card claim popup shows the card, the bar starts again on the next card and
// the card flies into the collection. The first entry ever reports the card's appearance and marks
// the daily puzzle seen. The buttons take taps 0.5 s after the opening (after the claim with one).
//
// Play starts the next stage in the game scene, or shows "NextPuzzleAvailableText" when the day is
// done. Back (and the device back key, except while the collection is open, a claim runs or a
// claim's opening plays) leaves through the daily transition, back in the levels' mode; the popup
// closes when the transition has faded out and the menu fades back in. An eager service of the menu
// scene; main thread.
class DailyPopupViewController final : public BasePopupViewController<IDailyPopupView>, public IDailyPopupBackKey {
    using Base = BasePopupViewController<IDailyPopupView>;

public:
    static constexpr float OPENING_DURATION = 1.5f;
    static constexpr float BUTTONS_DELAY = 0.5f;
    static constexpr float THEME_VOLUME = 0.3f;
    static constexpr float THEME_FADE_SECONDS = 3.0f;
    static constexpr int TEXT_VARIANTS = 4;
    static constexpr const char* PROGRESS_FONT = "Brandon-Text-Medium SDF";

    void Inject(Lanmere::Tandrel::Injector& in);

    // Whether the popup opens when asked: it does.
    bool CanOpen() const { return true; }
    bool IsOpen() const override { return this->isOpen(); }
    void OnAndroidBackButton() override;

    bool hasSafeArea() const override { return false; }
    bool hasFade() const override { return false; }
    bool HasCloseButton() const override { return false; }
    bool HasFadeButton() const override { return false; }
    float OpeningDuration() const override { return OPENING_DURATION; }

    // The texts of the day as the popup writes them.
    std::string DayText() const;
    std::string DateText() const;
    std::string DescriptionText() const;
    // The progress rich text: the label in the label colour, then " current/target" in the counter colour.
    std::string ProgressText(std::int32_t current, std::int32_t target) const;

    bool OpenedWithTransition() const { return openedWithTransition; }
    bool IsClaim() const { return claim; }
    bool ClaimInProgress() const { return claimInProgress; }
    bool OpeningInProgress() const { return openingInProgress; }
    std::int32_t CardId() const { return cardId; }
    const ProgressBarDataModel& ProgressNumbers() const { return progressNumbers_; }

protected:
    Game::AnalyticsPopupType AnalyticsPopupType() const override { return Game::AnalyticsPopupType::Daily; }
    void FollowEvents() override;
    void UnfollowEvents() override;
    void OnInitialize() override;
    void OnDismiss() override {}
    void OnBuild() override;
    void OnOpen() override;
    void OnClose() override;

private:
    void OnDailyButtonPressed(const DailyButtonPressedEvent& event);
    void OnOpeningAnimationEnd();
    void StartClaim();
    void OnClaimComplete();
    void OnPlayClicked();
    void OnLeave();
    void OnCollectionClicked();
    void OnCollectionClosed();
    void PlayPlayPressFeedback();
    void PlayIconPressFeedback();
    void PlayReleaseFeedback();
    // The Soft haptic of an orb's touch.
    void PlayHapticFeedback();
    void PlayProgressOrbSound();
    void OnProgressUpdate();
    void FadeThemeIn();
    DailyPopupColorModel ColorModel();
    Platform::Engine::Color Color(ColorType type, Alpha alpha) const;
    static std::string Hex(Platform::Engine::Color color);

    DailyGameService* _dailyGameService = nullptr;
    PlayerInventory* _playerInventory = nullptr;
    ColorProvider* _colorProvider = nullptr;
    ToastMessageController* _toastMessageController = nullptr;
    DailyTransitionHelper* _dailyTransitionHelper = nullptr;
    DailyCollectionViewController* _dailyCollectionViewController = nullptr;
    CameraMovementService* _cameraMovementService = nullptr;
    LanguageService* _languageService = nullptr;
    AnimationConfig* _animationConfig = nullptr;
    VFXConfig* _vfxConfig = nullptr;
    Platform::Engine::Camera* _camera = nullptr;

    bool openedWithTransition = false;
    bool claim = false;
    bool claimInProgress = false;
    bool openingInProgress = false;
    bool leaving_ = false;
    std::int32_t cardId = -1;
    std::string progressLabelColor_;
    std::string progressCounterColor_;
    bool colorModelBuilt_ = false;
    DailyPopupColorModel colorModel_;
    ButtonVFXData buttonVFXData_;
    ProgressBarDataModel progressNumbers_;
};

}  // namespace Game
