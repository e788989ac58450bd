/*
 * Enters a builder function in the engine's catalogue for each SDK screen name, so the templates
 * come from code. Frame makes the base they share, and BuildCanvas adds what the overlay canvas
 * needs.
 */
#include "sdk/core/ui/CorvaneTemplates.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/TemplateCatalog.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/GraphicRaycaster.h"
#include "platform/engine/ui/RectTransform.h"

namespace Lanmere::Corvane::Core::Internal {
namespace {

using Platform::Engine::GameObject;

// A template root with a rectangle, named after the screen.
GameObject& Frame(std::string_view catalogueName) {
    // "Corvane/AdminPanel" becomes "AdminPanel"; a name without a slash is kept whole, since npos
    // + 1 wraps to 0.
    const auto slash = catalogueName.rfind('/');
    auto& root = GameObject::CreateTemplate(std::string(catalogueName.substr(slash + 1)));
    root.AddComponent<Platform::Engine::RectTransform>();
    return root;
}

GameObject& BuildCanvas() {
    GameObject& root = Frame(CorvaneTemplates::Canvas);
    root.SetName("CorvaneCanvas");
    root.AddComponent<Platform::Engine::Canvas>().SetSortingOrder(CorvaneTemplates::CanvasSortingOrder);
    root.AddComponent<Platform::Engine::GraphicRaycaster>();  // taps reach the SDK's own popups
    return root;
}

}  // namespace

void CorvaneTemplates::Register() {
    using Platform::Engine::TemplateCatalog;
    TemplateCatalog::Register(std::string(Canvas), &BuildCanvas);
    for (std::string_view name : {LoadingBlocker, AdminPanelButton, AdminPanel, ScreenShotButton, HeaderArea}) {
        // The lambda copies the view itself, and the view points at a constexpr literal, so the
        // builder can still run after the loop variable is gone.
        TemplateCatalog::Register(std::string(name), [name]() -> GameObject& { return Frame(name); });
    }
}

}  // namespace Lanmere::Corvane::Core::Internal
