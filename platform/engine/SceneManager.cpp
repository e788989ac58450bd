/*
 * Replaces the active scene by running the builder registered under a name. LoadScene loads at
 * once or, during a frame, a load or a deferral, notes the name for RunPendingLoad. Load does the
 * switch and tells the listeners.
 */
#include "platform/engine/SceneManager.h"

#include <stdexcept>
#include <utility>

#include "platform/engine/LogConsole.h"
#include "platform/engine/detail/World.h"

namespace Platform::Engine {

SceneManager::SceneManager(detail::World& world) : world_(world) {}

void SceneManager::Register(std::string name, Builder builder) {
    checker_.Check("SceneManager");
    // The first builder stays; a second one is an error, not a replacement.
    if (builders_.contains(name)) throw std::logic_error("The scene '" + name + "' is already registered");
    builders_.emplace(std::move(name), std::move(builder));
}

bool SceneManager::IsRegistered(std::string_view name) const { return builders_.contains(std::string(name)); }

void SceneManager::LoadScene(std::string_view name) {
    checker_.Check("SceneManager");
    const std::string sceneName(name);
    if (!builders_.contains(sceneName)) {
        LogConsole::Error("Scene '" + sceneName + "' couldn't be loaded because it is not registered.");
        return;
    }
    if (inFrame_ || loading_ || deferrals_ > 0) {
        // There is one slot: requests for A and then B load B alone.
        pending_ = sceneName;
        hasPending_ = true;
        return;
    }
    Load(sceneName, false);
}

const std::string& SceneManager::ActiveSceneName() const { return world_.SceneName(world_.ActiveScene()); }

Subscription SceneManager::OnSceneLoaded(std::function<void(const std::string&)> listener) {
    return loaded_.Add(std::move(listener));
}

Subscription SceneManager::OnSceneUnloaded(std::function<void(const std::string&)> listener) {
    return unloaded_.Add(std::move(listener));
}

// Builds nothing; LoadStartupScene reads this name later, so it must be given first.
void SceneManager::NameStartupScene(std::string_view name) { world_.RenameScene(world_.ActiveScene(), std::string(name)); }

void SceneManager::LoadStartupScene() {
    const std::string name = ActiveSceneName();
    if (name.empty()) return;
    if (!builders_.contains(name)) {
        LogConsole::Error("Scene '" + name + "' couldn't be loaded because it is not registered.");
        return;
    }
    Load(name, true);
}

void SceneManager::RunPendingLoad() {
    while (hasPending_ && !loading_) {
        hasPending_ = false;
        // The exchange gives Load a name of its own, which a LoadScene call from the builder can't
        // overwrite.
        Load(std::exchange(pending_, {}), false);
    }
}

void SceneManager::Load(const std::string& name, bool keepCurrent) {
    loading_ = true;
    if (!keepCurrent) {
        const int previous = world_.ActiveScene();
        // Copied, as the name is still needed after the scene is closed.
        const std::string previousName = world_.SceneName(previous);
        world_.OpenScene(name);
        world_.CloseScene(previous);
        // The untitled scene that exists before the first load was never announced as loaded.
        if (!previousName.empty()) unloaded_.Invoke(previousName);
    }
    // A copy: the builder may register further scenes, which may move the registered one.
    const Builder builder = builders_.at(name);
    try {
        builder();
    } catch (...) {
        // A failed builder doesn't undo the switch: the scene stays active and is announced as
        // loaded.
        LogConsole::Exception(std::current_exception());
    }
    // Still loading here, so a LoadScene call from a listener waits until all have been told.
    loaded_.Invoke(name);
    loading_ = false;
    if (!inFrame_ && deferrals_ == 0) RunPendingLoad();
}

SceneManager::DeferredLoads::~DeferredLoads() {
    // With two deferrals alive, the first to end leaves 1 and loads nothing; the last one runs the
    // pending load. Inside a builder, RunPendingLoad sees loading_ and leaves the request to the
    // end of Load.
    if (--scenes_.deferrals_ == 0 && !scenes_.inFrame_) scenes_.RunPendingLoad();
}

}  // namespace Platform::Engine
