#pragma once

#include <deque>
#include <functional>
#include <string>

#include "sdk/monetization/ads/BaseRewardedController.h"

namespace Lanmere::Corvane::Monetization::ScriptedAds {

// A rewarded adapter of a test: its SDK answers loads from a script (fill or fail) when the test
// lets it, delivering the answer only while the load callbacks are subscribed, as a mediation SDK
// does; shows play, reward, close or fail when the test says so.
class ScriptedRewardedController : public Internal::BaseRewardedController {
public:
    struct Outcome {
        bool fill = true;
        double ecpm = 1.0;
    };

    std::deque<Outcome> script;
    bool initialized = true;
    bool requestEvents = false;
    bool events = false;
    bool pending = false;  // a load the SDK has not answered
    bool ready = false;    // the SDK holds an ad
    int requests = 0;
    int shows = 0;
    int refreshes = 0;
    int adCount = 0;
    double ceiling = 0;
    double floor = 0;
    std::function<void()> onInitialized;

    void RefreshAdUnitIds() override { ++refreshes; }

    // The SDK answers the load in flight with the next scripted outcome.
    void AnswerLoads() {
        if (!pending || script.empty()) return;
        const Outcome outcome = script.front();
        script.pop_front();
        pending = false;
        if (outcome.fill) ready = true;
        if (!requestEvents) return;
        if (outcome.fill) {
            OnRewardedVideoLoaded(NextId(), "net", outcome.ecpm / 1000.0, 150, "creative", "ok");
        } else {
            OnRewardedVideoFailedToLoad("no fill");
        }
    }
    // The SDK fills at once, whether asked or not.
    void Fill(double ecpm) {
        script.push_front({true, ecpm});
        pending = true;
        AnswerLoads();
    }
    void Play() { OnRewardedVideoShown(lastId, "net", "shown"); }
    void Reward() { OnRewardedVideoReceivedReward(); }
    void Close() { OnRewardedVideoClosed("closed"); }
    void FailToPlay() { OnRewardedVideoFailedToPlay(lastId, "failed"); }

protected:
    bool InitializedInternal() override { return initialized; }
    void SetInitializationEventInternal(std::function<void()> action) override { onInitialized = std::move(action); }
    void SetRequestEventsInternal() override { requestEvents = true; }
    void SetEventsInternal() override { events = true; }
    void UnsetRequestEventsInternal() override { requestEvents = false; }
    void UnsetEventsInternal() override { events = false; }
    void RequestInternal() override {
        ++requests;
        pending = true;
    }
    bool IsReadyInternal() override { return ready; }
    void ShowInternal() override {
        ++shows;
        ready = false;
    }
    void SetCeilingInternal(double value) override { ceiling = value; }
    void SetFloorInternal(double value) override { floor = value; }

private:
    std::string NextId() { return lastId = "ad-" + std::to_string(++adCount); }
    std::string lastId;
};

}  // namespace Lanmere::Corvane::Monetization::ScriptedAds
