#pragma once

#include <cstdint>
#include <functional>

#include "game/quest/SubPopupBlocker.h"
#include "game/telemetry/types/AnalyticsPopupType.h"
#include "game/ui/colors/ColorType.h"
#include "game/ui/popups/BasePopupViewController.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/RoutineHandle.h"

namespace Lanmere::Tandrel { class Injector; }
namespace Platform::Engine {
class GameObject;
class Routine;
}  // namespace Platform::Engine

namespace Game {

class DailyQuestService;
class IKoiClaimPopupView;
class KoiBubbleVFXController;
class MonoActionService;
struct OpenKoiClaimPopupEvent;

// The koi claim popup over the daily quest popup: OpenKoiClaimPopupEvent opens it on top for the
// last collected koi, in the bubble the event hands over (in one of its own without one). The
// player holds to release the koi (KoiClaimPopupView); nobody holding for AUTO_CLAIM_DELAY releases
// it by itself, the wait starting again after every hold let go early. Adding the koi to the pond
// hands the bubble back to the event's target parent (it stays under the popup when none was
// named), releases the popup's sub-popup token with the quest service, runs the event's callback
// and closes the popup. The token is held from the event until one of the ways out. Registered in
// the scenes that show the quest popup; main thread only.
class KoiClaimPopupViewController final : public BasePopupViewController<IKoiClaimPopupView> {
    using Base = BasePopupViewController<IKoiClaimPopupView>;

public:
    static constexpr const char* KOI_HOLD_TO_RELEASE_1_KEY = "HoldToReleaseText1";
    static constexpr const char* KOI_HOLD_TO_RELEASE_2_KEY = "HoldToReleaseText2";
    static constexpr float AUTO_CLAIM_DELAY = 30.0f;

    void Inject(Lanmere::Tandrel::Injector& in);

    bool hasSafeArea() const override { return false; }
    bool hasFade() const override { return true; }
    bool HasCloseButton() const override { return false; }
    bool HasFadeButton() const override { return false; }
    float OpeningDuration() const override { return 1.5f; }
    ColorType FadeColorType() const override { return ColorType::TutorialFadePanel; }

    void StartAutoClaimTimer();
    void StopAutoClaimTimer();
    void OnHoldStarted();
    void OnHoldEnded();
    void OnKoiClaimed();
    void OnAddToPond();
    void OnClosePopup();

    int openings = 0;   // OpenKoiClaimPopupEvent handled
    bool IsClaimCompleted() const { return _isClaimCompleted; }
    bool IsAutoClaimTimerRunning() const { return _autoClaimRoutine.IsRunning(); }
    const SubPopupBlocker* Blocker() const { return &_subPopupBlocker; }

protected:
    Game::AnalyticsPopupType AnalyticsPopupType() const override { return Game::AnalyticsPopupType::KoiClaim; }
    void FollowEvents() override;
    void UnfollowEvents() override;
    void OnInitialize() override {}
    void OnDismiss() override;
    void OnBuild() override;

private:
    void OnOpenKoiClaimPopup(const OpenKoiClaimPopupEvent& event);
    std::int32_t LastCollectedFishId() const;
    Platform::Engine::Routine AutoClaimRoutine();

    DailyQuestService* _dailyQuestServiceV2 = nullptr;
    MonoActionService* _monoActionService = nullptr;

    Platform::Engine::ObjectRef<KoiBubbleVFXController> _bubbleVFX;   // owned by the pond's koi bar or the view
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> _bubbleTargetParent;
    std::function<void()> _onCloseCallback;
    bool _isClaimCompleted = false;
    Platform::Engine::RoutineHandle _autoClaimRoutine;
    SubPopupBlocker _subPopupBlocker;
};

}  // namespace Game
