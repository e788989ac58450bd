/*
 * Turns a mediation rule into a test on the player and a link to one ad manager's component.
 * Construction parses both intervals into inclusive bounds and picks the function that combines
 * the two tests; the type's own constructor then binds the component getter and the load. IsActive
 * compares live player values with the stored bounds. The manager is kept as a plain pointer, so
 * it must outlive the wrapper.
 */
#include "sdk/monetization/ads/AdTypeWrapper.h"

#include <limits>
#include <stdexcept>

#include "sdk/core/session/SessionTracker.h"
#include "sdk/core/user/UserData.h"
#include "sdk/monetization/ads/Ads.h"

namespace Lanmere::Corvane::Monetization {
namespace {

// The int32 extremes let an open side pass the ordinary comparisons in IsActive without a special
// case.
constexpr std::int32_t kOpenLower = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kOpenUpper = std::numeric_limits<std::int32_t>::max();

bool BothTests(bool level, bool days) { return level && days; }
bool EitherTest(bool level, bool days) { return level || days; }

std::int32_t IntervalBound(std::string_view part, std::int32_t open) {
    if (part.empty()) return open;
    // Decimal digits only: a sign would be a separator, and no other form is written.
    for (const char c : part) {
        if (c < '0' || c > '9') throw std::invalid_argument("Interval bound is not a decimal integer: " + std::string(part));
    }
    // The digits are already checked, so a failure here means overflow: "2147483648" throws,
    // "2147483647" is accepted.
    const auto value = Platform::NumberText::TryParseInt32(part);
    if (!value) throw std::invalid_argument("Interval bound is out of range: " + std::string(part));
    return *value;
}

}  // namespace

AdTypeWrapper::AdTypeWrapper(const MediationRule& rule) : AdTypeWrapper(rule, &Ads::GetAdManager(rule.mediationName)) {}

// A malformed interval throws from this constructor, so no wrapper comes into being;
// HasReadableIntervals tells beforehand. Any logic other than AND selects the OR test. Under OR an
// unlimited interval makes the rule active for everyone, whatever the other interval says.
AdTypeWrapper::AdTypeWrapper(const MediationRule& rule, Internal::IAdManager* manager)
    : adManager(manager),
      multiplier(rule.multiplier),
      _minLevel(ParseInterval(rule.levelInterval).first),
      _maxLevel(ParseInterval(rule.levelInterval).second),
      _minDays(ParseInterval(rule.daysInterval).first),
      _maxDays(ParseInterval(rule.daysInterval).second),
      _logicalEvaluator(rule.constraintLogic == LogicalExpression::AND ? &BothTests : &EitherTest) {}

std::pair<std::int32_t, std::int32_t> AdTypeWrapper::ParseInterval(std::string_view text) {
    const auto dash = text.find('-');
    // Without exactly one dash the text means unlimited: "7" and "1-2-3" both give the two
    // extremes and their digits are not checked.
    if (dash == std::string_view::npos || text.find('-', dash + 1) != std::string_view::npos) {
        return {kOpenLower, kOpenUpper};
    }
    // "5-10" gives (5, 10), "5-" leaves the top open and "-10" the bottom. The order is not
    // checked: "10-5" gives a range that no value satisfies.
    return {IntervalBound(text.substr(0, dash), kOpenLower), IntervalBound(text.substr(dash + 1), kOpenUpper)};
}

bool AdTypeWrapper::HasReadableIntervals(const MediationRule& rule) {
    try {
        ParseInterval(rule.levelInterval);
        ParseInterval(rule.daysInterval);
        return true;
    } catch (const std::invalid_argument&) {
        return false;
    }
}

bool AdTypeWrapper::IsActive() const {
    const std::int32_t level = Core::UserData::GetProgress();
    const std::int32_t days = Core::SessionTracker::DaysSinceFirstOpen();
    // Both ends count as inside. With levels 5-10 and days 0-3, a player at level 7 on day 4
    // passes the level test only: inactive under AND, active under OR.
    return _logicalEvaluator(_minLevel <= level && level <= _maxLevel, _minDays <= days && days <= _maxDays);
}

// Takes the logic as a parameter because the wrapper keeps only the evaluator's pointer. The early
// return saves building the text when Verbose is off.
void AdTypeWrapper::LogRule(std::string_view kind, LogicalExpression logic) const {
    if (!Core::Log::CompareLevel(Core::LogLevel::Verbose)) return;
    using Platform::NumberText::ToString;
    // AdManagerName needs a real object; a null manager can come only through the two-argument
    // constructors.
    const std::string manager = adManager != nullptr ? Internal::AdManagerName(*adManager) : "null";
    Core::Log::Verbose("ADS", std::string(kind) + " rule is set for " + manager + " | Level Interval: " + ToString(_minLevel) +
                                  " - " + ToString(_maxLevel) + " " + (logic == LogicalExpression::AND ? "AND" : "OR") +
                                  " Days Interval: " + ToString(_minDays) + " - " + ToString(_maxDays));
}

// Delegates to the two-argument constructor, because Bind runs only there; without it the getter
// and load functions would stay empty.
BannerWrapper::BannerWrapper(const MediationRule& rule) : BannerWrapper(rule, &Ads::GetAdManager(rule.mediationName)) {}
BannerWrapper::BannerWrapper(const MediationRule& rule, Internal::IAdManager* manager) : AdTypeWrapperOf(rule, manager) {
    Bind(&Internal::IAdManager::Banner, &Internal::IAdManager::LoadBannerComponent, rule.constraintLogic);
}

InterstitialWrapper::InterstitialWrapper(const MediationRule& rule)
    : InterstitialWrapper(rule, &Ads::GetAdManager(rule.mediationName)) {}
InterstitialWrapper::InterstitialWrapper(const MediationRule& rule, Internal::IAdManager* manager)
    : AdTypeWrapperOf(rule, manager) {
    // Bind stores the way to reach the component, not the component itself, so one replaced by a
    // later load is picked up at the next use. The member pointers name virtual functions and
    // reach the concrete manager's overrides.
    Bind(&Internal::IAdManager::Interstitial, &Internal::IAdManager::LoadInterstitialComponent, rule.constraintLogic);
}

RewardedWrapper::RewardedWrapper(const MediationRule& rule) : RewardedWrapper(rule, &Ads::GetAdManager(rule.mediationName)) {}
RewardedWrapper::RewardedWrapper(const MediationRule& rule, Internal::IAdManager* manager) : AdTypeWrapperOf(rule, manager) {
    Bind(&Internal::IAdManager::RewardedVideo, &Internal::IAdManager::LoadRewardedComponent, rule.constraintLogic);
}

}  // namespace Lanmere::Corvane::Monetization
