#pragma once

#include <functional>
#include <memory>

namespace Platform::Engine {
class Sprite;
}  // namespace Platform::Engine

namespace Game {

// What the background service asks of the set service (which implements it, a floor above): the
// current set's picture, handed to the callback once it is there.
class IBackgroundSetSource {
public:
    virtual ~IBackgroundSetSource() = default;
    virtual void GetUpdatedBackgroundSprite(const std::function<void(std::shared_ptr<Platform::Engine::Sprite>)>& onLoaded) = 0;
};

}  // namespace Game
