#pragma once

#include "game/animations/IMinigameHolderCard.h"
#include "platform/engine/Component.h"

namespace Game {

// The mini-game's small token card: the widget the menu's mini-game button copies under itself,
// writes "+" and the earned stones on (cardText) and flies to its icon with the token-earn
// animation, which also reads its rectangle, glow and card image. The parts are set by the
// template and point into its own hierarchy (copies remap them).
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
