#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/context/ContextRegistration.h"
#include "framework/factories/FactoryRegistration.h"
#include "framework/views/IViewSource.h"
#include "framework/views/ViewerProperties.h"
#include "framework/views/ViewerSetup.h"
#include "game/ui/toasts/TextToastMessageView.h"
#include "game/ui/toasts/TextToastMessageViewController.h"
#include "game/ui/toasts/ToastMessageController.h"
#include "game/ui/toasts/ToastMessageFactories.h"

namespace Game::Tests {

// The text toast's controller of the tests: it notes the text of every toast it builds (each toast
// that reached the screen).
class RecordingTextToasts final : public TextToastMessageViewController {
public:
    std::vector<std::string> shown;

protected:
    void OnBuild() override {
        shown.push_back(Message());
        TextToastMessageViewController::OnBuild();
    }
};

// The text toasts of a scene: an overlay viewer, the toast's view source over its template,
// RecordingTextToasts as the text toast's controller and the toast service over it.
inline void InstallTextToasts(Lanmere::Tandrel::Context& context, bool withViewer = true) {
    if (withViewer) {
        auto properties = std::make_shared<Lanmere::Tandrel::View::ViewerProperties>();
        properties->renderSpace = Lanmere::Tandrel::View::RenderSpace::Overlay;
        Lanmere::Tandrel::View::ViewerSetup(properties).Install(context);
    }
    context.RegisterFactory<TextToastMessageView, TextToastMessageFactory>([] { return &TextToastMessageView::Template(); })
        .To<Lanmere::Tandrel::View::IViewSource<TextToastMessageView>>()
        .ToSelf();
    context.Register<RecordingTextToasts>().FromNew().To<TextToastMessageViewController>().ToSelf();
    context.Register<ToastMessageController>().FromNew().NonLazy();
}

}  // namespace Game::Tests
