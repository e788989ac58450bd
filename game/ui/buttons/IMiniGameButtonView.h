#pragma once

#include <functional>

namespace Game {

// What the mini-game button's controller asks of its view: the stone counter, the bell's two
// animations, the flying token card and the badge. The mini-game button view implements it; the
// controller finds it on the view it was constructed with.
class IMiniGameButtonView {
public:
    virtual ~IMiniGameButtonView() = default;

    virtual void UpdateStoneCount(int count) = 0;
    virtual void BellAppearAnimation() = 0;
    virtual void BellIdleAnimation() = 0;
    // The "+reward" card flies to the icon; `onComplete` runs at its end.
    virtual void AnimateAvatarToken(int reward, std::function<void()> onComplete) = 0;
    virtual void SetBadgeActive(bool active) = 0;
};

}  // namespace Game
