/*
 * Builds the whole bonus-word animation up front as one tween sequence. PathFor turns the model
 * into four points, and AnimateBonusWordTutorial lays the stages on a time line: fade in, way in,
 * run along the word, way out, fade out. Steps that must coincide are inserted at times read from
 * the sequence's current duration, so the order in which the stages are added matters. The
 * callbacks run later and hold the orb and the cells by weak references, because either may be
 * destroyed while the sequence is playing.
 */
#include "game/tutorial/BonusWordTutorialAnimation.h"

#include <algorithm>

#include "game/presentation/OrbVFXController.h"
#include "game/presentation/PresentationTweens.h"
#include "game/presentation/VFXController.h"
#include "platform/engine/BaseRenderer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Tweens.h"

namespace Game {

namespace PT = PresentationTweens;
namespace Tween = Platform::Tween;
using Platform::Engine::GameObject;
using Platform::Engine::Image;
using Platform::Engine::ObjectRef;
using Platform::Engine::RectTransform;
using Platform::Engine::Vector2;

namespace {

// The two start heights are anchored positions as they stand, while the intro and out values are
// offsets added to another point of the path.
constexpr float BOTTOM_START_Y = -50.0f;
constexpr float TOP_START_Y = -150.0f;
constexpr float INTRO_OFFSET = 40.0f;
constexpr float OUT_VERTICAL_Y = -90.0f;
constexpr float OUT_HORIZONTAL_Y = 30.0f;
constexpr float TOP_INTRO_FACTOR = 1.5f;
constexpr float INTRO_SOUND_AT = 0.5f;
constexpr float OUTRO_SHARE = 0.6f;
constexpr float BONUS_RING_SCALE = 2.5f;
constexpr float CELL_EFFECT_SCALE = 0.012f;

bool IsTop(BoardQuadrant quadrant) { return quadrant == BoardQuadrant::TopRight || quadrant == BoardQuadrant::TopLeft; }
bool IsRight(BoardQuadrant quadrant) { return quadrant == BoardQuadrant::TopRight || quadrant == BoardQuadrant::BottomRight; }

// A curve shorter than 2 counts as unset and gives plain linear progress. The clamp keeps a curve
// that overshoots from carrying the orb past either end of its way.
float Clamped(const Platform::Engine::AnimationCurve& curve, float u) {
    if (curve.Length() < 2) return u;
    return std::clamp(curve.Evaluate(u), 0.0f, 1.0f);
}

// Uses the same test for an unset curve as Clamped, but falls back to the given ease instead of
// linear progress.
template <class T>
T BonusCurve(T tween, const Platform::Engine::AnimationCurve& curve, Tween::Ease fallback) {
    if (curve.Length() >= 2) {
        tween.SetEase(curve.AsEase());
    } else {
        tween.SetEase(fallback);
    }
    return tween;
}

}  // namespace

// The points are anchored positions. For a horizontal word in the top left, with orbX 0, a screen
// 1000 wide and cells from (0, 0) to (300, 0), the orb starts at (1000, -150), stops at (0, 40),
// runs to (300, 40) and leaves for (1300, 70).
BonusWordTutorialAnimation::Path BonusWordTutorialAnimation::PathFor(const BonusWordTutorialAnimationModel& model, float orbX,
                                                                     float screenWidth) {
    Path path;
    const BoardQuadrant quadrant = model.boardQuadrant;
    switch (quadrant) {
        case BoardQuadrant::BottomLeft: path.start = {orbX + screenWidth, BOTTOM_START_Y}; break;
        case BoardQuadrant::TopLeft: path.start = {orbX + screenWidth, TOP_START_Y}; break;
        case BoardQuadrant::TopRight: path.start = {orbX - screenWidth, TOP_START_Y}; break;
        default: path.start = {orbX - screenWidth, BOTTOM_START_Y}; break;
    }
    path.intro = model.isVertical ? Vector2{IsRight(quadrant) ? -INTRO_OFFSET : INTRO_OFFSET, 0} : Vector2{0, INTRO_OFFSET};
    Vector2 span{0, 0};
    // With fewer than two cells, or a null one at either end, the span stays zero and the orb
    // lights the word without travelling.
    if (model.cellRts.size() >= 2 && model.cellRts.front() != nullptr && model.cellRts.back() != nullptr) {
        const Vector2 first = model.cellRts.front()->AnchoredPosition();
        const Vector2 last = model.cellRts.back()->AnchoredPosition();
        span = {last.x - first.x, last.y - first.y};
    }
    path.reveal = {path.intro.x + span.x, path.intro.y + span.y};
    const float outY = model.isVertical ? OUT_VERTICAL_Y : OUT_HORIZONTAL_Y;
    Vector2 out{0, 0};
    switch (quadrant) {
        case BoardQuadrant::TopRight:
        case BoardQuadrant::BottomRight: out = {screenWidth, outY}; break;
        case BoardQuadrant::TopLeft:
        case BoardQuadrant::BottomLeft: out = {model.isVertical ? -screenWidth : screenWidth, outY}; break;
        default: break;
    }
    path.outro = {path.reveal.x + out.x, path.reveal.y + out.y};
    const float displacement = model.bonusWordTutorialAnimationMovementPreset.displacementDuration;
    // A displacement of 0.8 s becomes 1.2 s for the top quadrants.
    path.introDuration = IsTop(quadrant) ? displacement * TOP_INTRO_FACTOR : displacement;
    return path;
}

void BonusWordTutorialAnimation::AnimateBonusWordTutorial(std::shared_ptr<BonusWordTutorialAnimationModel> model) {
    SetModel(model);
    _screenWidth = model->tutorialSelfRt != nullptr ? model->tutorialSelfRt->GetRect().width : 0.0f;
    const CurvedAnimationPreset& preset = model->bonusWordTutorialAnimationMovementPreset;
    OrbVFXController* orb = nullptr;
    if (model->orbParentRt != nullptr && model->bonusTutorialOrb != nullptr) {
        orb = InstantiateOneShotOrbVFXController(model->bonusTutorialOrb, &model->orbParentRt->GetGameObject());
    }
    _orb = orb;
    _orbRt = orb != nullptr ? orb->GetGameObject().GetRectTransform() : nullptr;
    // The path needs the orb's own x, so it is worked out before the orb is moved to its start.
    const Path path = PathFor(*model, _orbRt != nullptr ? _orbRt->AnchoredPosition().x : 0.0f, _screenWidth);
    if (orb != nullptr) {
        // The orb waits inactive at its start while the fade comes in; the first callback of the
        // way in shows it.
        orb->GetGameObject().SetActive(false);
        if (_orbRt != nullptr) _orbRt->SetAnchoredPosition(path.start);
        orb->EnableGlowImages(1, true);
        if (auto* ring = orb->GetGlowRingMeshRenderer()) {
            ring->GetGameObject().SetActive(true);
            ring->GetGameObject().SetLocalScale({BONUS_RING_SCALE, BONUS_RING_SCALE, BONUS_RING_SCALE});
        }
        AnimateOrbIdle(orb, 0);
    }
    RectTransform* orbRt = _orbRt;
    ObjectRef<OrbVFXController> orbRef(orb);
    ObjectRef<RectTransform> orbRtRef(orbRt);
    const float di = path.introDuration;

    _sequence = Tween::NewSequence();
    Tween::Sequence& sequence = _sequence;
    sequence.Append(AnimateFadePanelIn(model, Tween::Ease::Linear));
    SetModel(model);

    // The way in: both position curves run on one value.
    Tween::Sequence intro = Tween::NewSequence();
    intro.AppendCallback([orbRef] {
        if (orbRef) orbRef->GetGameObject().SetActive(true);
    });
    const Vector2 start = path.start;
    const Vector2 target = path.intro;
    // One value drives both axes because each has its own curve, which bends the way in when the
    // two differ.
    intro.Join(Tween::Value<float>(0.0f, 1.0f, di,
                                   [orbRtRef, start, target, preset](const float& u) {
                                       if (!orbRtRef) return;
                                       const float h = Clamped(preset.horizontalPositionCurve, u);
                                       const float v = Clamped(preset.verticalPositionCurve, u);
                                       orbRtRef->SetAnchoredPosition({start.x + (target.x - start.x) * h, start.y + (target.y - start.y) * v});
                                   })
                   .SetTarget(orbRt));
    if (orbRt != nullptr) {
        orbRt->SetLocalScale({0, 0, 0});
        intro.Join(BonusCurve(PT::UniformScale(orbRt, ORB_SCALE, preset.scaleDuration), preset.scaleCurve, Tween::Ease::OutQuad));
    }
    intro.InsertCallback(INTRO_SOUND_AT, [model] { SafeRun(model->tutorialEntryOrOverlaySound); });
    const float introLength = std::max({di, preset.scaleDuration, INTRO_SOUND_AT});
    // The way in lasts as long as its longest part. A displacement of 0.3 s and a scale of 0.2 s
    // still make it 0.5 s, so the entry sound falls inside it.
    if (intro.Duration(false) < introLength) intro.AppendInterval(introLength - intro.Duration(false));
    sequence.Append(intro);
    sequence.AppendInterval(INTRO_PAUSE);

    // Along the word, the cells lighting as it goes.
    const float rd = preset.rotationDuration;
    // Everything along the word is inserted at this one time; appending would run the x move, the
    // y move and the squeeze one after another.
    const float along = sequence.Duration(false);
    if (orbRt != nullptr) {
        sequence.Insert(along, BonusCurve(PT::AnchoredX(orbRt, path.reveal.x, rd), preset.rotationCurve, Tween::Ease::InOutSine));
        sequence.Insert(along, BonusCurve(PT::AnchoredY(orbRt, path.reveal.y, rd), preset.rotationCurve, Tween::Ease::InOutSine));
        Tween::Sequence squeeze = Tween::NewSequence();
        squeeze.Append(PT::UniformScale(orbRt, ORB_SQUEEZE, rd / 2).SetEase(Tween::Ease::OutSine));
        squeeze.Append(PT::UniformScale(orbRt, ORB_SCALE, rd / 2).SetEase(Tween::Ease::InSine));
        sequence.Insert(along, squeeze);
    }
    Tween::Sequence cells = AnimateCellReveal(model);
    sequence.Insert(along, cells);
    // The cells can outlast the orb's run. With a rotation of 1 s and 5 cells, the last one starts
    // to light at 0.37 + 0.96 * 0.8 = 1.138 s and is done at 1.338 s, and only then does the outro
    // pause begin.
    const float alongEnd = along + std::max(rd, cells.Duration(false));
    if (sequence.Duration(false) < alongEnd) sequence.AppendInterval(alongEnd - sequence.Duration(false));
    sequence.AppendInterval(OUTRO_PAUSE);

    // Out of the screen.
    const float outro = OUTRO_SHARE * preset.displacementDuration;
    const float outAt = sequence.Duration(false);
    if (orbRt != nullptr) {
        sequence.Insert(outAt, PT::AnchoredX(orbRt, path.outro.x, outro).SetEase(Tween::Ease::InOutSine));
        // The y ease differs from the x ease, so the orb leaves on a curve.
        sequence.Insert(outAt, PT::AnchoredY(orbRt, path.outro.y, outro).SetEase(model->isVertical ? Tween::Ease::OutQuart : Tween::Ease::InSine));
        sequence.Insert(outAt, PT::UniformScale(orbRt, ORB_SQUEEZE, outro).SetEase(Tween::Ease::OutSine));
    } else {
        // Without an orb the same time passes, so the fade out starts when it otherwise would.
        sequence.AppendInterval(outro);
    }

    // The fade and the lit cells go together.
    const float fadeAt = outAt + outro;
    // The fade out is appended at the end of the sequence but the cells' fade is inserted at
    // fadeAt, so the sequence must reach fadeAt for the two to start together.
    if (sequence.Duration(false) < fadeAt) sequence.AppendInterval(fadeAt - sequence.Duration(false));
    Tween::Sequence fadeOut = AnimateFadePanelOut(model, Tween::Ease::Linear);
    SetModel(model);
    sequence.Append(fadeOut);
    for (Image* bg : model->cellBgImageList) {
        if (bg != nullptr) sequence.Insert(fadeAt, PT::GraphicAlpha(bg, 0, model->FadeInOutDuration).SetEase(Tween::Ease::Linear));
    }
    sequence.AppendCallback([model, orbRef] {
        if (orbRef) {
            // The delayed destruction has a sequence of its own, so the completion callback does
            // not wait for it.
            Tween::Sequence later = Tween::NewSequence();
            later.AppendInterval(ORB_DESTROY_DELAY);
            later.AppendCallback([orbRef] {
                if (orbRef) GameObject::Destroy(orbRef->GetGameObject());
            });
        }
        SafeRun(model->onCompleteCallback);
    });
}

// The copies are made invisible as soon as the sequence is built, not when it plays. With no
// copies, only the letters' sound remains in it.
Tween::Sequence BonusWordTutorialAnimation::AnimateCellReveal(const std::shared_ptr<BonusWordTutorialAnimationModel>& model) {
    Tween::Sequence sequence = Tween::NewSequence();
    const std::size_t count = model->cellBgImageList.size();
    for (Image* bg : model->cellBgImageList) SetImageAlpha(bg, 0);
    sequence.InsertCallback(SOUND_AT, [model] { SafeRun(model->tutorialBonusLettersSound); });
    if (count == 0) return sequence;
    const float rd = model->bonusWordTutorialAnimationMovementPreset.rotationDuration;
    const float n = static_cast<float>(count);
    for (std::size_t i = 0; i < count; ++i) {
        // The share stays below 1. For 4 cells the effects start at 0.37, 0.53, 0.69 and 0.85 s
        // and the lights at 0.37, 0.61, 0.85 and 1.09 s, each light taking a quarter of the
        // rotation time.
        const float share = static_cast<float>(i) / n;
        // The loop counts the lit copies, and the cell list may be shorter; a copy without a cell
        // lights with no effect.
        RectTransform* cell = i < model->cellRts.size() ? model->cellRts[i] : nullptr;
        ObjectRef<RectTransform> cellRef(cell);
        const VFXController* effect = model->cellRevealVFXController;
        sequence.InsertCallback(FIRST_CELL_AT + EFFECT_SPREAD * share, [cellRef, effect] {
            if (cellRef) InstantiateCellRevealVFX(cellRef.Get(), effect);
        });
        if (Image* bg = model->cellBgImageList[i]) {
            sequence.Insert(FIRST_CELL_AT + LIGHT_SPREAD * share, PT::GraphicAlpha(bg, LIT_ALPHA, rd / n).SetEase(Tween::Ease::Linear));
        }
    }
    return sequence;
}

void BonusWordTutorialAnimation::InstantiateCellRevealVFX(RectTransform* cell, const VFXController* effect) {
    if (cell == nullptr || effect == nullptr) return;
    VFXController* played = InstantiateOneShotParticleVFXController(effect, &cell->GetGameObject());
    if (played == nullptr) return;
    // The effect scales with the cell: a cell 100 wide gives a scale of 1.2.
    const float size = cell->GetRect().width * CELL_EFFECT_SCALE;
    played->GetGameObject().SetLocalScale({size, size, size});
}

}  // namespace Game
