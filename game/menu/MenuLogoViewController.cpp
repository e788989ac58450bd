/*
 * Fades one logo image in or out by handing its alpha to a tween; without an image both calls do
 * nothing.
 */
#include "game/menu/MenuLogoViewController.h"

#include "game/presentation/PresentationTweens.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/ui/Image.h"
#include "platform/tween/Tweener.h"

namespace Game {

void MenuLogoViewController::AnimateIn() {
    if (logoImage != nullptr) PresentationTweens::GraphicAlpha(logoImage, 1, FADE_DURATION);
}

void MenuLogoViewController::AnimateOut() {
    if (logoImage != nullptr) PresentationTweens::GraphicAlpha(logoImage, 0, FADE_DURATION);
}

// A scene pointer added to the class needs its own Remap call here.
void MenuLogoViewController::RemapReferences(const Platform::Engine::CloneMap& map) {
    Cloneable::RemapReferences(map);
    map.Remap(logoImage);
}

}  // namespace Game
