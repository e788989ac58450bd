// Stand-in: shows the ad-break screen before an interstitial (comes with the economy)
#pragma once

#include "framework/context/Hooks.h"
#include "framework/injection/Injector.h"

namespace Game {

class AdController;
struct AdBreakEvent;

// Stand-in of the controller of the ad-break screen, registered by the game scene. Meanwhile it
// opens no screen: an AdBreakEvent shows its ad at once through AdController (an interstitial, a
// rewarded ad or a rewarded interstitial, for the event's screen) and hands the ad's result to the
// event's callback, so that a level end goes on once the ad is closed. The screen and its
// animation, the day's first-ad reward and the no-ads offer come with the economy and offers.
class AdBreakViewController final : public Lanmere::Tandrel::IInitializable, public Lanmere::Tandrel::IDismissible {
public:
    void Inject(Lanmere::Tandrel::Injector& in);
    void Initialize() override;
    void Dismiss() override;

private:
    void OnAdBreak(const AdBreakEvent& event);

    AdController* _adController = nullptr;
};

}  // namespace Game
