#pragma once

#include <cstdint>
#include <string>

#include "game/telemetry/types/AnalyticsPopupType.h"
#include "game/ui/buttons/ButtonVFXData.h"
#include "game/ui/colors/ColorType.h"
#include "game/ui/popups/BasePopupViewController.h"
#include "game/ui/popups/ViewType.h"
#include "platform/engine/math/Color.h"
#include "sdk/monetization/ads/RewardedAttemptResult.h"

namespace Platform::Engine {
class Camera;
}  // namespace Platform::Engine

namespace Game {

class AdController;
class BackgroundAnimationService;
class ColorProvider;
class DailyGameService;
class IDailyEndgameView;
class PlayerInventory;
class ToastMessageController;
struct CompleteLevelEvent;
struct FadeUIEvent;
struct VFXConfig;

// The screen that ends every daily stage, opened over the game scene when the level logic raises
// CompleteLevelEvent (the stage already counted and paid): a title of the stage just done (one of
// three variants; the day's fourth stage of a weekend has its own), which stage was completed or
// that all are, the stage's rewards, the coins before them, and three ways on. Play starts the next
// stage (a second tap does nothing); after the day's last stage it reads "GetYourRewardText" and
// goes back to the menu the way the back button does, which reports the back button's use, ends the
// daybreak hold and loads the menu (the daily popup opens there). The rewarded button, shown when
// the remote record allows it, plays a rewarded ad ("RewardedLoadingText" while none is ready)
// whose success pays the rewards again and multiplies what the cards show. Registered by the game
// scene in the daily mode (eager); main thread.
class DailyEndgameViewController final : public BasePopupViewController<IDailyEndgameView> {
    using Base = BasePopupViewController<IDailyEndgameView>;

public:
    static constexpr const char* STAGE_COMPLETED_TEXT = "StageCompletedText";
    static constexpr const char* ALL_STAGES_COMPLETED_TEXT = "AllStagesCompletedText";
    static constexpr const char* DAILY_PUZZLE_STAGE_TEXT = "DailyPuzzleStage";
    static constexpr const char* END_TITLE_TEXT = "EndTitle";
    static constexpr const char* GET_YOUR_REWARD_TEXT = "GetYourRewardText";
    static constexpr const char* STAGE_TEXT = "StageButtonText";
    static constexpr float FADE_OUT_SECONDS = 0.5f;
    static constexpr int TITLE_VARIANTS = 3;

    void Inject(Lanmere::Tandrel::Injector& in);

    bool hasSafeArea() const override { return true; }
    bool hasFade() const override { return false; }
    bool HasCloseButton() const override { return false; }
    bool HasFadeButton() const override { return false; }
    float OpeningDuration() const override { return 0; }
    Game::ViewType ViewType() const override { return Game::ViewType::FullScreen; }

    // The title's key for the stage just completed (1 to 4) and the variant (0 to 2).
    static std::string TitleKey(std::int32_t completed, std::int32_t variant);
    // "@" of the text replaced by the number.
    static std::string WithNumber(const std::string& text, std::int32_t number);

    void OnPlayClicked();
    void OnBackClicked();
    void OnRewardedClicked();
    void OnRewardedResult(Lanmere::Corvane::Monetization::RewardedAttemptResult result);
    // Pauses the animated background (the scene's animations call it).
    void PauseRainHitAnimation();

    bool IsDailyFinished() const { return isDailyFinished; }
    bool PlayClicked() const { return playClicked; }
    bool IsLeaving() const { return leaving_; }

protected:
    Game::AnalyticsPopupType AnalyticsPopupType() const override { return Game::AnalyticsPopupType::Endgame; }
    void FollowEvents() override;
    void UnfollowEvents() override;
    void OnInitialize() override;
    void OnDismiss() override {}
    void OnBuild() override;

private:
    void OnCompleteLevel(const CompleteLevelEvent& event);
    void OnFadeUI(const FadeUIEvent& event);
    void BackRoutine();
    Platform::Engine::Color Color(ColorType type, Alpha alpha) const;

    DailyGameService* _dailyGameService = nullptr;
    PlayerInventory* _playerInventory = nullptr;
    ColorProvider* _colorProvider = nullptr;
    BackgroundAnimationService* _backgroundAnimationService = nullptr;
    AdController* _adController = nullptr;
    ToastMessageController* _toastMessageController = nullptr;
    VFXConfig* _vfxConfig = nullptr;
    Platform::Engine::Camera* _camera = nullptr;

    bool isDailyFinished = false;
    bool playClicked = false;
    bool leaving_ = false;
    ButtonVFXData buttonVFXData_;
};

}  // namespace Game
