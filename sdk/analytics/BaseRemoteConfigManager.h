#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Routine.h"
#include "sdk/analytics/RemoteConfigHooks.h"
#include "sdk/analytics/RemoteConfigsDefaultCondition.h"
#include "sdk/core/listeners/ListenerControlExtensions.h"

namespace Lanmere::Corvane::GameData::Internal {

// The service object behind the RemoteConfigManager facade: the bridge to the remote-configuration
// service (FirebaseRemoteConfigManager) when the build has one, else RemoteConfigManagerPlaceholder.
// The lookup, the packaged defaults with their conditions, the cache of the last fetch and the fetch
// listeners belong here and are the same for both; the subclass only talks to the service.
//
// A lookup (GetValue) answers from, in order: the admin overrides (the key's variant form "<key>_adv"
// first, then the key); the service's values while FetchStatus is true, else the cache of the
// previous process's last fetch; the packaged defaults, conditional ones resolved by their
// conditions. A variant form found at a level hides the plain key at that level and is resolved by
// CorvaneConditionedParam; a variant text that is not such a document is treated as absent, with a
// warning. Nothing is memoised: every read sees the current sources, conditions and user properties.
//
// The defaults, conditions, cache and listener lists are process-wide (shared by every instance);
// FetchStatus belongs to the instance. The defaults, conditions and cache are loaded once, each by
// itself (EarlyInit), so a fault in one leaves the others loaded; later saves of the cache write only
// the preference. Main thread only; nothing is locked.
class BaseRemoteConfigManager {
public:
    using Values = RemoteConfigValues;

    static constexpr std::string_view ADVANCED_CONFIG_POSTFIX = "_adv";
    static constexpr std::string_view LAST_FETCHED_KEY = "CRV.RemoteConfig.LastFetched";
    static constexpr std::string_view LAST_SUCCESSFUL_FETCH_VERSION = "CRV.LastSuccessfulFetchVersion";
    static constexpr std::string_view FETCH_PERIOD_KEY = "CRV_rc_fetch_interval";
    static constexpr float TIMEOUT_DURATION_SEC = 60.0f;
    static constexpr std::string_view KEY_VALUE_SEPARATOR = "\xE2\x88\xAB";  // U+222B, the integral sign
    static constexpr std::string_view CONFIG_SEPARATOR = "\n";
    // The packaged resources: the defaults (values text, required) and the conditions (JSON array).
    static constexpr std::string_view DEFAULTS_RESOURCE = "CorvaneRemoteDefaults";
    static constexpr std::string_view CONDITIONS_RESOURCE = "CorvaneRemoteConfigConditions";

    virtual ~BaseRemoteConfigManager() = default;

    // The service: start the connection and the first fetch; fetch and activate now; the service's
    // value text of a key ("" when it has none); its values in the values text; the pause listener
    // that may fetch again.
    virtual void Init() = 0;
    virtual void Fetch() = 0;
    virtual std::string GetValueInternal(std::string_view key) = 0;
    virtual std::string SerializeLastFetchedValues() = 0;
    virtual void PeriodicFetch(bool pauseStatus) = 0;

    // None until a fetch has produced a result; then true when the service holds a non-empty value,
    // false when the last fetch failed, is pending or produced nothing. Never returns to none.
    std::optional<bool> FetchStatus() const { return _FetchStatus; }

    // Loads the conditions, the defaults and the cache, in this order, each by itself: a load that
    // fails is logged (an error, "DATA") and reported, and the next one still runs.
    void EarlyInit();

    // The winning text of the key, or none when no source has a non-empty one.
    std::optional<std::string> GetValue(std::string_view key);
    // The packaged default of the key with its conditions applied, or none.
    static std::optional<std::string> GetDefaultValue(std::string_view key);

    // Ends the first fetch: waits a frame, then until FetchStatus has a value; saves the service's
    // values as the cache, then calls the fetch listeners. Run it on the SDK's routine host.
    Platform::Engine::Routine WaitForFetch();
    // The fetch listeners: when FetchStatus is true the argument-less ones, then the outcome ones
    // with whether it is. The lists are kept: every run calls them again.
    void InvokeCallbacks();
    // The periodic-fetch listeners, when FetchStatus is true.
    void InvokePeriodicFetchCallbacks();

    // The facade's listener operations (RemoteConfigManager gives their rules).
    void AddFetchListener(const Listener<void(bool)>& listener);
    void RemoveFetchListener(const Listener<void(bool)>& listener);
    void AddFetchListener(const Listener<void()>& listener);
    void RemoveFetchListener(const Listener<void()>& listener);
    static void AddPeriodicFetchListener(const Listener<void()>& listener);
    static void RemovePeriodicFetchListener(const Listener<void()>& listener);

    static void SaveLastFetchedValues(std::string_view text);

    // What a values text holds when one key comes twice: a fault of the text (the packaged defaults),
    // or the last value wins (the cache, which a service with a case-variant key could write so).
    enum class DuplicateKeys { Fail, LastWins };
    // The map of a values text (see SerializeValues); the empty text gives the empty map. Throws
    // std::runtime_error when a middle piece has no line feed, or on a duplicate key with Fail.
    static Values DeserializeValues(std::string_view text, DuplicateKeys duplicates = DuplicateKeys::Fail);
    // The values text of the entries, in their order: key, U+222B, value, joined by line feeds. An
    // entry that the text cannot hold (U+222B in the key or the value, a line feed in the key) is
    // left out with a warning ("DATA"), so that it cannot corrupt the entries around it.
    static std::string SerializeValues(const std::vector<std::pair<std::string, std::string>>& entries);

    // Each by itself, as EarlyInit runs them. LoadDefaults throws when the resource is missing (the
    // defaults stay empty); a text with a duplicate key keeps the values that read (the later of a
    // key), and both are said at a level release builds keep. A faulty conditions element is skipped
    // with an error, a faulty cache text leaves the cache empty with an error.
    static void LoadDefaults();
    static void LoadConditions();
    static void LoadLastFetchedValues();
    // The value text of a packaged default: a conditional template gives the value of its first
    // condition that holds, else its base value; any other text is returned as it is.
    static std::string GetConditionalDefaultValue(std::string_view rawValue);

    // What the loads produced (tests, the admin panel).
    static const Values& Defaults();
    static const Values& LastFetched();
    static const std::map<std::string, RemoteConfigsDefaultCondition, std::less<>>& Conditions();

    // Test fixtures: a cache entry as if the previous process had fetched it; SetDefaultsForTests
    // replaces the packaged defaults by the given values text. ResetForTests empties the maps and the
    // listener lists.
    static void SetLastFetchedForTests(std::string key, std::string value);
    static void SetDefaultsForTests(std::string_view valuesText);
    static void ResetForTests();

protected:
    void SetFetchStatus(std::optional<bool> status) { _FetchStatus = status; }

private:
    std::optional<bool> _FetchStatus;
};

}  // namespace Lanmere::Corvane::GameData::Internal
