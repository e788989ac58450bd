#pragma once

#include "game/presentation/VFXSortData.h"

namespace Platform::Engine {
class Image;
class RectTransform;
class Text;
}  // namespace Platform::Engine

namespace Game {

struct AnimationConfig;
class BaseSoviButtonView;
class FadeViewController;
class IconButtonView;
struct OfferPanelAnimationModel;

// Parts the economy's popup views build and hand over alike.
namespace PopupViewParts {

// The close button on `rect`: an icon button with `fill` as its background and `icon` (the cross) on `iconRect`,
// measuring touches on its own rectangle, hidden until the popup shows it.
IconButtonView& CloseButton(Platform::Engine::RectTransform& rect, Platform::Engine::Image& fill,
                            Platform::Engine::RectTransform& iconRect, Platform::Engine::Image& icon);

// The panel animation's title, subtitle, close button (with the emphasized appearance, when there is
// an animation configuration), fade panel and effect sorting; each part may be absent.
void FillPanelModel(OfferPanelAnimationModel& model, Platform::Engine::Text* title, Platform::Engine::Text* subtitle,
                    BaseSoviButtonView* closeButton, const AnimationConfig* animationConfig, FadeViewController* fade,
                    const VFXSortData& sortData);

}  // namespace PopupViewParts

}  // namespace Game
