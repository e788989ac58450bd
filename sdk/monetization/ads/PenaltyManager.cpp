#include "sdk/monetization/ads/PenaltyManager.h"

#include "sdk/core/base/EntryPoints.h"

namespace Lanmere::Corvane::Tools {
namespace {

float& WatchedRatio() {
    static float ratio = 1;
    return ratio;
}

}  // namespace

void PenaltyManager::Init() { Core::Internal::EntryPoints::Record<PenaltyManager>("Init"); }

float PenaltyManager::GetWatchedInterstitialRatio() { return WatchedRatio(); }

void PenaltyManager::SetWatchedInterstitialRatioForTests(float ratio) { WatchedRatio() = ratio; }

void PenaltyManager::ResetForTests() { WatchedRatio() = 1; }

}  // namespace Lanmere::Corvane::Tools
