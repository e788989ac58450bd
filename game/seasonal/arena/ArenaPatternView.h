#pragma once

#include <functional>
#include <memory>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweener.h"

namespace Game {

// The arena's part of the scene background: the arena pattern, the phoenix pattern over it and a
// full-screen tint (the pseudo-fade, red 59, green 5, blue 51), driven by the end-of-set portal into
// the arena, the end-of-level screen and the arena's end screen. It keeps each part's shown flag and
// colour and the pattern's place and the view's scale, and tweens them (the library's standard eases):
// the entrance (the pattern fading in over 2.5 s and the tint to alpha 1 over 2 s), the end game
// (pattern raised to 0.8, tint in the arena colour at alpha 0, the phoenix pattern to 0.7 after
// 1 s), the fades in (pattern 1, tint 0.98, phoenix pattern 0.7) and out (each to 0 and hidden at
// its end), and the tint's reset. At most one phoenix pattern sequence runs; the fades stop it.
// Main thread only.
class ArenaPatternView {
public:
    static constexpr Platform::Engine::Color PSEUDO_FADE_COLOR{0.23137255f, 0.019607844f, 0.2f, 0};
    static constexpr Platform::Engine::Color PSEUDO_FADE_ARENA_COLOR{0.2313f, 0.02f, 0.2f, 0.98f};
    static constexpr float PHOENIX_PATTERN_ALPHA = 0.7f;

    // One drawn part: shown or not, its colour.
    struct Part {
        bool shown = false;
        Platform::Engine::Color color{1, 1, 1, 1};
    };

    ArenaPatternView() = default;
    ArenaPatternView(const ArenaPatternView& other);
    ArenaPatternView& operator=(const ArenaPatternView& other);
    ~ArenaPatternView();

    void Initialize();
    void OnStart();
    void AnimateNirvanaEntrancePattern(const std::function<void()>& onStart, float yPosition);
    void ResetNirvanaPatternMaterial();
    Platform::Tween::Sequence AnimateFadeIn(float duration, float delay);
    Platform::Tween::Sequence FadePatternViewIn(float duration, float delay);
    void FadePatternViewOut(float duration, float delay);
    void AnimateEndGame(const std::function<void()>& soundAction);
    void AnimatePhoenixPattern(const std::function<void()>& soundAction);
    void ResetPseudoFade();

    // Where the view stands: its parts, the pattern's local place and the view's scale (the view's
    // own world scale is taken as 1 by the entrance).
    Part pattern;
    Part phoenixPattern;
    Part pseudoFade{false, PSEUDO_FADE_COLOR};
    Platform::Engine::Vector3 patternPosition{0, 0, 0};
    Platform::Engine::Vector3 localScale{1, 1, 1};
    float worldScaleX = 1;

    const Platform::Tween::Sequence& PhoenixPatternSequence() const { return _phoenixPatternSequence; }

private:
    Platform::Tween::Tweener Alpha(Part ArenaPatternView::*part, float to, float duration);
    void KillAll();

    Platform::Tween::Sequence _phoenixPatternSequence;
    Platform::Tween::Sequence _running;
    // Each copy is its own view: the tweens of one do not reach into another.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Game
