#pragma once

#include "platform/engine/Component.h"
#include "platform/runtime/Listener.h"
#include "sdk/monetization/ads/IPreBGInterScreen.h"

namespace Platform::Engine {
class CloneMap;
class Text;
}  // namespace Platform::Engine

namespace Game {

// The screen that precedes the interstitial offered on a return from the background: the screen
// dims and says an ad is coming ("InterLoadingText") for SHOW_SECONDS of real time, so that the
// ad does not fall on the player out of nothing, then completes (the interstitial controller takes
// it away and shows the ad). The template is built in code and registered by name (NAME, the
// developer configuration's PreBackgroundInterPrefab); the remote switch
// "pre_bg_inter_screen_enabled" decides whether it opens.
class PreBackgroundInterScreen final : public Platform::Engine::Cloneable<PreBackgroundInterScreen>,
                                       public Lanmere::Corvane::Monetization::IPreBGInterScreen {
public:
    static constexpr const char* NAME = "Game/PreBackgroundInterScreen";
    static constexpr const char* TEXT_KEY = "InterLoadingText";
    static constexpr double SHOW_SECONDS = 1.0;

    // Registers the template under NAME with the engine's template catalogue (once).
    static void Register();

    void Initialize(Platform::Listener<void()> onComplete) override;
    void Dismiss() override;

    void Update() override;
    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::Text* text = nullptr;

private:
    Platform::Listener<void()> _onComplete;
    double _shownSeconds = 0;
};

}  // namespace Game
