// Stand-in: the mini-game's token card template, its rectangle, text, glow and card image (comes with the mini-game)
#pragma once

#include "game/animations/IMinigameHolderCard.h"
#include "platform/engine/Cloneable.h"

namespace Game {

// Stand-in of the mini-game's token card: the parts the menu's mini-game button and the token-earn
// animation use. The button copies the template under itself and writes "+N" on cardText. The
// parts are set by the template and point into its own hierarchy (copies remap them).
class MinigameHolderCard final : public Platform::Engine::Cloneable<MinigameHolderCard>, public IMinigameHolderCard {
public:
    Platform::Engine::RectTransform* GetRectTransform() const override { return parentRt; }
    Platform::Engine::Text* GetCardText() const override { return cardText; }
    Platform::Engine::Image* GetGlowImage() const override { return glowImage; }
    Platform::Engine::Image* GetCardImage() const override { return cardImage; }

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::RectTransform* parentRt = nullptr;
    Platform::Engine::Text* cardText = nullptr;
    Platform::Engine::Image* glowImage = nullptr;
    Platform::Engine::Image* cardImage = nullptr;
};

}  // namespace Game
