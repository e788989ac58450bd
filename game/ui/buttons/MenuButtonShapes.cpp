/*
 * Builds the menu buttons' object trees in code: child objects, drawn discs and icons, and the
 * pointers by which the views find them. A round button takes two steps, first RoundButtonObject
 * for the placed square, then FillRoundButton once a view component is on it. CountBadge, LockOver
 * and RingAndHolder add optional parts to a button, and EventProgressParts joins the ring, holder
 * and badge for event views. Anchors are fractions of the parent, so those parts scale with the
 * button, while the badge and holder have fixed sizes.
 */
#include "game/ui/buttons/MenuButtonShapes.h"

#include <memory>

#include "framework/ui/Button.h"
#include "game/ui/buttons/BaseDoubleIconButtonView.h"
#include "game/ui/buttons/BaseEventProgressButtonView.h"
#include "game/ui/buttons/ButtonBadgeView.h"
#include "game/ui/buttons/ButtonLockView.h"
#include "game/ui/layout/TemplateIcons.h"
#include "game/ui/layout/TemplateLayout.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/DrawnShape.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace Game::MenuButtonShapes {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Image;
using Platform::Engine::RectTransform;
using Platform::Engine::Vector2;
using TemplateLayout::TemplateChild;

std::shared_ptr<Platform::Engine::Sprite> RoundSprite(int diameter) {
    return Platform::Engine::Sprite::Create(Platform::Engine::Texture2D::Circle(diameter));
}

// Returns the image and also hands its rect back through the last parameter, because the views
// keep the two in separate fields. The disc sprite is only a starting one that the caller may
// replace.
Image& RoundIconImage(GameObject& parent, const char* name, Vector2 min, Vector2 max, RectTransform*& rect) {
    Image& image = TemplateLayout::AddImage(parent, name, min, max, {1, 1, 1, 1});
    image.SetSprite(RoundSprite(24));
    Platform::Engine::DrawnShape::Mark(image);   // the disc under the pictogram
    rect = image.GetGameObject().GetComponent<RectTransform>();
    return image;
}

}  // namespace

RectTransform& AnchoredSquare(GameObject& object, Vector2 anchor, Vector2 position, float size) {
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetAnchors(anchor, anchor);
    // With the pivot on the anchor, the position is the offset between matching corners: anchor
    // {1, 1} and position {-10, -10} put the square's top right corner 10 units in from the
    // parent's. Both anchors being one point, the size delta is the full size.
    rect.SetPivot(anchor);
    rect.SetSizeDelta({size, size});
    rect.SetAnchoredPosition(position);
    return rect;
}

ButtonBadgeView& CountBadge(GameObject& button) {
    GameObject& badge = TemplateChild(button, "Badge");
    auto& rect = badge.AddComponent<RectTransform>();
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetSizeDelta({22, 22});
    // Six tenths of the badge view's own offset from the centre, to suit the 22-unit badge used
    // here.
    rect.SetAnchoredPosition({ButtonBadgeView::POSITION_X * 0.6f, ButtonBadgeView::POSITION_Y * 0.6f});
    auto& view = badge.AddComponent<ButtonBadgeView>();
    view.badgeRectTransform = &rect;
    view.bgImage = &badge.AddComponent<Image>();
    view.bgImage->SetSprite(RoundSprite(22));
    Platform::Engine::DrawnShape::Mark(*view.bgImage);
    // Lets a tap on the badge go through to the button instead of being caught by the disc.
    view.bgImage->SetRaycastTarget(false);
    view.text = &TemplateLayout::AddText(badge, "Text", {0, 0}, {1, 1}, "!", 13);
    // Starts hidden with "!" as placeholder text, until the view's badge setup switches it on.
    badge.SetActive(false);
    return view;
}

ButtonLockView& LockOver(GameObject& button) {
    GameObject& lock = TemplateChild(button, "Lock");
    TemplateLayout::Stretch(lock.AddComponent<RectTransform>());
    auto& view = lock.AddComponent<ButtonLockView>();
    // Reaches a tenth past each edge, so on a 50-unit button the halo is 60 wide. Its alpha of 0
    // keeps it unseen until something colours it.
    view.backgroundHaloImage = &TemplateLayout::AddImage(lock, "Halo", {-0.1f, -0.1f}, {1.1f, 1.1f}, {1, 1, 1, 0});
    view.backgroundHaloImage->SetSprite(RoundSprite(64));
    Platform::Engine::DrawnShape::Mark(*view.backgroundHaloImage);
    view.backgroundImage = &TemplateLayout::AddImage(lock, "Background", {0, 0}, {1, 1}, {1, 1, 1, 1});
    view.backgroundImage->SetSprite(RoundSprite(56));
    Platform::Engine::DrawnShape::Mark(*view.backgroundImage);
    view.lockImage = &TemplateLayout::AddImage(lock, "LockIcon", {0.3f, 0.3f}, {0.7f, 0.7f}, {1, 1, 1, 1});
    view.lockImage->SetSprite(TemplateIcons::Icon("lock"));
    return view;
}

Holder RingAndHolder(GameObject& button) {
    Holder holder;
    holder.ring = &TemplateLayout::AddImage(button, "Ring", {0, 0}, {1, 1}, {1, 1, 1, 0});
    holder.ring->SetSprite(TemplateIcons::Icon("ring"));   // a ring at the rim, not a disc over the icon
    Platform::Engine::DrawnShape::Mark(*holder.ring);
    // The filled type is what makes a fill amount count: 0.25 shows a quarter of the ring. The
    // ring's colour has alpha 0, so it also stays unseen until a view sets its colour.
    holder.ring->SetType(Platform::Engine::ImageType::Filled);
    GameObject& group = TemplateChild(button, "Holder");
    auto& rect = group.AddComponent<RectTransform>();
    // Pinned to the middle of the button's bottom edge at a fixed 40 by 16, the same width as the
    // dash view's HOLDER_CIRCLE_WIDTH.
    rect.SetAnchors({0.5f, 0}, {0.5f, 0});
    rect.SetSizeDelta({40, 16});
    rect.SetAnchoredPosition({0, 0});
    holder.group = &group.AddComponent<Platform::Engine::CanvasGroup>();
    // One alpha hides circle, check and counter together, so a view has to raise it before any of
    // them can be seen.
    holder.group->SetAlpha(0);
    holder.circle = &Platform::Engine::DrawnShape::Mark(TemplateLayout::AddImage(group, "Circle", {0, 0}, {1, 1}, {1, 1, 1, 1}));
    holder.check = &TemplateLayout::AddImage(group, "Check", {0.3f, 0}, {0.7f, 1}, {1, 1, 1, 1});
    holder.check->SetSprite(TemplateIcons::Icon("check"));
    // The check and the counter share the holder's space, so the check starts off and the counter
    // has the place first.
    holder.check->GetGameObject().SetActive(false);
    holder.counter = &TemplateLayout::AddText(group, "Counter", {0, 0}, {1, 1}, "", 11);
    return holder;
}

// Holder only carries pointers to parts already built under the button, so it can go out of scope
// once they are copied into the view. Call it once per view, as each call adds another ring,
// holder and badge.
void EventProgressParts(BaseEventProgressButtonView& view) {
    const Holder holder = RingAndHolder(view.GetGameObject());
    view.ProgressImage = holder.ring;
    view.checkmarkCanvasGroup = holder.group;
    view.checkmarkBackgroundImage = holder.circle;
    view.checkmarkIconImage = holder.check;
    view.stageText = holder.counter;
    view.buttonBadgeView = &CountBadge(view.GetGameObject());
}

GameObject& RoundButtonObject(GameObject& parent, const char* name, Vector2 anchor, Vector2 position) {
    GameObject& object = TemplateChild(parent, name);
    AnchoredSquare(object, anchor, position, ROUND_BUTTON_SIZE);
    return object;
}

void FillRoundButton(BaseDoubleIconButtonView& view, const char* icon) {
    GameObject& object = view.GetGameObject();
    // The rect must already be on the object, as RoundButtonObject leaves it; none is added here.
    RectTransform* rect = object.GetComponent<RectTransform>();
    view.selfRectTransform = rect;
    // Both fields name the same rect, so resizing the background resizes the whole button.
    view.backGroundRectTransform = rect;
    view.backgroundImage = &object.AddComponent<Image>();
    view.backgroundImage->SetSprite(RoundSprite(static_cast<int>(ROUND_BUTTON_SIZE)));
    Platform::Engine::DrawnShape::Mark(*view.backgroundImage);
    // The background takes the taps for the whole button.
    view.backgroundImage->SetRaycastTarget(true);
    view.button = &object.AddComponent<Lanmere::Tandrel::View::Button>();
    view.selfCanvasGroup = &object.AddComponent<Platform::Engine::CanvasGroup>();
    // The back disc spans 0.12 to 0.88, or 76 of 100 units, and the front icon 0.3 to 0.7, or 40,
    // which leaves a rim of the disc around the pictogram.
    view.backIconImage = &RoundIconImage(object, "BackIcon", {0.12f, 0.12f}, {0.88f, 0.88f}, view.backImageRT);
    view.frontIconImage = &RoundIconImage(object, "FrontIcon", {0.3f, 0.3f}, {0.7f, 0.7f}, view.frontImageRT);
    // Replaces the disc that RoundIconImage put there with the named pictogram.
    view.frontIconImage->SetSprite(TemplateIcons::Icon(icon));
}

}  // namespace Game::MenuButtonShapes
