#pragma once

#include <functional>

#include "framework/events/Event.h"
#include "game/shell/events/AdBreakType.h"
#include "sdk/monetization/ads/AdAttemptResult.h"
#include "sdk/monetization/ads/RewardedAttemptResult.h"

namespace Lanmere::Corvane::GameData {
class ScreenName;
}  // namespace Lanmere::Corvane::GameData

namespace Game {

// Asks for an ad break; the ad-break popup answers through OnInterResult or OnRewardedResult. Its
// senders and followers: game/EVENTS.md.
struct AdBreakEvent : Lanmere::Tandrel::Event {
    std::function<void(Lanmere::Corvane::Monetization::AdAttemptResult)>
        OnInterResult;   // called with the result when an interstitial was asked for
    std::function<void(Lanmere::Corvane::Monetization::RewardedAttemptResult)>
        OnRewardedResult;   // called with the result when a rewarded ad was asked for
    ::Game::AdBreakType AdBreakType{};   // the kind of ad the break shows
    const Lanmere::Corvane::GameData::ScreenName*
        Screen = nullptr;   // the screen of the ad (shared)
};

}  // namespace Game
