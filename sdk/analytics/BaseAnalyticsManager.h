#pragma once

#include <exception>
#include <string_view>
#include <vector>

#include "sdk/analytics/EventParam.h"

namespace Lanmere::Corvane::GameData::Internal {

// The service object behind the Analytics facade: the bridge to the outside analytics and crash-
// reporting service when the build has one, else AnalyticsManagerPlaceholder. The facade creates one
// on first use and keeps it for the process. LogException may be called from any thread; the other
// operations run on the main thread.
class BaseAnalyticsManager {
public:
    virtual ~BaseAnalyticsManager() = default;

    // Starts the service (InitInternal); IsInitialized tells whether it has started.
    void Init();
    bool IsInitialized() const { return isInitializedInternal_; }

    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
    virtual void SetCustomKey(std::string_view key, std::string_view value) = 0;
    virtual void LogException(const std::exception& exception) = 0;
    virtual void LogEvent(std::string_view eventName) = 0;
    virtual void LogEvent(std::string_view eventName, const std::vector<EventParam>& parameters) = 0;

protected:
    virtual void InitInternal() = 0;
    void MarkInitialized() { isInitializedInternal_ = true; }

private:
    bool isInitializedInternal_ = false;
};

}  // namespace Lanmere::Corvane::GameData::Internal
