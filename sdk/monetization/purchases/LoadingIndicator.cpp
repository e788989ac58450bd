/*
 * Shows and hides the cover that blocks the screen during a purchase, and turns the spinner on it.
 * ShowLoadingBlocker furnishes the shared blocker on first use and activates it,
 * HideLoadingBlocker deactivates it, and Update turns the spinner through Advance.
 */
#include "sdk/monetization/purchases/LoadingIndicator.h"

#include <cmath>
#include <exception>
#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/ui/UIElements.h"

namespace Lanmere::Corvane::IAP {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Image;
using Platform::Engine::RectTransform;

// The blocker's cover and spinner, made once on the blocker the SDK's templates give (a bare frame).
void Furnish(GameObject& blocker) {
    // The spinner's component doubles as the mark that the blocker is furnished, so repeated shows
    // add nothing.
    if (blocker.GetComponentInChildren<LoadingIndicator>(true) != nullptr) return;
    RectTransform* frame = blocker.GetRectTransform();
    if (frame != nullptr) {
        // Anchors at opposite corners with zero offsets stretch the cover over its whole parent.
        frame->SetAnchors({0, 0}, {1, 1});
        frame->SetOffsetMin({0, 0});
        frame->SetOffsetMax({0, 0});
    }
    if (blocker.GetComponent<Image>() == nullptr) {
        Image& cover = blocker.AddComponent<Image>();
        cover.SetColor({0, 0, 0, 0.6f});
        cover.SetRaycastTarget(true);  // swallows every touch while a purchase runs
    }
    GameObject& spinner = GameObject::Create("LoadingIndicator");
    spinner.SetParent(&blocker, false);
    RectTransform& rect = spinner.AddComponent<RectTransform>();
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetSizeDelta({120, 24});
    Image& bar = spinner.AddComponent<Image>();
    bar.SetSprite(Platform::Engine::Sprite::Create(Platform::Engine::Texture2D::Solid(4, 4)));
    bar.SetColor({1, 1, 1, 1});
    // Leaves touches to the cover behind it.
    bar.SetRaycastTarget(false);
    spinner.AddComponent<LoadingIndicator>();
}

}  // namespace

void LoadingIndicator::Advance(float deltaTime) {
    _angle = std::fmod(_angle - deltaTime * ANGULAR_SPEED, 360.0f);
    // Turns the bar in steps. _angle keeps the exact value, because storing the rounded one would
    // lose frames shorter than a step; with a step of 30, -44 would show as -30.
    const float shown = std::trunc(_angle / ANGLE_STEP) * ANGLE_STEP;
    if (RectTransform* rect = GetGameObject().GetRectTransform()) rect->SetLocalRotationZ(shown);
}

void LoadingIndicator::Update() {
    Advance(static_cast<float>(Platform::Engine::Application::Current().DeltaTime()));
}

// Errors are logged and not passed on, because OnPurchaseStarted still has to store the buyer's
// callback after this call.
void LoadingIndicator::ShowLoadingBlocker() {
    try {
        GameObject& blocker = Core::Internal::UIElements::LoadingBlocker();
        Furnish(blocker);
        blocker.SetActive(true);
    } catch (const std::exception& failure) {
        Core::Log::Error("IAP", std::string("The loading blocker cannot be shown: ") + failure.what());
    }
}

// A failure here must not keep the purchase callbacks, which run after it, from being called.
void LoadingIndicator::HideLoadingBlocker() {
    try {
        Core::Internal::UIElements::LoadingBlocker().SetActive(false);
    } catch (const std::exception& failure) {
        Core::Log::Error("IAP", std::string("The loading blocker cannot be hidden: ") + failure.what());
    }
}

}  // namespace Lanmere::Corvane::IAP
