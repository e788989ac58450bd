#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/context/Context.h"
#include "framework/context/IInstaller.h"
#include "framework/tests/support/FrameworkFixture.h"
#include "platform/engine/GameObject.h"

namespace Lanmere::Tandrel::Tests {

// Framework tests with contexts on scene objects: the application is started, and MakeContext puts a
// context on a new scene object, runs the given installer (and the viewer setup, when given),
// registers it under `parent` and initialises it.
class ContextFixture : public FrameworkFixture {
protected:
    ContextFixture() { App().Start(); }

    Context& MakeContext(std::function<void(Context&)> install, Context* parent = nullptr,
                         const std::string& name = "Scene", std::shared_ptr<IInstaller> viewerSetup = nullptr) {
        auto& object = Platform::Engine::GameObject::Create(name);
        Context& context = object.AddComponent<Context>();
        context.ViewerSetup() = std::move(viewerSetup);
        installers_.push_back(std::make_unique<LambdaInstaller>(std::move(install)));
        context.MonoInstallers().push_back(installers_.back().get());
        context.Register(parent);
        context.Initialize();
        return context;
    }

private:
    struct LambdaInstaller final : IInstaller {
        explicit LambdaInstaller(std::function<void(Context&)> f) : install(std::move(f)) {}
        void Install(Context& context) override { install(context); }
        std::function<void(Context&)> install;
    };

    std::vector<std::unique_ptr<LambdaInstaller>> installers_;
};

}  // namespace Lanmere::Tandrel::Tests
