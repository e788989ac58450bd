#pragma once

namespace Platform::Engine {
class Image;
class RectTransform;
class Text;
}  // namespace Platform::Engine

namespace Game {

// The hint button's turn to its price: the icon's container that shrinks and the price pill (its
// rectangle, coin icon and text) that slides in. Nothing is owned.
struct HintCostIntroAnimationModel {
    Platform::Engine::RectTransform* iconContainer = nullptr;
    Platform::Engine::Image* coinIconImage = nullptr;
    Platform::Engine::RectTransform* coinPriceHolderRt = nullptr;
    Platform::Engine::Text* coinPriceText = nullptr;
};

}  // namespace Game
