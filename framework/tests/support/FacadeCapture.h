#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "framework/facades/Analytics.h"
#include "framework/facades/IAnalyticsWrapper.h"
#include "framework/facades/ILogWrapper.h"
#include "framework/facades/Log.h"
#include "platform/runtime/TypeRegistry.h"

namespace Lanmere::Tandrel::Tests {

// Binds the Log and Analytics facades to recording wrappers for the life of the object, registered
// under the bridge's own class names in a registry of its own, and unbinds both afterwards. Lines
// and reports land in Lines() and Reports(). One at a time per process.
class FacadeCapture {
public:
    struct Line {
        std::string level;    // "Any", "Info", "Warning", "Error", "Severe", "CriticalError", "Exception" (+ "Silent")
        std::string tag;      // the log tag, e.g. "CTX"
        std::string message;  // the text, or the exception's what()

        friend bool operator==(const Line&, const Line&) = default;
    };

    FacadeCapture() {
        Store() = {};
        registry_.Add<RecordingLog, Corvane::ILogWrapper>("Tandrel.Corvane");
        registry_.Add<RecordingAnalytics, Corvane::IAnalyticsWrapper>("Tandrel.Corvane");
        Corvane::Log::Unbind();
        Analytics::Unbind();
        Corvane::Log::BindFrom(registry_);
        Analytics::BindFrom(registry_);
    }

    ~FacadeCapture() {
        Corvane::Log::Unbind();
        Analytics::Unbind();
    }

    FacadeCapture(const FacadeCapture&) = delete;
    FacadeCapture& operator=(const FacadeCapture&) = delete;

    const std::vector<Line>& Lines() const { return Store().lines; }
    // what() of every exception reported through Analytics.LogException, in order.
    const std::vector<std::string>& Reports() const { return Store().reports; }

private:
    using Analytics = ::Lanmere::Tandrel::Runtime::WrappedCorvane::GameData::Analytics;

    struct Records {
        std::vector<Line> lines;
        std::vector<std::string> reports;
    };

    static Records& Store() {
        static Records records;
        return records;
    }

    class RecordingLog final : public Corvane::ILogWrapper {
    public:
        static constexpr std::string_view SystemTypeName = "Lanmere.Tandrel.Corvane.LogWrapper";

        void Any(std::string_view t, std::string_view m) override { Add("Any", t, m); }
        void Severe(std::string_view t, std::string_view m) override { Add("Severe", t, m); }
        void AnySilent(std::string_view t, std::string_view m) override { Add("AnySilent", t, m); }
        void Info(std::string_view t, std::string_view m) override { Add("Info", t, m); }
        void InfoSilent(std::string_view t, std::string_view m) override { Add("InfoSilent", t, m); }
        void Warning(std::string_view t, std::string_view m) override { Add("Warning", t, m); }
        void WarningSilent(std::string_view t, std::string_view m) override { Add("WarningSilent", t, m); }
        void Error(std::string_view t, std::string_view m) override { Add("Error", t, m); }
        void ErrorSilent(std::string_view t, std::string_view m) override { Add("ErrorSilent", t, m); }
        void CriticalError(std::string_view t, std::string_view m) override { Add("CriticalError", t, m); }
        void Exception(std::string_view t, const std::exception& e) override { Add("Exception", t, e.what()); }

    private:
        static void Add(std::string_view level, std::string_view tag, std::string_view message) {
            Store().lines.push_back({std::string(level), std::string(tag), std::string(message)});
        }
    };

    class RecordingAnalytics final : public Corvane::IAnalyticsWrapper {
    public:
        static constexpr std::string_view SystemTypeName = "Lanmere.Tandrel.Corvane.AnalyticsWrapper";

        void LogException(const std::exception& exception) override { Store().reports.emplace_back(exception.what()); }
    };

    Platform::TypeRegistry registry_;
};

}  // namespace Lanmere::Tandrel::Tests
