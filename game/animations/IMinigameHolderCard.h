#pragma once

namespace Platform::Engine {
class Image;
class RectTransform;
class Text;
}  // namespace Platform::Engine

namespace Game {

// What the token-earn animation reads of the mini-game's token card: its rectangle, its "+N" text,
// its glow and its card image. The mini-game's card answers it; each may be absent.
class IMinigameHolderCard {
public:
    virtual ~IMinigameHolderCard() = default;

    virtual Platform::Engine::RectTransform* GetRectTransform() const = 0;
    virtual Platform::Engine::Text* GetCardText() const = 0;
    virtual Platform::Engine::Image* GetGlowImage() const = 0;
    virtual Platform::Engine::Image* GetCardImage() const = 0;
};

}  // namespace Game
