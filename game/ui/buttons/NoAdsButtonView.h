#pragma once

#include <memory>

#include "game/ui/buttons/BaseDoubleIconButtonView.h"
#include "platform/engine/Component.h"

namespace Platform::Engine {
class Sprite;
}

namespace Game {

// The menu's no-ads button: in English its front icon shows the English artwork; otherwise it keeps
// the template's sprite.
class NoAdsButtonView final : public Platform::Engine::Cloneable<NoAdsButtonView, BaseDoubleIconButtonView> {
public:
    void SetSprite(bool isEnglish) override;

    std::shared_ptr<Platform::Engine::Sprite> noAdsSprite;
    std::shared_ptr<Platform::Engine::Sprite> noAdsENSprite;
};

}  // namespace Game
