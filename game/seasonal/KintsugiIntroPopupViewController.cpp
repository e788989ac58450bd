/*
 * Opens the vase-repair introduction when its start event arrives, feeds the view and closes the
 * popup when the sequence ends. OnPopupEvent schedules the event's callback and opens the view;
 * OnBuild then hands the view a model whose callbacks lead back here, and starts the delay for the
 * theme. Taps counted during the long introduction are reported at its end.
 */
#include "game/seasonal/KintsugiIntroPopupViewController.h"

#include "framework/context/ContextExtensions.h"
#include "framework/listeners/Listener.h"
#include "game/presentation/SoundManager.h"
#include "game/seasonal/IKintsugiIntroPopupView.h"
#include "game/seasonal/KintsugiService.h"
#include "game/shell/events/KintsugiIntroStartEvent.h"
#include "game/telemetry/AnalyticsEventDispatcher.h"
#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/tween/Tweens.h"

namespace Game {

KintsugiIntroPopupViewController::~KintsugiIntroPopupViewController() {
    _popupDelay.Kill();
    _themeDelay.Kill();
}

void KintsugiIntroPopupViewController::Inject(Lanmere::Tandrel::Injector& in) {
    in(_kintsugiService, false);
    Base::Inject(in);
}

void KintsugiIntroPopupViewController::FollowEvents() {
    FollowEvent<KintsugiIntroStartEvent>(this, TANDREL_LISTENER(this, &KintsugiIntroPopupViewController::OnPopupEvent));
}

void KintsugiIntroPopupViewController::UnfollowEvents() {
    UnfollowEvent<KintsugiIntroStartEvent>(this, TANDREL_LISTENER(this, &KintsugiIntroPopupViewController::OnPopupEvent));
}

// Stops pending delays, so neither the event's callback nor the theme can fire after dismissal.
void KintsugiIntroPopupViewController::OnDismiss() {
    _popupDelay.Kill();
    _themeDelay.Kill();
}

void KintsugiIntroPopupViewController::OnPopupEvent(const KintsugiIntroStartEvent& event) {
    _onBeforeIntroEnded = event.OnBeforeIntroEnded;
    const bool first = event.IsFirstKintsugiUnlock;
    _popupDelay.Kill();
    // The delayed call holds copies of the callback and the flag, so a later event cannot change
    // what it passes on.
    const auto before = _onBeforeIntroEnded;
    _popupDelay = Platform::Tween::DelayedCall(first ? FIRST_EVER_POPUP_DELAY : 0.0f, [before, first] {
        if (before) before(first);
    });
    OpenView(true, 0);
    if (_soundManager != nullptr) _soundManager->PlayKintsugiIntro();
}

void KintsugiIntroPopupViewController::OnBuild() {
    SendPopupOpenEvent();
    _tapCount = 0;
    IKintsugiIntroPopupView* shown = view();
    if (shown != nullptr) {
        KintsugiIntroPopupModel model;
        // Read before SetKintsugiIntroSeen below, so marking the introduction as seen cannot
        // affect which form this opening plays. Without the service the long form is chosen.
        model.IsFirstEver = _kintsugiService == nullptr || _kintsugiService->IsFirstKintsugiUnlock();
        model.OnBeforeIntroEnded = [this] { OnBeforeIntroEnded(); };
        model.OnIntroEnded = [this] { OnIntroEnded(); };
        model.OnUpdate = [this] { OnIntroAnimUpdate(); };
        model.SoundManager = _soundManager;
        shown->InitializeView(model);
    }
    if (_kintsugiService != nullptr) _kintsugiService->SetKintsugiIntroSeen();
    PlayKintsugiTheme();
}

void KintsugiIntroPopupViewController::OnIntroAnimUpdate() {
    // Runs from the view's per-frame value, which exists only in the long form; in the week's
    // opening the count stays at the 0 set by OnBuild.
    if (Platform::Engine::Application::TryCurrent() != nullptr && Platform::Engine::Input::GetMouseButtonDown(0)) ++_tapCount;
}

void KintsugiIntroPopupViewController::OnIntroEnded() {
    if (analyticsEventDispatcher != nullptr) analyticsEventDispatcher->OnIntroAnimEnded(_tapCount);
    Close();
}

void KintsugiIntroPopupViewController::PlayKintsugiTheme() {
    _themeDelay.Kill();
    // The call captures this, which is why the destructor and OnDismiss kill it. The view is
    // looked up when the delay ends, as it may be gone by then.
    _themeDelay = Platform::Tween::DelayedCall(THEME_DELAY, [this] {
        IKintsugiIntroPopupView* shown = view();
        if (_soundManager != nullptr && shown != nullptr) _soundManager->SetKintsugiTheme(shown->AmbientTrack());
    });
}

}  // namespace Game
