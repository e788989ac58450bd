#pragma once

#include <string>

#include "game/telemetry/types/AnalyticsPopupType.h"
#include "game/ui/popups/BasePopupViewController.h"
#include "platform/engine/RoutineHandle.h"
#include "platform/runtime/TimeSpan.h"

namespace Lanmere::Tandrel { class Injector; }
namespace Platform::Engine { class Camera; }

namespace Game {

class ArenaEntrancePopupView;
class ArenaService;
class ColorProvider;
class MonoActionService;
struct ArenaEntrancePopupModel;
struct SetStartAnimationFinishedEvent;
struct VFXConfig;

// Greets the player at the arena's door. In a game scene that begins with no arena run ongoing it
// queues itself on the scene's popup stream once the set-start animation has finished; building the
// popup enters the arena (ArenaStateChangedEvent with EnterArena, handled at once), so the texts
// know whether this is the first entry ever ("NirvanaIntroTitle"/"NirvanaIntroDesc") or a return.
// The play button reads "NirvanaPlayBtnText" with the arena level's number; the badge counts down
// to the week's end (refreshed every minute while under a day is left). Play sets the arena mode,
// disables the button, flies the phoenix out and closes the popup, which ends its stream step and
// lets the level begin. A service of the game scene in the arena mode, eager. Main thread only.
class ArenaEntrancePopupViewController final : public BasePopupViewController<ArenaEntrancePopupView> {
    using Base = BasePopupViewController<ArenaEntrancePopupView>;

public:
    static constexpr const char* PLAY_BUTTON_TEXT = "NirvanaPlayBtnText";
    static constexpr const char* TITLE_TEXT_KEY = "NirvanaIntroTitle";
    static constexpr const char* DESC_TEXT_KEY = "NirvanaIntroDesc";
    static constexpr const char* RETURN_TITLE_TEXT_KEY = "NirvanaIntroReturnTitle";
    static constexpr const char* RETURN_DESC_TEXT_KEY = "NirvanaIntroReturnDesc";
    static constexpr const char* NEW_LEVEL_COUNTER_TEXT_KEY = "NewLevelCounterText";
    static constexpr const char* COUNTER_DAY_TEXT_KEY = "CounterDayText";
    static constexpr const char* COUNTER_HOUR_TEXT_KEY = "CounterHourText";
    static constexpr const char* COUNTER_MINUTE_TEXT_KEY = "CounterMinText";
    static constexpr double MINUTE_ROUTINE_SECONDS = 60.0;

    void Inject(Lanmere::Tandrel::Injector& in);

    bool hasSafeArea() const override { return false; }
    bool hasFade() const override { return false; }
    bool HasCloseButton() const override { return false; }
    bool HasFadeButton() const override { return false; }
    float OpeningDuration() const override { return 1.5f; }

    ArenaEntrancePopupModel GetEntranceModel();
    // "NewLevelCounterText", the days (none under a day), the hours, the minutes (only under a day),
    // joined by single spaces, empty parts included.
    std::string GetRemainingTimeText() const;
    static std::string RemainingTimeText(Platform::TimeSpan left);

    void SetStartAnimationFinished();
    void OnPlayButtonPressed();
    void OnButtonReleased();
    void OnPlayButtonClicked();
    // Whether the minute routine runs.
    bool IsMinuteRoutineRunning() const { return _minuteRoutine.IsRunning(); }

protected:
    Game::AnalyticsPopupType AnalyticsPopupType() const override { return Game::AnalyticsPopupType::ArenaEntrance; }
    void FollowEvents() override;
    void UnfollowEvents() override;
    void OnInitialize() override {}
    void OnDismiss() override;
    void OnBuild() override;
    void OnOpen() override;
    void OnClose() override;

private:
    void StopMinuteRoutine();

    ArenaService* _arenaService = nullptr;
    ColorProvider* _colorProvider = nullptr;
    VFXConfig* _vfxConfig = nullptr;
    Platform::Engine::Camera* _mainCamera = nullptr;
    MonoActionService* _monoActionService = nullptr;
    bool _subscribedToEvents = false;
    bool _playing = false;
    Platform::Engine::RoutineHandle _minuteRoutine;
};

}  // namespace Game
