#include "sdk/core/data/PersistentData.h"

#include <algorithm>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "platform/engine/Files.h"
#include "platform/runtime/Listener.h"
#include "sdk/core/data/DataHooks.h"
#include "sdk/core/data/detail/DataDiagnostics.h"
#include "sdk/core/lifecycle/AppPauseTracker.h"
#include "sdk/core/data/detail/SaveWorker.h"

namespace Lanmere::Corvane::Core {
namespace {

struct Domains {
    std::mutex lock;
    std::unordered_map<std::string, std::shared_ptr<PersistentDataDomain>> byName;
};

Domains& Data() {
    static Domains domains;
    return domains;
}

std::vector<std::shared_ptr<PersistentDataDomain>> Snapshot() {
    auto& data = Data();
    std::lock_guard guard(data.lock);
    std::vector<std::shared_ptr<PersistentDataDomain>> domains;
    domains.reserve(data.byName.size());
    for (const auto& [name, domain] : data.byName) domains.push_back(domain);
    return domains;
}

}  // namespace

std::string PersistentData::DomainName(std::string_view domain) {
    return domain.empty() ? std::string(DEFAULT_DOMAIN) : std::string(domain);
}

std::filesystem::path PersistentData::Folder() {
    return Internal::DataHooks::PersistentDataRoot() / std::string(PersistentDataDomain::FolderName);
}

std::shared_ptr<PersistentDataDomain> PersistentData::GetDomainData(std::string_view domain) {
    const std::string name = DomainName(domain);
    auto& data = Data();
    {
        std::lock_guard guard(data.lock);
        if (const auto found = data.byName.find(name); found != data.byName.end()) return found->second;
    }
    // Read outside the lock: two threads asking for a new name at once may both read the file, but
    // only one domain is registered and handed to both.
    auto made = std::make_shared<PersistentDataDomain>(name, Folder());
    std::lock_guard guard(data.lock);
    return data.byName.try_emplace(name, std::move(made)).first->second;
}

void PersistentData::Init() {
    AppPauseTracker::AddPersistentPauseStateChangedListener(
        Platform::MakeListener(&PersistentData::OnApplicationPause, "OnApplicationPause"));
}

void PersistentData::OnApplicationPause(bool paused) {
    if (paused) SaveAll();
}

void PersistentData::SetValue(std::string_view key, Tools::BoxedValue value, std::string_view domain) {
    GetDomainData(domain)->Set(key, std::move(value));
}

void PersistentData::RefuseNonFinite(std::string_view key, std::string_view domain) {
    detail::DataDiagnostics::Error("PersistentData refused a value that is not a finite number for key " +
                                   std::string(key) + " of domain " + DomainName(domain));
}

std::optional<Tools::BoxedValue> PersistentData::GetRaw(std::string_view key, std::string_view domain) {
    return GetDomainData(domain)->Get(key);
}

bool PersistentData::Has(std::string_view key, std::string_view domain) { return GetDomainData(domain)->Has(key); }

void PersistentData::Delete(std::string_view key, std::string_view domain) { GetDomainData(domain)->Delete(key); }

void PersistentData::DeleteDomain(std::string_view domain) {
    const auto data = GetDomainData(domain);
    data->Clear();
    data->SaveImmediate();
    data->Retire();
    auto& domains = Data();
    std::lock_guard guard(domains.lock);
    domains.byName.erase(DomainName(domain));
}

void PersistentData::DeleteAll() {
    for (const auto& domain : Snapshot()) {
        domain->Clear();
        domain->SaveImmediate();
        domain->Retire();
    }
    {
        auto& domains = Data();
        std::lock_guard guard(domains.lock);
        domains.byName.clear();
    }
    const auto folder = Folder();
    if (Platform::Engine::Files::DirectoryExists(folder)) {
        const auto result = Platform::Engine::Files::DeleteDirectory(folder);
        if (!result) detail::DataDiagnostics::Error("PersistentData could not delete its folder: " + result.Error);
    }
}

void PersistentData::Save(std::string_view domain) { GetDomainData(domain)->SaveImmediate(); }

void PersistentData::SaveAll() {
    for (const auto& domain : Snapshot()) domain->SaveImmediate();
}

void PersistentData::ReloadDomain(std::string_view domain) {
    const std::string name = DomainName(domain);
    {
        auto& domains = Data();
        std::lock_guard guard(domains.lock);
        if (const auto found = domains.byName.find(name); found != domains.byName.end()) {
            found->second->Retire();
            domains.byName.erase(found);
        }
    }
    GetDomainData(name);
}

std::vector<std::string> PersistentData::UnsavedDomains() {
    std::vector<std::string> names;
    for (const auto& domain : Snapshot()) {
        if (domain->HasUnsavedChanges()) names.push_back(domain->Name());
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> PersistentData::DomainNames() {
    std::vector<std::string> names;
    for (const auto& domain : Snapshot()) names.push_back(domain->Name());
    std::sort(names.begin(), names.end());
    return names;
}

void PersistentData::SaveAllForExit() {
    constexpr int kRounds = 4;   // a domain whose writes fail stays unsaved: the rounds end anyway
    for (int round = 0; round < kRounds; ++round) {
        SaveAll();
        WaitForSaves();
        if (UnsavedDomains().empty()) return;
    }
}

void PersistentData::WaitForSaves() {
    // Without the worker no save was ever queued; waiting would only start its thread.
    if (auto* worker = detail::SaveWorker::IfStarted()) worker->WaitUntilIdle();
}

void PersistentData::ResetForTests() {
    PersistentDataDomain::SetSaveDelayForTests(PersistentDataDomain::SaveDelay);
    PersistentDataDomain::SetRetryDelayForTests(PersistentDataDomain::RetryDelay);
    auto& domains = Data();
    std::lock_guard guard(domains.lock);
    for (const auto& [name, domain] : domains.byName) domain->Retire();
    domains.byName.clear();
}

}  // namespace Lanmere::Corvane::Core
