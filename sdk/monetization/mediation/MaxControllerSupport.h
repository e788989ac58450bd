#pragma once

#include <any>
#include <functional>
#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Routine.h"
#include "sdk/monetization/mediation/BaseAmazonInterpreter.h"

namespace Lanmere::Corvane::Monetization::Internal::Max {

// What the three controllers of the primary mediation share.
namespace ControllerSupport {

// The message of the controllers' load handlers.
inline constexpr std::string_view MESSAGE = "Max mediation";

// The parts joined by single spaces (the failure texts handed to the bases).
std::string Joined(std::initializer_list<std::string_view> parts);

// Takes each of the SDK callbacks out and forgets their tokens.
void Unsubscribe(std::vector<int>& tokens);

// The format's one ad unit: the A/B-test unit when test units are on and it is configured, else the
// multi-mediation unit while the facade runs the format with several mediations, else the plain one.
std::vector<std::string> ChooseAdUnitIds(const std::string& testUnit, const std::string& multiMediationUnit,
                                         const std::string& plainUnit, bool multipleMediation);

// The placement every ad is made or shown with: the application's version text.
std::string Placement();

// An eCPM as the SDK reads its floor and ceiling parameters: invariant decimal text.
std::string DecimalText(double value);

// The ad unit of a request: `ids[requestCount mod count]`; empty without ids.
const std::string& ActiveUnit(const std::vector<std::string>& ids, int requestCount);

// Seconds before the next load after a failure: when every unit has failed once more, the back-off
// 2^min(rounds, 7) + 5; otherwise 0 (the next unit is tried at once).
float RetryInterval(int requestCount, std::size_t unitCount);

// One header-bidding request of an ad unit: waits 2^n - 1 s of real time (n = 0, 1, 2 …) while the
// add-on is not initialised, at most `allowedWaits` times, then asks anyway (a banner of the leader
// size or a video slot) and hands each answer to `relay`. Ends at once without a slot id, and as soon
// as `owner` is gone.
Platform::Engine::Routine RequestHeaderBid(std::weak_ptr<void> owner, BaseAmazonInterpreter* amazon, std::string adUnit,
                                           std::string slot, int allowedWaits, bool banner, bool isLeader,
                                           BaseAmazonInterpreter::Callback relay);

// The real seconds the routine waits in all for an add-on that never initialises.
double LongestHeaderBidWait(int allowedWaits);

}  // namespace ControllerSupport
}  // namespace Lanmere::Corvane::Monetization::Internal::Max
