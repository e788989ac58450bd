/*
 * Routes analytics requests to the ...Internal operations that a derived bridge supplies, and
 * keeps the state around them. Init feeds in stored properties, the user id and progress before it
 * calls InitInternal, so a bridge must be able to take or queue requests before its service is up.
 * Once ready, the bridge calls SubmitQueuedObjects, which sends the queued items back through the
 * same operations; a bridge that queues while IsInitialized is false must therefore call
 * MarkInitialized first. The mutex guards the queues and the initialized flag only; properties,
 * configurations, caches and listeners have no lock.
 */
#include "sdk/analytics/BaseAnalyticsManager.h"

#include <algorithm>
#include <stdexcept>

#include "platform/engine/Application.h"
#include "platform/engine/PreferenceStore.h"
#include "sdk/analytics/AppsFlyer.h"
#include "sdk/analytics/EventParamText.h"
#include "sdk/analytics/EventRate.h"
#include "sdk/analytics/FacebookSDK.h"
#include "sdk/analytics/RemoteConfigManager.h"
#include "sdk/core/config/CorvaneData.h"
#include "sdk/core/json/CorvaneJson.h"
#include "sdk/core/listeners/ListenerControlExtensions.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/logging/Tag.h"
#include "sdk/core/base/AnalyticsHooks.h"
#include "sdk/device/UserIdentification.h"

namespace Lanmere::Corvane::GameData::Internal {
namespace {

using Platform::Engine::Prefs;

// The given exception as an object that outlives the call: the exception being handled when that is
// the one given (its type kept), else a copy of its message.
std::exception_ptr Keep(const std::exception& exception) {
    // A queue outlives the caller's exception, so a reference would dangle. When the call comes
    // from inside a catch block for this very object, the exception_ptr keeps it alive with its
    // type: a caught std::out_of_range is replayed as std::out_of_range.
    if (std::exception_ptr current = std::current_exception()) {
        try {
            std::rethrow_exception(current);
        } catch (const std::exception& caught) {
            // Compares addresses, not types or texts, because the exception being handled may be a
            // different one from the one reported. If the platform's rethrow makes a copy, the
            // addresses differ and the message copy below is used.
            if (&caught == &exception) return current;
        } catch (...) {
        }
    }
    // Reached also for an exception that was built but never thrown. Only the what() text
    // survives; the type becomes std::runtime_error.
    return std::make_exception_ptr(std::runtime_error(exception.what()));
}

bool Contains(const std::vector<std::int32_t>& list, std::int32_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

void BaseAnalyticsManager::Init() {
    // The configuration is read before the stored properties are replayed, so that a bridge
    // looking up FindUserPropertyConfig during the replay finds the entries.
    ConfigureUserProperties();
    // Read once more after the first fetch of the process (dropped when a result already exists).
    RemoteConfigManager::AddFetchListener(Platform::Listener<void()>::FromCallable(
        [this] { ConfigureUserProperties(); }, "ConfigureUserProperties"));
    // The loop walks its own parsed copy, so a bridge that keeps each property again, and so
    // rewrites the store, does not disturb it.
    for (const auto& [name, value] : GetSavedUserProperties()) {
        const auto text = value.AsString();
        // A stored string goes out as its bare text, without JSON quotes; a value of another JSON
        // type goes through StringValue.
        SetUserPropertyInternal(name, text ? std::string(*text) : value.StringValue());
    }
    // This listener and the progress one below capture the raw this pointer, so the object must
    // live as long as they can be called.
    UserIdentification::AddUserIDListener(UserIdentification::UserIdListener::FromCallable(
        [this](std::string_view id, bool /*verified*/) { SetUserIdInternal(id); }, "SetUserId"));
    Core::Internal::AnalyticsHooks::FollowProgress(Platform::Listener<void(std::int32_t)>::FromCallable(
        [this](std::int32_t progress) { LogUserMadeProgressEvent(progress); }, "LogUserMadeProgressEvent"));
    // Last on purpose: the listeners are in place and the stored properties are handed over before
    // the service starts.
    InitInternal();
}

bool BaseAnalyticsManager::IsInitialized() const {
    std::lock_guard lock(mutex_);
    return initialized_;
}

void BaseAnalyticsManager::MarkInitialized() {
    std::lock_guard lock(mutex_);
    initialized_ = true;
}

std::size_t BaseAnalyticsManager::PendingCount() const {
    std::lock_guard lock(mutex_);
    // All queues are read under one lock, so the sum is consistent. A waiting user id counts as
    // one: an id, two events and one custom key give 4.
    return (userId_.empty() ? 0 : 1) + queuedUserProperties_.size() + queuedEvents_.size() + queuedCustomKeys_.size() +
           queuedCrashlyticsLogs_.size() + queuedExceptions_.size();
}

void BaseAnalyticsManager::QueueUserId(std::string_view id) {
    std::lock_guard lock(mutex_);
    // There is one slot, not a queue: a later id replaces the earlier one, and an empty id means
    // that none is replayed.
    userId_ = std::string(id);
}

void BaseAnalyticsManager::QueueUserProperty(std::string_view name, std::string_view value) {
    std::lock_guard lock(mutex_);
    // Names are not merged. Two values for one name are both replayed, in order, so the newer one
    // arrives last.
    queuedUserProperties_.emplace_back(std::string(name), std::string(value));
}

void BaseAnalyticsManager::QueueEvent(std::string_view eventName, std::optional<std::vector<EventParam>> parameters) {
    std::lock_guard lock(mutex_);
    // Empty optional and empty vector stay distinct here, because LogEvent(const QueuedEvent&)
    // uses the difference to pick the overload.
    queuedEvents_.emplace_back(std::string(eventName), std::move(parameters));
}

void BaseAnalyticsManager::QueueCustomKey(std::string_view key, std::string_view value) {
    std::lock_guard lock(mutex_);
    queuedCustomKeys_.emplace_back(std::string(key), std::string(value));
}

void BaseAnalyticsManager::QueueCrashlyticsLog(std::string_view message) {
    std::lock_guard lock(mutex_);
    queuedCrashlyticsLogs_.emplace_back(message);
}

void BaseAnalyticsManager::QueueException(const std::exception& exception) {
    // Done before the lock is taken, as Keep may rethrow and allocate, and other threads should
    // not wait for that.
    std::exception_ptr kept = Keep(exception);
    std::lock_guard lock(mutex_);
    queuedExceptions_.push_back(std::move(kept));
}

// Drains one kind after another. Items queued during the replay are still picked up if their kind
// has not been finished yet. If an operation throws, the item in hand is gone but those behind it
// stay queued.
void BaseAnalyticsManager::SubmitQueuedObjects() {
    // Each step takes its oldest item under the lock and hands it over without it.
    auto take = [this](auto& queue) {
        // The lock ends with this lambda, before the item is used. std::mutex is not recursive, so
        // holding it while the service runs would deadlock as soon as a request called a Queue
        // method on the same thread.
        std::lock_guard lock(mutex_);
        std::optional<typename std::decay_t<decltype(queue)>::value_type> item;
        if (!queue.empty()) {
            item = std::move(queue.front());
            queue.pop_front();
        }
        return item;
    };
    std::string id;
    {
        std::lock_guard lock(mutex_);
        // Taking and clearing in one step keeps an id that another call queues a moment later from
        // being wiped.
        id = std::exchange(userId_, std::string());
    }
    if (!id.empty()) SetUserIdInternal(id);
    while (auto property = take(queuedUserProperties_)) SetUserPropertyInternal(property->first, property->second);
    while (auto event = take(queuedEvents_)) LogEvent(*event);
    while (auto key = take(queuedCustomKeys_)) SetCustomKey(key->first, key->second);
    while (auto line = take(queuedCrashlyticsLogs_)) CrashlyticsLogInternal(*line);
    while (auto exception = take(queuedExceptions_)) {
        try {
            // Rethrowing is the only way to get a reference out of an exception_ptr. One handler
            // is enough, since Keep stores nothing that is not a std::exception.
            std::rethrow_exception(*exception);
        } catch (const std::exception& caught) {
            LogExceptionInternal(caught);
        }
    }
}

void BaseAnalyticsManager::SetUserProperty(std::string_view name, std::int64_t value) {
    SetUserPropertyInternal(name, std::to_string(value));
}

void BaseAnalyticsManager::SetUserProperty(std::string_view name, double value) {
    SetUserPropertyInternal(name, InvariantNumber(value));
}

void BaseAnalyticsManager::SetCustomKey(std::string_view key, std::string_view value) {
    // The match is exact, so a replayed "last_corvane_event_1" goes straight to the service and is
    // not spread a second time.
    if (key == LAST_CORVANE_EVENT_KEY) {
        SetLastCorvaneEvents(value);
        return;
    }
    SetCustomKeyInternal(key, value);
}

void BaseAnalyticsManager::SetLastCorvaneEvents(std::string_view value) {
    // Dropping the oldest at three before adding keeps the list at three or fewer. With A, B, C
    // held, D removes A, and the loop writes D under _1, C under _2 and B under _3. Every key is
    // rewritten because each value moves down one place.
    if (lastCorvaneEvents_.size() > 2) lastCorvaneEvents_.pop_front();
    lastCorvaneEvents_.emplace_back(value);
    int k = 1;
    for (auto it = lastCorvaneEvents_.rbegin(); it != lastCorvaneEvents_.rend(); ++it, ++k) {
        SetCustomKeyInternal(std::string(LAST_CORVANE_EVENT_KEY) + "_" + std::to_string(k), *it);
    }
}

void BaseAnalyticsManager::LogEvent(const QueuedEvent& event) {
    // Keeps an event without parameters on the one-argument operation instead of sending it with
    // an empty list.
    if (event.second) {
        LogEventInternal(event.first, *event.second);
    } else {
        LogEventInternal(event.first);
    }
}

std::optional<std::string> BaseAnalyticsManager::GetUserProperty(std::string_view name) const {
    for (const auto& [kept, value] : userProperties_) {
        if (kept == name) return value;
    }
    return std::nullopt;
}

void BaseAnalyticsManager::ConfigureUserProperties() {
    // Empties the list first, so a second reading replaces the configuration instead of adding to
    // it. Pointers returned earlier by FindUserPropertyConfig are invalid from here on.
    userPropertyConfigs_.clear();
    // A value that does not read configures nothing, as an empty one does.
    const std::optional<Tools::JsonMap> map = RemoteConfigManager::GetJsonDictionaryInOrder(USER_PROPERTY_CONFIGS_KEY);
    if (!map) return;
    for (const auto& [name, entry] : *map) {
        // The try is inside the loop so that one malformed entry does not cost the entries after
        // it.
        try {
            if (entry.AsMap() == nullptr) continue;
            userPropertyConfigs_.emplace_back(name, Tools::CorvaneJson::ConvertTo<UserPropertyConfig>(entry));
        } catch (const std::exception&) {
            // An entry that does not read as a configuration configures nothing.
        }
    }
}

Tools::JsonMap BaseAnalyticsManager::GetSavedUserProperties() {
    const std::string text = Prefs().GetString(USER_PROPERTIES_KEY);
    // Nothing stored yet is the normal first start and gives an empty map without the warning
    // below.
    if (text.empty()) return {};
    Tools::JsonObject tree = RemoteConfigManager::ConvertJson(USER_PROPERTIES_KEY, text, Tools::JsonObject(),
                                                              "<GetJsonDictionary>");
    if (Tools::JsonMap* map = tree.AsMap()) return std::move(*map);
    // The start goes on without them; the next kept property rewrites the stored text whole.
    Core::Log::Warning(Core::Internal::Tag::DATA,
                       std::string(USER_PROPERTIES_KEY) + " does not read as a map of user properties; none are replayed");
    return {};
}

// Writes the object by hand to keep the order of userProperties_, while Serialize quotes and
// escapes each text. The pairs b = 1 and a = 2, kept in that order, become {"b":"1","a":"2"}; an
// empty list becomes {}, which reads back as an empty map.
void BaseAnalyticsManager::SaveUserProperties() {
    std::string json = "{";
    for (const auto& [name, value] : userProperties_) {
        // Length 1 means only the opening brace is there, so the first pair gets no comma before
        // it.
        if (json.size() > 1) json += ',';
        json += Tools::CorvaneJson::Serialize(name);
        json += ':';
        json += Tools::CorvaneJson::Serialize(value);
    }
    json += '}';
    Prefs().SetString(USER_PROPERTIES_KEY, json);
}

// The result points into userPropertyConfigs_ and is good only until the next
// ConfigureUserProperties; use it at once and do not store it.
const UserPropertyConfig* BaseAnalyticsManager::FindUserPropertyConfig(std::string_view name) const {
    for (const auto& [configured, config] : userPropertyConfigs_) {
        if (configured == name) return &config;
    }
    return nullptr;
}

void BaseAnalyticsManager::KeepUserProperty(std::string_view name, std::string_view value) {
    auto found = std::find_if(userProperties_.begin(), userProperties_.end(),
                              [name](const TextPair& kept) { return kept.first == name; });
    // A known name is changed in place and so keeps its position; a new one goes to the end. An
    // empty value is kept as empty text here, whereas RememberUserProperty treats it as a removal.
    if (found != userProperties_.end()) {
        found->second = std::string(value);
    } else {
        userProperties_.emplace_back(std::string(name), std::string(value));
    }
    SaveUserProperties();
}

void BaseAnalyticsManager::RememberUserProperty(std::string_view name, std::string_view value) {
    auto found = std::find_if(userProperties_.begin(), userProperties_.end(),
                              [name](const TextPair& kept) { return kept.first == name; });
    if (value.empty()) {
        // An empty value for a name that is not held changes nothing.
        if (found != userProperties_.end()) userProperties_.erase(found);
    } else if (found != userProperties_.end()) {
        found->second = std::string(value);
    } else {
        userProperties_.emplace_back(std::string(name), std::string(value));
    }
}

bool BaseAnalyticsManager::DropUserProperty(std::string_view name) {
    auto found = std::find_if(userProperties_.begin(), userProperties_.end(),
                              [name](const TextPair& kept) { return kept.first == name; });
    // The result tells whether something was removed; for an unknown name the store is not
    // rewritten.
    if (found == userProperties_.end()) return false;
    userProperties_.erase(found);
    SaveUserProperties();
    return true;
}

void BaseAnalyticsManager::NotifyUserPropertyChanged(std::string_view name) const {
    Tools::Internal::SafeInvoke(OnUserPropertyChanged, name);
}

const std::optional<std::vector<std::string>>& BaseAnalyticsManager::GetAttachedUserProperties(std::string_view eventName) {
    // A cached empty optional is an answer too: an event without attached properties is not
    // searched for again. Map nodes do not move, so the returned reference stays valid when other
    // events are added.
    if (auto cached = attachedCache_.find(eventName); cached != attachedCache_.end()) return cached->second;
    std::optional<std::vector<std::string>> attached;
    for (const auto& [name, config] : userPropertyConfigs_) {
        if (!config.targetEvents) continue;
        for (const std::string& target : *config.targetEvents) {
            // A target fits by its exact name or as a pattern accepted by EventRate::CheckMatch.
            if (target == eventName || EventRate::CheckMatch(eventName, target)) {
                // The vector is created at the first match, so an event that no property targets
                // yields an empty optional and not an empty list.
                if (!attached) attached.emplace();
                attached->push_back(name);
            }
        }
    }
    if (attached) attached->shrink_to_fit();
    return attachedCache_.emplace(std::string(eventName), std::move(attached)).first->second;
}

void BaseAnalyticsManager::AddEventSentListener(std::string_view eventName, const EventSentListener& listener) {
    auto found = eventListeners_.find(eventName);
    if (found == eventListeners_.end()) found = eventListeners_.emplace(std::string(eventName), listener).first;
    else found->second += listener;
}

void BaseAnalyticsManager::RemoveEventSentListener(std::string_view eventName, const EventSentListener& listener) {
    auto found = eventListeners_.find(eventName);
    if (found == eventListeners_.end()) return;
    found->second -= listener;
    // Removing the entry with its last listener matters, because HasEventSentListeners only looks
    // for the key and would otherwise go on reporting listeners.
    if (found->second.IsNull()) eventListeners_.erase(found);
}

bool BaseAnalyticsManager::HasEventSentListeners(std::string_view eventName) const {
    return eventListeners_.find(eventName) != eventListeners_.end();
}

void BaseAnalyticsManager::NotifyEventSent(std::string_view eventName, const std::vector<EventParam>& parameters) const {
    const auto found = eventListeners_.find(eventName);
    if (found == eventListeners_.end()) return;
    // A copy: a listener may add or remove listeners of this event while it runs.
    const auto listeners = found->second;
    Tools::Internal::SafeInvoke(listeners, parameters);
}

// Each service has its own list of levels, and without packaged configuration only the
// currentLevel property is set. With recurring steps 0, 5 and 10, progress 20 skips the 0 and logs
// level_recurred_5 and level_recurred_10, each with level = 20.
void BaseAnalyticsManager::LogUserMadeProgressEvent(std::int32_t progress) {
    const Core::CorvaneData* data = Core::CorvaneData::Instance();
    const std::string number = std::to_string(progress);
    if (data != nullptr) {
        if (Contains(data->AppsflyerProgressEventLevels, progress)) {
            AppsFlyer::LogEvent("level_reached_" + number);
        }
        if (Contains(data->FirebaseProgressEventLevels, progress)) LogEventInternal("level_reached_" + number);
        for (const std::int32_t step : data->FirebaseRecurringProgressEventLevels) {
            // A step of 0 or below has no meaning and is skipped (no division by zero).
            if (step > 0 && progress % step == 0) {
                LogEventInternal("level_recurred_" + std::to_string(step), {EventParam("level", progress)});
            }
        }
        if (Contains(data->FacebookProgressEventLevels, progress)) {
            FacebookSDK::LogEvent("level_reached_" + number);
        }
    }
    // The cast picks the overload: a 32-bit integer converts equally well to int64 and double, so
    // the call would be ambiguous without it.
    SetUserProperty("currentLevel", static_cast<std::int64_t>(progress));
}

std::int32_t BaseAnalyticsManager::GetImpressionCount(AdType adType) {
    // Builds its key from AdTypeName, while IncreaseImpressionCount takes the name as text. The
    // two share a counter only if callers pass exactly the text that AdTypeName gives.
    return Prefs().GetInt(std::string(IMPRESSION_COUNT_PREFIX) + std::string(AdTypeName(adType)), 0);
}

std::int32_t BaseAnalyticsManager::IncreaseImpressionCount(std::string_view adType) {
    const std::string key = std::string(IMPRESSION_COUNT_PREFIX) + std::string(adType);
    // A missing key counts as 0, so the first call stores and returns 1; the result is the count
    // including this impression.
    const std::int32_t count = Prefs().GetInt(key, 0) + 1;
    Prefs().SetInt(key, count);
    return count;
}

}  // namespace Lanmere::Corvane::GameData::Internal
