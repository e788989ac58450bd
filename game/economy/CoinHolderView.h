// Stand-in: shows the coin counter of a screen: its pill, coin icon and animated count (comes with the economy)
#pragma once

#include "platform/engine/Cloneable.h"

namespace Platform::Engine {
class CloneMap;
class Image;
class RectTransform;
class Text;
}  // namespace Platform::Engine

namespace Lanmere::Tandrel::View {
class Button;
}

namespace Game {

// Stand-in of the coin counter's view: the pill (background), the coin icon, the count and the
// framework button, set by the template; its animations come with the economy.
class CoinHolderView final : public Platform::Engine::Cloneable<CoinHolderView> {
public:
    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::RectTransform* rectTransform = nullptr;
    Platform::Engine::Image* backgroundImage = nullptr;
    Platform::Engine::Image* coinIconImage = nullptr;
    Platform::Engine::Text* countText = nullptr;
    Lanmere::Tandrel::View::Button* button = nullptr;
};

}  // namespace Game
