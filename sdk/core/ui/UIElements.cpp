/*
 * Each accessor looks at its reference in one shared state and, when that is null, loads the named
 * template, copies it and stores the result. Making a child under the canvas asks CanvasTransform
 * for the parent, so the canvas comes into being with the first such child. Missing settings or
 * templates throw before the reference is written, so a later read starts again.
 */
#include "sdk/core/ui/UIElements.h"

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/TemplateCatalog.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "sdk/core/config/DeveloperData.h"
#include "sdk/core/config/ResourceData.h"

namespace Lanmere::Corvane::Core::Internal {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::ObjectRef;
using Platform::Engine::RectTransform;

struct UIElementsState {
    // An ObjectRef rather than a plain pointer, so that the null tests below also catch an object
    // the engine has destroyed.
    ObjectRef<RectTransform> canvasTransform;
    ObjectRef<GameObject> loadingBlocker;
    ObjectRef<GameObject> adminPanelButton;
    ObjectRef<GameObject> adminPanel;
    ObjectRef<GameObject> screenShotButton;
    ObjectRef<GameObject> headerArea;
};

UIElementsState& TheUIElementsState() {
    static UIElementsState state;
    return state;
}

const GameObject& Template(std::string_view field, std::string_view name) {
    // Tested apart from the failed lookup, so the message tells a missing setting from an
    // unregistered template; `field` serves only these messages.
    if (name.empty()) throw std::runtime_error("The SDK's build settings name no " + std::string(field) + " template");
    const GameObject* found = Platform::Engine::TemplateCatalog::Load(name);
    if (found == nullptr) throw std::runtime_error("There is no template '" + std::string(name) + "' for " + std::string(field));
    return *found;
}

const ResourceData& Settings() {
    const ResourceData* settings = ResourceData::Instance();
    if (settings == nullptr) throw std::runtime_error("The SDK's build settings (ResourceData) are missing");
    return *settings;
}

// The object in `field`, or a new copy of the template under the overlay canvas.
GameObject& UnderCanvas(ObjectRef<GameObject>& field, std::string_view name, const std::string& templateName) {
    if (field == nullptr) {
        // Looked up before the canvas is asked for, so a bad name throws without making a canvas
        // on the way.
        const GameObject& original = Template(name, templateName);
        field = &GameObject::Instantiate(original, &UIElements::CanvasTransform().GetGameObject());
    }
    return *field;
}

}  // namespace

RectTransform& UIElements::CanvasTransform() {
    UIElementsState& state = TheUIElementsState();
    if (state.canvasTransform == nullptr) {
        GameObject& canvas = GameObject::Instantiate(Template("Canvas", Settings().Canvas));
        canvas.SurviveSceneLoads();
        auto* transform = canvas.GetComponent<RectTransform>();
        // A canvas template without a rectangle gets one here, because the children reach their
        // parent through this transform.
        if (transform == nullptr) transform = &canvas.AddComponent<RectTransform>();
        state.canvasTransform = transform;
    }
    return *state.canvasTransform;
}

GameObject& UIElements::LoadingBlocker() {
    UIElementsState& state = TheUIElementsState();
    if (state.loadingBlocker == nullptr) {
        const DeveloperData* developer = DeveloperData::Instance();
        if (developer != nullptr && !developer->CustomLoadingBlocker.empty()) {
            const GameObject& custom = Template("CustomLoadingBlocker", developer->CustomLoadingBlocker);
            // Decided on the template because the parent must be known when copying. With a Canvas
            // of its own the copy gets no parent, and CanvasTransform is not called at all.
            const bool ownCanvas = custom.GetComponent<Platform::Engine::Canvas>() != nullptr;
            state.loadingBlocker =
                &GameObject::Instantiate(custom, ownCanvas ? nullptr : &CanvasTransform().GetGameObject());
        } else {
            UnderCanvas(state.loadingBlocker, "LoadingBlocker", Settings().LoadingBlocker);
        }
        // Runs only when the object has just been made, so a later read does not hide a blocker
        // that is being shown.
        state.loadingBlocker->SetActive(false);  // shown only while its caller waits
    }
    return *state.loadingBlocker;
}

GameObject& UIElements::AdminPanelButton() {
    return UnderCanvas(TheUIElementsState().adminPanelButton, "AdminPanelButton", Settings().AdminPanelButton);
}

GameObject& UIElements::AdminPanel() {
    UIElementsState& state = TheUIElementsState();
    // UnderCanvas fills state.adminPanel through the reference, and hiding happens only then, so
    // an open panel stays open on later reads.
    if (state.adminPanel == nullptr) UnderCanvas(state.adminPanel, "AdminPanel", Settings().AdminPanel).SetActive(false);
    return *state.adminPanel;
}

GameObject& UIElements::ScreenShotButton() {
    return UnderCanvas(TheUIElementsState().screenShotButton, "ScreenShotButton", Settings().ScreenShotButton);
}

GameObject& UIElements::HeaderArea() {
    return UnderCanvas(TheUIElementsState().headerArea, "HeaderArea", Settings().HeaderArea);
}

void UIElements::ResetForTests() { TheUIElementsState() = UIElementsState{}; }

}  // namespace Lanmere::Corvane::Core::Internal
