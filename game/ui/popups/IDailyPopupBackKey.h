#pragma once

namespace Game {

// What the menu's exit confirmation asks of the daily popup: whether it is open, and the device back
// key while it is (the popup decides whether to leave). The daily popup's controller implements it;
// the menu scene binds it.
class IDailyPopupBackKey {
public:
    virtual ~IDailyPopupBackKey() = default;
    virtual bool IsOpen() const = 0;
    virtual void OnAndroidBackButton() = 0;
};

}  // namespace Game
