#pragma once

#include <functional>
#include <memory>

#include "framework/context/Hooks.h"
#include "game/shell/events/AdBreakEvent.h"
#include "platform/runtime/DateTime.h"
#include "sdk/monetization/ads/AdAttemptResult.h"
#include "sdk/monetization/ads/RewardedAttemptResult.h"

namespace Lanmere::Tandrel { class Injector; }
namespace Lanmere::Corvane::GameData { class ScreenName; }

namespace Game {

class PlayerInventory;
class SessionTrackingService;
struct InterstitialBannerDayConfig;
struct InterstitialIntervalParameters;

// The game's side of interstitials and rewarded ads, between the game and the SDK's ad facade.
//
// CanShow is the game's gate on top of the SDK's own pacing, asked after each level: the game-side
// switch (interstitial_parameters, kept for the process), the SDK interstitial's own answer, the
// day gate (no interstitial before the configured day since first open), and, while the interval
// test is on, the level interval (enough levels since the last interstitial, or a level past the
// third threshold) or the time interval (minutes since the level started, by level band), either
// of which lets the ad through only after the session's first completed level unless
// can_show_ads_first_level says otherwise. The interval and day records are read again after every
// remote fetch. A record that is missing altogether counts as switched off: no game-side switch
// means no interstitial, no interval or day record means no interval test or day gate.
//
// Every interstitial, rewarded video and rewarded interstitial of the game is shown through here;
// results, failures included, reach the caller's callback unchanged, and with no SDK controller at
// all the caller hears NotReady. App-wide, eager; main thread.
class AdController final : public Lanmere::Tandrel::IInitializable {
public:
    using InterstitialCallback = std::function<void(Lanmere::Corvane::Monetization::AdAttemptResult)>;
    using RewardedCallback = std::function<void(Lanmere::Corvane::Monetization::RewardedAttemptResult)>;

    // The SDK session count of the last interstitial shown (an integer preference).
    static constexpr const char* FIRST_AD_SESSION_KEY = "FirstAdSession";
    static constexpr const char* INTER_SHOWN_REASON = "InterShown";

    void Inject(Lanmere::Tandrel::Injector& in);
    void Initialize() override;

    // Reads the game-side switch and the interval and day records; the last two keep FetchRc among
    // the fetch callbacks, so that it runs again after every fetch.
    void FetchRc();
    bool CanShow();
    bool IsIntervalTestActive() const;
    // A level's opening stream has started: the time interval counts from now (the game clock).
    void LevelStart();

    // Resets the level count since the last interstitial when the level interval has passed or the
    // first-level case holds, stores the session count under "FirstAdSession", then shows.
    void ShowInterstitial(const Lanmere::Corvane::GameData::ScreenName& screenName, InterstitialCallback onResult);
    // Raise RewardedRequestedEvent, then show the rewarded video (the rewarded interstitial).
    void ShowRewarded(const Lanmere::Corvane::GameData::ScreenName& screenName, RewardedCallback onResult);
    void ShowRewardedInter(const Lanmere::Corvane::GameData::ScreenName& screenName, RewardedCallback onResult);
    // Raises the request on the bus; the ad-break popup follows it.
    void AdBreak(const AdBreakEvent& event);

    // Before the first level start this is the date-time default, so the time interval has passed.
    Platform::DateTime LevelStartTime() const { return levelStartTime; }

private:
    bool DayGateCloses() const;
    bool LevelIntervalPassed();
    bool TimeIntervalPassed();
    bool FirstLevelCase() const;

    PlayerInventory* _playerInventory = nullptr;
    SessionTrackingService* _sessionTrackingService = nullptr;
    bool isActive = false;
    std::shared_ptr<InterstitialIntervalParameters> intervalParameters;
    std::shared_ptr<InterstitialBannerDayConfig> dayConfig;
    Platform::DateTime levelStartTime{};
};

}  // namespace Game
