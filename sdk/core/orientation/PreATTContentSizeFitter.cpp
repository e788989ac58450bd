/*
 * Turns the screen's surplus height into spacing for the layout group, once on enabling and again
 * at each change reported by OrientationManager.
 */
#include "sdk/core/orientation/PreATTContentSizeFitter.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/VerticalLayoutGroup.h"
#include "sdk/core/orientation/OrientationManager.h"

namespace {

using Lanmere::Corvane::Core::OrientationManager;

// Adding and removing each build a new listener, so both must use the same object and method for
// the removal to find its entry.
OrientationManager::Callback Follower(PreATTContentSizeFitter* fitter) {
    return CORVANE_LISTENER(fitter, &PreATTContentSizeFitter::SetSpacing);
}

}  // namespace

void PreATTContentSizeFitter::OnEnable() {
    using Platform::Engine::Screen;
    // The listener reports only later changes, so the present size is applied by hand.
    SetSpacing(OrientationManager::CurrentOrientation(),
               Platform::Engine::Vector2{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())});
    // Enabled again after a disable: follow once, so that the removal at destruction leaves no entry
    // pointing at this component.
    OrientationManager::RemovePersistentListener(Follower(this));
    OrientationManager::AddPersistentListener(Follower(this));
}

void PreATTContentSizeFitter::OnDestroy() { OrientationManager::RemovePersistentListener(Follower(this)); }

void PreATTContentSizeFitter::SetSpacing(Platform::Engine::ScreenOrientation, Platform::Engine::Vector2 screenSize) {
    auto* group = GetGameObject().GetComponent<Platform::Engine::VerticalLayoutGroup>();
    if (group == nullptr) return;
    const int w = static_cast<int>(screenSize.x);
    const int h = static_cast<int>(screenSize.y);
    const int extra = h - (w * 1920) / 1080;
    const auto children = GetGameObject().ChildCount();
    // The width test also covers a 0 × 0 screen, where extra is 0 and the scale below would divide
    // by zero.
    if (extra < 0 || children == 0 || w <= 0) {
        group->SetSpacing(DEFAULT_SPACING);
        return;
    }
    // Example: 1080 × 2400 with 4 children gives extra 480, scale 1 and spacing 63.6 + 15 = 78.6.
    const double scale = std::min(h / 1920.0, w / 1080.0);
    group->SetSpacing(static_cast<float>(extra * 0.53 / static_cast<double>(children) / scale + DEFAULT_SPACING));
}
