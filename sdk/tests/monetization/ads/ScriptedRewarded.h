#pragma once

#include "sdk/monetization/ads/BaseRewardedController.h"
#include "sdk/tests/monetization/ads/ScriptedFullscreen.h"

namespace Lanmere::Corvane::Monetization::ScriptedAds {

// A rewarded adapter of a test (ScriptedFullscreenController): shows play, reward, close or fail
// when the test says so.
class ScriptedRewardedController : public ScriptedFullscreenController<Internal::BaseRewardedController> {
public:
    ScriptedRewardedController() : ScriptedFullscreenController(150) {}

    void Play() { OnRewardedVideoShown(LastId(), "net", "shown"); }
    void Reward() { OnRewardedVideoReceivedReward(); }
    void Close() { OnRewardedVideoClosed("closed"); }
    void FailToPlay() { OnRewardedVideoFailedToPlay(LastId(), "failed"); }
};

}  // namespace Lanmere::Corvane::Monetization::ScriptedAds
