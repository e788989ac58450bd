#pragma once

#include <functional>

#include "platform/engine/Component.h"
#include "platform/tween/Sequence.h"

namespace Platform::Engine {
class CloneMap;
class GameObject;
class Image;
class Text;
}  // namespace Platform::Engine

namespace Game {

// The daily transition overlay's content: a full-screen loading background, two owls, a header and
// a description, and a loading effect. AnimateLoadingScreen hides the background and the texts at
// once and shows the owls over 0.05 s, then plays one linear sequence: onStart and onMid at its very
// start (in that order), the background in over 0.2 s, after 0.15 s both owls in over 0.25 s, after
// 0.1 s the texts in over 0.15 s (InSine), a hold of 1.4 s, the texts out over 0.15 s (OutSine), the
// owls and the background out over 0.2 s; at its end the loading effect goes off and onComplete runs.
class DailyTransitionContentView final : public Platform::Engine::Cloneable<DailyTransitionContentView> {
public:
    static constexpr float OWL_SHOW_SECONDS = 0.05f;
    static constexpr float BACKGROUND_IN_SECONDS = 0.2f;
    static constexpr float OWLS_DELAY = 0.15f;
    static constexpr float OWLS_IN_SECONDS = 0.25f;
    static constexpr float TEXTS_DELAY = 0.1f;
    static constexpr float TEXTS_SECONDS = 0.15f;
    static constexpr float HOLD_SECONDS = 1.4f;
    static constexpr float OUT_SECONDS = 0.2f;
    // The whole sequence's length.
    static constexpr float TOTAL_SECONDS = BACKGROUND_IN_SECONDS + OWLS_DELAY + OWLS_IN_SECONDS + TEXTS_DELAY + TEXTS_SECONDS +
                                           HOLD_SECONDS + TEXTS_SECONDS + OUT_SECONDS;

    Platform::Tween::Sequence AnimateLoadingScreen(std::function<void()> onStart, std::function<void()> onMid,
                                                   std::function<void()> onComplete);

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::Image* loadingBackground = nullptr;
    Platform::Engine::Image* leftOwl = nullptr;
    Platform::Engine::Image* rightOwl = nullptr;
    Platform::Engine::Text* headerText = nullptr;
    Platform::Engine::Text* descriptionText = nullptr;
    Platform::Engine::GameObject* loadingEffect = nullptr;

protected:
    void OnDestroy() override;

private:
    Platform::Tween::Sequence _sequence;
};

}  // namespace Game
