#pragma once

#include "game/shell/localization/BaseMenuMiddleUIController.h"
#include "platform/engine/Component.h"

namespace Platform::Engine {
class CloneMap;
class Image;
}  // namespace Platform::Engine

namespace Game {

// The logo in the menu's middle area: fades in to alpha 1 or out to 0 over 0.5 s. Scene component.
class MenuLogoViewController final : public Platform::Engine::Cloneable<MenuLogoViewController, BaseMenuMiddleUIController> {
public:
    static constexpr float FADE_DURATION = 0.5f;

    void AnimateIn() override;
    void AnimateOut() override;

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::Image* logoImage = nullptr;
};

}  // namespace Game
