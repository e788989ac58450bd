#pragma once

#include <string>
#include <string_view>

#include "sdk/analytics/RemoteConfigHooks.h"

namespace Lanmere::Corvane::Admin {

// The admin panel's remote-configuration overrides, which every remote-configuration lookup consults
// before any other source (the panel's screen belongs to the admin panels; this is the part the
// lookup needs). The overrides are kept in the record "ModifiedRemoteConfig" of the data domain
// "CRVPD.SuperUser" as a values text, and reach the lookup only while admin mode is on: they are
// loaded when admin mode comes on (each stored entry whose value differs from what the lookup gives
// without it), edits are refused while it is off, switching it off empties the map, and the lookup's
// hook answers no overrides whenever admin mode is off, whatever the map holds. Main thread.
class RemoteConfigPanel {
public:
    RemoteConfigPanel() = delete;

    static constexpr std::string_view MODIFIED_REMOTE_CONFIG_KEY = "ModifiedRemoteConfig";

    static const GameData::Internal::RemoteConfigValues& ModifiedParametersDict();

    // Admin mode came on: the stored overrides that change a value.
    static void LoadModifiedParameters();
    // An override set (and stored) or removed; false, nothing changed, while admin mode is off.
    static bool SetModifiedParameter(std::string key, std::string value);
    static bool RemoveModifiedParameter(std::string_view key);
    // Admin mode went off: the overrides leave memory (the stored record stays for the next time).
    static void ClearModifiedParameters();

    // The lookup's hook: the overrides while admin mode is on and there are any, else nullptr.
    static const GameData::Internal::RemoteConfigValues* ActiveOverrides();

    static void ResetForTests();
};

}  // namespace Lanmere::Corvane::Admin
