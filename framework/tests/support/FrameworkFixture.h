#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "framework/context/ContextTemplates.h"
#include "framework/events/EventBus.h"
#include "framework/facades/IInitializerWrapper.h"
#include "framework/facades/Initializer.h"
#include "platform/engine/Application.h"
#include "platform/engine/ApplicationSettings.h"
#include "platform/runtime/TypeRegistry.h"

namespace Lanmere::Tandrel::Tests {

// The base of framework tests that need the engine: an application on a manual clock (first
// member, destroyed last, so every object and context goes with it), the loader hold under the
// test's control through the Initializer facade, an empty send queue and no context templates.
class FrameworkFixture : public ::testing::Test {
protected:
    FrameworkFixture() : app_(std::make_unique<Platform::Engine::Application>(Settings())) {
        HoldState() = false;
        registry_.Add<HoldWrapper, IInitializerWrapper>("Tandrel.Corvane");
        Initializer::Unbind();
        Initializer::BindFrom(registry_);
        EventBus::ResetSending();
        ContextTemplates::Clear();
    }
    ~FrameworkFixture() override {
        app_.reset();
        Initializer::Unbind();
        EventBus::ResetSending();
        ContextTemplates::Clear();
    }

    Platform::Engine::Application& App() { return *app_; }
    void Step(double seconds = 1.0 / 60.0) { app_->Step(seconds); }
    // What Initializer::LoaderHoldRequired answers from now on.
    static void SetLoaderHold(bool held) { HoldState() = held; }

private:
    static Platform::Engine::ApplicationSettings Settings() {
        Platform::Engine::ApplicationSettings settings;
        settings.Clock = Platform::Engine::ClockMode::Manual;
        return settings;
    }
    static bool& HoldState() {
        static bool held = false;
        return held;
    }
    class HoldWrapper final : public IInitializerWrapper {
    public:
        static constexpr std::string_view SystemTypeName = "Lanmere.Tandrel.Corvane.InitializerWrapper";
        bool LoaderHoldRequired() override { return HoldState(); }
    };

    std::unique_ptr<Platform::Engine::Application> app_;
    Platform::TypeRegistry registry_;
};

}  // namespace Lanmere::Tandrel::Tests
