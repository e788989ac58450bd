#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_set>
#include <vector>

#include "sdk/core/listeners/ListenerControlExtensions.h"
#include "sdk/core/logging/Log.h"
#include "platform/runtime/NumberText.h"

namespace Lanmere::Corvane::Monetization {

// How a mediation rule combines its level range with its active-day range.
enum class LogicalEvaluator : std::int32_t { And = 0, Or = 1 };

// One mediation rule: which players an ad network serves (progress level and active-day ranges,
// both inclusive) and the weight of its eCPM.
struct MediationRule {
    float multiplier = 1;
    std::int32_t minLevel = 0;
    std::int32_t maxLevel = 2147483647;
    std::int32_t minDays = 0;
    std::int32_t maxDays = 2147483647;
    LogicalEvaluator logicalEvaluator = LogicalEvaluator::And;
};

// The ad manager of one network; its class names the network in the ad log ("MaxAdManager" → "Max").
class BaseAdManager {
public:
    virtual ~BaseAdManager() = default;
    virtual std::string_view ClassName() const = 0;
};

// One mediation rule bound to the ad manager of one network, for one ad format.
class AdTypeWrapper {
public:
    AdTypeWrapper(const MediationRule& rule, BaseAdManager* manager);
    virtual ~AdTypeWrapper() = default;

    // The rule applies to the player now: the progress within the level range, and (or, by the
    // rule) the active-day count within the day range.
    bool IsActive() const;

    BaseAdManager* adManager;
    float multiplier;
    std::int32_t _minLevel;
    std::int32_t _maxLevel;
    std::int32_t _minDays;
    std::int32_t _maxDays;
    LogicalEvaluator _logicalEvaluator;
};

// The part of a format's wrapper that knows its controller: TController answers LoadedAdEcpm(),
// TWrapper (the format's wrapper, derived from this class) names the format by FORMAT_NAME.
template <class TController, class TWrapper>
class AdTypeWrapperOf : public AdTypeWrapper {
public:
    using AdTypeWrapper::AdTypeWrapper;

    std::function<TController*()> controllerGetter;
    std::function<void()> controllerLoadAction;

    double GetEffectiveCPM() const { return controllerGetter()->LoadedAdEcpm() * multiplier; }

    // The active wrapper whose loaded ad pays the most after its multiplier (on a tie the earlier
    // one); none, with an "ADS" error, when no wrapper is active.
    static TController* GetBestAdController(const std::vector<TWrapper*>& configs) {
        const TWrapper* best = nullptr;
        double bestCpm = 0;
        for (const TWrapper* wrapper : configs) {
            if (!wrapper->IsActive()) continue;
            const double cpm = wrapper->GetEffectiveCPM();
            if (best == nullptr || cpm > bestCpm) {
                best = wrapper;
                bestCpm = cpm;
            }
        }
        if (Core::Log::CompareLevel(Core::LogLevel::Verbose)) {
            const double weight = best != nullptr ? best->multiplier : 1.0;
            std::string network = "null";
            if (best != nullptr && best->adManager != nullptr) {
                network = std::string(best->adManager->ClassName());
                if (const auto at = network.find("AdManager"); at != std::string::npos) network.erase(at, 9);
            }
            using Platform::NumberText::ToString;
            Core::Log::Any("ADS", "Best " + std::string(TWrapper::FORMAT_NAME) + " eCPM: " + ToString(bestCpm / weight) +
                                      " from " + network + " (multiplier: " + ToString(weight) +
                                      " multiplied: " + ToString(bestCpm) + ")");
        }
        if (best != nullptr) return best->controllerGetter();
        Core::Log::Error("ADS", "No active " + std::string(TWrapper::FORMAT_NAME) + " configurations found!");
        return nullptr;
    }

    // Reloads each network's ads once, by the first wrapper that uses the network; a failing load is
    // logged and reported and the next one runs.
    static void ReloadAllControllers(const std::vector<TWrapper*>& wrappers) {
        std::unordered_set<std::type_index> seen;
        for (const TWrapper* wrapper : wrappers) {
            if (wrapper->adManager == nullptr || !seen.insert(std::type_index(typeid(*wrapper->adManager))).second) continue;
            Tools::Internal::SafeInvoke(Platform::Listener<void()>::FromCallable(wrapper->controllerLoadAction,
                                                                                 "controllerLoadAction"));
        }
    }
};

}  // namespace Lanmere::Corvane::Monetization
