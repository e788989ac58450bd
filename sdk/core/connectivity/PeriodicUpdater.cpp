#include "sdk/core/connectivity/PeriodicUpdater.h"

#include <utility>
#include <vector>

#include "platform/engine/Application.h"
#include "sdk/core/engine/BaseMonoManager.h"
#include "sdk/core/lifecycle/AppPauseTracker.h"
#include "sdk/core/listeners/ListenerControlExtensions.h"

namespace Lanmere::Corvane::Core {
namespace {

using Tools::Internal::ListenerControlExtensions;

struct Entry {
    PeriodicUpdater::Action action;
    UpdateData data;
};

struct Change {
    bool add = false;
    Entry entry;
};

struct PeriodicUpdaterState {
    std::vector<Entry> table;
    std::vector<Change> pending;  // made during a pass, applied when it ends
    bool isUpdating = false;
    bool hookAttached = false;
};

PeriodicUpdaterState& ThePeriodicUpdaterState() {
    static PeriodicUpdaterState state;
    return state;
}

Platform::Listener<void()> Hook() {
    return Platform::MakeListener(&PeriodicUpdater::PeriodicUpdate, "PeriodicUpdate");
}

Entry* FindEntry(PeriodicUpdaterState& state, const PeriodicUpdater::Action& action) {
    for (Entry& entry : state.table) {
        if (entry.action == action) return &entry;
    }
    return nullptr;
}

void Apply(PeriodicUpdaterState& state, Change change) {
    if (change.add) {
        if (Entry* existing = FindEntry(state, change.entry.action)) {
            *existing = std::move(change.entry);
        } else {
            state.table.push_back(std::move(change.entry));
        }
        if (!state.hookAttached) {
            state.hookAttached = true;
            BaseMonoManager::AddUpdateListener(Hook());
        }
        return;
    }
    for (auto it = state.table.begin(); it != state.table.end(); ++it) {
        if (it->action == change.entry.action) {
            state.table.erase(it);
            break;
        }
    }
    if (state.table.empty() && state.hookAttached) {
        state.hookAttached = false;
        BaseMonoManager::RemoveUpdateListener(Hook());
    }
}

void Submit(Change change) {
    PeriodicUpdaterState& state = ThePeriodicUpdaterState();
    if (state.isUpdating) {
        state.pending.push_back(std::move(change));
    } else {
        Apply(state, std::move(change));
    }
}

// Ends a pass also when a listener's failure leaves it (debug builds rethrow).
struct PassScope {
    PeriodicUpdaterState& state;
    explicit PassScope(PeriodicUpdaterState& s) : state(s) { state.isUpdating = true; }
    ~PassScope() {
        state.isUpdating = false;
        std::vector<Change> changes = std::move(state.pending);
        state.pending.clear();
        for (Change& change : changes) Apply(state, std::move(change));
    }
};

}  // namespace

void PeriodicUpdater::AddPeriodicUpdateListener(const Action& action, float interval, bool updateOnPause,
                                                PauseReason validPauseReason) {
    if (action.IsEmpty()) return;
    Submit(Change{true, Entry{action, UpdateData{0, interval, updateOnPause, validPauseReason}}});
}

void PeriodicUpdater::RemovePeriodicUpdateListener(const Action& action) {
    if (action.IsEmpty()) return;
    Submit(Change{false, Entry{action, {}}});
}

void PeriodicUpdater::PeriodicUpdate() {
    PeriodicUpdaterState& state = ThePeriodicUpdaterState();
    if (state.isUpdating) return;
    PassScope pass(state);
    const Platform::Engine::Application* app = Platform::Engine::Application::TryCurrent();
    const float frameTime = app != nullptr ? static_cast<float>(app->UnscaledDeltaTime()) : 0.0f;
    const PauseReason status = AppPauseTracker::GetPauseReason();
    for (std::size_t i = 0; i < state.table.size(); ++i) {
        UpdateData& data = state.table[i].data;
        if (status != PauseReason::None && (!data.UpdateOnPause || !SharesFlag(status, data.ValidPauseReason))) continue;
        data.DeltaTime += frameTime;
        if (data.DeltaTime < data.UpdateInterval) continue;
        const float gathered = data.DeltaTime;
        ListenerControlExtensions::SafeInvoke(state.table[i].action, gathered);
        state.table[i].data.DeltaTime = 0;
    }
}

std::size_t PeriodicUpdater::ListenerCount() { return ThePeriodicUpdaterState().table.size(); }

bool PeriodicUpdater::IsHookAttached() { return ThePeriodicUpdaterState().hookAttached; }

const UpdateData* PeriodicUpdater::Find(const Action& action) {
    const Entry* entry = FindEntry(ThePeriodicUpdaterState(), action);
    return entry != nullptr ? &entry->data : nullptr;
}

void PeriodicUpdater::ResetForTests() {
    PeriodicUpdaterState& state = ThePeriodicUpdaterState();
    state.table.clear();
    state.pending.clear();
    state.isUpdating = false;
    if (state.hookAttached) {
        state.hookAttached = false;
        BaseMonoManager::RemoveUpdateListener(Hook());
    }
}

}  // namespace Lanmere::Corvane::Core
