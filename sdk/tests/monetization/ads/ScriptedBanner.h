/*
 * A banner controller whose SDK side is only a record: the internal hooks note the calls and the
 * view state, and nothing answers by itself. A test drives it from the other end, calling Fill or
 * Fail to enter the base class as an SDK callback would. It then compares the recorded calls,
 * flags and rates with what the base should have asked for.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "sdk/monetization/ads/BaseBannerController.h"

namespace Lanmere::Corvane::Monetization::ScriptedAds {

// A banner adapter of a test: it writes down each call the base makes into its mediation SDK, and
// the SDK's answers (a fill or a failure) come when the test says so.
class ScriptedBannerController : public Internal::BaseBannerController {
public:
    bool initialized = true;
    bool events = false;
    bool viewExists = false;
    bool visible = false;
    // One list for all five kinds, so a test can check their order as well as their number.
    std::vector<std::string> calls;  // "create", "destroy", "load", "show", "hide"
    std::vector<bool> manualFlow;
    std::vector<int> refreshRates;
    int refreshes = 0;
    int adCount = 0;
    // Only stored when the base hands it over. A test that starts with initialized false has to
    // call it itself to report that the SDK is up.
    std::function<void()> onInitialized;

    void RefreshAdUnitIds() override { ++refreshes; }

    // The base takes revenue per impression, so the eCPM is divided by 1000: Fill(2.5) passes
    // 0.0025. The ids count up as banner-1, banner-2 and so on. Neither a recorded load nor
    // subscribed events are required.
    void Fill(double ecpm = 1.0) { OnBannerShown("banner-" + std::to_string(++adCount), "net", ecpm / 1000.0, "creative", "ok"); }
    void Fail() { OnBannerFailedToLoad("no fill"); }
    int Count(const std::string& call) const {
        int n = 0;
        for (const std::string& c : calls) n += c == call ? 1 : 0;
        return n;
    }

protected:
    bool InitializedInternal() override { return initialized; }
    void SetInitializationEventInternal(std::function<void()> action) override { onInitialized = std::move(action); }
    void SetEventsInternal() override { events = true; }
    void UnsetEventsInternal() override { events = false; }
    void CreateInternal() override {
        calls.push_back("create");
        viewExists = true;
        // A new view starts hidden, so visible turns true only through a later ShowInternal.
        visible = false;
    }
    void DestroyInternal() override {
        calls.push_back("destroy");
        viewExists = false;
        visible = false;
    }
    void LoadInternal() override { calls.push_back("load"); }
    void ShowInternal() override {
        calls.push_back("show");
        visible = true;
    }
    void HideInternal() override {
        calls.push_back("hide");
        visible = false;
    }
    void SetCeilingInternal(double) override {}
    void SetFloorInternal(double) override {}
    void SetManualFlowInternal(bool manual) override { manualFlow.push_back(manual); }
    void SetRefreshRateInternal(std::int32_t seconds) override { refreshRates.push_back(seconds); }
};

}  // namespace Lanmere::Corvane::Monetization::ScriptedAds
