#include "sdk/monetization/ads/AdTypeWrapper.h"

#include "sdk/core/session/SessionTracker.h"
#include "sdk/core/user/UserData.h"

namespace Lanmere::Corvane::Monetization {

AdTypeWrapper::AdTypeWrapper(const MediationRule& rule, BaseAdManager* manager)
    : adManager(manager),
      multiplier(rule.multiplier),
      _minLevel(rule.minLevel),
      _maxLevel(rule.maxLevel),
      _minDays(rule.minDays),
      _maxDays(rule.maxDays),
      _logicalEvaluator(rule.logicalEvaluator) {}

bool AdTypeWrapper::IsActive() const {
    const std::int32_t level = Core::UserData::GetProgress();
    const std::int32_t days = Core::SessionTracker::GetActiveDayCount();
    const bool levelInRange = level >= _minLevel && level <= _maxLevel;
    const bool daysInRange = days >= _minDays && days <= _maxDays;
    return _logicalEvaluator == LogicalEvaluator::And ? levelInRange && daysInRange : levelInRange || daysInRange;
}

}  // namespace Lanmere::Corvane::Monetization
