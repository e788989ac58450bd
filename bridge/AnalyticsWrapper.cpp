/*
 * Hands an exception reported through the framework's facade to the SDK's static Analytics by the
 * same reference, so its dynamic type is kept.
 */
#include "bridge/AnalyticsWrapper.h"

#include "sdk/analytics/Analytics.h"

namespace Lanmere::Tandrel::Corvane {

void AnalyticsWrapper::LogException(const std::exception& exception) {
    Lanmere::Corvane::GameData::Analytics::LogException(exception);
}

}  // namespace Lanmere::Tandrel::Corvane
