#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <utility>

namespace Lanmere::Corvane::Monetization::ScriptedAds {

// A full-screen adapter of a test over the controller base `Base`: its SDK answers loads from a
// script (fill or fail) when the test lets it, delivering the answer only while the load callbacks
// are subscribed, as a mediation SDK does, with the load latency given. The kind's adapter plays,
// closes or fails its shows when the test says so.
template <class Base>
class ScriptedFullscreenController : public Base {
public:
    struct Outcome {
        bool fill = true;
        double ecpm = 1.0;
    };

    explicit ScriptedFullscreenController(std::int64_t latencyMillis) : _latencyMillis(latencyMillis) {}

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
            this->Loaded(NextId(), "net", outcome.ecpm / 1000.0, _latencyMillis, "creative", "ok");
        } else {
            this->FailedToLoad("no fill");
        }
    }
    // The SDK fills at once, whether asked or not.
    void Fill(double ecpm) {
        script.push_front({true, ecpm});
        pending = true;
        AnswerLoads();
    }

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

    // The id of the last ad loaded.
    const std::string& LastId() const { return _lastId; }

private:
    std::string NextId() { return _lastId = "ad-" + std::to_string(++adCount); }
    std::int64_t _latencyMillis;
    std::string _lastId;
};

}  // namespace Lanmere::Corvane::Monetization::ScriptedAds
