#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sdk/core/base/EventParam.h"

namespace Lanmere::Corvane::GameData::Internal {

// Per-user sampling of events. Three remote tables: percentages by event name or name pattern for
// the analytics service ("CRV_event_sample_rate") and for the attribution service
// ("CRV_af_event_sample_rate"), and a parameter test ("CRV_event_param_rate_test_config") that drops
// an event for part of the users by the value of one of its parameters. A rate of p percent admits
// the users whose group number (0..99, fixed per install) is below p, so a user in for an event is in
// for every occurrence of it. An exact name beats the patterns, the first matching pattern in the
// remote JSON's order wins, then "default", then 100. Empty tables let everything through.
// Main thread.
class EventRate {
public:
    EventRate() = delete;

    struct ParamRate {
        std::string value;
        std::int32_t rate = 0;
    };
    using RateTable = std::vector<std::pair<std::string, std::int32_t>>;  // remote order
    using ParamRateTable = std::map<std::string, std::map<std::string, std::vector<ParamRate>, std::less<>>, std::less<>>;

    static constexpr std::string_view EVENT_SAMPLE_RATE_KEY = "CRV_event_sample_rate";
    static constexpr std::string_view AF_EVENT_SAMPLE_RATE_KEY = "CRV_af_event_sample_rate";
    static constexpr std::string_view PARAM_RATE_KEY = "CRV_event_param_rate_test_config";

    // Reads the tables (nothing in the engine's editor).
    static void Init();
    // Re-reads the three tables; a missing or unreadable value keeps a table as it was.
    static void SetRates();

    static bool CheckFirebaseEvent(std::string_view eventName, const std::vector<EventParam>* eventParams);
    static bool CheckAppsflyerEvent(std::string_view eventName);
    static bool CheckEventParams(std::string_view eventName, const std::vector<EventParam>* eventParams);
    // Whether the name matches the pattern: a text with at least one '*'; a plain name never does.
    static bool CheckMatch(std::string_view eventName, std::string_view match);

    // Test fixtures: empties the tables.
    static void ResetForTests();
};

}  // namespace Lanmere::Corvane::GameData::Internal
