#pragma once

#include "framework/listeners/Listener.h"
#include "game/presentation/AnimationPreset.h"
#include "game/presentation/VFXSortData.h"

namespace Platform::Engine {
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
}  // namespace Platform::Engine

namespace Game {

class FadeViewController;

// What every animation run gets: a fresh record filled by its caller with the callbacks (each may
// be empty), the delay before the animation's own work and the presets copied from the animation
// catalogue. The caller owns it; an animation reads it and writes back only where it says so.
struct BaseAnimationModel {
    using Action = Lanmere::Tandrel::ListenerList<void()>;

    virtual ~BaseAnimationModel() = default;

    Action onStartCallback;
    Action onMidCallback;
    Action onCompleteCallback;
    Action onKillCallback;
    Action onStartReverseCallback;
    Action onMidReverseCallback;
    Action onCompleteReverseCallback;
    Action onKillReverseCallback;
    float delay = 0;
    AnimationPreset primaryAnimationPreset;
    AnimationPreset secondaryAnimationPreset;
    CurvedAnimationPreset curvedAnimationPreset;
};

// The model of the popups', panels', buttons' and menus' animations: the screen's fade panel (none
// when it has no fade panel), the popup body's and the close button's parts, the sorting of the
// effects it spawns, where background glows go and the glow's template, the button presets and the
// fade panel's fade time.
struct BaseUIAnimationModel : BaseAnimationModel {
    FadeViewController* fadePanel = nullptr;
    Platform::Engine::CanvasGroup* popupCG = nullptr;
    Platform::Engine::CanvasGroup* panelCloseButtonCg = nullptr;
    VFXSortData sortData;
    Platform::Engine::RectTransform* panelCloseButtonRt = nullptr;
    Platform::Engine::RectTransform* parentRectTransform = nullptr;
    Platform::Engine::Image* panelCloseButtonImage = nullptr;
    Platform::Engine::Image* panelCloseButtonIconImage = nullptr;
    Platform::Engine::Image* panelCloseButtonMaskImage = nullptr;
    const Platform::Engine::GameObject* backgroundGlowVFXController = nullptr;
    AnimationPreset panelCloseButtonScaleInPreset;
    AnimationPreset buttonInPreset;
    float FadeInOutDuration = 0.2f;
};

}  // namespace Game
