#pragma once

#include "sdk/monetization/mediation/BaseAmazonInterpreter.h"

namespace Lanmere::Corvane::Monetization::Internal {

// The header-bidding interpreter on Android: banner bids of 728 x 90 for a leaderboard slot and
// 320 x 50 otherwise, video bids at the screen's size in pixels, each for the primary mediation
// (or LevelPlay when asked for it); either answer reaches the callback once.
class AmazonInterpreterAndroid final : public BaseAmazonInterpreter {
public:
    void Initialize(std::string_view key) override;
    bool IsInitialized() override;
    void RequestBanner(std::string_view adUnit, std::string_view uuid, Callback callback, bool isLeader,
                       Mediations mediation) override;
    void RequestVideoAd(std::string_view adUnit, std::string_view uuid, Callback callback, Mediations mediation) override;
};

}  // namespace Lanmere::Corvane::Monetization::Internal
