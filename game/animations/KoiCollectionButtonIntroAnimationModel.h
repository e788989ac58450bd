#pragma once

#include <memory>

#include "framework/listeners/Listener.h"
#include "game/animations/ButtonAnimationModel.h"
#include "game/presentation/AnimationPreset.h"

namespace Platform::Engine {
class Image;
class Material;
}  // namespace Platform::Engine

namespace Game {

// What the koi collection button hands its intro: the button's parts of ButtonAnimationModel (the
// count it shows as `badgeText`), its koi icon, the ripple material, the preset the icon grows
// with, and the start and completion callbacks. Nothing is owned but the material's share.
struct KoiCollectionButtonIntroAnimationModel : ButtonAnimationModel {
    using Action = Lanmere::Tandrel::ListenerList<void()>;

    Platform::Engine::Image* iconImage = nullptr;
    std::shared_ptr<Platform::Engine::Material> rippleMaterial;
    AnimationPreset primaryAnimationPreset;
    Action onStartCallback;
    Action onCompleteCallback;
};

}  // namespace Game
