/*
 * Catches the mini-game button up with stones it has not shown yet, then settles its bell badge. A
 * menu fade-in starts the chain: with new stones OnMenuFadeIn schedules PlayTokenAnimation, whose
 * end leads to CheckBellAnimation; otherwise the bell check is scheduled directly. The service
 * keeps track of the displayed count, and the single delay handle leaves at most one scheduled
 * step pending.
 */
#include "game/menu/MiniGameButtonController.h"

#include "framework/injection/Injector.h"
#include "game/minigame/MiniGameService.h"
#include "game/ui/buttons/BaseSoviButtonView.h"
#include "game/ui/buttons/IMiniGameButtonView.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"

namespace Game {

// The delayed calls capture this, so a pending one must not outlive the controller.
MiniGameButtonController::~MiniGameButtonController() { _delay.Kill(); }

void MiniGameButtonController::Inject(Lanmere::Tandrel::Injector& in) { in(_miniGameService, false); }

bool MiniGameButtonController::ShouldConsiderForPlacement() const {
    return _view != nullptr && !_view->GetGameObject().ActiveSelf();
}

IMiniGameButtonView* MiniGameButtonController::MiniGameView() {
    // Gives null when the view does not implement the interface; the cast is then tried again on
    // the next call, and callers test the result.
    if (_miniGameButtonView == nullptr) _miniGameButtonView = dynamic_cast<IMiniGameButtonView*>(_view);
    return _miniGameButtonView;
}

void MiniGameButtonController::OnMenuFadeIn() {
    if (_miniGameService == nullptr) return;
    const std::int32_t delta = _miniGameService->GetStoneDelta();
    _delay.Kill();
    if (delta < 1) {
        _miniGameService->UpdateDisplayedStoneCount();
        _delay = Platform::Tween::DelayedCall(STONE_ANIMATION_DELAY, [this] { CheckBellAnimation(); });
        return;
    }
    // Starts from the old count: with 12 stones and a delta of 3 the button shows 9, then 12 when
    // the token animation ends.
    if (IMiniGameButtonView* view = MiniGameView()) view->UpdateStoneCount(_miniGameService->GetTempleStoneCount() - delta);
    _delay = Platform::Tween::DelayedCall(STONE_ANIMATION_DELAY, [this, delta] { PlayTokenAnimation(delta); });
}

void MiniGameButtonController::PlayTokenAnimation(std::int32_t delta) {
    auto onEnd = [this] {
        if (_miniGameService == nullptr) return;
        if (IMiniGameButtonView* view = MiniGameView()) view->UpdateStoneCount(_miniGameService->GetTempleStoneCount());
        _miniGameService->UpdateDisplayedStoneCount();
        CheckBellAnimation();
    };
    IMiniGameButtonView* view = MiniGameView();
    if (view == nullptr) {
        // Without a view there is nothing to animate, but the count is still recorded and the bell
        // checked.
        onEnd();
        return;
    }
    view->AnimateAvatarToken(delta, onEnd);
}

void MiniGameButtonController::CheckBellAnimation() {
    if (_miniGameService == nullptr || !_miniGameService->ShouldShowBellNotification()) return;
    IMiniGameButtonView* view = MiniGameView();
    if (_miniGameService->HasBellAppeared()) {
        if (view != nullptr) {
            view->SetBadgeActive(true);
            view->BellIdleAnimation();
        }
        return;
    }
    // The appearance plays first; marking it below is meant to send later checks to the idle
    // branch above.
    if (view != nullptr) view->BellAppearAnimation();
    _miniGameService->MarkBellAppeared();
}

void MiniGameButtonController::RefreshBell() {
    if (_miniGameService == nullptr) return;
    IMiniGameButtonView* view = MiniGameView();
    const std::int32_t stage = _miniGameService->GetActiveStageIndex();
    // Unlike CheckBellAnimation, this can also take the badge away, and it does not ask whether
    // the bell has appeared before.
    if (_miniGameService->CanPlayStage(stage) && !_miniGameService->HasActiveBoardForStage(stage)) {
        if (view != nullptr) {
            view->SetBadgeActive(true);
            view->BellIdleAnimation();
        }
    } else if (view != nullptr) {
        view->SetBadgeActive(false);
    }
}

void MiniGameButtonController::UpdateStoneDisplay() {
    if (_miniGameService == nullptr) return;
    if (IMiniGameButtonView* view = MiniGameView()) view->UpdateStoneCount(_miniGameService->GetTempleStoneCount());
    _miniGameService->UpdateDisplayedStoneCount();
}

}  // namespace Game
