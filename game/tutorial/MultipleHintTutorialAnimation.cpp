/*
 * Plays the tutorial for the hint that reveals several cells, in two parts. The entrance fades the
 * background, flies an orb in, raises a moon, reveals the button, starts the text, lets the button
 * take taps and then slows the game's time. AnimateButtonClickedOnTutorial plays the second part:
 * the moon's parts fade while one trail falls on each cell and reveals it. The second part takes
 * no model, so it relies on fields that the entrance and AnimateMoonIn filled. AnimateSpeedUp
 * completes the entrance and brings time back, and the destructor restores it if that never
 * happened.
 */
#include "game/tutorial/MultipleHintTutorialAnimation.h"

#include <algorithm>

#include "game/core/levels/Cell.h"
#include "game/presentation/MoonVFXController.h"
#include "game/presentation/MultipleHintAnimation.h"
#include "game/presentation/OrbVFXController.h"
#include "game/presentation/PresentationTweens.h"
#include "game/presentation/VFXSortData.h"
#include "game/ui/fade/FadeView.h"
#include "game/ui/fade/FadeViewController.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LineRenderer.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Tweens.h"

namespace Game {

namespace PT = PresentationTweens;
namespace Tween = Platform::Tween;
using Platform::Engine::Color;
using Platform::Engine::GameObject;
using Platform::Engine::Image;
using Platform::Engine::ObjectRef;
using Platform::Engine::RectTransform;
using Platform::Engine::Vector3;

namespace {

constexpr float MH_ORB_SCALE = 0.75f;
constexpr float MH_ORB_TRAIL = 0.25f;
constexpr float MH_TRAIL_WIDTH_SHARE = 0.97f;
// Glow times count from the start of the glow's own sequence: it fades in over 0 to 0.75, grows
// from scale 2 to 8 over 0.2 to 2.7, and fades out over 2.0 to 5.0, so the fade-out begins before
// the growth ends.
constexpr float MH_GLOW_START_SCALE = 2.0f;
constexpr float MH_GLOW_SCALE = 8.0f;
constexpr float MH_GLOW_IN = 0.75f;
constexpr float MH_GLOW_GROW_AT = 0.2f;
constexpr float MH_GLOW_GROW = 2.5f;
constexpr float MH_GLOW_OUT_AT = 2.0f;
constexpr float MH_GLOW_OUT = 3.0f;
// The two sound shares are multiples of the preset's displacement duration, not seconds. The
// flight lasts twice that duration, so with a duration of 1 s the sounds come at 0.5 s and 1.7 s
// of a 2 s flight.
constexpr float MH_APPEAR_SOUND_SHARE = 0.5f;
constexpr float MH_MOVE_SOUND_SHARE = 1.7f;
// One bob goes 6 up in 0.3 s, 12 down in 0.6 s and 6 back up in 0.3 s: a loop of 1.2 s with the
// same average speed in each part.
constexpr float MH_IDLE_DISTANCE = 6.0f;
constexpr float MH_IDLE_SHORT = 0.3f;
constexpr float MH_IDLE_LONG = 0.6f;
constexpr float MH_MOON_BG_IN = 0.6f;
constexpr float MH_MOON_RISE_AT = 0.3f;
constexpr float MH_HIGHLIGHTS_AT = 0.5f;
constexpr float MH_HIGHLIGHTS_IN = 1.0f;
constexpr float MH_REVEAL_SCALE = 0.6f;
constexpr float MH_REVEAL_FADE = 0.3f;
constexpr float MH_HIGHLIGHTS_OUT = 0.3f;
constexpr float MH_MOON_BG_OUT = 0.5f;
constexpr float MH_TRAIL_ABOVE_MOON = 3.0f;
constexpr int MH_CELL_EFFECT_ORDER = 1;
constexpr float MH_TRAIL_PARTICLES_OUT = 0.15f;
// Counted from the landing: the band reaches its glow colour at 0.4 s, holds it until 0.6 s, and
// is clear again at 1.6 s.
constexpr float MH_TRAIL_GLOW = 0.4f;
constexpr float MH_TRAIL_DIM_AFTER = 0.6f;
constexpr float MH_TRAIL_DIM = 1.0f;
constexpr float MH_TRAIL_PAUSE = 0.5f;
// The trail's glow colour is given in 0..255 components without dividing them: far brighter than
// white, as the effect is tuned for.
constexpr Color MH_TRAIL_GLOW_COLOR{200, 200, 255, 255};
constexpr Color MH_CLEAR{0, 0, 0, 0};

// Uses the curve from the model or preset only when its length is at least 2; a shorter one cannot
// describe a change from start to end, so the fallback ease takes over. The tween is returned so
// that the call can sit inside an Insert.
template <class T>
T MhWithCurve(T tween, const Platform::Engine::AnimationCurve& curve, Tween::Ease fallback) {
    if (curve.Length() >= 2) {
        tween.SetEase(curve.AsEase());
    } else {
        tween.SetEase(fallback);
    }
    return tween;
}

void MhShow(Platform::Engine::Component* part) {
    if (part != nullptr) part->GetGameObject().SetActive(true);
}

// The trail's band: its trail renderer, or the line that draws it.
Platform::Engine::StripRenderer* MhTrailBand(OrbVFXController& trail) {
    // The trail renderer wins when both exist. The result is null when the orb has neither, so
    // callers must test it.
    if (Platform::Engine::TrailRenderer* renderer = trail.GetOrbTrailRenderer()) return renderer;
    return trail.GetOrbLineRenderer();
}

// The tween reads and writes through a reference, so a band destroyed halfway makes the setter do
// nothing instead of writing to a dead object.
Tween::Tweener MhBandColor(Platform::Engine::StripRenderer* band, Color to, float seconds) {
    ObjectRef<Platform::Engine::StripRenderer> ref(band);
    return Tween::To<Color>([ref] { return ref ? ref->startColor : Color{}; },
                            [ref](const Color& value) {
                                if (ref) ref.Get()->startColor = value;
                            },
                            to, seconds)
        .SetTarget(band)
        .SetEase(Tween::Ease::Linear);
}

}  // namespace

MultipleHintTutorialAnimation::~MultipleHintTutorialAnimation() {
    // Many steps capture a bare this, so the sequences held here must stop before the object goes.
    for (Tween::Sequence& sequence : _running) sequence.Kill();
    // A scene that ends while the game waits for the press must not leave the game slowed.
    if (_timeSlowed) {
        if (auto* app = Platform::Engine::Application::TryCurrent()) app->SetTimeScale(PreSlowdownTimeScale());
    }
}

Tween::Sequence MultipleHintTutorialAnimation::AnimateMultipleHintTutorial(std::shared_ptr<MultipleHintTutorialAnimationModel> model) {
    SetModel(model);
    // The button's art is hidden before the first frame of the entrance;
    // AnimateMultipleHintTutorialButtonReveal switches it on again.
    if (model->tutorialButtonImage != nullptr) model->tutorialButtonImage->GetGameObject().SetActive(false);
    if (model->tutorialIconImage != nullptr) model->tutorialIconImage->GetGameObject().SetActive(false);
    SetImageAlpha(model->hintBaseImage, 0);
    // Kept in fields because AnimateMoonTrail runs after the player's tap, when no model is passed
    // in.
    _moonVFXController = model->moonTrailVFX;
    _hintAnimationParent = model->hintAnimationParent;
    _hintCellVFX = model->hintCellVFX;

    Tween::Sequence sequence = Tween::NewSequence();
    sequence.AppendCallback([this] { TutorialButtonRevealOnStartCallback(true, true); });
    sequence.Join(AnimateCustomFadePanelIn(model));
    sequence.Append(AnimateMultipleHintTutorialOrb(model));
    // Comes after the orb's sequence, so the button starts taking taps only once the orb's steps
    // are over. The text is started first.
    sequence.AppendCallback([this, model] {
        SafeRun(model->animateTextFadeInAction);
        SafeRun(model->buttonInteractableAction);
        AnimateTutorialButtonPulse(model);
    });
    // The slow-down comes last, so the fade and the orb play before time slows.
    sequence.Append(ScaleTimeDown());
    // Set when the sequence is built, not when the slow-down plays. An end at any point of the
    // entrance therefore also goes through the step that restores time.
    _timeSlowed = true;
    _entrance = sequence;
    Keep(sequence);
    return sequence;
}

Tween::Sequence MultipleHintTutorialAnimation::AnimateCustomFadePanelIn(const std::shared_ptr<MultipleHintTutorialAnimationModel>& model) {
    Tween::Sequence sequence = Tween::NewSequence();
    FadeView* fade = model->fadePanel != nullptr ? model->fadePanel->FadeView() : nullptr;
    Image* image = fade != nullptr ? fade->FadeImage() : nullptr;
    if (image == nullptr) {
        // Without a fade image an empty interval of the same length stands in, so the orb and all
        // later steps keep their timing.
        sequence.AppendInterval(FADE_DURATION);
        return sequence;
    }
    sequence.Append(PT::GraphicAlphaFromTo(image, 0, FADE_ALPHA, FADE_DURATION).SetEase(Tween::Ease::OutQuad));
    return sequence;
}

// Builds the orb's flight and the timed steps beside it. The sounds, the moon and the button's
// reveal are inserted outside the orb's condition, so they run even when no orb could be made.
Tween::Sequence MultipleHintTutorialAnimation::AnimateMultipleHintTutorialOrb(const std::shared_ptr<MultipleHintTutorialAnimationModel>& model) {
    Tween::Sequence sequence = Tween::NewSequence();
    const CurvedAnimationPreset& preset = model->hintTutorialOrbMovePreset;
    const float d = preset.displacementDuration;
    const float s = preset.scaleDuration;
    OrbVFXController* orb = nullptr;
    if (model->tutorialOrb != nullptr && model->orbParentRt != nullptr) {
        orb = InstantiateOneShotGlowOrbVFXController(model->tutorialOrb, &model->orbParentRt->GetGameObject());
    }
    RectTransform* orbRt = orb != nullptr ? orb->GetGameObject().GetRectTransform() : nullptr;
    if (orb != nullptr && orbRt != nullptr) {
        _tutorialOrb = orb;
        orbRt->SetAnchoredPosition(ORB_START);
        // Scale 0 hides the orb until the scale tween below grows it to 0.75.
        orbRt->SetLocalScale({0, 0, 0});
        orb->SetTrailDuration(MH_ORB_TRAIL);
        orb->FadeGlow(0, 0, false);
        if (auto* glow = orb->GetGlowMeshRenderer()) {
            glow->GetGameObject().SetLocalScale({MH_GLOW_START_SCALE, MH_GLOW_START_SCALE, 0});
        }
        // The bob loops without end, so it runs as a sequence of its own: nested in the flight, it
        // would keep the entrance from ever finishing. The link ends it with the orb.
        Tween::Sequence idle = AnimateMultipleHintOrbIdle(orb);
        ObjectRef<OrbVFXController> alive(orb);
        idle.SetLink([alive] { return static_cast<bool>(alive); });
        Keep(idle);

        // The axes are separate tweens so that each can follow its own curve, which bends the
        // path. Both last twice the preset's duration: 0.8 s gives a flight of 1.6 s.
        sequence.Insert(0, MhWithCurve(PT::AnchoredX(orbRt, ORB_END.x, 2 * d), model->orbMoveXCurve, Tween::Ease::OutQuad));
        sequence.Insert(0, MhWithCurve(PT::AnchoredY(orbRt, ORB_END.y, 2 * d), model->orbMoveYCurve, Tween::Ease::OutQuad));
        ObjectRef<RectTransform> orbRtRef(orbRt);
        sequence.Insert(0, MhWithCurve(Tween::Value<float>(0.0f, MH_ORB_SCALE, 2 * s,
                                                           [orbRtRef](const float& scale) {
                                                               if (orbRtRef) orbRtRef->SetLocalScale({scale, scale, scale});
                                                           })
                                           .SetTarget(orbRt),
                                       preset.scaleCurve, Tween::Ease::OutQuad));
        if (Platform::Engine::LineRenderer* line = orb->GetOrbLineRenderer()) {
            ObjectRef<Platform::Engine::LineRenderer> lineRef(line);
            // The width is read once, before the tween starts, so the target is 97% of the
            // original width: 10 would end at 9.7.
            const float width = line->widthMultiplier;
            sequence.Insert(0, MhWithCurve(Tween::Value<float>(width, width * MH_TRAIL_WIDTH_SHARE, 2 * s,
                                                               [lineRef](const float& value) {
                                                                   if (lineRef) lineRef.Get()->widthMultiplier = value;
                                                               })
                                               .SetTarget(line),
                                           preset.scaleCurve, Tween::Ease::OutQuad));
        }
        // The glow is built only when it is due and runs beside the flight, so its long fade-out
        // does not delay the text or the button's taps.
        sequence.InsertCallback(GLOW_AT, [this, alive, model] {
            OrbVFXController* live = alive.Get();
            if (live == nullptr) return;
            Tween::Sequence glow = Tween::NewSequence();
            // FadeGlow can return an empty tween, which must not be inserted; the fade-out below
            // is tested in the same way.
            if (Tween::Tweener in = live->FadeGlow(1, MH_GLOW_IN, true); !in.IsEmpty()) glow.Insert(0, in);
            if (auto* renderer = live->GetGlowMeshRenderer()) {
                ObjectRef<GameObject> glowObject(&renderer->GetGameObject());
                glow.Insert(MH_GLOW_GROW_AT, MhWithCurve(Tween::Value<float>(MH_GLOW_START_SCALE, MH_GLOW_SCALE, MH_GLOW_GROW,
                                                                             [glowObject](const float& scale) {
                                                                                 if (glowObject) glowObject->SetLocalScale({scale, scale, 0});
                                                                             })
                                                             .SetTarget(&renderer->GetGameObject()),
                                                         model->orbGlowCurve, Tween::Ease::Linear));
            }
            if (Tween::Tweener out = live->FadeGlow(0, MH_GLOW_OUT, false); !out.IsEmpty()) glow.Insert(MH_GLOW_OUT_AT, out);
            // This ease bends the timeline of the whole glow, on top of the ease of each tween in
            // it, so the times above are positions in the sequence rather than exact seconds.
            glow.SetEase(Tween::Ease::InOutSine);
            glow.SetLink([alive] { return static_cast<bool>(alive); });
            Keep(glow);
        });
    }
    sequence.InsertCallback(MH_APPEAR_SOUND_SHARE * d, [model] { SafeRun(model->orbAppearSound); });
    sequence.InsertCallback(MH_MOVE_SOUND_SHARE * d, [model] { SafeRun(model->orbMoveSound); });
    sequence.InsertCallback(MOON_AT, [this, model] { AnimateMoonIn(model); });
    sequence.InsertCallback(REVEAL_AT, [this, model] { AnimateMultipleHintTutorialButtonReveal(model); });
    return sequence;
}

// Spawns the moon and stores references to its parts for the second part of the tutorial. If it
// returns early those references stay unset, and AnimateButtonClickedOnTutorial skips the matching
// fades.
void MultipleHintTutorialAnimation::AnimateMoonIn(const std::shared_ptr<MultipleHintTutorialAnimationModel>& model) {
    if (model->moonVFX == nullptr || model->hintAnimationParent == nullptr) return;
    MoonVFXController* moon = InstantiateOneShotMoonVFXController(model->moonVFX, &model->hintAnimationParent->GetGameObject());
    if (moon == nullptr) return;
    _moonVFX = moon;
    _highlight1 = moon->Highlight1();
    _highlight2 = moon->Highlight2();
    _moonHintBg = moon->MoonHintBg();
    _moonAnimationParent = moon->MoonAnimationParent();
    if (moon->moonHintBg != nullptr) moon->moonHintBg->SetColor(model->moonFadeColor);
    if (moon->moonAnimationParent != nullptr) {
        // Taken before the rise is started; AnimateMoonTrail uses the height to place the start of
        // each trail.
        const Vector3 at = moon->moonAnimationParent->Position();
        _moonPosition = {at.x, at.y};
    }
    // Under the tutorial's fade until it rises onto the overlay.
    if (moon->moonCanvas != nullptr) moon->moonCanvas->SetSortingLayerName("Tutorial");

    Tween::Sequence sequence = Tween::NewSequence();
    if (moon->moonHintBg != nullptr) {
        sequence.Insert(0, PT::GraphicAlphaFromTo(moon->moonHintBg, model->moonFadeColor.a, 1, MH_MOON_BG_IN).SetEase(Tween::Ease::Linear));
    }
    ObjectRef<MoonVFXController> alive(moon);
    // The rise is created at this point and kept as its own sequence, so it is not part of this
    // one's length. The reference is tested because the moon may be gone by then.
    sequence.InsertCallback(MH_MOON_RISE_AT, [this, alive] {
        if (MoonVFXController* live = alive.Get()) Keep(live->AnimateMoonRiseTutorial());
    });
    for (Image* highlight : {moon->highlight1, moon->highlight2}) {
        // Both highlights fade in together from 0.5 s to 1.5 s, starting from the alpha they have
        // at that moment.
        if (highlight != nullptr) sequence.Insert(MH_HIGHLIGHTS_AT, PT::GraphicAlpha(highlight, 1, MH_HIGHLIGHTS_IN).SetEase(Tween::Ease::OutQuad));
    }
    sequence.SetLink([alive] { return static_cast<bool>(alive); });
    Keep(sequence);
}

void MultipleHintTutorialAnimation::AnimateMultipleHintTutorialButtonReveal(const std::shared_ptr<MultipleHintTutorialAnimationModel>& model) {
    RectTransform* button = model->tutorialButtonRt;
    if (button == nullptr) return;
    // Set to 0 before the parts are switched on, or the button would flash at full size for a
    // frame. Without a button the method has already returned and nothing is revealed.
    button->SetLocalScale({0, 0, 0});
    // InstantiateOneShotParticle returns a callable; the second pair of parentheses runs it at
    // once.
    InstantiateOneShotParticle(model->tutorialButtonRevealParticle, &button->GetGameObject())();
    MhShow(button);
    MhShow(model->tutorialButtonImage);
    MhShow(model->tutorialIconImage);
    Tween::Sequence sequence = Tween::NewSequence();
    // The scale takes 0.6 s and the fades 0.3 s, so the button is opaque halfway through its
    // growth.
    sequence.Insert(0, PT::LocalScale(button, {1, 1, 1}, MH_REVEAL_SCALE).SetEase(Tween::Ease::OutQuad));
    if (model->tutorialButtonImage != nullptr) {
        sequence.Insert(0, PT::GraphicAlpha(model->tutorialButtonImage, 1, MH_REVEAL_FADE).SetEase(Tween::Ease::OutQuad));
    }
    if (model->tutorialIconImage != nullptr) {
        sequence.Insert(0, PT::GraphicAlpha(model->tutorialIconImage, 1, MH_REVEAL_FADE).SetEase(Tween::Ease::OutQuad));
    }
    if (model->hintBaseImage != nullptr) {
        sequence.Insert(0, PT::GraphicAlphaFromTo(model->hintBaseImage, 0, 1, MH_REVEAL_FADE).SetEase(Tween::Ease::OutQuad));
    }
    ObjectRef<RectTransform> alive(button);
    sequence.SetLink([alive] { return static_cast<bool>(alive); });
    Keep(sequence);
}

Tween::Sequence MultipleHintTutorialAnimation::AnimateMultipleHintOrbIdle(OrbVFXController* orb) {
    Tween::Sequence sequence = Tween::NewSequence();
    RectTransform* self = orb != nullptr ? orb->GetGameObject().GetRectTransform() : nullptr;
    // The bob moves the orb's first child and not the orb itself, whose position the flight is
    // already animating. The two motions add up instead of overwriting each other.
    GameObject* child = self != nullptr && self->GetGameObject().ChildCount() > 0 ? self->GetGameObject().Children().front() : nullptr;
    RectTransform* bobbing = child != nullptr ? child->GetRectTransform() : nullptr;
    // With no child to move, the caller gets a sequence without steps and the orb flies without
    // bobbing.
    if (bobbing == nullptr) return sequence;
    const float rest = bobbing->LocalPosition().y;
    sequence.Append(PT::LocalY(bobbing, rest + MH_IDLE_DISTANCE, MH_IDLE_SHORT).SetEase(Tween::Ease::OutSine));
    sequence.Append(PT::LocalY(bobbing, rest - MH_IDLE_DISTANCE, MH_IDLE_LONG).SetEase(Tween::Ease::InOutSine));
    sequence.Append(PT::LocalY(bobbing, rest, MH_IDLE_SHORT).SetEase(Tween::Ease::InSine));
    sequence.SetLoops(-1, Tween::LoopType::Restart);
    return sequence;
}

Tween::Sequence MultipleHintTutorialAnimation::AnimateButtonClickedOnTutorial(const std::vector<Cell*>& cellsToHint,
                                                                              const std::function<void()>& onComplete) {
    // Drops sequences that have ended, so the list holds only those the destructor may still have
    // to kill.
    std::erase_if(_running, [](const Tween::Sequence& sequence) { return !sequence.IsActive(); });
    Tween::Sequence sequence = Tween::NewSequence();
    if (_highlight1) sequence.Insert(0, PT::GraphicAlpha(_highlight1.Get(), 0, MH_HIGHLIGHTS_OUT).SetEase(Tween::Ease::OutQuad));
    if (_highlight2) sequence.Insert(0, PT::GraphicAlpha(_highlight2.Get(), 0, MH_HIGHLIGHTS_OUT).SetEase(Tween::Ease::OutQuad));
    if (_moonHintBg) sequence.Insert(0, PT::GraphicAlpha(_moonHintBg.Get(), 0, MH_MOON_BG_OUT).SetEase(Tween::Ease::Linear));
    // Only the first cell that is not null carries onComplete, so it runs once, when that cell's
    // trail lands, and not when all trails are over. A list with no usable cell never calls it.
    bool first = true;
    int index = 0;
    for (Cell* cell : cellsToHint) {
        if (cell == nullptr) continue;
        // The index counts used cells only, so a null leaves no gap: for {A, null, B}, A gets 0
        // and B gets 1, one stagger later. All trails are inserted at 0 and wait out their own
        // delay inside.
        sequence.Insert(0, AnimateMoonTrail(cell, index++, first ? onComplete : std::function<void()>{}));
        first = false;
    }
    // The callbacks need their own copy of the reference, since the field is cleared below, before
    // they run.
    ObjectRef<MoonVFXController> moon = _moonVFX;
    sequence.InsertCallback(MOON_FADE_AWAY_AT, [moon] {
        if (MoonVFXController* live = moon.Get()) live->AnimateMoonFadeAwayTutorial();
    });
    // Appended after the trails were inserted, so the moon is destroyed only when the last of them
    // has finished.
    sequence.AppendCallback([moon] {
        if (moon) GameObject::Destroy(moon->GetGameObject());
    });
    _moonVFX = {};
    Keep(sequence);
    return sequence;
}

Tween::Sequence MultipleHintTutorialAnimation::AnimateMoonTrail(Cell* cell, int index, const std::function<void()>& onComplete) {
    const float at = TRAIL_STAGGER * static_cast<float>(index);
    RectTransform* cellRt = &cell->rect();
    GameObject* parent = _hintAnimationParent ? &_hintAnimationParent->GetGameObject() : nullptr;
    OrbVFXController* trail = _moonVFXController != nullptr && parent != nullptr
                                  ? InstantiateOneShotOrbVFXController(_moonVFXController, parent)
                                  : nullptr;
    // Static because its address is passed to the effect, so it stays valid after this call
    // returns.
    static const VFXSortData popup{MH_CELL_EFFECT_ORDER, "Popup"};
    VFXController* effect = InstantiateOneShotVFXController(_hintCellVFX, &cellRt->GetGameObject(), &popup, false, 0);
    MultipleHintAnimation::SetHintCellParticleSize(cellRt, effect);
    if (effect != nullptr) {
        // The effect is created now but must not show yet: it is stopped and cleared here and
        // played when the trail lands.
        for (Platform::Engine::ParticleSystem* system : effect->ParticleSystems()) {
            if (system != nullptr) system->Stop(true, Platform::Engine::ParticleSystem::StopBehavior::StopEmittingAndClear);
        }
    }
    Platform::Engine::StripRenderer* band = trail != nullptr ? MhTrailBand(*trail) : nullptr;
    // The band stays clear during the fall and lights up only at the landing.
    if (band != nullptr) band->startColor = MH_CLEAR;
    RectTransform* trailRt = trail != nullptr ? trail->GetGameObject().GetRectTransform() : nullptr;
    const Vector3 target = cellRt->GetGameObject().Position();
    if (trailRt != nullptr) {
        // Starts straight above the cell, with the cell's x and z and a height 3 above the moon's
        // stored one, so that moving y alone brings it onto the cell.
        trailRt->GetGameObject().SetPosition({target.x, _moonPosition.y + MH_TRAIL_ABOVE_MOON, target.z});
        trailRt->SetLocalScale({1, 1, 1});
    }

    Tween::Sequence sequence = Tween::NewSequence();
    sequence.AppendInterval(at);
    if (trailRt != nullptr) {
        sequence.Append(PT::WorldAxis(trailRt, true, target.y, TRAIL_FALL).SetEase(Tween::Ease::Linear));
    } else {
        // Without a trail the same time still passes, so the cell is revealed at the same moment
        // either way.
        sequence.AppendInterval(TRAIL_FALL);
    }
    ObjectRef<Cell> revealed(cell);
    ObjectRef<OrbVFXController> trailRef(trail);
    ObjectRef<VFXController> effectRef(effect);
    // The landing time within this sequence: the cell's delay plus the fall. With index 2 it is
    // two staggers plus TRAIL_FALL.
    const float landed = at + TRAIL_FALL;
    // The order matters to the caller: the cell takes its hint first, so onComplete already finds
    // it handled, and the effect plays last.
    sequence.InsertCallback(landed, [revealed, onComplete, effectRef] {
        if (revealed) revealed.Get()->HintUsed(false);
        if (onComplete) onComplete();
        PlayParticleSystem(effectRef.Get())();
    });
    if (trail != nullptr) {
        sequence.Insert(landed, FadeParticleMaterials(trail->GetVFXModel({}), MH_TRAIL_PARTICLES_OUT, 0, false, 0));
    }
    if (band != nullptr) {
        sequence.Insert(landed, MhBandColor(band, MH_TRAIL_GLOW_COLOR, MH_TRAIL_GLOW));
        sequence.Insert(landed + MH_TRAIL_DIM_AFTER, MhBandColor(band, MH_CLEAR, MH_TRAIL_DIM));
    }
    // Follows the inserted fades, so the trail is destroyed only after its band has dimmed and
    // this pause has passed.
    sequence.AppendInterval(MH_TRAIL_PAUSE);
    sequence.AppendCallback([trailRef] {
        if (trailRef) GameObject::Destroy(trailRef->GetGameObject());
    });
    return sequence;
}

void MultipleHintTutorialAnimation::AnimateSpeedUp(const std::shared_ptr<HintTutorialAnimationModel>& /*model*/) {
    // The entrance contains the slow-down, so it is completed before time is scaled up; left
    // running, it could slow the game again afterwards.
    if (_entrance.IsActive()) _entrance.Complete();
    _entrance = {};
    if (!_timeSlowed) return;
    // Cleared before scaling up, so a second call returns early and the destructor leaves the time
    // scale alone.
    _timeSlowed = false;
    ScaleTimeUp();
}

}  // namespace Game
