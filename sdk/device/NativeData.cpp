/*
 * Serves device facts from three process-wide holders: the service object, the persistent path and
 * a set of cached answers. Version code, store link and tablet flag come from the service on first
 * use and are then kept, while the consent strings are read from the preference store on each
 * call. ResetInstance empties all three holders together, so no answer of a dropped service
 * outlives it.
 */
#include "sdk/device/NativeData.h"

#include "platform/services/LaunchIntent.h"

#include <memory>
#include <mutex>
#include <optional>

#include "platform/engine/Application.h"
#include "platform/engine/DataFolder.h"
#include "platform/engine/PreferenceStore.h"
#include "sdk/core/location/ReflectionHelper.h"

namespace Lanmere::Corvane::Tools {
namespace {

std::unique_ptr<Internal::BaseNativeData>& HeldNativeData() {
    static std::unique_ptr<Internal::BaseNativeData> instance;
    return instance;
}

std::optional<std::string>& CachedPersistentDataPath() {
    static std::optional<std::string> path;
    return path;
}

// An empty optional means "not asked yet", so an empty text or a false answer is cached like any
// other and not asked for again.
struct Cached {
    std::optional<std::string> versionCode;
    std::optional<std::string> storeUrl;
    std::optional<bool> isTablet;
    std::string tcString;  // the last non-empty TC string read
};

Cached& CachedFacts() {
    static Cached cached;
    return cached;
}

}  // namespace

const std::string& NativeData::VersionCode() {
    auto& cached = CachedFacts().versionCode;
    if (!cached) cached = Instance().GetVersionCode();
    return *cached;
}

const std::string& NativeData::StoreURL() {
    auto& cached = CachedFacts().storeUrl;
    if (!cached) cached = Instance().GetStoreURL();
    return *cached;
}

bool NativeData::IsTablet() {
    auto& cached = CachedFacts().isTablet;
    if (!cached) cached = Instance().GetIsTablet();
    return *cached;
}

std::string NativeData::TCString() {
    std::string value = Platform::Engine::Prefs().GetString("IABTCF_TCString");
    // If the store held "A" at one call and nothing at the next, the second call still returns
    // "A". Only values seen by an earlier call can be remembered.
    if (value.empty()) return CachedFacts().tcString;
    CachedFacts().tcString = value;
    return value;
}

std::string NativeData::PurposeConsents() { return Platform::Engine::Prefs().GetString("IABTCF_PurposeConsents"); }

void NativeData::InitMuteCheck() { Instance().InitMuteCheck(); }

const std::string& NativeData::PersistentDataPath() {
    // The persistent data store asks from any thread.
    static std::mutex lock;
    std::lock_guard guard(lock);
    auto& path = CachedPersistentDataPath();
    if (!path) {
        const auto* app = Platform::Engine::Application::TryCurrent();
        // Without a running application a default DataFolder gives the path, and that path stays
        // cached even if an application starts later.
        path = (app != nullptr ? app->Data().Path() : Platform::Engine::DataFolder().Path()).string();
    }
    return *path;
}

Internal::BaseNativeData& NativeData::Instance() {
    auto& instance = HeldNativeData();
    if (instance == nullptr) instance = Core::Internal::ReflectionHelper::GetServiceInstance<Internal::BaseNativeData>();
    return *instance;
}

// References handed out earlier by Instance, VersionCode, StoreURL and PersistentDataPath are no
// longer valid after this.
void NativeData::ResetInstance() {
    HeldNativeData().reset();
    CachedPersistentDataPath().reset();
    CachedFacts() = Cached{};
}

std::optional<std::map<std::string, std::string>> NativeData::IntentData() {
    return Platform::Services::LaunchIntent::Extras();
}

}  // namespace Lanmere::Corvane::Tools
