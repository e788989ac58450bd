#pragma once

#include <functional>
#include <memory>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Sequence.h"

namespace Platform::Tween { class Tweener; }

namespace Platform::Engine {
class CloneMap;
class GameObject;
class SpriteRenderer;
}  // namespace Platform::Engine

namespace Game {

// The arena's part of the scene background: the arena pattern, the phoenix pattern over it and a
// full-screen tint (the pseudo-fade, red 59, green 5, blue 51), driven by the end-of-set portal into
// the arena, the end-of-level screen and the arena's end screen. It keeps each part's shown flag and
// colour and the pattern's place and the view's scale, and tweens them (the library's standard eases):
// the entrance (the pattern fading in over 2.5 s and the tint to alpha 1 over 2 s), the end game
// (pattern raised to 0.8, tint in the arena colour at alpha 0, the phoenix pattern to 0.7 after
// 1 s), the fades in (pattern 1, tint 0.98, phoenix pattern 0.7) and out (each to 0 and hidden at
// its end), and the tint's reset. At most one phoenix pattern sequence runs; the fades stop it.
// The parts are drawn by sprite renderers of the background's hierarchy (none: the view only keeps
// its state), which follow every change: shown, colour, the pattern's place and the view's scale. The
// pattern pictures are "Patterns/Arena" (12 units high, widened to cover a wider view) and
// "Patterns/Phoenix" (4.4 units wide, above the middle), made by tools/make_arena_pictures.py; the
// tint is a plain sprite larger than any view. Main thread only.
class ArenaPatternView {
public:
    static constexpr Platform::Engine::Color PSEUDO_FADE_COLOR{0.23137255f, 0.019607844f, 0.2f, 0};
    static constexpr Platform::Engine::Color PSEUDO_FADE_ARENA_COLOR{0.2313f, 0.02f, 0.2f, 0.98f};
    static constexpr float PHOENIX_PATTERN_ALPHA = 0.7f;
    static constexpr const char* PATTERN_PICTURE = "Patterns/Arena";
    static constexpr const char* PHOENIX_PATTERN_PICTURE = "Patterns/Phoenix";
    static constexpr float PATTERN_HEIGHT = 12.0f;          // world units
    static constexpr float PHOENIX_PATTERN_WIDTH = 4.4f;    // world units
    static constexpr float PHOENIX_PATTERN_Y = 1.1f;        // above the view's middle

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

    // Makes the view's renderers under `parent` (the background handler's object): the tint, the
    // pattern and the phoenix pattern on the sorting layer "BackgroundEffect", over the picture, all
    // hidden (Initialize).
    void Build(Platform::Engine::GameObject& parent);
    void RemapReferences(const Platform::Engine::CloneMap& map);

    // The drawn parts (set by Build; none in a view without renderers).
    Platform::Engine::GameObject* viewObject = nullptr;
    Platform::Engine::SpriteRenderer* patternSpriteRenderer = nullptr;
    Platform::Engine::SpriteRenderer* phoenixPatternSpriteRenderer = nullptr;
    Platform::Engine::SpriteRenderer* pseudoFadeSpriteRenderer = nullptr;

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
    // Shows the state on the renderers.
    void Apply();
    Platform::Tween::Tweener Alpha(Part ArenaPatternView::*part, float to, float duration);
    void KillAll();

    Platform::Tween::Sequence _phoenixPatternSequence;
    Platform::Tween::Sequence _running;
    // Each copy is its own view: the tweens of one do not reach into another.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Game
