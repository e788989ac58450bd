/*
 * Holds callbacks in a mutex-guarded queue and runs them first in, first out. Post only appends;
 * EnsureHost makes the object whose component calls RunPending on each Update, and RunPending
 * empties the queue one callback at a time.
 */
#include "platform/services/ServiceAnswers.h"

#include <deque>
#include <mutex>
#include <utility>

#include "platform/engine/Application.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"

namespace Platform::Services {
namespace {

// The hidden object's component: runs the posted answers once per frame.
class ServiceAnswersHost final : public Engine::Cloneable<ServiceAnswersHost> {
protected:
    void Update() override { ServiceAnswers::RunPending(); }
};

struct ServiceAnswersState {
    std::mutex mutex;
    std::deque<std::function<void()>> waiting;
    Engine::ObjectRef<ServiceAnswersHost> host;
};

ServiceAnswersState& TheServiceAnswersState() {
    static ServiceAnswersState state;
    return state;
}

}  // namespace

void ServiceAnswers::Post(std::function<void()> answer) {
    std::lock_guard lock(TheServiceAnswersState().mutex);
    TheServiceAnswersState().waiting.push_back(std::move(answer));
}

void ServiceAnswers::EnsureHost() {
    ServiceAnswersState& state = TheServiceAnswersState();
    // Without a current application nothing is created and the host stays unset, so a later call
    // tries again.
    if (state.host.Get() != nullptr || Engine::Application::TryCurrent() == nullptr) return;
    auto& object = Engine::GameObject::Create("ServiceAnswers");
    state.host = &object.AddComponent<ServiceAnswersHost>();
    object.SurviveSceneLoads();
}

void ServiceAnswers::RunPending() {
    ServiceAnswersState& state = TheServiceAnswersState();
    for (;;) {
        // The lock covers only the removal. The answer runs after it is released, because an
        // answer may call Post, which locks the same non-recursive mutex. What it posts runs in
        // this same loop, so the loop ends only once answers stop posting more.
        std::function<void()> answer;
        {
            std::lock_guard lock(state.mutex);
            if (state.waiting.empty()) return;
            answer = std::move(state.waiting.front());
            state.waiting.pop_front();
        }
        if (answer) answer();
    }
}

std::size_t ServiceAnswers::PendingCount() {
    std::lock_guard lock(TheServiceAnswersState().mutex);
    return TheServiceAnswersState().waiting.size();
}

void ServiceAnswers::ResetForTests() {
    ServiceAnswersState& state = TheServiceAnswersState();
    std::lock_guard lock(state.mutex);
    state.waiting.clear();
    state.host = nullptr;
}

}  // namespace Platform::Services
