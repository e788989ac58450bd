/*
 * Wires rectangles, images and texts that the caller already owns into a close button and into the
 * model of the panel animation. CloseButton adds components to the given object, and
 * FillPanelModel copies pointers from a button view into the model, so the views must outlive its
 * use.
 */
#include "game/economy/PopupViewParts.h"

#include "framework/ui/Button.h"
#include "game/animations/OfferPanelAnimationModel.h"
#include "game/presentation/AnimationConfig.h"
#include "game/ui/buttons/BaseSoviButtonView.h"
#include "game/ui/buttons/IconButtonView.h"
#include "game/ui/layout/TemplateIcons.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace Game::PopupViewParts {

IconButtonView& CloseButton(Platform::Engine::RectTransform& rect, Platform::Engine::Image& fill,
                            Platform::Engine::RectTransform& iconRect, Platform::Engine::Image& icon) {
    Platform::Engine::GameObject& object = rect.GetGameObject();
    auto& close = object.AddComponent<IconButtonView>();
    close.selfRectTransform = &rect;
    close.backGroundRectTransform = &rect;
    close.backgroundColorImage = &fill;
    close.iconImage = &icon;
    icon.SetSprite(TemplateIcons::Icon("close"));
    close.iconImageRectTransform = &iconRect;
    close.button = &object.AddComponent<Lanmere::Tandrel::View::Button>();
    // Hiding comes last, once the view is fully wired; the caller has to activate the object to
    // show it.
    object.SetActive(false);
    return close;
}

void FillPanelModel(OfferPanelAnimationModel& model, Platform::Engine::Text* title, Platform::Engine::Text* subtitle,
                    BaseSoviButtonView* closeButton, const AnimationConfig* animationConfig, FadeViewController* fade,
                    const VFXSortData& sortData) {
    model.titleText = title;
    model.subTitleText = subtitle;
    // Without a button the model's four button fields keep what they held before.
    if (closeButton != nullptr) {
        model.panelCloseButtonRt = closeButton->GetGameObject().GetComponent<Platform::Engine::RectTransform>();
        model.panelCloseButtonImage = closeButton->backgroundColorImage;
        model.panelCloseButtonIconImage = closeButton->iconImage;
        // The mask comes from backgroundImage, a different field from the backgroundColorImage
        // that CloseButton fills.
        model.panelCloseButtonMaskImage = closeButton->backgroundImage;
    }
    if (animationConfig != nullptr) model.panelCloseButtonScaleInPreset = animationConfig->emphasizedAppearAnimation;
    model.fadePanel = fade;
    model.sortData = sortData;
}

}  // namespace Game::PopupViewParts
