#include "sdk/analytics/Analytics.h"

#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>

#include "platform/runtime/TypeRegistry.h"
#include "platform/services/AnalyticsClient.h"
#include "sdk/analytics/AnalyticsManagerPlaceholder.h"
#include "sdk/analytics/BaseAnalyticsManager.h"
#include "sdk/core/json/CorvaneJson.h"

namespace Lanmere::Corvane::GameData {
namespace {

// Creation is guarded because crash reports may be the first use, from a worker thread.
struct Holder {
    std::mutex mutex;
    std::unique_ptr<Internal::BaseAnalyticsManager> instance;
};

Holder& TheHolder() {
    static Holder holder;
    return holder;
}

}  // namespace

Internal::BaseAnalyticsManager& Analytics::Instance() {
    Holder& holder = TheHolder();
    std::lock_guard lock(holder.mutex);
    if (holder.instance == nullptr) {
        if (Platform::Services::AnalyticsClient::IsPresent()) {
            holder.instance = Platform::TypeRegistry::Global().Create<Internal::BaseAnalyticsManager>(BridgeTypeName);
        }
        if (holder.instance == nullptr) holder.instance = std::make_unique<Internal::AnalyticsManagerPlaceholder>();
    }
    return *holder.instance;
}

void Analytics::ResetInstance() {
    Holder& holder = TheHolder();
    std::lock_guard lock(holder.mutex);
    holder.instance.reset();
}

void Analytics::Init() { Instance().Init(); }

void Analytics::SubmitQueuedObjects() { Instance().SubmitQueuedObjects(); }

void Analytics::LogEvent(std::string_view eventName) { Instance().LogEvent(eventName); }

void Analytics::LogEvent(std::string_view eventName, const Parameters& parameters) {
    Instance().LogEvent(eventName, parameters);
}

void Analytics::LogEvent(const std::pair<std::string, std::optional<Parameters>>& event) { Instance().LogEvent(event); }

void Analytics::AddEventSentListener(std::string_view eventName, const EventSentListener& listener) {
    Instance().AddEventSentListener(eventName, listener);
}

void Analytics::RemoveEventSentListener(std::string_view eventName, const EventSentListener& listener) {
    Instance().RemoveEventSentListener(eventName, listener);
}

void Analytics::SetUserProperty(std::string_view name, std::string_view value) {
    Instance().SetUserProperty(name, value);
}

void Analytics::SetUserProperty(std::string_view name, std::int64_t value) { Instance().SetUserProperty(name, value); }

void Analytics::SetUserProperty(std::string_view name, double value) { Instance().SetUserProperty(name, value); }

std::optional<std::string> Analytics::GetUserProperty(std::string_view name) { return Instance().GetUserProperty(name); }

void Analytics::AddUserPropertyChangeListener(const PropertyChangeListener& listener) {
    Instance().AddUserPropertyChangeListener(listener);
}

void Analytics::RemoveUserPropertyChangeListener(const PropertyChangeListener& listener) {
    Instance().RemoveUserPropertyChangeListener(listener);
}

void Analytics::SetCustomKey(std::string_view key, std::string_view value) { Instance().SetCustomKey(key, value); }

void Analytics::CrashlyticsLog(std::string_view message) { Instance().CrashlyticsLog(message); }

void Analytics::LogException(const std::exception& exception) { Instance().LogException(exception); }

void Analytics::LogException(std::exception_ptr exception) {
    if (exception == nullptr) return;
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& caught) {
        LogException(caught);
    } catch (...) {
        LogException(std::runtime_error("Unknown exception"));
    }
}

void Analytics::LogCommonEventJson(std::string_view eventName, std::string_view json, const Parameters& extraParameters) {
    Parameters parameters;
    const Tools::JsonObject tree = Tools::CorvaneJson::Deserialize(json);
    if (const Tools::JsonMap* members = tree.AsMap()) {
        for (const auto& [key, value] : *members) {
            std::string name(key);
            if (value.IsNull()) parameters.emplace_back(std::move(name), nullptr);
            else if (const std::int64_t* whole = value.AsLong()) parameters.emplace_back(std::move(name), *whole);
            else if (const double* real = value.AsDouble()) parameters.emplace_back(std::move(name), *real);
            else parameters.emplace_back(std::move(name), value.StringValue());
        }
    }
    parameters.insert(parameters.end(), extraParameters.begin(), extraParameters.end());
    LogEvent(eventName, parameters);
}

std::string Analytics::GetServiceLog() { return Instance().GetServiceLog(); }

std::string Analytics::GetAppId() { return Instance().GetAppId(); }

}  // namespace Lanmere::Corvane::GameData
