#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/context/Context.h"
#include "framework/factories/FactoryRegistration.h"
#include "framework/factories/ObjectFactory.h"
#include "framework/tests/support/ContextFixture.h"
#include "framework/views/IViewSource.h"
#include "framework/views/ViewController.h"
#include "framework/views/Viewer.h"
#include "framework/views/ViewerSetup.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"

namespace Lanmere::Tandrel::Tests {

// A view of the view tests: it notes how often it was built.
struct Panel final : Platform::Engine::Cloneable<Panel> {
    int builds = 0;
};

// The panels' factory and view source: Spawn copies the template, Despawn destroys the view's object.
struct PanelFactory final : Factory::ObjectFactory<Panel>, View::IViewSource<Panel> {
    using Base = ::Lanmere::Tandrel::Factory::ObjectFactory<Panel>;
    Panel* Spawn(Platform::Engine::GameObject* parent) override { return Base::Spawn(parent); }
    void Despawn(Panel* view) override {
        ++despawns;
        if (view != nullptr) Platform::Engine::GameObject::Destroy(view->GetGameObject());
    }
    int despawns = 0;
};

// A controller of panels with zero durations unless a test sets them on its operator.
struct PanelController : View::ViewController<Panel> {
    bool hasSafeArea() const override { return safeArea; }
    bool hasFade() const override { return false; }
    bool affectedByBanner() const override { return banner; }
    void Build() override { ++view()->builds; }
    bool safeArea = false;
    bool banner = false;
};

// Contexts with a viewer (overlay by default, so that no camera is needed), a panel factory and
// panel controllers under the ids "a", "b", "c" and "d". The screen is 1125 × 2436.
class ViewFixture : public ContextFixture {
protected:
    ViewFixture() {
        Platform::Engine::Screen::SetResolution(1125, 2436);
        panelObject_ = &Platform::Engine::GameObject::CreateTemplate("Panel");
        panelObject_->AddComponent<Panel>();
    }

    Context& MakeViewContext(std::shared_ptr<View::ViewerProperties> properties = OverlayProperties()) {
        auto setup = std::make_shared<View::ViewerSetup>(std::move(properties));
        setups_.push_back(setup);
        const Panel* prefab = panelObject_->GetComponent<Panel>();
        return MakeContext(
            [prefab](Context& c) {
                c.RegisterFactory<Panel, PanelFactory>(prefab).To<View::IViewSource<Panel>>().ToSelf();
                for (const char* id : {"a", "b", "c", "d"}) c.Register<PanelController>(id).FromNew();
            },
            nullptr, "Scene", setup);
    }

    static std::shared_ptr<View::ViewerProperties> OverlayProperties() {
        auto properties = std::make_shared<View::ViewerProperties>();
        properties->renderSpace = View::RenderSpace::Overlay;
        return properties;
    }

    Platform::Engine::GameObject* panelObject_ = nullptr;
    std::vector<std::shared_ptr<View::ViewerSetup>> setups_;
};

}  // namespace Lanmere::Tandrel::Tests
