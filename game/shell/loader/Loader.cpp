/*
 * Sets the loader scene up and keeps its progress bar and colours current, while a derived class
 * supplies the loading steps through LoadingCoroutine. Initialize needs the injected services,
 * prepares the display and then hands control to that routine. The routine drives SetProgressBar
 * and adds to totalTimePassed, and a fallback status event can recolour the view meanwhile.
 */
#include "game/shell/loader/Loader.h"

#include <algorithm>

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "game/profile/CloudSaveHelper.h"
#include "game/shell/events/EventOrder.h"
#include "game/shell/events/FallbackStatusUpdatedEvent.h"
#include "game/core/sets/SetService.h"
#include "game/shell/loader/LoaderView.h"
#include "game/ui/colors/ColorProvider.h"
#include "platform/engine/Application.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "sdk/core/localization/Localization.h"

namespace Game {

void Loader::Inject(Lanmere::Tandrel::Injector& in) {
    in(_colorProvider);
    in(_cloudSaveHelper);
    in(_setService);
}

void Loader::Initialize() {
    FollowEvent<FallbackStatusUpdatedEvent>(
        this, TANDREL_LISTENER(this, &Loader::OnFallbackStatusUpdated), EventOrder::Last);
    _cloudSaveHelper->StartUp();
    SetProgressBar(0);
    totalTimePassed = 0;
    Platform::Engine::Screen::SetSleepTimeout(Platform::Engine::SleepTimeout::NeverSleep);
    if (view != nullptr) {
        if (view->locationText != nullptr) {
            view->locationText->SetText(
                Lanmere::Corvane::Tools::Localization::GetText(_setService->GetSetNameData().SetNameTextKey));
        }
        view->LoadColors(*_colorProvider);
    }
    // Started last, so the routine finds the bar emptied, totalTimePassed at 0 and the colours
    // loaded.
    StartRoutine(LoadingCoroutine());
}

void Loader::Dismiss() {
    // Takes the same owner and method as the follow in Initialize, so the two must be changed
    // together.
    UnfollowEvent<FallbackStatusUpdatedEvent>(this, TANDREL_LISTENER(this, &Loader::OnFallbackStatusUpdated));
}

void Loader::SetProgressBar(float amount) {
    // Clamping lets callers pass plain elapsed time or an overshooting ratio. An amount of 0.4
    // gives a width of 110 with the glow at x 110; 1.3 is stored and drawn as 1.
    amount = std::clamp(amount, 0.0f, 1.0f);
    progressBarValue_ = amount;
    if (progressBarRect != nullptr) progressBarRect->SetSizeDelta({PROGRESS_BAR_MAX_WIDTH * amount, PROGRESS_BAR_HEIGHT});
    if (glowRectTransform != nullptr) glowRectTransform->SetAnchoredPosition({PROGRESS_BAR_MAX_WIDTH * amount, 0});
}

float Loader::FrameTime() { return static_cast<float>(Platform::Engine::Application::Current().DeltaTime()); }

void Loader::RemapReferences(const Platform::Engine::CloneMap& map) {
    // A copy's pointers still refer to the template's parts until they are remapped here; a new
    // reference field needs its own line.
    map.Remap(progressBarRect);
    map.Remap(glowRectTransform);
    map.Remap(view);
}

void Loader::OnFallbackStatusUpdated(const FallbackStatusUpdatedEvent& event) {
    if (!event.IsFallback && view != nullptr) view->LoadColors(*_colorProvider);
}

}  // namespace Game
