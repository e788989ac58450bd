/*
 * Puts a slide popup controller into a scene and lets a test request sheets, press the back key
 * and move time on. MakeSheetScene has to come first: it sets the screen size and the sorting
 * layers, fills the catalogue and installs the controller over it. The controller is given the
 * address of the fixture's own catalogue_, so a test that wants other contents fills that member
 * before the call.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/shell/MonoActionService.h"
#include "game/shell/events/ShowSlidePopupEvent.h"
#include "game/shell/sorting/CanvasOrderHelper.h"
#include "game/tests/support/PopupFixture.h"
#include "game/ui/popups/SlidePopupController.h"
#include "game/ui/sheets/BaseSlidePopupModel.h"
#include "game/ui/sheets/SlidePopupContentData.h"
#include "game/ui/sheets/SlidePopupContentView.h"
#include "game/ui/sheets/SlidePopupView.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/RectTransform.h"

namespace Game::Tests {

// A sheet content of the tests: it notes the model it was given.
class ProbeSheetContent final : public Platform::Engine::Cloneable<ProbeSheetContent, SlidePopupContentView> {
public:
    void Initialize(SlidePopupView& popupView, const std::shared_ptr<BaseSlidePopupModel>& model) override {
        SlidePopupContentView::Initialize(popupView, model);
        given = model;
    }
    // Null until a sheet initializes this content. Sharing ownership keeps the model readable
    // after the popup has let go of it.
    std::shared_ptr<BaseSlidePopupModel> given;
};

// A scene with the popup bases' services, the frame hub and a slide popup controller on the sheet
// template; its catalogue is the UI kit's own plus "Probe" (a ProbeSheetContent), unless the test
// gives another. The screen is 390 x 844 pixels.
class SheetFixture : public PopupFixture {
protected:
    void InstallProject(Context& context) override {
        PopupFixture::InstallProject(context);
        context.RegisterEvent<ShowSlidePopupEvent>();
        auto& hub = context.GetGameObject().AddComponent<MonoActionService>();
        context.Register<MonoActionService>().FromInstance(&hub).NonLazy();
    }

    void MakeSheetScene(std::function<void(Context&)> install = {}) {
        Platform::Engine::Screen::SetResolution(390, 844);
        CanvasOrderHelper::AddEngineSortingLayers();
        // A catalogue filled by the test is left as it is. After a first call the list is no
        // longer empty, so a second call does not add "Probe" twice.
        if (catalogue_.contentTypes.empty()) {
            catalogue_ = SlidePopupContentData::Default();
            auto& probe = Platform::Engine::GameObject::CreateTemplate("ProbeContent");
            probe.AddComponent<Platform::Engine::RectTransform>();
            const auto* content = &probe.AddComponent<ProbeSheetContent>();
            catalogue_.contentTypes.push_back({"Probe", content});
        }
        const SlidePopupContentData* catalogue = &catalogue_;
        PopupScene([catalogue, install](Context& context) {
            context.Register<SlidePopupController>()
                .FromNew()
                .WithArguments(&SlidePopupView::Template(), catalogue)
                .NonLazy();
            // Runs after the controller's registration, so a test can add to the finished scene
            // setup.
            if (install) install(context);
        });
        controller_ = &Resolve<SlidePopupController>();
    }

    static ShowSlidePopupEvent Request(std::string id, float height = 300, bool fade = true,
                                       std::function<void()> closeAction = {}) {
        ShowSlidePopupEvent event;
        event.ContentTypeId = std::move(id);
        event.SlidePopupModel = std::make_shared<BaseSlidePopupModel>();
        event.PanelHeight = height;
        event.ShowFadePanel = fade;
        event.CloseAction = std::move(closeAction);
        return event;
    }

    // Press and release get a frame each, so that a second PressBack counts as a new key press.
    void PressBack() {
        Platform::Engine::Input::PressKey(Platform::Engine::KeyCode::Escape);
        Step();
        Platform::Engine::Input::ReleaseKey(Platform::Engine::KeyCode::Escape);
        Step();
    }
    void StepFor(double seconds) {
        // The small margin absorbs the rounding of the repeated sums: 0.1 seconds take five steps,
        // not a sixth for a sum just short of 0.1. A time between two steps is rounded up, so 0.05
        // seconds take three steps.
        for (double t = 0; t < seconds - 1e-9; t += 0.02) Step(0.02);
    }

    SlidePopupController& Sheets() { return *controller_; }

    SlidePopupContentData catalogue_;
    // Null until MakeSheetScene has run; Sheets() dereferences it without a check.
    SlidePopupController* controller_ = nullptr;
};

}  // namespace Game::Tests
