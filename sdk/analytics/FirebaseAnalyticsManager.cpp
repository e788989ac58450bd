/*
 * Starts the Firebase client and passes events, user properties, ids, keys and exceptions to it.
 * FirebaseSDK::Init asks for the dependency check, OnDependencies records the answer in the shared
 * SdkState, and a good answer raises the ready flag that Initialized reads. Before that, the
 * bridge's calls go into the base class's queues, which SubmitQueuedObjects replays. The flag
 * therefore has to be set before the replay, or the replayed calls would be queued again. Both
 * LogEventInternal forms, and the purchase and ad helpers through them, end in Send.
 */
#include "sdk/analytics/FirebaseAnalyticsManager.h"

#include <cxxabi.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <typeinfo>
#include <variant>

#include "sdk/analytics/Analytics.h"
#include "sdk/analytics/EventParamText.h"
#include "sdk/analytics/EventRate.h"
#include "sdk/analytics/RemoteConfigManager.h"
#include "sdk/core/base/BuildFlags.h"
#include "sdk/core/config/CorvaneData.h"
#include "sdk/core/config/ResourceData.h"
#include "sdk/core/config/Store.h"
#include "sdk/core/listeners/ListenerControlExtensions.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/logging/Tag.h"
#include "sdk/core/security/Hash.h"
#include "sdk/core/base/AnalyticsHooks.h"
#include "sdk/core/threading/MainThreadDispatcher.h"
#include "sdk/device/PushNotificationManager.h"

namespace Lanmere::Corvane::Data {
namespace {

using Platform::Services::AnalyticsClient;
using Core::Log;
using Core::Internal::Tag;
using GameData::EventParam;

struct SdkState {
    // Empty until the check has answered, then true or false; only ResetForTests empties it again.
    std::optional<bool> status;
    // Whether status is true, for LogException from other threads; written on the main thread.
    std::atomic<bool> ready{false};
    Platform::ListenerList<void(bool)> onInitialized;
};

SdkState& S() {
    static SdkState state;
    return state;
}

// typeid on a reference to a polymorphic type gives the object's own type, not std::exception.
// __cxa_demangle returns a malloc'ed buffer, hence std::free as the deleter; if it fails, the
// mangled name is used. "St13runtime_error" reads back as "std::runtime_error".
std::string TypeName(const std::exception& exception) {
    const char* mangled = typeid(exception).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(mangled);
}

void OnDependencies(AnalyticsClient::DependencyStatus answer, const std::string& hashedId) {
    const bool available = answer == AnalyticsClient::DependencyStatus::Available;
    if (!available) {
        Log::Error(Tag::DATA, [answer] {
            return "Could not resolve all Firebase dependencies: " + std::string(AnalyticsClient::StatusName(answer));
        });
        S().status = false;
    } else {
        Log::InfoSilent(Tag::DATA, "Successfully initialized Firebase");
        // Straight to the service: no sampling, log line, debug-build rule or listeners.
        if (Core::Internal::AnalyticsHooks::FirstOpen()) AnalyticsClient::LogEvent("device_id_hash", {{"id", hashedId}});
        S().status = true;
        // Release pairs with the acquire in Initialized: a thread that reads true also sees what
        // was written before this store.
        S().ready.store(true, std::memory_order_release);
        GameData::RemoteConfigManager::Init();
        GameData::Analytics::SubmitQueuedObjects();
        FirebaseSDK::SetInstallationId();
        Tools::PushNotificationManager::Init();
    }
    // The list is taken out before it is called. A listener added from inside one of these calls
    // finds the status set and is answered at once, instead of changing the list being walked.
    const auto listeners = std::exchange(S().onInitialized, {});
    Tools::Internal::SafeInvoke(listeners, available);
}

}  // namespace

std::optional<bool> FirebaseSDK::InitializationStatus() { return S().status; }

void FirebaseSDK::ResetForTests() {
    S().status.reset();
    S().ready.store(false, std::memory_order_release);
    S().onInitialized = {};
}

void FirebaseSDK::Init() {
    Log::InfoSilent(Tag::DATA, "Firebase trying to initialize");
    const std::string hashed = Tools::Hash::GetSHA256Hash(AnalyticsClient::DeviceUniqueIdentifier());
    Log::Info(Tag::DATA, [&hashed] { return "Firebase hashed device ID: " + hashed; });
    // The hash is captured by value because the answer can arrive after Init has returned. The
    // client's thread only posts; the work happens in OnDependencies on the main thread.
    AnalyticsClient::CheckAndFixDependenciesAsync([hashed](AnalyticsClient::DependencyStatus answer) {
        Tools::Misc::Internal::MainThreadDispatcher::Enqueue([answer, hashed] { OnDependencies(answer, hashed); });
    });
}

void FirebaseSDK::AddInitializationListener(const InitializationListener& listener) {
    if (S().status) {
        Tools::Internal::SafeInvoke(listener, *S().status);
        return;
    }
    S().onInitialized += listener;
}

void FirebaseSDK::RemoveInitializationListener(const InitializationListener& listener) {
    if (!S().status) S().onInitialized -= listener;
}

void FirebaseSDK::SetInstallationId() {
    AnalyticsClient::GetInstallationIdAsync([](std::optional<std::string> id) {
        if (!id) return;  // a failed request is ignored
        // The id arrives in the client's callback, while user properties belong to the main
        // thread, so it is moved into a queued action.
        Tools::Misc::Internal::MainThreadDispatcher::Enqueue([id = std::move(*id)] {
            Log::Info(Tag::DATA, [&id] { return "Setting Firebase installation ID: " + id; });
            GameData::Analytics::SetUserProperty("installation_id", id);
        });
    });
}

bool FirebaseAnalyticsManager::Initialized() { return S().ready.load(std::memory_order_acquire); }

std::optional<AnalyticsClient::Parameter> FirebaseAnalyticsManager::ToFirebaseParameter(const EventParam& parameter) {
    // The branch is picked at compile time from the type held: an int32 7 goes out as a 64-bit 7,
    // a float 0.5 as a double 0.5 and a text unchanged. Callers must expect nullopt for a
    // parameter that holds no value.
    return std::visit(
        [&parameter](const auto& held) -> std::optional<AnalyticsClient::Parameter> {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return std::nullopt;
            } else if constexpr (std::is_integral_v<T>) {
                return AnalyticsClient::Parameter{parameter.Key(), static_cast<std::int64_t>(held)};
            } else if constexpr (std::is_floating_point_v<T>) {
                return AnalyticsClient::Parameter{parameter.Key(), static_cast<double>(held)};
            } else {
                return AnalyticsClient::Parameter{parameter.Key(), held};
            }
        },
        parameter.Value());
}

void FirebaseAnalyticsManager::InitInternal() { FirebaseSDK::Init(); }

std::string FirebaseAnalyticsManager::GetServiceLog() const {
    return std::string("Firebase Analytics initialized: ") + (Initialized() ? "True" : "False");
}

std::string FirebaseAnalyticsManager::GetAppId() const {
    const Core::CorvaneData* data = Core::CorvaneData::Instance();
    return data != nullptr ? data->GetFirebaseAppId() : std::string();
}

void FirebaseAnalyticsManager::SetUserPropertyInternal(std::string_view name, std::string_view value) {
    if (!Initialized()) {
        QueueUserProperty(name, value);
        return;
    }
    const GameData::Internal::UserPropertyConfig* config = FindUserPropertyConfig(name);
    // A name without configuration is treated like an empty value: the kept copy is dropped and
    // nullopt clears the property at the service.
    if (config == nullptr || value.empty()) {
        DropUserProperty(name);
        AnalyticsClient::SetUserProperty(name, std::nullopt);
        Log::WarningSilent(Tag::DATA, [name] { return std::string(name) + " is a null user property"; });
        return;
    }
    // Copied: the change event below may run listeners that change the configuration.
    const GameData::Internal::UserPropertyConfig handling = *config;
    // Read before KeepUserProperty overwrites it. Going from "3" to "4" for a property "level"
    // with logChanges on logs "UP_changed_level" with value "4" and old "3". A first value differs
    // from the empty optional, so it is logged too, with a null old.
    const std::optional<std::string> kept = GetUserProperty(name);
    if (handling.logChanges && kept != value) {
        std::vector<EventParam> parameters{EventParam("value", value)};
        parameters.push_back(kept ? EventParam("old", *kept) : EventParam("old", nullptr));
        LogEventInternal("UP_changed_" + std::string(name), parameters);
    }
    KeepUserProperty(name, value);
    NotifyUserPropertyChanged(name);
    // Without isProperty the value is not set at the service, yet Send can still attach it to
    // events as a "UP_" parameter.
    if (handling.isProperty) {
        AnalyticsClient::SetUserProperty(name, std::string(value));
        Log::Info(Tag::DATA, [name, value] { return "Setting user property " + std::string(name) + ": " + std::string(value); });
    }
}

void FirebaseAnalyticsManager::SetUserIdInternal(std::string_view id) {
    if (!Initialized()) {
        QueueUserId(id);
        return;
    }
    if (id.empty()) {
        Log::Warning(Tag::DATA, "User ID is null");
        return;
    }
    AnalyticsClient::SetUserId(id);
    Log::Info(Tag::DATA, [id] { return "Setting crashlytics/firebase user id: " + std::string(id); });
}

void FirebaseAnalyticsManager::SetCustomKeyInternal(std::string_view key, std::string_view value) {
    if (!Initialized()) {
        QueueCustomKey(key, value);
        return;
    }
    AnalyticsClient::SetCustomKey(key, value);
}

void FirebaseAnalyticsManager::LogExceptionInternal(const std::exception& exception) {
    // Reachable from other threads, which is why the check reads an atomic flag and not the
    // optional status.
    if (!Initialized()) {
        QueueException(exception);
        return;
    }
    AnalyticsClient::RecordException(TypeName(exception), exception.what());
    Log::Exception(Tag::EXECUTION, exception);
}

void FirebaseAnalyticsManager::CrashlyticsLogInternal(std::string_view message) {
    if (!Initialized()) {
        QueueCrashlyticsLog(message);
        return;
    }
    AnalyticsClient::Log(message);
}

// A null pointer means the event was logged without parameters, which Send keeps apart from an
// empty list, both in the queue and in the log line.
void FirebaseAnalyticsManager::LogEventInternal(std::string_view eventName) { Send(eventName, nullptr); }

void FirebaseAnalyticsManager::LogEventInternal(std::string_view eventName, const std::vector<EventParam>& parameters) {
    Send(eventName, &parameters);
}

// Takes an event through queue, sampling, conversion, log line, sending and listeners, in that
// order; an early return skips whatever follows it.
void FirebaseAnalyticsManager::Send(std::string_view eventName, const std::vector<EventParam>* parameters) {
    if (!Initialized()) {
        Log::Warning(Tag::DATA, [eventName] { return "Firebase not initialized, queued event: " + std::string(eventName); });
        QueueEvent(eventName, parameters != nullptr ? std::optional(*parameters) : std::nullopt);
        return;
    }
    // Sampling comes after the queue check, so an event logged too early is judged when it is
    // replayed, not when it is queued.
    if (!GameData::Internal::EventRate::CheckFirebaseEvent(eventName, parameters)) {
        Log::InfoSilent(Tag::DATA, [eventName] {
            return "Skipped logging event " + std::string(eventName) + " because of log rate cap.";
        });
        return;
    }
    std::vector<AnalyticsClient::Parameter> converted;
    if (parameters != nullptr) {
        converted.reserve(parameters->size() + 2);
        for (const EventParam& parameter : *parameters) {
            if (auto sent = ToFirebaseParameter(parameter)) converted.push_back(std::move(*sent));
        }
    }
    const auto& attached = GetAttachedUserProperties(eventName);
    // Called once for the log line and once for sending. An attached name with a kept value gives
    // one text parameter, such as "UP_level" with "4"; a name without a value gives none.
    auto attachments = [&] {
        std::vector<EventParam> extra;
        if (!attached) return extra;
        for (const std::string& name : *attached) {
            if (auto value = GetUserProperty(name)) extra.emplace_back("UP_" + name, std::move(*value));
        }
        return extra;
    };
    if (parameters != nullptr || attached) {
        // The level is checked first so that the list is copied and turned into JSON only when the
        // line is wanted.
        if (Log::CompareLevel(Core::LogLevel::Info)) {
            std::vector<EventParam> written = parameters != nullptr ? *parameters : std::vector<EventParam>();
            for (EventParam& extra : attachments()) written.push_back(std::move(extra));
            Log::Any(Tag::DATA, "Event is logged: " + std::string(eventName) + " (" + GameData::ParametersJson(written) + ")");
        }
    } else {
        Log::Info(Tag::DATA, [eventName] { return "Event is logged: " + std::string(eventName); });
    }
    if (Core::Internal::BuildFlags::IsDebug) return;
    if (attached) {
        // The result can be dereferenced because an attachment holds a text, and
        // ToFirebaseParameter returns nullopt only for a missing value.
        for (EventParam& extra : attachments()) converted.push_back(*ToFirebaseParameter(extra));
    }
    AnalyticsClient::LogEvent(eventName, converted);
    // The listeners get the caller's parameters, without the attachments; one that fails is logged
    // and reported, and neither the others nor the caller of LogEvent are stopped by it.
    if (!HasEventSentListeners(eventName)) return;
    NotifyEventSent(eventName, parameters != nullptr ? *parameters : std::vector<EventParam>());
}

void FirebaseAnalyticsManager::LogIAPEvent(std::string_view transactionId, std::string_view name, float localRevenue,
                                           std::string_view localCurrency, float usdRevenue,
                                           std::int32_t purchaseCount) {
    // "value" is the amount in the local "currency", "usd" the dollar amount. The store is read
    // here, so a queued purchase keeps the one current at the call.
    LogEventInternal("IAP", {EventParam("name", name), EventParam("usd", usdRevenue), EventParam("value", localRevenue),
                             EventParam("currency", localCurrency), EventParam("transaction_id", transactionId),
                             EventParam("store", Core::StoreName(Core::ResourceData::CurrentStore())),
                             EventParam("count", purchaseCount)});
}

void FirebaseAnalyticsManager::LogAdImpressionEvent(std::string_view platform, std::string_view source,
                                                    std::string_view adUnitName, std::string_view format,
                                                    std::optional<double> value, std::string_view currency) {
    std::vector<EventParam> parameters{EventParam("ad_platform", platform), EventParam("ad_source", source),
                                       EventParam("ad_unit_name", adUnitName), EventParam("ad_format", format)};
    // Left out when unknown instead of sent as 0, so an impression worth 0 stays distinct from one
    // without a value.
    if (value) parameters.emplace_back("value", *value);
    parameters.emplace_back("currency", currency);
    LogEventInternal("ad_impression", parameters);
}

}  // namespace Lanmere::Corvane::Data
