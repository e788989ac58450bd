#pragma once

#include "sdk/core/config/Store.h"

namespace Lanmere::Corvane::Core::Internal {

// What the configuration assets ask of the services above them without including them: the store
// the application was installed from (NativeData::InstallSource, the fallback of the build's store)
// and whether the first session skips interstitials (the fullscreen ad configuration, refreshed from
// remote configuration first). Filled in once, when the SDK's types are registered
// (Lanmere::Corvane::RegisterTypes); until then the store is Unknown and nothing is skipped. Main
// thread.
class ConfigHooks {
public:
    ConfigHooks() = delete;

    static inline Store (*InstallSource)() = nullptr;
    static inline bool (*FirstSessionSkip)() = nullptr;
};

}  // namespace Lanmere::Corvane::Core::Internal
