/*
 * Drives a menu button whose ring shows stage progress and whose clicks a lock can intercept.
 * InitializeButton must come first: it keeps the model's click aside, wires its own handler in
 * place of it and stores the lock flag that taps, the intro and the tutorial later consult.
 * AnimateProgress is independent of that state and owns the one stored sequence, which a new call
 * or the destructor kills. Tween callbacks reach views through ObjectRef handles and test them
 * before use, since the parts may be gone by the time a step runs.
 */
#include "game/ui/buttons/DailyLevelButtonView.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "framework/tools/SafeListenerExtensions.h"
#include "game/ui/buttons/ButtonBadgeView.h"
#include "game/ui/buttons/ButtonLockView.h"
#include "game/ui/buttons/DailyLevelButtonColorData.h"
#include "game/ui/buttons/DailyLevelButtonModel.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Tweens.h"
#include "sdk/core/logging/Log.h"

namespace Game {

namespace {

using Platform::Engine::CanvasGroup;
using Platform::Engine::Image;
using Platform::Engine::ObjectRef;
namespace Tween = Platform::Tween;

constexpr const char* BUTTON_TAG = "BUTTON";

// The model's class name as written in code, without the game's namespace.
std::string ModelTypeName(const BaseButtonModel& model) {
    // typeid on a reference to a polymorphic object yields the dynamic type, so the log names the
    // model actually passed in, not BaseButtonModel.
    const char* raw = typeid(model).name();
    int status = 0;
    // The demangler returns a malloc'd buffer that the caller owns, hence std::free as the
    // deleter. When demangling fails the raw name is used instead.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(raw, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : raw;
    if (name.rfind("Game::", 0) == 0) name.erase(0, 6);
    return name;
}

// current / max, nothing for a maximum of 0 or less (a daily puzzle without stages).
float Fill(std::int32_t progress, std::int32_t max) {
    // The casts come before the division because integer division would turn 2 of 5 into 0 instead
    // of 0.4. The result is not clamped.
    return max > 0 ? static_cast<float>(progress) / static_cast<float>(max) : 0.0f;
}

}  // namespace

// The click action and the progress sequence are left out, so a copy starts with neither and must
// be initialized itself. The copied pointers still refer to the source's parts until
// RemapReferences runs; a new view pointer has to be added in both places.
DailyLevelButtonView::DailyLevelButtonView(const DailyLevelButtonView& other)
    : Cloneable(other),
      badgeView(other.badgeView),
      ProgressImage(other.ProgressImage),
      checkImageCanvasGroup(other.checkImageCanvasGroup),
      checkmarkCircleImage(other.checkmarkCircleImage),
      checkmarkIconImage(other.checkmarkIconImage),
      buttonLockView(other.buttonLockView),
      _isButtonLockActive(other._isButtonLockActive) {}

DailyLevelButtonView::~DailyLevelButtonView() { _progressSequence.Kill(); }

void DailyLevelButtonView::InitializeButton(const BaseButtonModel& model) {
    // The type is checked before anything is wired, so a wrong model leaves the click, badge and
    // lock as they were.
    const auto* daily = dynamic_cast<const DailyLevelButtonModel*>(&model);
    if (daily == nullptr) {
        std::string message = "Invalid model type: {0}";
        message.replace(message.find("{0}"), 3, ModelTypeName(model));
        Lanmere::Corvane::Core::Log::Error(BUTTON_TAG, message);
        return;
    }
    _onClickAction = model.OnClick;
    // The touch scale is applied to a copy, as the model is const; replacing OnClick in that copy
    // leaves the caller's action intact.
    BaseButtonModel wired = WithTouchScale(model);
    wired.OnClick = TANDREL_LISTENER(this, &DailyLevelButtonView::OnLockAwareClick);
    SetButtonActions(wired);
    InitializeBadge(*daily);
    if (buttonLockView != nullptr) buttonLockView->Initialize(daily->ButtonLockViewModel);
    _isButtonLockActive = daily->IsButtonLockActive;
}

// The lock's type is read at each tap, so a lock that has become Unlocked lets taps through even
// though the flag is still set. A true result also guarantees that buttonLockView is not null,
// which OnLockAwareClick relies on.
bool DailyLevelButtonView::LockTakesTaps() const {
    return _isButtonLockActive && buttonLockView != nullptr && buttonLockView->CurrentLockType() != ButtonLockType::Unlocked;
}

void DailyLevelButtonView::OnLockAwareClick() {
    if (LockTakesTaps()) {
        buttonLockView->OnClick();
        return;
    }
    Lanmere::Tandrel::Tools::SafeInvoke(_onClickAction);
}

void DailyLevelButtonView::SetColors(const DoubleIconButtonColorData& colors) {
    // The base runs first so that, where both paint the same image, the daily record's colours are
    // the ones that stay. A plain record stops after this step.
    BaseDoubleIconButtonView::SetColors(colors);
    const auto* daily = dynamic_cast<const DailyLevelButtonColorData*>(&colors);
    if (daily == nullptr) return;
    if (ProgressImage != nullptr) ProgressImage->SetColor(daily->ProgressStrokeColor);
    if (backgroundImage != nullptr) backgroundImage->SetColor(daily->InnerCircleColor);
    if (backIconImage != nullptr) backIconImage->SetColor(daily->StrokeColor);
    if (checkmarkCircleImage != nullptr) checkmarkCircleImage->SetColor(daily->CheckmarkCircleColor);
    if (checkmarkIconImage != nullptr) checkmarkIconImage->SetColor(daily->CheckmarkIconColor);
    if (frontIconImage != nullptr) frontIconImage->SetColor(daily->IconColor);
}

void DailyLevelButtonView::AnimateButtonIntro(const VFXConfig* vfxConfig, const AnimationConfig* animationConfig,
                                              BackgroundAnimationService* backgroundAnimationService,
                                              const Action& onStartCallback, const Action& popoverCallback,
                                              const Action& buttonIntroSound) {
    // Only the flag is tested here, not the lock's current type as in LockTakesTaps.
    if (_isButtonLockActive) return;
    PlayIntro(vfxConfig, animationConfig, backgroundAnimationService, onStartCallback, popoverCallback, buttonIntroSound,
              false);
    if (badgeView != nullptr && badgeView->GetGameObject().ActiveSelf()) badgeView->AnimateButtonBadge();
}

void DailyLevelButtonView::AnimateProgress(std::int32_t showedProgress, std::int32_t currentProgress,
                                           std::int32_t maxProgress, float animDelay, const Action& onComplete) {
    // An earlier fill is stopped even when the new values need no animation; otherwise it would go
    // on overwriting the ring.
    _progressSequence.Kill();
    const float fill = Fill(currentProgress, maxProgress);
    // Exact comparison works because equal integers divide to exactly 1: 5 of 5 is full, 4 of 5
    // gives 0.8 and is not.
    const bool full = fill == 1.0f;
    // Unchanged or falling progress and a maximum without stages are shown at once; onComplete is
    // not called on this path.
    if (showedProgress >= currentProgress || maxProgress <= 0) {
        if (ProgressImage != nullptr) ProgressImage->SetFillAmount(fill);
        if (checkImageCanvasGroup != nullptr) checkImageCanvasGroup->SetAlpha(full ? 1.0f : 0.0f);
        return;
    }
    const ObjectRef<Image> ring(ProgressImage);
    // The tween takes its start from the ring through the getter, so the old fill is written
    // first. With showed 2, current 3 and maximum 5 the ring goes from 0.4 to 0.6.
    if (ring) ring.Get()->SetFillAmount(Fill(showedProgress, maxProgress));
    const ObjectRef<DailyLevelButtonView> alive(this);
    _progressSequence = Tween::NewSequence();
    _progressSequence.AppendInterval(animDelay);
    _progressSequence.Append(Tween::To<float>([ring] { return ring ? ring.Get()->FillAmount() : 0.0f; },
                                              [ring](const float& value) {
                                                  if (ring) ring.Get()->SetFillAmount(value);
                                              },
                                              fill, FILL_SECONDS));
    _progressSequence.AppendCallback([alive, onComplete, full] {
        Lanmere::Tandrel::Tools::SafeInvoke(onComplete);
        // The view is looked up after onComplete has run, because that callback may have destroyed
        // it.
        if (DailyLevelButtonView* view = alive.Get(); view != nullptr && full) view->PlayCheckAnimation();
    });
}

void DailyLevelButtonView::PlayCheckAnimation() {
    if (checkImageCanvasGroup == nullptr) return;
    const ObjectRef<CanvasGroup> group(checkImageCanvasGroup);
    auto* rect = checkImageCanvasGroup->GetGameObject().GetComponent<Platform::Engine::RectTransform>();
    const ObjectRef<Platform::Engine::RectTransform> rectRef(rect);
    // The check is hidden and enlarged at once, so it does not show at its final size during the
    // initial delay.
    group.Get()->SetAlpha(0);
    if (rect != nullptr) rect->SetLocalScale({CHECK_START_SCALE, CHECK_START_SCALE, 1});
    // This sequence is not stored, so the destructor does not kill it; the handles in its
    // callbacks are what protect it. The scale starts after 0.1 s and ends at 0.52 s, while the
    // joined fade ends at 0.32 s. OutBack carries the scale a little below 1 before it settles.
    Tween::Sequence check = Tween::NewSequence();
    check.AppendInterval(CHECK_DELAY);
    check.Append(Tween::Value<float>(CHECK_START_SCALE, 1.0f, CHECK_SCALE_SECONDS, [rectRef](const float& scale) {
                     if (rectRef) rectRef.Get()->SetLocalScale({scale, scale, 1});
                 }).SetEase(Tween::Ease::OutBack));
    check.Join(Tween::Value<float>(0.0f, 1.0f, CHECK_FADE_SECONDS, [group](const float& alpha) {
        if (group) group.Get()->SetAlpha(alpha);
    }));
}

void DailyLevelButtonView::SetTutorial() {
    GetGameObject().SetActive(true);
    // The flag is left set after the unlock animation, so taps depend on the lock's own type from
    // then on.
    if (!_isButtonLockActive || buttonLockView == nullptr) return;
    buttonLockView->GetGameObject().SetActive(true);
    buttonLockView->AnimateUnlock();
}

void DailyLevelButtonView::RemapReferences(const Platform::Engine::CloneMap& map) {
    BaseDoubleIconButtonView::RemapReferences(map);
    map.Remap(badgeView);
    map.Remap(ProgressImage);
    map.Remap(checkImageCanvasGroup);
    map.Remap(checkmarkCircleImage);
    map.Remap(checkmarkIconImage);
    map.Remap(buttonLockView);
}

}  // namespace Game
