/*
 * Builds the end screen of a level, a portal whose ring fills with the set's progress, and plays
 * its animations. SetProgress stores the numbers and flags that the later calls read, so it has to
 * run before SetPlayButton and AnimatePopupOpening. The opening plays the portal's appearance and,
 * beside it, a delayed progress sequence whose end calls the stored completion. PortalModel and
 * EndgameModel pack the parts, flags, presets, effects and sounds into fresh models for the shared
 * PortalAnimation. Own gives sequences one common id and ties them to the view's life, so that
 * disabling the view ends them together.
 */
#include "game/core/endgame/EndGameView.h"

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "framework/injection/Injector.h"
#include "framework/listeners/Listener.h"
#include "framework/tools/SafeListenerExtensions.h"
#include "framework/ui/Button.h"
#include "game/core/endgame/EndgameSetProgressModel.h"
#include "game/menu/PlayButtonController.h"
#include "game/presentation/AnimationConfig.h"
#include "game/presentation/EndgameAnimation.h"
#include "game/presentation/EndgameAnimationModel.h"
#include "game/presentation/PortalAnimation.h"
#include "game/presentation/PortalAnimationModel.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/VFXConfig.h"
#include "game/presentation/VFXController.h"
#include "game/shell/parameters/EndgamePopupParameters.h"
#include "game/shell/remote/RemoteConfigController.h"
#include "game/ui/buttons/BaseTextButtonModel.h"
#include "game/ui/buttons/PlayButtonView.h"
#include "game/ui/colors/GraphicFade.h"
#include "game/ui/layout/StandardNarrowScreenScript.h"
#include "game/ui/layout/TemplateLayout.h"
#include "platform/engine/Application.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/MemoTemplate.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tweens.h"

namespace Game {
namespace {

using Lanmere::Tandrel::View::Button;
using Platform::Engine::CanvasGroup;
using Platform::Engine::GameObject;
using Platform::Engine::Image;
using Platform::Engine::ObjectRef;
using Platform::Engine::RectTransform;
using Platform::Engine::Text;
using TemplateLayout::Stretch;

constexpr float TAP_TO_SKIP_FADE_DURATION = 0.25f;

// A part of the template under `parent`, with its rectangle centred at (x, y) of the parent's
// middle.
RectTransform& Part(GameObject& parent, const char* name, Platform::Engine::Vector2 size, Platform::Engine::Vector2 at) {
    GameObject& child = GameObject::CreateTemplate(name);
    child.SetParent(&parent);
    auto& rect = child.AddComponent<RectTransform>();
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(at);
    return rect;
}

// Touches are off unless asked for, so the pictures lying on the portal and the play button do not
// take taps meant for what is below them.
Image& PartImage(GameObject& parent, const char* name, Platform::Engine::Vector2 size, Platform::Engine::Vector2 at,
                 Platform::Engine::Color color, bool raycastTarget = false) {
    Image& image = Part(parent, name, size, at).GetGameObject().AddComponent<Image>();
    image.SetColor(color);
    image.SetRaycastTarget(raycastTarget);
    return image;
}

Text& PartText(GameObject& parent, const char* name, Platform::Engine::Vector2 size, Platform::Engine::Vector2 at,
               int fontSize) {
    Text& text = Part(parent, name, size, at).GetGameObject().AddComponent<Text>();
    text.SetAlignment(Platform::Engine::TextAnchor::MiddleCenter);
    text.SetFontSize(fontSize);
    text.SetRaycastTarget(false);
    return text;
}

// A disc of `diameter` pixels whose white fades in from `from` to full at `peak` and out again to
// `to` (fractions of the radius; a peak at 0 is a glow fading from the centre to `to`): the portal's
// glowing rings and glows.
std::shared_ptr<Platform::Engine::Sprite> PortalGlowSprite(int diameter, float from, float peak, float to) {
    auto texture = std::make_shared<Platform::Engine::Texture2D>(diameter, diameter);
    std::vector<Platform::Engine::Color32> pixels(static_cast<std::size_t>(diameter) * static_cast<std::size_t>(diameter));
    const float radius = static_cast<float>(diameter) / 2.0f;
    for (int y = 0; y < diameter; ++y) {
        for (int x = 0; x < diameter; ++x) {
            // Measures from the pixel's centre and in radii, so the disc is symmetrical: with a
            // diameter of 128, the first column gives (0.5 - 64) / 64 = -0.992 and the last 0.992.
            // A corner pixel lies about 1.4 radii out, past any `to` used here, and stays clear.
            const float dx = (static_cast<float>(x) + 0.5f - radius) / radius;
            const float dy = (static_cast<float>(y) + 0.5f - radius) / radius;
            const float r = std::sqrt(dx * dx + dy * dy);
            float alpha = 0.0f;
            // Rises in a straight line from `from` to `peak` and falls to `to`. For the ring 0.84,
            // 0.93, 1.0, a pixel at 0.885 gets 0.045 / 0.09 = 0.5. The inner checks avoid a
            // division by zero when the peak coincides with an edge.
            if (r >= from && r <= to) alpha = r < peak ? (peak > from ? (r - from) / (peak - from) : 1.0f) : (to > peak ? (to - r) / (to - peak) : 1.0f);
            // Smoothstep: 0, 0.5 and 1 stay as they are, 0.25 becomes about 0.16 and 0.75 about
            // 0.84, which takes the hard creases out of the edges and the peak.
            alpha = alpha * alpha * (3.0f - 2.0f * alpha);
            // White scaled by its alpha: drawn additively, the clear parts add nothing.
            pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(diameter) + static_cast<std::size_t>(x)] =
                Platform::Engine::ToColor32({alpha, alpha, alpha, alpha});
        }
    }
    texture->SetPixels(std::move(pixels));
    // The 128-pixel picture is drawn at 224 and 240 pixels, so it is enlarged and needs smoothing
    // between pixels.
    texture->SetFilter(Platform::Engine::FilterMode::Bilinear);
    return Platform::Engine::Sprite::Create(texture);
}

// Suits pictures whose colour is already scaled by their alpha, as PortalGlowSprite makes them.
// Each call gives a new material, so the progress value set on the marker's does not reach the
// sparks'.
std::shared_ptr<Platform::Engine::Material> PortalGlowMaterial(const char* name) {
    auto material = std::make_shared<Platform::Engine::Material>(name);
    material->SetBlend(Platform::Engine::BlendMode::Additive);
    return material;
}

// The progress effect: a glowing orb of soft sparks that the effect container carries round the
// ring at the head of the fill (its particles stay with it, so it reads as one orb with a halo).
VFXController& PortalProgressEffect(GameObject& parent, float radius) {
    // Placed straight below the container's middle, at the start of the fill; turning the
    // container then carries it round a circle of this radius.
    RectTransform& rect = Part(parent, "ProgressEffect", {36, 36}, {0, -radius});
    GameObject& object = rect.GetGameObject();
    auto& system = object.AddComponent<Platform::Engine::ParticleSystem>();
    system.main.loop = true;
    system.main.duration = 1.0f;
    // With 40 sparks a second living 0.45 seconds, about 18 are alive at a time. At speed 6 each
    // travels only 2.7 in its life, little beside its size of 52, so they melt into one orb.
    system.main.startLifetime = 0.45f;
    system.main.startSpeed = 6.0f;
    system.main.startSize = 52.0f;
    system.main.startColor = {1, 0.93f, 0.72f, 1};
    system.emission.rateOverTime = 40.0f;
    system.shape.radius = 3.0f;
    system.sizeOverLifetime.enabled = true;
    // Each spark shrinks to 35% of its size, from 52 to about 18, while its alpha runs out, so
    // none vanishes with a jump.
    system.sizeOverLifetime.size = Platform::Engine::AnimationCurve::Linear(0, 1, 1, 0.35f);
    system.colorOverLifetime.enabled = true;
    system.colorOverLifetime.color = Platform::Engine::Gradient::TwoColor({1, 1, 1, 1}, {1, 1, 1, 0});
    auto& renderer = object.AddComponent<Platform::Engine::ParticleSystemRenderer>();
    auto material = PortalGlowMaterial("PortalProgressEffect");
    material->SetMainColor({1, 1, 1, 1});
    renderer.SetSharedMaterial(material);
    auto& effect = object.AddComponent<VFXController>();
    // SortProgressEffectOverPortal goes through the renderer list, so a renderer added to the
    // effect must be listed here or it keeps its own sorting.
    effect.particleSystems = {&system};
    effect.particleSystemRenderers = {&renderer};
    return effect;
}

}  // namespace

// The root's children are made from back to front: the tap area, the portal, the title, the score
// orbs and the play button. That order decides what covers what and which button gets a tap first.
EndGameView& EndGameView::MakeTemplate() {
    GameObject& root = GameObject::CreateTemplate("EndGameView");
    RectTransform& rootRect = Stretch(root.AddComponent<RectTransform>());
    CanvasGroup& group = root.AddComponent<CanvasGroup>();
    EndGameView& view = root.AddComponent<EndGameView>();
    view.rect = &rootRect;
    view.canvasGroup = &group;

    // "Tap to skip": the whole screen takes the tap, below the portal and the play button, which
    // take their own; its text lies low on the screen.
    GameObject& tap = GameObject::CreateTemplate("TapToSkip");
    tap.SetParent(&root);
    Stretch(tap.AddComponent<RectTransform>());
    // The picture is fully clear; it gives the button a surface as large as the screen.
    tap.AddComponent<Image>().SetColor({0, 0, 0, 0});
    view.tapToSkipButton = &tap.AddComponent<Button>();
    view.tapToSkipText = &PartText(tap, "Text", {320, 40}, {0, -260}, 16);
    // The text shows only once SetTapToSkipButton has provided an action, so a screen without
    // skipping makes no promise of it.
    view.tapToSkipText->GetGameObject().SetActive(false);

    // The portal: its background is the portal's button; the fill, the orb and the covers lie on it.
    // The button alone takes the portal's taps, and only while it is enabled: until then a tap on
    // the portal reaches "Tap to skip" below it.
    // Round discs: the background disc (its alpha is the one it appears to), the progress ring (a
    // radially filled disc under the middle disc, so that its rim shows the fill) and the middle disc.
    const auto disc = Platform::Engine::Sprite::Create(Platform::Engine::Texture2D::Circle(128));
    view.portalBackground = &PartImage(root, "PortalBackground", {240, 240}, {0, 60}, {0.12f, 0.14f, 0.3f, 0.85f});
    view.portalBackground->SetSprite(disc);
    GameObject& portal = view.portalBackground->GetGameObject();
    view.portalRect = view.portalBackground->GetRectTransform();
    view.portalButton = &portal.AddComponent<Button>();
    // The middle disc is 184 wide and this one 224, so a rim of (224 - 184) / 2 = 20 pixels stays
    // visible as the progress ring.
    view.progressFill = &PartImage(portal, "ProgressFill", {224, 224}, {0, 0}, {1, 0.84f, 0.45f, 0.9f});
    view.progressFill->SetSprite(disc);
    view.progressFill->SetType(Platform::Engine::ImageType::Filled);
    view.progressFill->SetFillMethod(Platform::Engine::FillMethod::Radial360);
    // Starts with an alpha of 0; the portal's animations get it through the model and bring it in.
    view.portalMiddle = &PartImage(portal, "PortalMiddle", {184, 184}, {0, 0}, {0.22f, 0.27f, 0.5f, 0});
    view.portalMiddle->SetSprite(disc);
    // The marker ring: a glowing band along the progress ring's track, filled as it is, with the
    // progress effect at the head of the fill (the container turns clockwise from the fill's start,
    // the ring's bottom).
    view.orbProgress = &PartImage(portal, "OrbProgress", {224, 224}, {0, 0}, {1, 0.8f, 0.5f, 1});
    view.orbProgress->SetSprite(PortalGlowSprite(128, 0.84f, 0.93f, 1.0f));
    view.orbProgress->SetType(Platform::Engine::ImageType::Filled);
    view.orbProgress->SetFillMethod(Platform::Engine::FillMethod::Radial360);
    view.orbProgress->SetMaterial(PortalGlowMaterial("PortalMarker"));
    // The marker's progress is a property of its material and not only of its image, so it too is
    // set to empty here. PortalModel hands this material to the animation.
    view.orbProgress->GetMaterial()->SetFloat(PortalAnimation::progressMatProperty, 0);
    // Has no size and lies on the portal's centre, so it is a pure pivot for the orb.
    view.progressEffectContainer = &Part(portal, "PortalVFXContainer", {0, 0}, {0, 0});
    // The ring picture is brightest at 0.93 of its radius of 112, which is about 104, so the orb
    // runs along the middle of the glowing band.
    view.progressEffect = &PortalProgressEffect(view.progressEffectContainer->GetGameObject(), 104);
    // The rim flash and the opening's cover glow are soft glows, not plain rectangles.
    view.hitFresnel = &PartImage(portal, "HitFresnel", {240, 240}, {0, 0}, {1, 1, 1, 0});
    // On a radius of 120 the flash starts at 84, is brightest at 114 and is gone at 120, so it
    // marks the rim and leaves the middle clear.
    view.hitFresnel->SetSprite(PortalGlowSprite(128, 0.7f, 0.95f, 1.0f));
    view.glowCover = &PartImage(portal, "AbsorbGlowCover", {240, 240}, {0, 0}, {1, 1, 1, 0});
    view.glowCover->SetSprite(PortalGlowSprite(128, 0.0f, 0.0f, 1.0f));
    // The background's mask: the background change cuts the portal out where it lies; the image
    // itself is never seen (a clear picture), whatever alpha the portal's animations give it.
    view.maskSpriteRenderer = &PartImage(portal, "PortalMask", {240, 240}, {0, 0}, {1, 1, 1, 0});
    view.maskSpriteRenderer->SetSprite(Platform::Engine::Sprite::Create(Platform::Engine::Texture2D::Solid(1, 1, {1, 1, 1, 0})));
    view.idleSpriteRenderer = &PartImage(portal, "PortalIdleReference", {240, 240}, {0, 0}, {1, 1, 1, 0});

    view.titleText = &PartText(root, "Title", {320, 80}, {0, 250}, 28);

    // The score orbs' container: the orbs fly to (0, -114) of it, where the end point lies on the
    // portal's centre; they are made under the end point's parent's parent and drawn over the portal.
    RectTransform& orbs = Part(root, "ScoreOrbs", {0, 0}, {0, 60 + 114});
    // The container lies at 60 + 114 = 174 and the end point 114 below it, at 60, which is the
    // portal's centre; moving the portal means changing the container's place too. This level in
    // between is needed: without it the end point's parent's parent would be the root and not the
    // container.
    RectTransform& orbTarget = Part(orbs.GetGameObject(), "OrbTarget", {0, 0}, {0, 0});
    view.orbAnimationEndPoint = &Part(orbTarget.GetGameObject(), "OrbAnimationEndPoint", {10, 10}, {0, -114});

    // The play button with its text and the arena's pattern.
    GameObject& button = Part(root, "PlayButton", {220, 56}, {0, -150}).GetGameObject();
    view.playButtonView = &PlayButtonView::Build(button, &GameObject::CreateTemplate);
    // Made after Build, so it lies over the button's own parts, and starts clear.
    view.levelButtonPulse = &PartImage(button, "LevelButtonPulse", {240, 76}, {0, 0}, {1, 1, 1, 0});
    return view;
}

const EndGameView& EndGameView::Template() {
    return Platform::Engine::MemoTemplate<&MakeTemplate>();
}

void EndGameView::Inject(Lanmere::Tandrel::Injector& in) {
    in(_soundManager);
    // This config and the next may stay null. The models then take their presets from a default
    // AnimationConfig and leave out the effects that come from the VFX config.
    in(_vfxConfig, false);
    in(_animationConfig, false);
    BasePopupView::Inject(in);
}

// A clone starts with the template's pointers. Each part needs its line here, or the clone would
// animate and click the template's part in place of its own.
void EndGameView::RemapReferences(const Platform::Engine::CloneMap& map) {
    Cloneable::RemapReferences(map);
    map.Remap(rect);
    map.Remap(canvasGroup);
    map.Remap(progressFill);
    map.Remap(portalMiddle);
    map.Remap(portalBackground);
    map.Remap(portalRect);
    map.Remap(orbProgress);
    map.Remap(progressEffectContainer);
    map.Remap(progressEffect);
    map.Remap(hitFresnel);
    map.Remap(glowCover);
    map.Remap(levelButtonPulse);
    map.Remap(orbAnimationEndPoint);
    map.Remap(titleText);
    map.Remap(tapToSkipText);
    map.Remap(tapToSkipButton);
    map.Remap(portalButton);
    map.Remap(playButtonView);
    map.Remap(maskSpriteRenderer);
    map.Remap(idleSpriteRenderer);
}

// Locks both buttons and takes over the whole model, since the later calls read only these
// members. The completion stored here may be wrapped once more by AnimatePopupOpening.
void EndGameView::SetProgress(const EndgameSetProgressModel& model) {
    if (playButtonView != nullptr && playButtonView->button != nullptr) playButtonView->button->SetInteractable(false);
    if (portalButton != nullptr) {
        portalButton->SetInteractable(false);
        portalButton->SetEnabled(false);   // enabled with its appearance
    }
    _targetProgress = model.targetProgress;
    _progressStep = model.progressStep;
    // The ring starts where the last level left it: with a target of 0.6 and a step of 0.2 it
    // shows 0.4, and the opening fills it up to 0.6.
    _startProgress = model.targetProgress - model.progressStep;
    _onComplete = model.onComplete;
    _onUpdate = model.onUpdate;
    _isSetFinished = model.isSetFinished;
    _isFirstLevel = model.isFirstLevel;
    _isLastLevel = model.isLastLevel;
    _isIntroLevel = model.isIntroLevel;
    _isFirstSet = model.isFirstSet;
    // Set at once, so the screen does not show an empty or stale ring before the progress
    // animation begins.
    if (progressFill != nullptr) progressFill->SetFillAmount(_startProgress);
    // Without the remote record the screen still runs: its title shows and it moves on at once.
    const auto parameters = RemoteConfigController::GetEndgamePopupParameters();
    _titleVisible = parameters == nullptr || parameters->titleVisible;
    _closeDelay = parameters != nullptr ? parameters->closeDelay : 0.0f;
    if (titleText != nullptr) titleText->GetGameObject().SetActive(_titleVisible);
}

// The appearance and the progress are separate sequences that start together; the interval at the
// head of the second gives the portal time to appear before its ring moves.
void EndGameView::AnimatePopupOpening(float existingPanelFadeOutDuration) {
    BasePopupView::AnimatePopupOpening(existingPanelFadeOutDuration);
    Own(Animation().AnimatePortalAppear(PortalModel(_targetProgress, _startProgress, _isSetFinished, _progressStep)));
    // After the ring has filled, a finished set goes on without waiting and other levels wait the
    // close delay. The intro level waits it in both cases.
    float delay = _isSetFinished ? 0.0f : _closeDelay;
    if (_isIntroLevel) delay = _closeDelay;
    Platform::Tween::Sequence progress = Platform::Tween::NewSequence();
    progress.AppendInterval(_isFirstLevel ? FIRST_LEVEL_PROGRESS_DELAY : PROGRESS_DELAY);
    // Done just before the ring moves and not when the template is made, because the canvas and
    // its sorting order are known only once the screen is in place.
    progress.AppendCallback([this] { SortProgressEffectOverPortal(); });
    progress.Append(Animation().AnimatePortalProgress(
        PortalModel(_targetProgress, _startProgress, _isSetFinished, _progressStep), [this] {
            if (_onUpdate) _onUpdate();
        }));
    progress.AppendInterval(delay);
    _portalProgressAnimation = Own(progress);
    if (VFXController* pulse = Animation().AnimateEndgameUI(EndgameModel())) {
        ObjectRef<VFXController> pulseRef(pulse);
        // The stored completion is moved out and wrapped: it still runs first, then the pulse
        // effect is switched off. The reference allows for the effect having been destroyed by
        // then.
        auto previous = std::move(_onComplete);
        _onComplete = [previous = std::move(previous), pulseRef] {
            if (previous) previous();
            if (pulseRef) pulseRef.Get()->GetGameObject().SetActive(false);
        };
    }
    _portalProgressAnimation.OnComplete([this] {
        // Looked up when the sequence ends, so the wrapped completion is the one that runs.
        if (_onComplete) {
            Lanmere::Tandrel::Tools::SafeInvoke(Lanmere::Tandrel::ListenerList<void()>(
                Lanmere::Tandrel::Listener<void()>::FromCallable(_onComplete, "EndgameProgressComplete")));
        }
    });
}

void EndGameView::SortProgressEffectOverPortal() {
    if (progressEffect == nullptr) return;
    // Renderers are sorted apart from canvases: the effect takes the screen's canvas's place, just
    // over it.
    Platform::Engine::Canvas* canvas = GetGameObject().GetComponentInParent<Platform::Engine::Canvas>();
    // A nested canvas that does not override sorting takes its order from above, so the search
    // climbs to the first one that does, or to the root canvas. It goes on from the parent object
    // because a search from the canvas's own object would find the same canvas again.
    while (canvas != nullptr && !canvas->IsRootCanvas() && !canvas->OverrideSorting()) {
        GameObject* above = canvas->GetGameObject().Parent();
        canvas = above != nullptr ? above->GetComponentInParent<Platform::Engine::Canvas>() : nullptr;
    }
    // Without a canvas there is no order to follow, and the renderers keep theirs.
    if (canvas == nullptr) return;
    for (auto* renderer : progressEffect->particleSystemRenderers) {
        if (renderer == nullptr) continue;
        renderer->SetSortingLayerId(canvas->SortingLayerId());
        // One above the canvas: if the canvas has order 5, the effect is drawn at 6.
        renderer->SetSortingOrder(canvas->EffectiveSortingOrder() + 1);
    }
}

void EndGameView::SetTopText(const std::string& title, Platform::Engine::Color textColor) {
    if (titleText == nullptr) return;
    // On a narrow screen the title keeps to the bottom edge of its box instead of the middle.
    if (StandardNarrowScreenScript::IsNarrowScreen()) titleText->SetAlignment(Platform::Engine::TextAnchor::LowerCenter);
    titleText->SetColor(textColor);
    titleText->SetText(title);
}

// Reads the last-level and finished flags, so SetProgress has to come first. The button gets its
// model now but is left disabled, and its group takes no touches, until the animation that makes
// it appear; a tap meanwhile goes to whatever lies below.
void EndGameView::SetPlayButton(const BaseTextButtonModel& model) {
    if (playButtonView == nullptr) return;
    if (_isLastLevel) playButtonView->SetNirvanaPatternActive(true);
    // The controller lives only for this statement, so DisablePlayButton has to turn to the button
    // view itself.
    PlayButtonController(*playButtonView).InitializeButton(model);
    playButtonView->DisableButton();
    if (playButtonView->canvasGroup != nullptr) {
        playButtonView->canvasGroup->SetInteractable(false);
        playButtonView->canvasGroup->SetBlocksRaycasts(false);
    }
    if (_isSetFinished) {
        if (portalButton == nullptr) return;
        // With a finished set the portal acts as a second play button with the same click, press
        // and release handlers. Old listeners are dropped first, so a repeated call does not fire
        // them twice.
        portalButton->ResetAllListeners();
        portalButton->ButtonClickEvent = portalButton->ButtonClickEvent.Add(model.OnClick);
        portalButton->PointerDownEvent = portalButton->PointerDownEvent.Add(model.OnPress);
        portalButton->PointerUpEvent = portalButton->PointerUpEvent.Add(model.OnRelease);
    } else if (portalBackground != nullptr) {
        // An unfinished portal is not a button, and its disc must not hold back taps meant for
        // "Tap to skip" below.
        portalBackground->SetRaycastTarget(false);
    }
}

Platform::Engine::RectTransform* EndGameView::GetProgressRectTransform() {
    return progressFill != nullptr ? progressFill->GetRectTransform() : nullptr;
}

void EndGameView::SetTapToSkipButton(std::function<void()> onClick, const std::string& title,
                                     Platform::Engine::Color textColor, bool isLastLevel) {
    if (tapToSkipText != nullptr) tapToSkipText->GetGameObject().SetActive(true);
    tapToSkipAction_ = std::move(onClick);
    if (tapToSkipButton != nullptr) {
        tapToSkipButton->ButtonClickEvent += TANDREL_LISTENER(this, &EndGameView::OnTapToSkipClicked);
    }
    // The button is locked first and opened by the routine after the delay, so a tap left over
    // from play does not skip the screen at once. The last level has a delay of its own.
    SetTapToSkipInteractable(false);
    // An earlier wait still running could open the button before the new delay is over.
    StopRoutine(tapToSkipEnabling_);
    tapToSkipEnabling_ = StartRoutine(EnableTapToSkipAfter(isLastLevel ? LAST_LEVEL_TAP_TO_SKIP_DELAY : TAP_TO_SKIP_DELAY));
    if (tapToSkipText != nullptr) {
        tapToSkipText->SetText(title);
        tapToSkipText->SetColor(textColor);
    }
}

void EndGameView::OnTapToSkipClicked() {
    // One tap only: the action leaves the button before it runs.
    if (tapToSkipButton != nullptr) {
        tapToSkipButton->ButtonClickEvent -= TANDREL_LISTENER(this, &EndGameView::OnTapToSkipClicked);
    }
    // The member is already empty while the action runs, so the action may set a new one without
    // its being wiped afterwards. An empty action does nothing.
    if (auto action = std::exchange(tapToSkipAction_, {})) action();
}

Platform::Engine::Routine EndGameView::EnableTapToSkipAfter(float seconds) {
    // Counts real time, so a changed time scale does not stretch or stop the wait.
    co_await Platform::Engine::WaitSecondsRealtime{seconds};
    SetTapToSkipInteractable(true);
}

void EndGameView::SetTapToSkipInteractable(bool interactable) {
    if (tapToSkipButton == nullptr) return;
    tapToSkipButton->SetEnabled(interactable);
    tapToSkipButton->SetInteractable(interactable);
    // Taken from the same real-time clock family as the wait above, and renewed on each call, even
    // one that leaves the state as it was.
    _lastInteractableStateChangeTime = Platform::Engine::Application::Current().RealtimeSinceStartup();
}

// Puts the text back to full alpha before fading, so a fade that was cut short does not make the
// next one start half clear. The button is switched off by the callback, once the 0.25 seconds are
// over.
void EndGameView::TapToSkipFadeOut() {
    if (!_tapToSkipFadeOutSequence.IsEmpty()) _tapToSkipFadeOutSequence.Kill();
    if (tapToSkipText != nullptr) {
        auto color = tapToSkipText->GetColor();
        color.a = 1.0f;
        tapToSkipText->SetColor(color);
    }
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    sequence.Append(GraphicFade::To(tapToSkipText, 0.0f, TAP_TO_SKIP_FADE_DURATION).SetEase(Platform::Tween::Ease::Linear));
    sequence.AppendCallback([this] { SetTapToSkipInteractable(false); });
    _tapToSkipFadeOutSequence = Own(sequence);
}

Platform::Tween::Sequence EndGameView::PortalProgressCompletedAnimation() {
    // After a skip there is nothing left to play; an empty sequence still gives the caller
    // something to chain on.
    if (_portalAnimationIsSkipped) return Own(Platform::Tween::NewSequence());
    TapToSkipFadeOut();
    // Target, start and step are all 1: the portal is treated as full, whatever progress
    // SetProgress stored.
    auto model = PortalModel(1.0f, 1.0f, _isSetFinished, 1.0f);
    Animation().InstantiatePortalAbsorbVFX(model);
    Platform::Tween::Sequence sequence = Animation().AnimatePortalCompletedAnimation(model).first;
    // The play button appears after the portal's part has ended, and the title's animation is
    // joined to start together with it.
    sequence.Append(Animation().AnimateButtonAppear(EndgameModel(), true, false, 0.25f));
    sequence.Join(EndgameAnimation::AnimatePortalCompletedTitle(titleText));
    // Kept so that a skip can find and kill it.
    _portalProgressCompletedSequence = Own(sequence);
    return _portalProgressCompletedSequence;
}

Platform::Tween::Sequence EndGameView::PortalProgressCompletedSkippedAnimation() {
    // Set before anything else, so that a later call of PortalProgressCompletedAnimation returns
    // its empty sequence and does not play over the skipped one.
    _portalAnimationIsSkipped = true;
    TapToSkipFadeOut();
    // The full animation may never have started or may be over; only a running one is killed, so
    // that the two do not move the same parts.
    if (!_portalProgressCompletedSequence.IsEmpty() && _portalProgressCompletedSequence.IsActive()) {
        _portalProgressCompletedSequence.Kill();
    }
    Animation().SetProgressSkipped();
    return Own(Animation()
                   .AnimateSkippedPortalCompletedAnimation(
                       PortalModel(_targetProgress, _startProgress, _isSetFinished, _progressStep))
                   .first);
}

Platform::Tween::Sequence EndGameView::EndgamePortalOpeningDisappearAnimation() {
    return Own(Animation().AnimatePortalDisappear(
        PortalModel(_targetProgress, _startProgress, _isSetFinished, _progressStep)));
}

// The null becomes an empty function, so this fade takes the path without a completion and leaves
// the particle materials alone.
void EndGameView::FadePopup(float duration, float alpha) { FadePopup(duration, alpha, nullptr); }

void EndGameView::FadePopup(float duration, float alpha, std::function<void()> onComplete) {
    if (canvasGroup == nullptr) return;
    // Noted before the function is moved away, since a moved-from function can no longer be asked
    // whether it held anything.
    const bool withCompletion = static_cast<bool>(onComplete);
    // Ends whatever tween still has this group as its target, so the new fade alone decides the
    // alpha.
    Platform::Tween::KillByTarget(canvasGroup);
    ObjectRef<CanvasGroup> group(canvasGroup);
    ObjectRef<EndGameView> self(this);
    // Starts from the group's present alpha, so a fade begun halfway through another goes on
    // without a jump. It has the same id as the owned sequences, so disabling the view ends it
    // too.
    auto fade = Platform::Tween::To<float>([group] { return group ? group.Get()->Alpha() : 0.0f; },
                                           [group](const float& value) {
                                               if (group) group.Get()->SetAlpha(value);
                                           },
                                           alpha, duration)
                    .SetTarget(canvasGroup)
                    .SetId(TWEEN_ID)
                    .SetLink([self] { return self != nullptr; });
    if (withCompletion) {
        fade.OnComplete(std::move(onComplete));
        Animation().FadeParticleMaterials();
    }
}

// The portal is locked as well, because after a finished set it has the same handlers as the play
// button.
void EndGameView::DisablePlayButton() {
    if (playButtonView != nullptr) playButtonView->DisableButton();
    if (portalButton != nullptr) portalButton->SetInteractable(false);
}

void EndGameView::OnDisable() { EndSequences(); }

void EndGameView::EndSequences() { Platform::Tween::TweenManager::Default().KillById(TWEEN_ID); }

// The link ends the sequence once the view is gone, and the id lets EndSequences find it. The
// callbacks above that capture `this` rely on both, so a new sequence with such a callback has to
// pass through here.
Platform::Tween::Sequence EndGameView::Own(Platform::Tween::Sequence sequence) {
    ObjectRef<EndGameView> self(this);
    sequence.SetId(TWEEN_ID).SetLink([self] { return self != nullptr; });
    return sequence;
}

PortalAnimation& EndGameView::Animation() {
    // Made on first use and then kept: the skipped mark and the effects it creates have to be
    // known to the calls that follow.
    if (_animation == nullptr) _animation = std::make_shared<PortalAnimation>();
    return *_animation;
}

std::shared_ptr<PortalAnimationModel> EndGameView::PortalModel(float target, float start, bool setFinished,
                                                               float step) const {
    auto model = std::make_shared<PortalAnimationModel>();
    // The common part comes first, because the finished flag it writes is then replaced by the one
    // given as an argument.
    FillEndgameModel(*model);
    model->portalBg = portalBackground;
    model->portalMiddle = portalMiddle;
    model->portalProgressImage = progressFill;
    model->orbProgressImage = orbProgress;
    model->portalHitFresnelVFXImage = hitFresnel;
    model->portalAbsorbGlowCoverImage = glowCover;
    model->portalBgRt = portalBackground != nullptr ? portalBackground->GetRectTransform() : nullptr;
    model->portalMiddleRt = portalMiddle != nullptr ? portalMiddle->GetRectTransform() : nullptr;
    model->maskSpriteRender = maskSpriteRenderer;
    model->orbProgressMaterial = orbProgress != nullptr ? orbProgress->GetMaterial() : nullptr;
    model->portalVFXContainerRt = progressEffectContainer;
    model->progressVFX = progressEffect;
    model->progressTarget = target;
    model->currentProgress = start;
    model->portalProgressStep = step;
    model->isSetFinished = setFinished;
    model->fadeView = FadeView();
    // Either way both presets are filled, so the animation needs no check for a missing config.
    if (const AnimationConfig* config = _animationConfig) {
        model->portalMiddleScaleInPreset = config->PortalScaleInMainAnimation();
        model->portalBgScaleInPreset = config->PortalScaleInSecondaryAnimation();
    } else {
        const AnimationConfig defaults;
        model->portalMiddleScaleInPreset = defaults.PortalScaleInMainAnimation();
        model->portalBgScaleInPreset = defaults.PortalScaleInSecondaryAnimation();
    }
    if (const VFXConfig* vfx = _vfxConfig) {
        model->portalOrbAbsorbVFX = vfx->PortalCompletionOrbAbsorbVFX();
        model->portalCompletionIdleVFX = vfx->PortalCompletionIdleVFX();
        model->portalAbsorbGlowVFX = vfx->PortalCompletionAbsorbGlow();
    }
    if (SoundManager* sound = _soundManager) {
        // The lambdas hold the sound manager and not the view, so they stay usable after the view
        // is gone but need the manager to outlive the model.
        model->portalProgressSound = [sound] { sound->PlayEndGameProgress(); };
        model->portalBeginSound = [sound] { sound->PlayEndGamePortalThumbnailChange(); };
    }
    return model;
}

std::shared_ptr<EndgameAnimationModel> EndGameView::EndgameModel() const {
    auto model = std::make_shared<EndgameAnimationModel>();
    FillEndgameModel(*model);
    return model;
}

// Writes the fields that both kinds of model share, which is why it takes a reference to the base
// model. Every pointer is passed on as it is, null included.
void EndGameView::FillEndgameModel(EndgameAnimationModel& model) const {
    if (PlayButtonView* button = playButtonView) {
        model.levelButton = button->button;
        model.levelButtonCanvasGroup = button->canvasGroup;
        model.levelButtonImage = button->backgroundColorImage;
        model.levelButtonMaskImage = button->backgroundImage;
        model.levelButtonText = button->text;
        model.levelButtonRt = button->selfRectTransform;
        model.buttonPulseImage = button->buttonPulseImage;
        model.buttonPulseRt = button->buttonPulseRectTransform;
        // The pattern is handed over on the last level only, the same condition under which
        // SetPlayButton switches it on.
        if (_isLastLevel) model.nirvanaPatternImage = button->nirvanaPatternImage;
    }
    model.titleText = titleText;
    model.tapToSkipText = tapToSkipText;
    model.portalButton = portalButton;
    model.isSetFinished = _isSetFinished;
    model.isLastLevel = _isLastLevel;
    model.fadePanel = FadeView();
    model.parentRectTransform = rect;
    if (const AnimationConfig* config = _animationConfig) {
        model.levelButtonScaleInPreset = config->RoundedButtonScaleInAnimation();
        model.levelButtonFadeInPreset = config->RoundedButtonFadeInAnimation();
    } else {
        const AnimationConfig defaults;
        model.levelButtonScaleInPreset = defaults.RoundedButtonScaleInAnimation();
        model.levelButtonFadeInPreset = defaults.RoundedButtonFadeInAnimation();
    }
    if (const VFXConfig* vfx = _vfxConfig) {
        model.tapPulseVFX = vfx->TapPulseVFX();
        // The last level has a background glow of its own; every other level gets the milestone
        // one.
        model.backgroundGlowVFXController =
            _isLastLevel ? vfx->backgroundEndgameGlowVFXController : vfx->backgroundMilestoneGlowVFXController;
    }
    if (SoundManager* sound = _soundManager) model.buttonAppearSound = [sound] { sound->PlayButtonAppear(); };
}

}  // namespace Game
