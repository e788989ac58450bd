/*
 * Builds and drives the arena's end screen: its texts and glows, the tap that skips it, the fade
 * of its panel and the end-game animation. Initialize stores the callback for the animation's
 * middle and must run before that point, or the middle has nothing to call. SetTapToSkipButton
 * wires a separate, single-use path for the tap. Delayed callbacks reach the view through
 * ObjectRef, which they test first, because the view can be destroyed while they are pending.
 */
#include "game/seasonal/ArenaEndgameView.h"

#include <exception>
#include <string>
#include <utility>

#include "framework/injection/Injector.h"
#include "framework/ui/Button.h"
#include "game/animations/PopupAnimationModel.h"
#include "game/presentation/AnimationConfig.h"
#include "game/presentation/BackgroundViewHandler.h"
#include "game/presentation/EndgameAnimation.h"
#include "game/presentation/EndgameAnimationModel.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/VFXConfig.h"
#include "game/seasonal/ArenaEndgameModel.h"
#include "game/ui/fade/FadeViewController.h"
#include "game/ui/layout/TemplateIcons.h"
#include "game/ui/layout/TemplateLayout.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MemoTemplate.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tweens.h"
#include "sdk/core/logging/Log.h"

namespace Game {
namespace {

using Platform::Engine::CanvasGroup;
using Platform::Engine::GameObject;
using Platform::Engine::ObjectRef;
using Platform::Engine::RectTransform;

// All visible parts hang under Panel, whose canvas group lets FadePopup fade them together through
// one alpha. The glows start with alpha 0 and the texts start empty; Initialize fills the texts,
// and the end-game animation receives both.
ArenaEndgameView& MakeArenaEndgameTemplate() {
    using namespace TemplateLayout;
    GameObject& root = GameObject::CreateTemplate("ArenaEndgameView");
    Stretch(root.AddComponent<RectTransform>());
    auto& view = root.AddComponent<ArenaEndgameView>();
    GameObject& panel = TemplateChild(root, "Panel");
    view.panel = &Stretch(panel.AddComponent<RectTransform>());
    // The animation moves the same rect that serves as the popup's panel.
    view.animatedBgRect = view.panel;
    view.canvasGroup = &panel.AddComponent<CanvasGroup>();
    // Warm light up both edges (pictures of tools/make_arena_pictures.py), clear until the opening.
    view.leftGlowImage = &AddImage(panel, "LeftGlow", {0, 0.2f}, {0.3f, 0.8f}, {1, 1, 1, 0});
    view.leftGlowImage->SetSprite(TemplateIcons::Picture("Effects/ArenaGlowLeft"));
    view.rightGlowImage = &AddImage(panel, "RightGlow", {0.7f, 0.2f}, {1, 0.8f}, {1, 1, 1, 0});
    view.rightGlowImage->SetSprite(TemplateIcons::Picture("Effects/ArenaGlowRight"));
    view.titleText = &AddText(panel, "Title", {0.05f, 0.6f}, {0.95f, 0.68f}, "", 30);
    view.tapToClaimText = &AddText(panel, "TapToSkip", {0.2f, 0.1f}, {0.8f, 0.15f}, "", 18);
    // The whole screen takes the tap.
    Platform::Engine::Image& catcher = AddImage(panel, "TapToSkipButton", {0, 0}, {1, 1}, {1, 1, 1, 0});
    view.tapToSkipButton = &catcher.GetGameObject().AddComponent<Lanmere::Tandrel::View::Button>();
    return view;
}

}  // namespace

const ArenaEndgameView& ArenaEndgameView::Template() { return Platform::Engine::MemoTemplate<&MakeArenaEndgameTemplate>(); }

ArenaEndgameView::ArenaEndgameView() = default;
// Copies only the component pointers, which still refer to the source's children until
// RemapReferences runs. Services, callbacks, the tap listener and the tweens start empty in the
// copy, so a copy shares no running state with its source. A new component pointer has to be added
// both here and in RemapReferences.
ArenaEndgameView::ArenaEndgameView(const ArenaEndgameView& other)
    : Cloneable(other), canvasGroup(other.canvasGroup), tapToSkipButton(other.tapToSkipButton),
      tapToClaimText(other.tapToClaimText), titleText(other.titleText), rightGlowImage(other.rightGlowImage),
      leftGlowImage(other.leftGlowImage) {}
ArenaEndgameView::~ArenaEndgameView() = default;

void ArenaEndgameView::Inject(Lanmere::Tandrel::Injector& in) {
    in(_soundManager, false);
    in(_backgroundViewHandler, false);
    BasePopupView::Inject(in);
}

void ArenaEndgameView::Initialize(const ArenaEndgameModel& model) {
    _onAnimationComplete = model.onAnimationComplete;
    if (titleText != nullptr) titleText->SetText(model.titleText);
    if (tapToClaimText != nullptr) tapToClaimText->SetText(model.tapToSkipText);
}

// A duration of 0 asks for the clear colour at once instead of a visible fade.
void ArenaEndgameView::FadeFade() {
    if (FadeViewController* fade = FadeView()) {
        fade->AnimatePanelFadeCustom(0, Platform::Engine::Color{0, 0, 0, 0});
    }
}

// Replaces any earlier tap handler. Without a button the call does nothing and onClick is dropped.
void ArenaEndgameView::SetTapToSkipButton(std::function<void()> onClick) {
    if (tapToSkipButton == nullptr) return;
    _onTap = std::move(onClick);
    ObjectRef<ArenaEndgameView> self(this);
    // One tap skips: the listener takes itself off before it runs.
    if (_tapListener.has_value()) tapToSkipButton->ButtonClickEvent -= *_tapListener;
    // The listener is kept in a member because taking it off the event needs the same listener
    // that was added.
    _tapListener = Lanmere::Tandrel::Listener<void()>::FromCallable(
        [self] {
            if (!self) return;
            ArenaEndgameView& view = *self.Get();
            if (view._tapListener.has_value()) view.tapToSkipButton->ButtonClickEvent -= *view._tapListener;
            // The callback is moved to a local first, since running it may replace the handler or
            // bring the view down while it is still executing.
            std::function<void()> tap = std::move(view._onTap);
            // A moved-from std::function has an unspecified state, so it is emptied explicitly.
            view._onTap = nullptr;
            if (tap) tap();
        },
        "TapToSkip");
    tapToSkipButton->ButtonClickEvent += *_tapListener;
    // Taps count from the tween library's next update on.
    tapToSkipButton->SetEnabled(false);
    const ObjectRef<Lanmere::Tandrel::View::Button> button(tapToSkipButton);
    _enableTap.Kill();
    _enableTap = Platform::Tween::NewSequence();
    // With TAP_TO_SKIP_DELAY at 0 the interval adds no waiting time; raising the constant would
    // keep the button disabled for that long.
    _enableTap.AppendInterval(TAP_TO_SKIP_DELAY);
    _enableTap.AppendCallback([button] {
        if (button) button->SetEnabled(true);
    });
}

void ArenaEndgameView::FadePopup(float duration, float alpha) { FadePopup(duration, alpha, nullptr); }

// Fades the whole panel from its present alpha to the given one, then runs onComplete, which may
// be null. Without a canvas group no tween is added, so onComplete follows without waiting for the
// duration.
void ArenaEndgameView::FadePopup(float duration, float alpha, std::function<void()> onComplete) {
    // Stops the earlier fade so that two tweens do not write the same alpha.
    _cgTween.Kill();
    const ObjectRef<CanvasGroup> group(canvasGroup);
    _cgTween = Platform::Tween::NewSequence();
    if (group) {
        // Starting from the current alpha avoids a jump: a fade to 0 that begins when the panel is
        // at 0.4 runs from 0.4 to 0 over the full duration.
        _cgTween.Append(Platform::Tween::Value<float>(group->Alpha(), alpha, duration, [group](const float& a) {
            if (group) group->SetAlpha(a);
        }));
    }
    _cgTween.AppendCallback([done = std::move(onComplete)] {
        if (done) done();
    });
}

void ArenaEndgameView::ButtonAppearSound() {
    if (_soundManager != nullptr) _soundManager->PlayButtonAppear();
}

PopupAnimationModel ArenaEndgameView::GetPopupAnimationModel() {
    PopupAnimationModel model = BasePopupView::GetPopupAnimationModel();
    // This affects only the base popup's animation; AnimatePopupOpening still hands the panel to
    // the end-game animation.
    model.fadePanel = nullptr;
    return model;
}

// Runs the base opening first, then gathers the scene pieces, presets, sounds and callbacks into
// one model for the end-game animation. The background handler, both configs and the sound manager
// may be null; each then yields a null field, default presets or silence.
void ArenaEndgameView::AnimatePopupOpening(float existingPanelFadeOutDuration) {
    BasePopupView::AnimatePopupOpening(existingPanelFadeOutDuration);
    if (_soundManager != nullptr) _soundManager->PlayPhoenixEndGame();
    // Held in a member so the animation object lives on after this method returns.
    _endgameAnimation = std::make_shared<EndgameAnimation>();
    auto model = std::make_shared<EndgameAnimationModel>();
    model->arenaPatternView = _backgroundViewHandler != nullptr ? &_backgroundViewHandler->ArenaPattern() : nullptr;
    // The reference below may bind to this local, so the presets have to be read before the method
    // ends.
    const AnimationConfig defaults;
    const AnimationConfig& config = animationConfig != nullptr ? *animationConfig : defaults;
    model->levelButtonScaleInPreset = config.RoundedButtonScaleInAnimation();
    model->levelButtonFadeInPreset = config.RoundedButtonFadeInAnimation();
    model->fadePanel = FadeView();
    ObjectRef<ArenaEndgameView> self(this);
    model->buttonAppearSound = [self] {
        if (self) self->ButtonAppearSound();
    };
    model->parentRectTransform = animatedBgRect;
    model->rightGlowImage = rightGlowImage;
    model->leftGlowImage = leftGlowImage;
    model->tapToSkipText = tapToClaimText;
    model->titleText = titleText;
    model->tapPulseVFX = vfxConfig != nullptr ? vfxConfig->TapPulseVFX() : nullptr;
    model->sortData = GetVFXSortData();
    model->arenaEndgameDelay = 2.0f;
    // The flight sound captures the sound manager, not the view, so it does not depend on the view
    // still existing; the manager must outlive the animation.
    SoundManager* sound = _soundManager;
    model->phoenixSoundAction = [sound] {
        if (sound != nullptr) sound->PlayPhoenixFlight();
    };
    model->onMidCallback += Lanmere::Tandrel::Listener<void()>::FromCallable(
        [self] {
            // The callback stays stored after it runs, so guarding against repeated exits is left
            // to the code that supplied it.
            if (!self || !self->_onAnimationComplete) return;
            // The way on must not be stopped by a failure of what else the middle runs.
            try {
                self->_onAnimationComplete();
            } catch (const std::exception& error) {
                Lanmere::Corvane::Core::Log::Error("ARENA", std::string("The arena end screen's end failed: ") + error.what());
            }
        },
        "OnAnimationComplete");
    _endgameAnimation->AnimateArenaEndgameUI(model);
}

// The view's own tweens stop before the base teardown, so neither fades the panel nor enables the
// button during it.
void ArenaEndgameView::OnDestroy() {
    _cgTween.Kill();
    _enableTap.Kill();
    BasePopupView::OnDestroy();
}

void ArenaEndgameView::RemapReferences(const Platform::Engine::CloneMap& map) {
    BasePopupView::RemapReferences(map);
    map.Remap(canvasGroup);
    map.Remap(tapToSkipButton);
    map.Remap(tapToClaimText);
    map.Remap(titleText);
    map.Remap(rightGlowImage);
    map.Remap(leftGlowImage);
}

}  // namespace Game
