#pragma once

#include <memory>
#include <tuple>

#include "game/presentation/BaseAnimation.h"

namespace Platform::Tween {
class Sequence;
class Tweener;
}  // namespace Platform::Tween

namespace Platform::Engine {
class GameObject;
class SpriteRenderer;
}  // namespace Platform::Engine

namespace Game {

struct PortalBackgroundAnimationModel;
struct PortalBackgroundIdleAnimationModel;
struct PortalBackgroundOpeningAnimationModel;

// The world-space background change behind the portal and the portal's idle swirl on the
// background, driven by the background view handlers: the current background shrinks to the
// portal's size, the next set's copy shows through the mask and both grow open. The swirl's
// "_portalAlpha" is a material property the display turns into its alpha. Main thread only.
class PortalBackgroundAnimation : public BaseAnimation {
public:
    static constexpr const char* PORTAL_ALPHA = "_portalAlpha";
    // The mask opening: the mask and the copy grow from 0.5 s for 2.2 s.
    static constexpr float MASK_GROW_START = 0.5f;
    static constexpr float MASK_GROW_DURATION = 2.2f;
    static constexpr float MASK_OPENING_DURATION = MASK_GROW_START + MASK_GROW_DURATION;
    // The name of the sprite mask the copy carries where the end screen's mask lies.
    static constexpr const char* MASK_OBJECT_NAME = "PortalMask";

    PortalBackgroundAnimationModel* portalBackgroundAnimationModel() const;

    // A copy of the background beside the holder (shown), the current background at 0.43, the mask
    // given the mask material; answers (the mask's alpha tween to 0.003 after 3 s, the copy's sprite
    // renderer, the copy). The end screen keeps its mask image (it lives with the end screen while
    // the copy goes with the change): under the copy, a sprite mask stands where the mask lies on
    // the screen, the largest square inside the round mask, so that the copy shows outside it.
    std::tuple<Platform::Tween::Tweener, Platform::Engine::SpriteRenderer*, Platform::Engine::GameObject*> InitializePortalMask(
        std::shared_ptr<PortalBackgroundAnimationModel> model);
    Platform::Tween::Sequence AnimateBackgroundMaskOpening(std::shared_ptr<PortalBackgroundOpeningAnimationModel> model);
    Platform::Tween::Sequence AnimateBackgroundShrinking(std::shared_ptr<PortalBackgroundAnimationModel> model);
    void ResetBackgroundScale(std::shared_ptr<PortalBackgroundAnimationModel> model);
    Platform::Tween::Sequence AnimatePortalIdleEndgameAppear(std::shared_ptr<PortalBackgroundIdleAnimationModel> model);
    // From 0 to 0.5 x fadeAlpha when fadeAlpha is above 0, else from 1 to 0, over 0.2 s.
    Platform::Tween::Sequence AnimatePortalIdleFade(std::shared_ptr<PortalBackgroundIdleAnimationModel> model);
};

}  // namespace Game
