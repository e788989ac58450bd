#pragma once

#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "bridge/BridgeTypes.h"
#include "framework/TandrelTypes.h"
#include "framework/context/ContextRegistration.h"
#include "framework/context/IInstaller.h"
#include "platform/engine/Application.h"
#include "platform/engine/ApplicationSettings.h"
#include "game/GameTypes.h"
#include "platform/PlatformTypes.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogConsole.h"
#include "platform/runtime/TypeRegistry.h"
#include "sdk/CorvaneTypes.h"
#include "sdk/core/data/PersistentData.h"
#include "sdk/device/NativeData.h"

// The layers' types, once per process: services make some of theirs by name, and the SDK's data
// finds the application's data folder through what its registration fills in.
inline void RegisterLayerTypesOnce() {
    static const bool registered = [] {
        auto& registry = Platform::TypeRegistry::Global();
        Platform::RegisterTypes(registry);
        Lanmere::Tandrel::RegisterTypes(registry);
        Lanmere::Corvane::RegisterTypes(registry);
        Lanmere::Tandrel::Corvane::RegisterTypes(registry);
        Game::RegisterTypes(registry);
        return true;
    }();
    (void)registered;
}

// RegisterLayerTypesOnce for benchmarks that keep the log's lines off stderr; true, so a member
// initialiser can run it before the objects that need the types.
inline bool RegisterLayerTypesQuietly() {
    RegisterLayerTypesOnce();
    Platform::Engine::LogConsole::SetStderrEnabled(false);
    return true;
}

// What the game benchmarks run in: an application on a manual clock with a temporary data folder
// (the packaged content of the source tree), a project context and a game scene context below it,
// each with the registrations given. Everything goes when the object goes.
class GameBench {
public:
    using Installation = std::function<void(Lanmere::Tandrel::Context&)>;

    GameBench(Installation project, Installation scene) {
        std::string folder = (std::filesystem::temp_directory_path() / "sovi-bench-XXXXXX").string();
        if (::mkdtemp(folder.data()) == nullptr) throw std::runtime_error("Cannot create a temporary folder");
        folder_ = folder;
        Platform::Engine::ApplicationSettings settings;
        settings.Clock = Platform::Engine::ClockMode::Manual;
        settings.DataPath = folder_;
        app_ = std::make_unique<Platform::Engine::Application>(settings);
        app_->Start();
        project_ = &Make("ProjectContext", std::move(project), nullptr);
        scene_ = &Make("Game", std::move(scene), project_);
    }
    ~GameBench() {
        scene_->Destroy();
        app_.reset();
        Lanmere::Corvane::Core::PersistentData::WaitForSaves();
        Lanmere::Corvane::Core::PersistentData::ResetForTests();
        // The SDK keeps the first application's data folder for its saves: the next bench reads and
        // writes its own.
        Lanmere::Corvane::Tools::NativeData::ResetInstance();
        std::error_code error;
        std::filesystem::remove_all(folder_, error);
    }

    Platform::Engine::Application& App() { return *app_; }
    Lanmere::Tandrel::Context& Project() { return *project_; }
    Lanmere::Tandrel::Context& Scene() { return *scene_; }
    template <class T>
    T& Resolve() { return *scene_->Resolve<T>(); }

private:
    struct LambdaInstaller final : Lanmere::Tandrel::IInstaller {
        explicit LambdaInstaller(Installation f) : install(std::move(f)) {}
        void Install(Lanmere::Tandrel::Context& context) override { install(context); }
        Installation install;
    };

    Lanmere::Tandrel::Context& Make(const char* name, Installation install, Lanmere::Tandrel::Context* parent) {
        auto& context = Platform::Engine::GameObject::Create(name).AddComponent<Lanmere::Tandrel::Context>();
        installers_.push_back(std::make_unique<LambdaInstaller>(std::move(install)));
        context.MonoInstallers().push_back(installers_.back().get());
        if (parent == nullptr) context.GetGameObject().SurviveSceneLoads();   // app-wide from the start
        context.Register(parent);
        context.Initialize();
        return context;
    }

    std::filesystem::path folder_;
    std::unique_ptr<Platform::Engine::Application> app_;
    std::vector<std::unique_ptr<LambdaInstaller>> installers_;
    Lanmere::Tandrel::Context* project_ = nullptr;
    Lanmere::Tandrel::Context* scene_ = nullptr;
};
