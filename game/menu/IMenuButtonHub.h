#pragma once

namespace Game {

// What the menu's fades ask of its button hub: the buttons stop taking touches when the menu fades
// out and take them again when it has faded in. The hub hands itself to MenuAnimationController.
class IMenuButtonHub {
public:
    virtual ~IMenuButtonHub() = default;
    virtual void DisableGameUI() = 0;
    virtual void EnableGameUI() = 0;
};

}  // namespace Game
