#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/runtime/NumberText.h"
#include "sdk/core/listeners/ListenerControlExtensions.h"
#include "sdk/core/logging/Log.h"
#include "sdk/monetization/ads/AdComponents.h"
#include "sdk/monetization/ads/MediationRule.h"

namespace Lanmere::Corvane::Monetization {

// One mediation rule bound to its ad manager, for one ad type: whether the rule applies to the
// player now, and what its loaded ad is worth after the multiplier. Wrappers hold no other state;
// the facade recreates them on every rebuild. Main thread.
class AdTypeWrapper {
public:
    using Evaluator = bool (*)(bool levelTest, bool daysTest);

    // Binds the rule's ad manager through Ads::GetAdManager.
    explicit AdTypeWrapper(const MediationRule& rule);
    // Binds the given manager (not owned).
    AdTypeWrapper(const MediationRule& rule, Internal::IAdManager* manager);
    virtual ~AdTypeWrapper() = default;

    // (lower, upper) of an interval text, with the int32 extremes for open bounds; an unlimited text
    // gives both extremes. A bound that is not a decimal int32 throws std::invalid_argument.
    static std::pair<std::int32_t, std::int32_t> ParseInterval(std::string_view text);
    // Whether both of the rule's intervals parse.
    static bool HasReadableIntervals(const MediationRule& rule);

    // The player's progress and whole days since first open, each tested against its interval and
    // combined by the rule's logic; both read at each call.
    bool IsActive() const;

    Internal::IAdManager* adManager;
    float multiplier;
    std::int32_t _minLevel;
    std::int32_t _maxLevel;
    std::int32_t _minDays;
    std::int32_t _maxDays;
    Evaluator _logicalEvaluator;

protected:
    // The Verbose line "<kind> rule is set for <manager> | Level Interval: …".
    void LogRule(std::string_view kind, LogicalExpression logic) const;
};

// The part of a type's wrapper that reaches its controller: TController is the controller
// interface, TWrapper the type's wrapper (derived from this class), whose KIND names the type in
// the logs ("Banner", "Interstitial", "Rewarded").
template <class TController, class TWrapper>
class AdTypeWrapperOf : public AdTypeWrapper {
public:
    using AdTypeWrapper::AdTypeWrapper;

    // The manager's current component of this type, asked at each use (a real controller or a
    // gating placeholder).
    std::function<TController*()> controllerGetter;
    // The manager's load of this type's component.
    std::function<void()> controllerLoadAction;

    // The loaded ad's eCPM × the multiplier, as a 64-bit float; 0 without a component.
    double GetEffectiveCPM() const {
        const TController* controller = controllerGetter();
        return controller != nullptr ? controller->LoadedAdEcpm() * static_cast<double>(multiplier) : 0.0;
    }

    // Among the active wrappers, in order, the one whose effective eCPM is greatest (the first
    // active one when none beats it; ties keep the earlier); its controller, fetched anew. A wrapper
    // whose manager exposes no component of the type is passed over. Logs the choice at Verbose;
    // with no active wrapper, logs the error "No active <kind> configurations found!" and gives none.
    template <class Range>
    static TController* GetBestAdController(const Range& wrappers) {
        const TWrapper* best = nullptr;
        double bestCpm = 0;
        bool anyActive = false;
        for (const auto& entry : wrappers) {
            const TWrapper& wrapper = *entry;
            if (!wrapper.IsActive()) continue;
            anyActive = true;
            if (wrapper.controllerGetter() == nullptr) continue;
            const double cpm = wrapper.GetEffectiveCPM();
            if (best == nullptr || cpm > bestCpm) {
                best = &wrapper;
                bestCpm = cpm;
            }
        }
        if (Core::Log::CompareLevel(Core::LogLevel::Verbose)) {
            const float weight = best != nullptr ? best->multiplier : 1.0f;
            const std::string manager =
                best != nullptr && best->adManager != nullptr ? Internal::AdManagerName(*best->adManager) : "null";
            using Platform::NumberText::ToString;
            Core::Log::Verbose("ADS", "Best " + std::string(TWrapper::KIND) + " eCPM: " +
                                          ToString(bestCpm / static_cast<double>(weight)) + " from " + manager +
                                          " (multiplier: " + ToString(weight) + " multiplied: " + ToString(bestCpm) + ")");
        }
        if (best != nullptr) return best->controllerGetter();
        if (!anyActive) Core::Log::Error("ADS", "No active " + std::string(TWrapper::KIND) + " configurations found!");
        return nullptr;
    }

    // Runs each ad manager's load of this type once, by its first wrapper in list order, each
    // through SafeInvoke: a failing load is logged ("controllerLoadAction method is broken.") and
    // the next manager still loads.
    template <class Range>
    static void ReloadAllControllers(const Range& wrappers) {
        std::unordered_set<std::type_index> seen;
        for (const auto& entry : wrappers) {
            const TWrapper& wrapper = *entry;
            if (wrapper.adManager == nullptr || !seen.insert(std::type_index(typeid(*wrapper.adManager))).second) continue;
            Tools::Internal::SafeInvoke(
                Platform::Listener<void()>::FromCallable(wrapper.controllerLoadAction, "controllerLoadAction"));
        }
    }

protected:
    void Bind(TController* (Internal::IAdManager::*getter)(), void (Internal::IAdManager::*load)(),
              LogicalExpression logic) {
        Internal::IAdManager* manager = adManager;
        controllerGetter = [manager, getter]() -> TController* { return manager != nullptr ? (manager->*getter)() : nullptr; };
        controllerLoadAction = [manager, load] {
            if (manager != nullptr) (manager->*load)();
        };
        LogRule(TWrapper::KIND, logic);
    }
};

class BannerWrapper final : public AdTypeWrapperOf<Internal::IBannerController, BannerWrapper> {
public:
    static constexpr std::string_view KIND = "Banner";
    explicit BannerWrapper(const MediationRule& rule);
    BannerWrapper(const MediationRule& rule, Internal::IAdManager* manager);
};

class InterstitialWrapper final : public AdTypeWrapperOf<Internal::IInterstitialController, InterstitialWrapper> {
public:
    static constexpr std::string_view KIND = "Interstitial";
    explicit InterstitialWrapper(const MediationRule& rule);
    InterstitialWrapper(const MediationRule& rule, Internal::IAdManager* manager);
};

class RewardedWrapper final : public AdTypeWrapperOf<Internal::IRewardedController, RewardedWrapper> {
public:
    static constexpr std::string_view KIND = "Rewarded";
    explicit RewardedWrapper(const MediationRule& rule);
    RewardedWrapper(const MediationRule& rule, Internal::IAdManager* manager);
};

}  // namespace Lanmere::Corvane::Monetization
