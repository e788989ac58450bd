#pragma once

#include "framework/listeners/Listener.h"
#include "game/presentation/AnimationPreset.h"
#include "game/presentation/VFXSortData.h"
#include "platform/tween/Ease.h"

namespace Platform::Engine {
class GameObject;
class Image;
class RectTransform;
}  // namespace Platform::Engine

namespace Game {

class IMinigameHolderCard;

// What the mini-game button hands its token-earn animation: the card copy made for this run (the
// animation destroys it at its end), the front icon's rectangle it flies to, the callback, the
// flight's curve, the appear preset, the halo effect template (an effect controller's object with
// two particle systems), the front and back icons, and the sorting of the halo's particles.
// Nothing else is owned.
struct AvatarTokenEarnAnimationModel {
    IMinigameHolderCard* minigameHolderCard = nullptr;
    Platform::Engine::RectTransform* targetTransform = nullptr;
    Lanmere::Tandrel::ListenerList<void()> onCompleteAction;
    Platform::Tween::EaseFunction visualFlyCurve;
    AnimationPreset soviAppearPreset;
    const Platform::Engine::GameObject* haloVfxController = nullptr;
    Platform::Engine::Image* iconImage = nullptr;
    Platform::Engine::Image* borderImage = nullptr;
    VFXSortData sortData;
};

}  // namespace Game
