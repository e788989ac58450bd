/*
 * Chooses ad units, computes retry delays and runs the delayed header-bidding request for the
 * mediation controllers. One request count drives both the choice of unit and the delay, so the
 * two stay in step. Nothing here remembers a controller: each call is handed the ids, tokens or
 * liveness handle it works on.
 */
#include "sdk/monetization/mediation/MaxControllerSupport.h"

#include <algorithm>
#include <utility>

#include "platform/engine/Application.h"
#include "platform/runtime/NumberText.h"
#include "platform/services/MediationSdk.h"
#include "sdk/monetization/mediation/MaxAdManager.h"

namespace Lanmere::Corvane::Monetization::Internal::Max::ControllerSupport {

std::string Joined(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (std::string_view part : parts) {
        if (!text.empty()) text += ' ';
        text += part;
    }
    return text;
}

void Unsubscribe(std::vector<int>& tokens) {
    for (int token : tokens) Platform::Services::MediationSdk::Unsubscribe(token);
    tokens.clear();
}

std::vector<std::string> ChooseAdUnitIds(const std::string& testUnit, const std::string& multiMediationUnit,
                                         const std::string& plainUnit, bool multipleMediation) {
    if (MaxAdManager::UseTestAdUnits() && !testUnit.empty()) return {testUnit};
    if (multipleMediation) return {multiMediationUnit};
    // The list holds one id even when that id is empty text, so a non-empty list does not prove
    // that a unit is configured.
    return {plainUnit};
}

std::string Placement() {
    const auto* app = Platform::Engine::Application::TryCurrent();
    return app != nullptr ? app->Settings().Version : std::string();
}

std::string DecimalText(double value) { return Platform::NumberText::ToString(value); }

const std::string& ActiveUnit(const std::vector<std::string>& ids, int requestCount) {
    static const std::string none;
    if (ids.empty()) return none;
    // The clamp keeps a negative count from turning into a huge index in the cast. With 2 ids,
    // count 5 picks index 1.
    return ids[static_cast<std::size_t>(std::max(requestCount, 0)) % ids.size()];
}

float RetryInterval(int requestCount, std::size_t unitCount) {
    const int count = static_cast<int>(std::max<std::size_t>(unitCount, 1));
    if (requestCount % count != 0) return 0.0f;
    // With 2 units, count 1 has already returned 0, count 2 gives 2^1 + 5 = 7 and count 14 gives
    // 2^7 + 5 = 133, the longest delay.
    return static_cast<float>((1 << std::min(requestCount / count, 7)) + 5);
}

// The texts and the relay are taken by value because the coroutine outlives the call that started
// it.
Platform::Engine::Routine RequestHeaderBid(std::weak_ptr<void> owner, BaseAmazonInterpreter* amazon, std::string adUnit,
                                           std::string slot, int allowedWaits, bool banner, bool isLeader,
                                           BaseAmazonInterpreter::Callback relay) {
    if (slot.empty()) co_return;
    for (int n = 0; n < allowedWaits; ++n) {
        // The owner is tested first, so the add-on pointer is not touched once the owner is gone.
        if (owner.expired() || amazon->IsInitialized()) break;
        const double seconds = static_cast<double>((1 << n) - 1);
        co_await Platform::Engine::WaitSecondsRealtime{seconds};
    }
    // The owner may have gone during the last wait.
    if (owner.expired()) co_return;
    if (banner) {
        amazon->RequestBanner(adUnit, slot, std::move(relay), isLeader, Mediations::Max);
    } else {
        amazon->RequestVideoAd(adUnit, slot, std::move(relay), Mediations::Max);
    }
}

// Repeats the wait formula of RequestHeaderBid, so both must change together; 5 waits give 0 + 1 +
// 3 + 7 + 15 = 26.
double LongestHeaderBidWait(int allowedWaits) {
    double total = 0;
    for (int n = 0; n < allowedWaits; ++n) total += static_cast<double>((1 << n) - 1);
    return total;
}

}  // namespace Lanmere::Corvane::Monetization::Internal::Max::ControllerSupport
