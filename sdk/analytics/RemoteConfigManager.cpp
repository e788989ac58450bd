#include "sdk/analytics/RemoteConfigManager.h"

#include <memory>

#include "platform/runtime/TypeRegistry.h"
#include "sdk/analytics/RemoteConfigManagerPlaceholder.h"
#include "sdk/core/base/EntryPoints.h"

namespace Lanmere::Corvane::GameData {
namespace {

std::unique_ptr<Internal::BaseRemoteConfigManager>& Held() {
    static std::unique_ptr<Internal::BaseRemoteConfigManager> instance;
    return instance;
}

}  // namespace

Internal::BaseRemoteConfigManager& RemoteConfigManager::Instance() {
    auto& instance = Held();
    if (instance == nullptr) {
        instance = Platform::TypeRegistry::Global().Create<Internal::BaseRemoteConfigManager>(BridgeTypeName);
        if (instance == nullptr) instance = std::make_unique<Internal::RemoteConfigManagerPlaceholder>();
    }
    return *instance;
}

void RemoteConfigManager::EarlyInit() {
    Core::Internal::EntryPoints::Record<RemoteConfigManager>("EarlyInit");
    (void)Instance();
}

void RemoteConfigManager::ResetInstance() { Held().reset(); }

}  // namespace Lanmere::Corvane::GameData
