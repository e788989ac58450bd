#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace Platform::Tween { class Sequence; }

namespace Platform::Engine {
class CloneMap;
class Image;
class Text;
}  // namespace Platform::Engine

namespace Game {

// Fades a fixed group of images and texts together, back to the alphas they had when Initialize
// first saw them (a later Initialize keeps those). FadeOut leads with an interval of `fadeDelay`
// and runs every element's fade to 0 (OutSine) alongside it; FadeIn leads with an interval of the
// delay given, sets every element to 0 and runs its fade to the recorded alpha (InSine) alongside
// that interval, then waits `fadeDelay`: the leading interval only sets the sequence's least
// length. A duration below 0 takes the adjuster's own. An element Initialize has not seen fades in
// to fully opaque. The caller owns the sequences. While AnimationRecording is on (for tests),
// `calls` keeps the operations asked of it in order ("initialize", "fade in", "fade out", "set
// alpha"). Main thread only.
class UIAlphaAdjuster final : public Platform::Engine::Cloneable<UIAlphaAdjuster> {
public:
    void Initialize();
    Platform::Tween::Sequence FadeIn(float durationOverride = -1, float delayOverride = 0);
    Platform::Tween::Sequence FadeOut(float durationOverride = -1);
    // Every element's alpha at once, its colour kept.
    void SetAlpha(float alpha);

    // The recorded alpha of an element, or -1 when Initialize has not seen it.
    float RecordedAlpha(const Platform::Engine::Image* image) const;
    float RecordedAlpha(const Platform::Engine::Text* text) const;

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    std::vector<Platform::Engine::Image*> imagesToAdjust;
    std::vector<Platform::Engine::Text*> textsToAdjust;
    float fadeInDuration = 1.0f;
    float fadeOutDuration = 0.5f;
    float fadeDelay = 0.2f;
    std::vector<std::string> calls;

private:
    std::map<const Platform::Engine::Image*, float> _defaultImageAlphas;
    std::map<const Platform::Engine::Text*, float> _defaultTextAlphas;
};

}  // namespace Game
