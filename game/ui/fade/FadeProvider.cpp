#include "game/ui/fade/FadeProvider.h"

#include <cmath>

#include "framework/context/ContextRegistration.h"
#include "framework/injection/Injector.h"
#include "game/ui/colors/ColorProvider.h"
#include "game/ui/fade/FadePool.h"
#include "game/ui/fade/FadeView.h"
#include "game/ui/fade/FadeViewController.h"
#include "game/ui/fade/FadeViewPool.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/RectTransform.h"

namespace Game {

void FadeProvider::Inject(Lanmere::Tandrel::Injector& in) {
    in(_mainCamera, false);   // none in scenes without a camera: the panels keep theirs
    in(_fadePool);
    in(_fadeViewPool);
    in(colorProvider_);
}

FadeViewController* FadeProvider::RequestFade(Platform::Engine::Component& viewer, const void* /*requester*/,
                                              float initialAlpha, ColorType colorType) {
    FadeViewController* controller = _fadePool->Spawn();
    Platform::Engine::GameObject& viewObject = viewer.GetGameObject();
    FadeView* panel = _fadeViewPool->Spawn(viewObject.Parent());
    // The pool moves its objects as plain objects: the panel's rectangle is told its new parent, so
    // that it spans it.
    if (auto* rect = panel->GetGameObject().GetComponent<Platform::Engine::RectTransform>()) {
        rect->SetParent(viewObject.Parent());
    }
    // Just before the view among its siblings: taking the view's index pushes the view one on.
    panel->GetGameObject().SetSiblingIndex(viewObject.SiblingIndex());

    const Platform::Engine::Color requested = colorProvider_->GetColor(colorType);
    Platform::Engine::Color initial = requested;
    if (std::fabs(initialAlpha - requested.a) > TOLERANCE) initial.a = initialAlpha;

    controller->Initialize(FadeViewControllerModel{this, requested, initial, panel, _mainCamera});
    return controller;
}

void FadeProvider::DismissFade(FadeViewController* fadeViewController) {
    if (fadeViewController == nullptr) return;
    _fadeViewPool->Despawn(fadeViewController->FadeView());
    _fadePool->Despawn(fadeViewController);
}

}  // namespace Game
