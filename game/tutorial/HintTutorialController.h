#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/injection/Lazy.h"
#include "game/tutorial/BaseTutorialController.h"
#include "platform/engine/RoutineHandle.h"

namespace Platform::Engine { class Routine; }

namespace Game {

class BaseHintButtonView;
class HintButtonController;
class HintTutorialViewController;
class MonoActionService;
struct CompleteLevelEvent;
struct HintButtonPressedEvent;
struct InvalidInputEvent;
struct PanelTutorialData;
struct WheelCreatedEvent;
struct WordFoundEvent;
struct WordNotFoundEvent;

// The hint button's one-shot tutorial. It plays on level 2 when the wheel is built; on any other
// level 30 s after the scene's first rejected swipe (too short or not a word), unless a word is found
// or the level completes first; that wait starts at most once per scene and ends with it. Playing
// shows the button (not yet pressable: the animation makes it so once the button is in), sets the
// player's hints to exactly the remote gift amount ("hint_tutorial_parameters" giftAmount, reason
// "TutorialReset"; a larger stock is lowered), opens the view (the fade, the orb flying to the
// button, the panel above it) and lifts the button above the fade. Pressing the hint completes it
// ("HintButtonPressed"; a tap on the fade after its opening with "FadeButton"): the button is
// pressable again, the change from the gift to the count now is reported as a booster-tutorial
// change of "Hint" (reason id "1"), the view closes and the lift goes. Registered by the game
// scene's wide button context with the hint button's view; a done tutorial stays idle. Scene
// service. Main thread only.
class HintTutorialController final : public BaseTutorialController {
public:
    static constexpr const char* TUTORIAL_REASON = "HintTutorial";
    static constexpr const char* TEXT_KEY = "HintTutorialText";
    static constexpr const char* HINT_REASON_ID = "1";
    static constexpr const char* RESET_REASON = "TutorialReset";
    static constexpr std::int32_t TUTORIAL_LEVEL = 2;
    static constexpr double WAIT_SECONDS = 30.0;
    static constexpr float PANEL_OFFSET = 17.0f;

    explicit HintTutorialController(BaseHintButtonView* view) : _hintButtonView(view) {}
    ~HintTutorialController() override;

    void Inject(Lanmere::Tandrel::Injector& in);
    void Dismiss() override;

    const Platform::TypeInfo& tutorialItem() const override;
    std::string tutorialReason() const override { return TUTORIAL_REASON; }
    int canvasOrder() const override;

    std::shared_ptr<PanelTutorialData> GetTutorialData() const;
    BaseHintButtonView* View() const { return _hintButtonView; }
    std::int32_t RewardAmount() const { return _hintTutorialRewardAmount; }
    bool IsWaiting() const { return _tutorialWaitingRoutine.Id() != 0; }

protected:
    void FollowEvents() override;
    void UnfollowEvents() override;
    void OnPlayTutorial() override;
    void OnCompleteTutorial() override;

private:
    void FetchRemote();
    void OnWheelCreated(const WheelCreatedEvent& event);
    void HintButtonPressed(const HintButtonPressedEvent& event);
    void OnLevelComplete(const CompleteLevelEvent& event);
    void OnWordFound(const WordFoundEvent& event);
    void OnInvalidInput(const InvalidInputEvent& event);
    void OnWordNotFound(const WordNotFoundEvent& event);
    void StartWait();
    void StopWait();
    Platform::Engine::Routine WaitThenPlay();

    Lanmere::Tandrel::Lazy<HintTutorialViewController> _hintTutorialViewController;
    HintButtonController* _hintButtonController = nullptr;
    MonoActionService* _monoActionService = nullptr;
    BaseHintButtonView* const _hintButtonView;
    std::int32_t _hintTutorialRewardAmount = 0;
    Platform::Engine::RoutineHandle _tutorialWaitingRoutine;
    bool _startedOnce = false;
};

}  // namespace Game
