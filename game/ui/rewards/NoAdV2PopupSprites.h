#pragma once

#include <memory>

namespace Platform::Engine { class Sprite; }

namespace Game {

// The four layers of the second no-ads art, in English and language-neutral versions, and the
// lifetime offer's infinity icon.
struct NoAdV2PopupSprites {
    std::shared_ptr<Platform::Engine::Sprite> englishSprite0, englishSprite1, englishSprite2, englishSprite3;
    std::shared_ptr<Platform::Engine::Sprite> universalSprite0, universalSprite1, universalSprite2, universalSprite3;
    std::shared_ptr<Platform::Engine::Sprite> infiniteIcon;   // the lifetime offer's icon
};

}  // namespace Game
