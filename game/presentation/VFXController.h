// Stand-in: fades and dims every effect in play (comes with the presentation)
#pragma once

#include <vector>

namespace Game {

// Stand-in of the effects' global controls: no effect exists yet, so each fade-out asked for is
// recorded (in call order) for callers and tests to see, and the global alpha of every effect is a
// plain process-wide value. The effects themselves come with the presentation layer.
class VFXController {
public:
    struct FadeOut {
        bool withBg = false;    // the background's effects too
        float duration = 0;     // seconds
    };

    VFXController() = delete;

    // Fades every active effect (with `withBg` also the background's) to 0 over `duration` seconds.
    static void FadeOutAllVFX(bool withBg, float duration) { FadeOuts().push_back({withBg, duration}); }
    static std::vector<FadeOut>& FadeOuts() {
        static std::vector<FadeOut> fadeOuts;
        return fadeOuts;
    }

    static void SetGlobalAlpha(float alpha) { globalAlpha = alpha; }
    static constinit inline float globalAlpha = 1.0f;

    // Back to a fresh process (test fixtures).
    static void ResetForTests() {
        globalAlpha = 1.0f;
        FadeOuts().clear();
    }
};

}  // namespace Game
