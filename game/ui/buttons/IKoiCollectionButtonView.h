#pragma once

#include <string>

#include "platform/runtime/Listener.h"

namespace Game {

struct AnimationConfig;
struct VFXConfig;

// What the koi collection button's controller asks of its view beyond a two-icon button's: the koi
// count label, the badge (at once or with its animation) and the intro. The daily quest's collection
// button view implements it.
class IKoiCollectionButtonView {
public:
    virtual ~IKoiCollectionButtonView() = default;

    virtual void SetKoiCountText(const std::string& text) = 0;
    virtual void SetBadgeActive(bool active) = 0;
    // The badge on with its animation, or off.
    virtual void ToggleBadge(bool on) = 0;
    // The intro (the badge hidden first).
    virtual void AnimateButtonIntro(const VFXConfig* vfxConfig, const AnimationConfig* animationConfig,
                                    const Platform::ListenerList<void()>& onStartCallback,
                                    const Platform::ListenerList<void()>& onCompleteCallback,
                                    const Platform::ListenerList<void()>& introSound) = 0;
};

}  // namespace Game
