#pragma once

#include <functional>

#include "platform/engine/math/Color.h"

namespace Game {

class MonoActionService;

// What the ad-break view shows and whom it tells when its loading time is over.
struct AdBreakViewModel {
    std::function<void()> OnAnimationComplete;
    bool FirstInterstitial = false;
    Platform::Engine::Color TitleColor;
    Platform::Engine::Color DescColor;
    Platform::Engine::Color BreathTextColor;
    ::Game::MonoActionService* MonoActionService = nullptr;
};

}  // namespace Game
