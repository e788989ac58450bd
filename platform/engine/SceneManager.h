#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/engine/MainThreadChecker.h"
#include "platform/engine/Subscription.h"
#include "platform/engine/detail/CallbackList.h"

namespace Platform::Engine {

namespace detail {
class World;
}

// Scenes by name, owned by the Application (Application::Scenes()). A scene is a registered function
// that builds its objects with GameObject::Create. Loading is single-scene: the previous scene's
// objects are destroyed (OnDisable, OnDestroy) except those that survive scene loads, "unloaded" is
// announced with the old name, the new scene becomes the active one, its builder runs (its
// components wake as they are added) and "loaded" is announced with the new name; Start and Update
// follow in the next frame. A load asked for during a frame happens at the end of that frame; a load
// asked for between frames happens at once, unless loads are held back (DeferredLoads); one asked
// for while a load runs follows it. Main thread only.
class SceneManager {
public:
    using Builder = std::function<void()>;

    explicit SceneManager(detail::World& world);

    // Registers a scene; registering a name twice throws std::logic_error.
    void Register(std::string name, Builder builder);
    bool IsRegistered(std::string_view name) const;

    // Loads a registered scene (see above). An unknown name logs an error and changes nothing.
    void LoadScene(std::string_view name);
    // The active scene's name: "" before the first scene loads.
    const std::string& ActiveSceneName() const;

    // Holds back the loads asked for while it lives; when the last one ends between frames, the
    // load asked for last runs. Input delivered between frames opens one, so the scene whose object
    // handles a tap is not destroyed under the handler.
    class DeferredLoads {
    public:
        explicit DeferredLoads(SceneManager& scenes) : scenes_(scenes) { ++scenes_.deferrals_; }
        ~DeferredLoads();
        DeferredLoads(const DeferredLoads&) = delete;
        DeferredLoads& operator=(const DeferredLoads&) = delete;

    private:
        SceneManager& scenes_;
    };

    Subscription OnSceneLoaded(std::function<void(const std::string&)> listener);
    Subscription OnSceneUnloaded(std::function<void(const std::string&)> listener);

    // Engine side: the application runs the start-up scene and the loads deferred to a frame's end.
    void SetInFrame(bool inFrame) { inFrame_ = inFrame; }
    void NameStartupScene(std::string_view name);
    void LoadStartupScene();
    void RunPendingLoad();

private:
    void Load(const std::string& name, bool keepCurrent);

    detail::World& world_;
    MainThreadChecker checker_;
    std::unordered_map<std::string, Builder> builders_;
    detail::CallbackList<std::string> loaded_;
    detail::CallbackList<std::string> unloaded_;
    std::string pending_;
    bool hasPending_ = false;
    bool inFrame_ = false;
    bool loading_ = false;
    int deferrals_ = 0;
};

}  // namespace Platform::Engine
