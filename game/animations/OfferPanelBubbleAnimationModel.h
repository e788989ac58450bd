#pragma once

#include <cstdint>

#include "game/presentation/AnimationPreset.h"

namespace Platform::Engine {
class Image;
class RectTransform;
class Text;
}  // namespace Platform::Engine

namespace Game {

// What an offer card's appearance moves: its texts, images and rectangle, the preset it comes in
// with and its place in its group. Parts a card does not have stay null.
struct OfferPanelBubbleAnimationModel {
    Platform::Engine::Text* countText = nullptr;
    Platform::Engine::Text* buttonText = nullptr;
    Platform::Engine::Text* firstTimeText = nullptr;
    Platform::Engine::Image* backgroundImage = nullptr;
    Platform::Engine::Image* iconImage = nullptr;
    Platform::Engine::Image* patternImage = nullptr;
    Platform::Engine::Image* currencyImage = nullptr;
    Platform::Engine::Image* buttonBackgroundImage = nullptr;
    Platform::Engine::Image* maskImage = nullptr;
    Platform::Engine::Image* buttonIconImage = nullptr;
    Platform::Engine::Image* noAdBackgroundImage = nullptr;
    Platform::Engine::Image* noAdHaloImage = nullptr;
    Platform::Engine::RectTransform* bubbleRect = nullptr;
    AnimationPreset inPreset;
    std::int32_t offerIndex = 0;
};

}  // namespace Game
