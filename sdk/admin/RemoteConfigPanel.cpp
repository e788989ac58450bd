#include "sdk/admin/RemoteConfigPanel.h"

#include <utility>
#include <vector>

#include "sdk/admin/SuperUser.h"
#include "sdk/analytics/RemoteConfigManager.h"
#include "sdk/core/data/PersistentData.h"

namespace Lanmere::Corvane::Admin {
namespace {

using GameData::Internal::BaseRemoteConfigManager;
using GameData::Internal::RemoteConfigValues;
using Core::PersistentData;

RemoteConfigValues& Overrides() {
    static RemoteConfigValues overrides;
    return overrides;
}

void Store() {
    const RemoteConfigValues& overrides = Overrides();
    PersistentData::Set(RemoteConfigPanel::MODIFIED_REMOTE_CONFIG_KEY,
                        BaseRemoteConfigManager::SerializeValues(
                            std::vector<std::pair<std::string, std::string>>(overrides.begin(), overrides.end())),
                        SuperUser::DOMAIN);
}

}  // namespace

const RemoteConfigValues& RemoteConfigPanel::ModifiedParametersDict() { return Overrides(); }

void RemoteConfigPanel::LoadModifiedParameters() {
    RemoteConfigValues& overrides = Overrides();
    overrides.clear();
    if (!SuperUser::IsActive()) return;
    const std::string text = PersistentData::Get<std::string>(MODIFIED_REMOTE_CONFIG_KEY, std::string(), SuperUser::DOMAIN);
    RemoteConfigValues stored;
    try {
        stored = BaseRemoteConfigManager::DeserializeValues(text, BaseRemoteConfigManager::DuplicateKeys::LastWins);
    } catch (const std::exception&) {
        return;  // an unreadable record overrides nothing
    }
    for (auto& [key, value] : stored) {
        if (GameData::RemoteConfigManager::Instance().GetValue(key) != value) overrides.emplace(key, std::move(value));
    }
}

bool RemoteConfigPanel::SetModifiedParameter(std::string key, std::string value) {
    if (!SuperUser::IsActive()) return false;
    Overrides().insert_or_assign(std::move(key), std::move(value));
    Store();
    return true;
}

bool RemoteConfigPanel::RemoveModifiedParameter(std::string_view key) {
    if (!SuperUser::IsActive()) return false;
    RemoteConfigValues& overrides = Overrides();
    const auto found = overrides.find(key);
    if (found == overrides.end()) return false;
    overrides.erase(found);
    Store();
    return true;
}

void RemoteConfigPanel::ClearModifiedParameters() { Overrides().clear(); }

const RemoteConfigValues* RemoteConfigPanel::ActiveOverrides() {
    const RemoteConfigValues& overrides = Overrides();
    if (overrides.empty() || !SuperUser::IsActive()) return nullptr;
    return &overrides;
}

void RemoteConfigPanel::ResetForTests() { Overrides().clear(); }

}  // namespace Lanmere::Corvane::Admin
