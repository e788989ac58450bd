#pragma once

#include "sdk/device/AssetBundleManager.h"

namespace Lanmere::Corvane::Tools {

// What the asset-bundle manager asks of the remote configuration without including it (analytics,
// whose conditional defaults read the country from the device services, stands beside them): the
// bundle settings of the remote key "CRV_asset_bundle" (GameData::RemoteConfigManager::GetJsonClass).
// Filled in once, when the SDK's types are registered (Lanmere::Corvane::RegisterTypes); until then
// the defaults, which name no server. Main thread.
class AssetBundleHooks {
public:
    AssetBundleHooks() = delete;

    static inline AssetBundleManager::AssetBundleConfig (*ReadConfig)() = nullptr;
};

}  // namespace Lanmere::Corvane::Tools
