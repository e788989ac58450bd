#include "game/seasonal/ui/UIAlphaAdjuster.h"

#include "game/presentation/PresentationTweens.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/tween/Tweens.h"

namespace Game {

void UIAlphaAdjuster::Initialize() {
    calls.push_back("initialize");
    _alphas.clear();
    for (auto* graphic : graphics) _alphas.push_back(graphic != nullptr ? graphic->GetColor().a : 1.0f);
}

Platform::Tween::Sequence UIAlphaAdjuster::FadeIn(float durationOverride, float delay) {
    calls.push_back("fade in");
    const float seconds = durationOverride < 0 ? DEFAULT_SECONDS : durationOverride;
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    sequence.AppendInterval(delay);
    for (std::size_t i = 0; i < graphics.size(); ++i) {
        Platform::Engine::Graphic* graphic = graphics[i];
        if (graphic == nullptr) continue;
        auto color = graphic->GetColor();
        color.a = 0;
        graphic->SetColor(color);
        sequence.Insert(delay, PresentationTweens::GraphicAlpha(graphic, i < _alphas.size() ? _alphas[i] : 1.0f, seconds));
    }
    return sequence;
}

Platform::Tween::Sequence UIAlphaAdjuster::FadeOut(float durationOverride) {
    calls.push_back("fade out");
    const float seconds = durationOverride < 0 ? DEFAULT_SECONDS : durationOverride;
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    for (auto* graphic : graphics) {
        if (graphic != nullptr) sequence.Insert(0, PresentationTweens::GraphicAlpha(graphic, 0, seconds).SetEase(Platform::Tween::Ease::OutSine));
    }
    return sequence;
}

void UIAlphaAdjuster::RemapReferences(const Platform::Engine::CloneMap& map) {
    for (auto*& graphic : graphics) map.Remap(graphic);
}

}  // namespace Game
