#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/context/Hooks.h"
#include "game/ui/popups/IBannerController.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Game {

class MonoActionService;
struct CompleteLevelEvent;
struct InterstitialBannerDayConfig;
struct MenuSceneInitializedEvent;
struct NewGameEvent;

// What the game last asked of the banner.
enum class BannerShownState : std::int32_t { Showing = 0, Hidden = 1 };

// The game-side control of the advertising banner. While active (banner_parameters switched on,
// the first record of the process kept, and not before the configured day since first open) it
// shows the SDK banner from each level start (NewGameEvent) and hides it at the level's end and in
// the menu. Popups that cover it lower it while they are open, each as its own requester (a list:
// one requester may be in it several times); it comes back only once no lowerer is left and the
// game's last request was to show it, and every scene change empties the list. A missing
// banner_parameters record means no banner: the controller stays inactive, hides the banner once
// and follows nothing. App-wide, eager (before AdController); main thread.
class BannerController final : public IBannerController,
                               public Lanmere::Tandrel::IInitializable,
                               public Lanmere::Tandrel::IDismissible {
public:
    void Inject(Lanmere::Tandrel::Injector& in);
    void Initialize() override;
    void Dismiss() override;

    // Reads the day record (FetchRC runs again after every fetch) and the banner switch.
    void FetchRC();
    // False before the start day while the day control is on; otherwise the banner switch.
    bool IsActive() const;
    void Show();
    void Hide();
    void ShowIfActive();

    void LowerBanner(const void* requester) override;
    void RaiseBanner(const void* requester) override;

    BannerShownState ShownState() const { return bannerShownState; }
    const std::vector<const void*>& Lowerers() const { return bannerLowerers; }

private:
    void OnCompleteLevel(const CompleteLevelEvent& event);
    void OnNewGame(const NewGameEvent& event);
    void OnMenuSceneInitialized(const MenuSceneInitializedEvent& event);
    void OnSceneChanged();

    MonoActionService* _monoActionService = nullptr;
    bool isActive = false;
    bool following = false;
    std::vector<const void*> bannerLowerers;
    BannerShownState bannerShownState = BannerShownState::Hidden;
    std::shared_ptr<InterstitialBannerDayConfig> dayConfig;
};

}  // namespace Game
