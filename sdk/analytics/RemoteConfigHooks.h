#pragma once

#include <functional>
#include <map>
#include <string>

namespace Lanmere::Corvane::GameData::Internal {

// A map from key text to value text, as the values text holds it.
using RemoteConfigValues = std::map<std::string, std::string, std::less<>>;

// What the remote-configuration lookup asks of the admin module without including it (the admin
// module reads remote values itself): the admin overrides that every lookup consults first, or
// nullptr when there are none. The answer must be nullptr whenever admin mode is off, so that no
// override ever reaches a player. Filled in once, when the SDK's types are registered
// (Lanmere::Corvane::RegisterTypes); until then there are no overrides. Process-wide, main thread.
class RemoteConfigHooks {
public:
    RemoteConfigHooks() = delete;

    static inline const RemoteConfigValues* (*AdminOverrides)() = nullptr;

    static const RemoteConfigValues* Overrides() { return AdminOverrides != nullptr ? AdminOverrides() : nullptr; }
};

}  // namespace Lanmere::Corvane::GameData::Internal
