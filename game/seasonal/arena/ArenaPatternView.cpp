#include "game/seasonal/arena/ArenaPatternView.h"

#include <memory>

#include "platform/tween/Tweens.h"

namespace Game {

using Platform::Tween::Ease;
using Platform::Tween::Sequence;

ArenaPatternView::ArenaPatternView(const ArenaPatternView& other)
    : pattern(other.pattern), phoenixPattern(other.phoenixPattern), pseudoFade(other.pseudoFade),
      patternPosition(other.patternPosition), localScale(other.localScale), worldScaleX(other.worldScaleX) {}

ArenaPatternView& ArenaPatternView::operator=(const ArenaPatternView& other) {
    if (this == &other) return *this;
    KillAll();
    pattern = other.pattern;
    phoenixPattern = other.phoenixPattern;
    pseudoFade = other.pseudoFade;
    patternPosition = other.patternPosition;
    localScale = other.localScale;
    worldScaleX = other.worldScaleX;
    return *this;
}

ArenaPatternView::~ArenaPatternView() {
    *_alive = false;
    KillAll();
}

void ArenaPatternView::KillAll() {
    _phoenixPatternSequence.Kill();
    _running.Kill();
}

Platform::Tween::Tweener ArenaPatternView::Alpha(Part ArenaPatternView::*part, float to, float duration) {
    const std::weak_ptr<bool> alive = _alive;
    const float from = (this->*part).color.a;
    return Platform::Tween::Value<float>(from, to, duration, [this, part, alive](const float& a) {
        if (alive.expired()) return;
        (this->*part).color.a = a;
    });
}

void ArenaPatternView::Initialize() {
    pseudoFade.shown = false;
    pattern.shown = false;
}

void ArenaPatternView::OnStart() {
    phoenixPattern.color = {1, 1, 1, 0};
    pattern.color = {1, 1, 1, 0};
    patternPosition = {0, 0, 0};
    pattern.shown = true;
}

void ArenaPatternView::AnimateNirvanaEntrancePattern(const std::function<void()>& onStart, float yPosition) {
    if (onStart) onStart();
    patternPosition = {0, yPosition, 0};
    pseudoFade.color = PSEUDO_FADE_COLOR;
    if (worldScaleX != 0) localScale = {localScale.x / worldScaleX, localScale.y / worldScaleX, localScale.z / worldScaleX};
    worldScaleX = 1;
    pattern.shown = true;
    pseudoFade.shown = true;
    pattern.color.a = 0;
    _running.Kill();
    _running = Platform::Tween::NewSequence();
    _running.Insert(0, Alpha(&ArenaPatternView::pattern, 1, 2.5f));
    _running.Insert(0, Alpha(&ArenaPatternView::pseudoFade, 1, 2.0f).SetEase(Ease::OutSine));
}

void ArenaPatternView::ResetNirvanaPatternMaterial() {
    localScale = {1, 1, 1};
    patternPosition = {0, 0, 0};
    pattern.shown = false;
    pseudoFade.shown = false;
}

Sequence ArenaPatternView::AnimateFadeIn(float duration, float delay) {
    Sequence sequence = Platform::Tween::NewSequence();
    sequence.Insert(0, Alpha(&ArenaPatternView::pattern, 1, duration).SetEase(Ease::Linear).SetDelay(delay));
    sequence.Insert(0, Alpha(&ArenaPatternView::pseudoFade, PSEUDO_FADE_ARENA_COLOR.a, duration).SetEase(Ease::Linear).SetDelay(delay));
    return sequence;
}

Sequence ArenaPatternView::FadePatternViewIn(float duration, float delay) {
    _phoenixPatternSequence.Kill();
    const std::weak_ptr<bool> alive = _alive;
    Sequence sequence = Platform::Tween::NewSequence();
    sequence.AppendCallback([this, alive] {
        if (alive.expired()) return;
        pattern.shown = phoenixPattern.shown = pseudoFade.shown = true;
    });
    sequence.Append(Alpha(&ArenaPatternView::pattern, 1, duration).SetEase(Ease::Linear).SetDelay(delay));
    sequence.Join(Alpha(&ArenaPatternView::pseudoFade, PSEUDO_FADE_ARENA_COLOR.a, duration).SetEase(Ease::Linear).SetDelay(delay));
    sequence.Join(Alpha(&ArenaPatternView::phoenixPattern, PHOENIX_PATTERN_ALPHA, duration).SetEase(Ease::Linear).SetDelay(delay));
    return sequence;
}

void ArenaPatternView::FadePatternViewOut(float duration, float delay) {
    _phoenixPatternSequence.Kill();
    const std::weak_ptr<bool> alive = _alive;
    // A fade of no length hides at once, with no frame in between.
    if (duration <= 0 && delay <= 0) {
        for (Part* part : {&pattern, &phoenixPattern, &pseudoFade}) {
            part->color.a = 0;
            part->shown = false;
        }
        return;
    }
    for (Part ArenaPatternView::*part : {&ArenaPatternView::pattern, &ArenaPatternView::phoenixPattern, &ArenaPatternView::pseudoFade}) {
        Alpha(part, 0, duration).SetEase(Ease::Linear).SetDelay(delay).OnComplete([this, part, alive] {
            if (!alive.expired()) (this->*part).shown = false;
        });
    }
}

void ArenaPatternView::AnimateEndGame(const std::function<void()>& soundAction) {
    patternPosition = {0, 0.8f, 0};
    phoenixPattern.shown = true;
    pseudoFade.shown = true;
    pseudoFade.color = PSEUDO_FADE_ARENA_COLOR;
    pseudoFade.color.a = 0;
    AnimatePhoenixPattern(soundAction);
}

void ArenaPatternView::AnimatePhoenixPattern(const std::function<void()>& soundAction) {
    _phoenixPatternSequence.Kill();
    _phoenixPatternSequence = Platform::Tween::NewSequence();
    _phoenixPatternSequence.AppendInterval(1.0f);
    _phoenixPatternSequence.Append(Alpha(&ArenaPatternView::phoenixPattern, PHOENIX_PATTERN_ALPHA, 2.0f).SetEase(Ease::OutBack));
    _phoenixPatternSequence.AppendCallback([soundAction] {
        if (soundAction) soundAction();
    });
    _phoenixPatternSequence.AppendInterval(3.0f);
}

void ArenaPatternView::ResetPseudoFade() {
    const std::weak_ptr<bool> alive = _alive;
    Alpha(&ArenaPatternView::pseudoFade, 0, 0.5f).SetEase(Ease::OutSine).OnComplete([this, alive] {
        if (!alive.expired()) pseudoFade.shown = false;
    });
}

}  // namespace Game
