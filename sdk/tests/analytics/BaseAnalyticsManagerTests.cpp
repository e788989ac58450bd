/*
 * Checks how BaseAnalyticsManager holds requests until its service is ready. Init only runs
 * InitInternal; the waiting requests are handed over when MarkInitialized is called, and later
 * ones go straight through. SlowService notes each internal call in one shared list, so comparing
 * that list checks content and order across all kinds of request.
 */
#include "sdk/analytics/BaseAnalyticsManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Lanmere::Corvane::GameData::Internal {
namespace {

// A service that becomes ready some time after Init, as an outside service does, and notes what it
// was handed, in order.
class SlowService final : public BaseAnalyticsManager {
public:
    std::vector<std::string> handed;
    // Runs once from inside the handover, which lets the test make a request while others are
    // still being passed on.
    std::function<void()> duringFirstEvent;

    void BecomeReady() { MarkInitialized(); }
    std::string GetAppId() const override { return {}; }

protected:
    void InitInternal() override { handed.push_back("init"); }
    void SetUserPropertyInternal(std::string_view name, std::string_view value) override {
        handed.push_back("property " + std::string(name) + "=" + std::string(value));
    }
    void SetCustomKeyInternal(std::string_view key, std::string_view value) override {
        handed.push_back("key " + std::string(key) + "=" + std::string(value));
    }
    void CrashlyticsLogInternal(std::string_view message) override { handed.push_back("log " + std::string(message)); }
    void LogExceptionInternal(const std::exception& exception) override {
        // The cast succeeds only if the exception still has its own type when it arrives. A copy
        // made as plain std::exception would lose the marker in the noted text.
        const bool kept = dynamic_cast<const std::invalid_argument*>(&exception) != nullptr;
        handed.push_back(std::string("exception ") + exception.what() + (kept ? " (its type)" : ""));
    }
    void LogEventInternal(std::string_view eventName) override {
        handed.push_back("event " + std::string(eventName));
        // The member is emptied before the call, so the nested LogEvent cannot run the callback
        // again when it reaches this method.
        if (duringFirstEvent) std::exchange(duringFirstEvent, nullptr)();
    }
    void LogEventInternal(std::string_view eventName, const std::vector<EventParam>& parameters) override {
        handed.push_back("event " + std::string(eventName) + " with " + std::to_string(parameters.size()));
    }
};

TEST(BaseAnalyticsManager, RequestsBeforeTheServiceIsReadyWaitAndAreHandedOverInOrder) {
    SlowService service;
    service.LogEvent("retention_1");
    service.SetUserProperty("sessionCount", "1");
    std::thread worker([&service] {
        try {
            throw std::invalid_argument("save failed");
        } catch (const std::exception& caught) {
            // By the time of the handover the catch block and the thread have ended, so the
            // manager must hold the exception itself and not a reference to it.
            service.LogException(caught);
        }
    });
    // Joining here gives the exception its fixed place, third in the queue.
    worker.join();
    service.SetCustomKey("country", "us");
    service.LogEvent("screen_resolution", {EventParam("x", 1080), EventParam("y", 2400)});
    service.Init();
    EXPECT_EQ(service.handed, std::vector<std::string>{"init"});
    // Two events, a property, an exception and a custom key are waiting; only "init" has reached
    // the service.
    EXPECT_EQ(service.PendingCount(), 5u);
    EXPECT_FALSE(service.IsInitialized());

    // A request made while the waiting ones are handed over takes its place behind them.
    service.duringFirstEvent = [&service] { service.LogEvent("late"); };
    // The queue is empty when this returns, including "late", which was added during the first
    // event and still comes after the four requests already waiting.
    service.BecomeReady();
    EXPECT_TRUE(service.IsInitialized());
    EXPECT_EQ(service.PendingCount(), 0u);
    EXPECT_EQ(service.handed,
              (std::vector<std::string>{"init", "event retention_1", "property sessionCount=1",
                                        "exception save failed (its type)", "key country=us",
                                        "event screen_resolution with 2", "event late"}));

    // Nothing waits any more, so each request is in the list as soon as its call returns.
    service.LogEvent("now");
    service.LogException(std::runtime_error("direct"));
    EXPECT_EQ(service.handed.back(), "exception direct");
    EXPECT_EQ(service.handed[service.handed.size() - 2], "event now");
}

}  // namespace
}  // namespace Lanmere::Corvane::GameData::Internal
