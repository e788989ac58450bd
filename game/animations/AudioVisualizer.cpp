#include "game/animations/AudioVisualizer.h"

#include <cmath>

#include "platform/engine/Application.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace Game {

void AudioVisualizer::SetBarColors(Platform::Engine::Color color) {
    for (Platform::Engine::Image* bar : bars) {
        if (bar != nullptr) bar->SetColor(color);
    }
}

void AudioVisualizer::Update() {
    if (audioSource == nullptr || !audioSource->IsPlaying()) return;
    phase_ += static_cast<float>(Platform::Engine::Application::Current().DeltaTime()) * 6;
    for (std::size_t i = 0; i < bars.size(); ++i) {
        Platform::Engine::RectTransform* rect = bars[i] != nullptr ? bars[i]->GetRectTransform() : nullptr;
        if (rect == nullptr) continue;
        const float level = 0.6f + 0.4f * std::sin(phase_ + 1.7f * static_cast<float>(i));
        rect->SetSizeDelta({rect->SizeDelta().x, barHeight * level});
    }
}

void AudioVisualizer::RemapReferences(const Platform::Engine::CloneMap& map) {
    Component::RemapReferences(map);
    for (Platform::Engine::Image*& bar : bars) map.Remap(bar);
}

}  // namespace Game
