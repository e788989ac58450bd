#include "framework/views/ViewerSetup.h"

#include "framework/context/ContextRegistration.h"
#include "framework/views/ViewStream.h"
#include "framework/views/Viewer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/RectTransform.h"

namespace Lanmere::Tandrel::View {

void ViewerSetup::Install(Context& context) {
    using namespace Platform::Engine;
    GameObject& object = GameObject::Create("Viewer");
    if (context.IsAttached()) object.SetParent(&context.GetGameObject());
    // Nested in a canvas of the context's object, the viewer spans it; a root canvas fits itself to
    // the screen instead.
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    object.AddComponent<Canvas>();
    object.AddComponent<CanvasScaler>();
    Viewer& viewer = object.AddComponent<Viewer>();
    if (!Properties) Properties = std::make_shared<ViewerProperties>();
    context.Register<ViewerProperties>().FromInstance(Properties).NonLazy();
    context.Register<Viewer>().FromInstance(&viewer).NonLazy();
    context.RegisterStream<ViewStream>();
}

}  // namespace Lanmere::Tandrel::View
