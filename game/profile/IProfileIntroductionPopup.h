#pragma once

namespace Game {

// What the menu's profile button asks of the profile introduction, which the profile's screens
// implement above the menu: whether a tap may ask for it.
class IProfileIntroductionPopup {
public:
    virtual ~IProfileIntroductionPopup() = default;
    virtual bool CanOpen() const = 0;
};

}  // namespace Game
