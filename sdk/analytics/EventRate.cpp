/*
 * Decides whether this user sends an event, from three tables filled by remote config. Init loads
 * them and registers SetRates, so each later fetch replaces them in place. The checks only read
 * the tables: they find the rate that applies and leave the user's share to
 * AnalyticsHooks::UserGroupIncludes. Analytics events pass the parameter test and then the name
 * table; attribution events use their name table alone.
 */
#include "sdk/analytics/EventRate.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/engine/Application.h"
#include "sdk/analytics/EventParamText.h"
#include "sdk/analytics/RemoteConfigManager.h"
#include "sdk/core/base/AnalyticsHooks.h"

namespace Lanmere::Corvane::GameData::Internal {
namespace {

// Default-made tables are empty, which is the state before the first load and after ResetForTests.
struct Tables {
    EventRate::RateTable firebase;
    EventRate::RateTable appsflyer;
    EventRate::ParamRateTable params;
};

Tables& T() {
    static Tables tables;
    return tables;
}

// A percent beyond the 32-bit range is clamped to it, so that it keeps its meaning (4294967296 lets
// everyone through rather than wrapping to 0); a fraction is cut to its whole part.
std::optional<std::int32_t> ReadInt(const Tools::JsonObject& value) {
    constexpr auto low = std::numeric_limits<std::int32_t>::min();
    constexpr auto high = std::numeric_limits<std::int32_t>::max();
    if (const auto* whole = value.AsLong()) return static_cast<std::int32_t>(std::clamp<std::int64_t>(*whole, low, high));
    if (const auto* real = value.AsDouble(); real != nullptr && !std::isnan(*real)) {
        // The clamp comes before the cast because casting a double outside the target range is
        // undefined. NaN is kept out above since a clamp would pass it on. 12.9 becomes 12.
        return static_cast<std::int32_t>(std::clamp<double>(*real, low, high));
    }
    return std::nullopt;
}

// Builds a new table and moves it in at the end. No map leaves the old table, but an empty object
// replaces it with an empty one. An entry without a number is left out, so its event falls through
// to a pattern, "default" or 100.
void ReadRates(std::string_view key, EventRate::RateTable& table) {
    const auto map = RemoteConfigManager::GetJsonDictionaryInOrder(key);
    if (!map) return;
    EventRate::RateTable read;
    for (const auto& [name, value] : *map) {
        if (const auto rate = ReadInt(value)) read.emplace_back(name, *rate);
    }
    table = std::move(read);
}

// Expects {"event": {"param": [{"value": "a*", "rate": 20}]}}. A level of the wrong type is
// skipped on its own and the rest is still read. A rule without a usable rate gets 0, which admits
// nobody; one without a value keeps "" and so matches an empty parameter text.
void ReadParamRates(EventRate::ParamRateTable& table) {
    const auto map = RemoteConfigManager::GetJsonDictionaryInOrder(EventRate::PARAM_RATE_KEY);
    if (!map) return;
    EventRate::ParamRateTable read;
    for (const auto& [eventName, parameters] : *map) {
        auto& entry = read[std::string(eventName)];
        const Tools::JsonMap* byParameter = parameters.AsMap();
        if (byParameter == nullptr) continue;
        for (const auto& [parameterName, rates] : *byParameter) {
            auto& list = entry[std::string(parameterName)];
            const Tools::JsonList* items = rates.AsList();
            if (items == nullptr) continue;
            for (const Tools::JsonObject& item : *items) {
                const Tools::JsonMap* fields = item.AsMap();
                if (fields == nullptr) continue;
                EventRate::ParamRate rate;
                if (const Tools::JsonObject* value = fields->Find("value"); value != nullptr && !value->IsNull()) {
                    rate.value = value->StringValue();
                }
                if (const Tools::JsonObject* percent = fields->Find("rate")) rate.rate = ReadInt(*percent).value_or(0);
                list.push_back(std::move(rate));
            }
        }
    }
    table = std::move(read);
}

// Three passes give the precedence whatever the order of entries. With "level_*": 10, "level_1":
// 50 and "default": 5, "level_1" takes 50, "level_2" takes 10 and "shop" takes 5.
bool CheckTable(const EventRate::RateTable& table, std::string_view eventName) {
    for (const auto& [name, rate] : table) {
        if (name == eventName) return Core::Internal::AnalyticsHooks::UserGroupIncludes(rate);
    }
    for (const auto& [name, rate] : table) {
        if (name != "default" && EventRate::CheckMatch(eventName, name)) return Core::Internal::AnalyticsHooks::UserGroupIncludes(rate);
    }
    for (const auto& [name, rate] : table) {
        if (name == "default") return Core::Internal::AnalyticsHooks::UserGroupIncludes(rate);
    }
    return Core::Internal::AnalyticsHooks::UserGroupIncludes(100);
}

}  // namespace

void EventRate::Init() {
    if (Platform::Engine::Application::Current().Settings().IsEditor) return;
    SetRates();
    // Registered after the first read, so values already held apply at once and fetched ones
    // later.
    RemoteConfigManager::AddFetchListener(Platform::Listener<void()>::FromCallable(&EventRate::SetRates, "SetRates"));
}

void EventRate::SetRates() {
    ReadRates(EVENT_SAMPLE_RATE_KEY, T().firebase);
    ReadRates(AF_EVENT_SAMPLE_RATE_KEY, T().appsflyer);
    ReadParamRates(T().params);
}

void EventRate::ResetForTests() { T() = Tables{}; }

// Cuts the pattern at each star: "a*b*c" gives "a", "b", "c", and "level_*" gives "level_" and "".
// The first part is tied to the start and the last to the end; an empty one ties nothing.
bool EventRate::CheckMatch(std::string_view eventName, std::string_view match) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t star = match.find('*', start);
        parts.push_back(match.substr(start, star == std::string_view::npos ? std::string_view::npos : star - start));
        if (star == std::string_view::npos) break;
        start = star + 1;
    }
    if (parts.size() == 1) return false;
    const std::string_view first = parts.front();
    if (!first.empty() && eventName.find(first) != 0) return false;
    // Middle parts are tested one by one: found, and not at the start; order and overlap unchecked.
    for (std::size_t i = 1; i + 1 < parts.size(); ++i) {
        // Two stars in a row leave an empty part. It would be found at 0 and fail the test below,
        // so it is passed over.
        if (parts[i].empty()) continue;
        const std::size_t at = eventName.find(parts[i]);
        if (at == std::string_view::npos || at == 0) return false;
    }
    const std::string_view last = parts.back();
    if (last.empty()) return true;
    const std::size_t at = eventName.find(last);
    // npos must be ruled out first: for a last part one character longer than the name, the
    // subtraction wraps to that same value.
    return at != std::string_view::npos && at == eventName.size() - last.size();
}

// Each parameter can veto the event, and the first rule matching its text settles that parameter.
// Without parameters, an entry for the event or a matching rule, nothing is held back.
bool EventRate::CheckEventParams(std::string_view eventName, const std::vector<EventParam>* eventParams) {
    if (eventParams == nullptr) return true;
    const auto entry = T().params.find(eventName);
    if (entry == T().params.end()) return true;
    for (const EventParam& parameter : *eventParams) {
        const auto list = entry->second.find(parameter.Key());
        if (list == entry->second.end()) continue;
        const std::string text = ValueText(parameter.Value());
        for (const ParamRate& rate : list->second) {
            // CheckMatch refuses a value without a star, so plain values need the equality test.
            if (CheckMatch(text, rate.value) || rate.value == text) {
                if (!Core::Internal::AnalyticsHooks::UserGroupIncludes(rate.rate)) return false;
                break;
            }
        }
    }
    return true;
}

// Both tests compare the same fixed group number, so the lower rate decides: 50 and 20 together
// admit 20 percent of users, not 10.
bool EventRate::CheckFirebaseEvent(std::string_view eventName, const std::vector<EventParam>* eventParams) {
    if (!CheckEventParams(eventName, eventParams)) return false;
    return CheckTable(T().firebase, eventName);
}

bool EventRate::CheckAppsflyerEvent(std::string_view eventName) { return CheckTable(T().appsflyer, eventName); }

}  // namespace Lanmere::Corvane::GameData::Internal
