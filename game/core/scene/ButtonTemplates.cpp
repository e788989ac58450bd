/*
 * Builds in code the templates of three button contexts for the level screen. Each public function
 * starts from a transparent root that fills its parent and carries the fade script, adds an
 * installer, hangs the buttons beneath and stores their addresses in the installer. The Context
 * comes last and gets the installer in its list. Buttons beside the wheel are placed in units from
 * the middle of the width, while heights follow shares of the parent, so the columns keep to the
 * wheel's band. The views' pointers are wired by hand here, so a new part needs both its object
 * and its pointer.
 */
#include "game/core/scene/ButtonTemplates.h"

#include <string>

#include "framework/context/ContextRegistration.h"
#include "framework/ui/Button.h"
#include "game/core/scene/ButtonContextAnimationScript.h"
#include "game/core/scene/GameplayButtonInstallerNarrow.h"
#include "game/core/scene/GameplayButtonInstallerWide.h"
#include "game/core/scene/GameplayButtonPlacementHelper.h"
#include "game/ui/buttons/CoinHolderView.h"
#include "game/tutorial/ExtraWordTutorialView.h"
#include "game/tutorial/HintTutorialView.h"
#include "game/tutorial/MultipleHintTutorialView.h"
#include "game/core/scene/TutorialButtonInstaller.h"
#include "game/ui/buttons/BaseHintButtonView.h"
#include "game/ui/buttons/DifficultyIndicatorView.h"
#include "game/ui/buttons/ExtraWordsButtonView.h"
#include "game/ui/buttons/IconButtonView.h"
#include "game/ui/buttons/InGameRewardedButtonView.h"
#include "game/ui/layout/TemplateIcons.h"
#include "game/ui/layout/TemplateLayout.h"
#include "game/ui/progress/ProgressBarView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/DrawnShape.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace Game::ButtonTemplates {

namespace {

using Lanmere::Tandrel::Context;
using Platform::Engine::GameObject;
using Platform::Engine::Image;
using Platform::Engine::RectTransform;
using Platform::Engine::Sprite;
using Platform::Engine::Text;
using Platform::Engine::Texture2D;
using Platform::Engine::Vector2;
using TemplateLayout::TemplateChild;

// The wheel's band (see WheelTemplates): around the middle, between these shares of the height. The
// side columns stand over the corners of the wheel's square, outside its circle, so that they stay
// on a phone's screen however wide the wheel is scaled.
constexpr float WHEEL_HALF_WIDTH = 150;
// Shares of the parent's height: at 800 units the band runs from 48 to 368.
constexpr float WHEEL_BOTTOM = 0.06f;
constexpr float WHEEL_TOP = 0.46f;
// Leaves 2 units on each side of a 56-unit round button.
constexpr float HOLDER_WIDTH = 60;
constexpr float HOLDER_INNER = 115;   // from the middle to a column's inner edge
// 115 + 60 / 2 = 145, the centre line of the right column; negated, that of the left one.
constexpr float HOLDER_MIDDLE = HOLDER_INNER + HOLDER_WIDTH / 2;
constexpr float ROUND_BUTTON = 56;
constexpr float TOP_BUTTON = 44;
// Both margins run to a button's centre, not its edge: 30 - 44 / 2 leaves 8 units between the back
// button and the root's edge.
constexpr float TOP_MARGIN = 30;
constexpr float SIDE_MARGIN = 30;

// Places an object by a single anchor point and a centred pivot, so its size does not depend on
// the parent's and position says where its centre lies from the anchor. Anchor {0.5, 1}, size {80,
// 26} and position {0, -30} cover 17 to 43 units below the parent's top. It adds the RectTransform
// itself, so the object must not have one yet.
RectTransform& Rect(GameObject& object, Vector2 anchor, Vector2 size, Vector2 position) {
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

RectTransform& Fill(GameObject& object) { return TemplateLayout::Stretch(object.AddComponent<RectTransform>()); }

// The texture is asked for at twice the drawn size, 112 for a 56-unit button, which leaves detail
// for a canvas that is scaled up.
std::shared_ptr<Sprite> CircleSprite(int diameter) { return Sprite::Create(Texture2D::Circle(diameter * 2)); }

// Takes no pointer input by default; a caller whose circle is the pressable area turns raycasts on
// again afterwards.
Image& CircleImage(GameObject& object, int diameter) {
    auto& image = object.AddComponent<Image>();
    image.SetSprite(CircleSprite(diameter));
    image.SetRaycastTarget(false);
    return image;
}

// Adds a centred picture that lets presses through to the button beneath it. Siblings are drawn in
// order, so a picture made later lies on top of an earlier one.
Image& IconChild(GameObject& parent, const char* name, Vector2 size, std::shared_ptr<Sprite> sprite) {
    GameObject& object = TemplateChild(parent, name);
    Rect(object, {0.5f, 0.5f}, size, {0, 0});
    auto& image = object.AddComponent<Image>();
    image.SetSprite(std::move(sprite));
    image.SetRaycastTarget(false);
    return image;
}

// A context root filling its parent, with the canvas group its fade script drives.
GameObject& ContextRoot(const char* name, ButtonContextAnimationScript*& script) {
    GameObject& root = GameObject::CreateTemplate(name);
    Fill(root);
    auto& group = root.AddComponent<Platform::Engine::CanvasGroup>();
    group.SetAlpha(0);
    // The caller gets the script through the reference parameter, since it has to give the
    // installer the same component.
    script = &root.AddComponent<ButtonContextAnimationScript>();
    script->contextCanvasGroup = &group;
    return root;
}

// Makes a template with just a rectangle and the view; no parts are wired here.
template <class TView>
TView& EmptyTemplate(const char* name) {
    GameObject& root = GameObject::CreateTemplate(name);
    root.AddComponent<RectTransform>();
    return root.AddComponent<TView>();
}

// A round icon button: the press highlight (a circle at rest invisible) under a smaller icon.
template <class TView>
TView& IconButton(GameObject& parent, const char* name, const char* icon, Vector2 anchor, float size, Vector2 position) {
    GameObject& object = TemplateChild(parent, name);
    auto& rect = Rect(object, anchor, {size, size}, position);
    auto& view = object.AddComponent<TView>();
    view.selfRectTransform = &rect;
    view.backGroundRectTransform = &rect;
    view.backgroundImage = &CircleImage(object, static_cast<int>(size));
    // CircleImage switched raycasts off, but this circle has to take the press, as the icon above
    // it takes none.
    view.backgroundImage->SetRaycastTarget(true);
    view.button = &object.AddComponent<Lanmere::Tandrel::View::Button>();
    const float iconSize = size * 0.5f;
    view.iconImage = &IconChild(object, "Icon", {iconSize, iconSize}, TemplateIcons::Icon(icon));
    view.iconImageRectTransform = view.iconImage->GetGameObject().template GetComponent<RectTransform>();
    return view;
}

// The extra-words button at the lower left of the wheel, over the scene's picture: a plate under
// its icon (drawn on purpose); the progressive one carries its bar.
template <class TView>
TView& ExtraWordsButton(GameObject& parent, const char* name) {
    // The centre lies on the left column's middle line, 145 units left of the middle, and 44 / 2 +
    // 4 = 26 units above the band's lower edge, which leaves a gap of 4 beneath the button.
    auto& view = IconButton<TView>(parent, name, "extrawords", {0.5f, WHEEL_BOTTOM}, TOP_BUTTON, {-HOLDER_MIDDLE, TOP_BUTTON / 2 + 4});
    Image& plate = IconChild(view.GetGameObject(), "Plate", {TOP_BUTTON, TOP_BUTTON}, CircleSprite(static_cast<int>(TOP_BUTTON)));
    // The plate is made after the icon and would cover it if it stayed last.
    plate.GetGameObject().SetAsFirstSibling();
    view.plateImage = &Platform::Engine::DrawnShape::Mark(plate);
    // Decided at compile time, so a view type without a progressBarView member still compiles.
    if constexpr (std::is_same_v<TView, ExtraWordsButtonView>) {
        GameObject& barObject = TemplateChild(view.GetGameObject(), "ProgressBar");
        // The bar is 36 by 6 and its centre lies 2 units below the button's lower edge, so it
        // reaches from 5 below that edge to 1 above it.
        Rect(barObject, {0.5f, 0}, {TOP_BUTTON - 8, 6}, {0, -2});
        auto& bar = barObject.AddComponent<ProgressBarView>();
        // Twice the bar's 36 by 6 units, with a radius of half the height for round ends. Track
        // and fill share the sprite, so their outlines match.
        auto track = Sprite::Create(Texture2D::RoundedRectangle(72, 12, 6));
        bar.progressBarBGImage = &IconChild(barObject, "Track", {TOP_BUTTON - 8, 6}, track);
        bar.progressBarImage = &IconChild(barObject, "Fill", {TOP_BUTTON - 8, 6}, track);
        // Progress is shown by cutting the picture, not by resizing it: an amount of 0 shows
        // nothing, 0.5 shows half.
        bar.progressBarImage->SetType(Platform::Engine::ImageType::Filled);
        bar.progressBarImage->SetFillMethod(Platform::Engine::FillMethod::Horizontal);
        bar.progressBarImage->SetFillAmount(0);
        view.progressBarView = &bar;
    }
    return view;
}

// A booster button from its own template, coloured round, showing the icon (its controller puts the
// configured flat icon on the base when it starts).
template <class TView>
TView& BoosterButton(GameObject& holder, const char* name, const char* icon, Vector2 anchor, Vector2 position) {
    // The button arrives from its own template with its parts and is only moved under the holder
    // here. Anchors and position are set after the new parent, to which they refer.
    TView& made = BaseHintButtonView::MakeTemplate<TView>(name);
    GameObject& object = made.GetGameObject();
    object.GetComponent<RectTransform>()->SetParent(&holder);
    auto* rect = object.GetComponent<RectTransform>();
    rect->SetAnchors(anchor, anchor);
    rect->SetAnchoredPosition(position);
    const auto circle = CircleSprite(static_cast<int>(ROUND_BUTTON));
    // A part left null is skipped, so one function serves button types with different parts.
    if (made.backgroundColorImage != nullptr) made.backgroundColorImage->SetSprite(circle);
    if (made.backgroundImage != nullptr) made.backgroundImage->SetSprite(circle);
    if (made.badgeBackgroundImage != nullptr) made.badgeBackgroundImage->SetSprite(Sprite::Create(Texture2D::RoundedRectangle(36, 48, 18)));
    if (made.iconImage != nullptr) made.iconImage->SetSprite(TemplateIcons::Icon(icon));
    if (made.iconBaseImage != nullptr) made.iconBaseImage->SetSprite(TemplateIcons::Icon(icon));
    for (Image* ray : made.hintIconRays) {
        if (ray != nullptr) ray->SetSprite(TemplateIcons::Icon("hintrays"));
    }
    if (made.coinIconImage != nullptr) made.coinIconImage->SetSprite(TemplateIcons::Icon("coin"));
    return made;
}

// Makes a column as high as the band. Both horizontal anchors sit at the middle, so left and right
// are signed distances from it: -175 and -115 give the left column, 60 units wide. The zero
// vertical offsets keep its ends on the band's edges at any screen height.
RectTransform& Holder(GameObject& root, const char* name, float left, float right) {
    GameObject& object = TemplateChild(root, name);
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetAnchors({0.5f, WHEEL_BOTTOM}, {0.5f, WHEEL_TOP});
    rect.SetOffsetMin({left, 0});
    rect.SetOffsetMax({right, 0});
    return rect;
}

}  // namespace

// Builds the context whose buttons stand beside the wheel. The holders come before the buttons,
// since each button is made or moved under one of them, and the placement helper gets the same
// holders so that it can reach them later.
Context& MakeWideButtonContextTemplate() {
    ButtonContextAnimationScript* script = nullptr;
    GameObject& root = ContextRoot("GameplayButtonsWide", script);
    auto& installer = root.AddComponent<GameplayButtonInstallerWide>();
    installer.buttonContextAnimationScript = script;

    auto& placement = root.AddComponent<GameplayButtonPlacementHelper>();
    GameObject& top = TemplateChild(root, "TopHolder");
    placement.topHolder = &top.AddComponent<RectTransform>();
    placement.topHolder->SetAnchors({0.5f, WHEEL_TOP}, {0.5f, WHEEL_TOP});
    placement.topHolder->SetSizeDelta({2 * WHEEL_HALF_WIDTH, HOLDER_WIDTH});
    placement.leftHolder = &Holder(root, "LeftHolder", -HOLDER_INNER - HOLDER_WIDTH, -HOLDER_INNER);
    placement.rightHolder = &Holder(root, "RightHolder", HOLDER_INNER, HOLDER_INNER + HOLDER_WIDTH);
    installer.gameplayButtonPlacementHelper = &placement;

    GameObject& right = placement.rightHolder->GetGameObject();
    // Half a round button, 28 units, is the distance from a holder's end to a button's position,
    // so the rewarded button's edge just meets the top. Two 56-unit rounds need 112 units of
    // column, which a share of 0.46 - 0.06 = 0.4 gives from a parent height of 280 up.
    const float half = ROUND_BUTTON / 2;
    installer.multipleHintButtonView = &BoosterButton<MultipleHintButtonView>(right, "MultipleHintButton", "multiplehint", {0.5f, 1}, {0, -half});
    installer.hintButtonView = &BoosterButton<BaseHintButtonView>(right, "HintButton", "hint", {0.5f, 0}, {0, half});

    GameObject& left = placement.leftHolder->GetGameObject();
    GameObject& rewardedObject = TemplateChild(left, "InGameRewardedButton");
    auto& rewardedRect = Rect(rewardedObject, {0.5f, 1}, {ROUND_BUTTON, ROUND_BUTTON}, {0, -half});
    auto& rewarded = rewardedObject.AddComponent<InGameRewardedButtonView>();
    rewarded.selfRectTransform = &rewardedRect;
    rewarded.backGroundRectTransform = &rewardedRect;
    // A second group, apart from the root's, so that this button's alpha can change without
    // touching the one the fade script drives.
    rewarded.selfCanvasGroup = &rewardedObject.AddComponent<Platform::Engine::CanvasGroup>();
    rewarded.backgroundImage = &CircleImage(rewardedObject, static_cast<int>(ROUND_BUTTON));
    rewarded.backgroundImage->SetRaycastTarget(true);
    rewarded.button = &rewardedObject.AddComponent<Lanmere::Tandrel::View::Button>();
    // Made before the front icon so that it lies behind it, a 40-unit disc under a 24-unit icon.
    rewarded.backIconImage = &IconChild(rewardedObject, "Back", {40, 40}, CircleSprite(40));
    rewarded.backImageRT = rewarded.backIconImage->GetGameObject().GetComponent<RectTransform>();
    rewarded.frontIconImage = &IconChild(rewardedObject, "Front", {24, 24}, TemplateIcons::Icon("rewarded"));
    rewarded.frontImageRT = rewarded.frontIconImage->GetGameObject().GetComponent<RectTransform>();
    installer.inGameRewardedButtonView = &rewarded;

    // These are templates of their own, referred to by address and not put under this root here.
    installer.hintTutorialTemplate = &HintTutorialView::Template();
    installer.multipleHintTutorialTemplate = &MultipleHintTutorialView::Template();

    // Added once the installer's pointers are set; the context reaches the views through the
    // installer in its list.
    auto& context = root.AddComponent<Context>("GameplayButtonsWide");
    context.MonoInstallers().push_back(&installer);
    return context;
}

// Builds the context along the upper edge, together with the extra-words buttons at the wheel's
// lower left. It has no placement helper, as its objects are anchored straight to the root.
Context& MakeNarrowButtonContextTemplate() {
    ButtonContextAnimationScript* script = nullptr;
    GameObject& root = ContextRoot("GameplayButtonsNarrow", script);
    auto& installer = root.AddComponent<GameplayButtonInstallerNarrow>();
    installer.buttonContextAnimationScript = script;

    installer.backButtonView = &IconButton<IconButtonView>(root, "BackButton", "back", {0, 1}, TOP_BUTTON, {SIDE_MARGIN, -TOP_MARGIN});

    // The coin holder grows to the left from its right edge, which mirrors the back button's left one.
    auto& holder = CoinHolderView::Create(root, "CoinHolder");
    holder.SelfRectTransform()->SetAnchors({1, 1}, {1, 1});
    // -(30 - 44 / 2) = -8, so the holder's right edge stands as far from the root's side as the
    // back button's left edge does.
    holder.SelfRectTransform()->SetAnchoredPosition({-(SIDE_MARGIN - TOP_BUTTON / 2), -TOP_MARGIN});
    installer.coinHolderView = &holder;

    GameObject& badge = TemplateChild(root, "DifficultyIndicator");
    auto& badgeRect = Rect(badge, {0.5f, 1}, {80, 26}, {0, -TOP_MARGIN});
    auto& difficulty = badge.AddComponent<DifficultyIndicatorView>();
    difficulty.indicatorRectTransform = &badgeRect;
    difficulty.backgroundImage = &badge.AddComponent<Image>();
    // Twice the 80 by 26 badge, with a radius of half the height, which makes a pill.
    difficulty.backgroundImage->SetSprite(Sprite::Create(Texture2D::RoundedRectangle(160, 52, 26)));
    // Clear by its own colour as well as by the root's group, so the context's fade-in alone does
    // not show the badge. The text starts the same way, and both need some alpha in their colours
    // to appear.
    difficulty.backgroundImage->SetColor({1, 1, 1, 0});
    difficulty.difficultyText = &TemplateLayout::AddText(badge, "Text", {0, 0}, {1, 1}, "", 14);
    difficulty.difficultyText->SetColor({1, 1, 1, 0});
    installer.difficultyIndicatorView = &difficulty;

    // Both variants stand on the same spot and would overlap if shown together; the installer
    // receives both.
    installer.extraWordsButtonView = &ExtraWordsButton<IconButtonView>(root, "ExtraWordsButton");
    installer.extraWordsProgressiveButtonView = &ExtraWordsButton<ExtraWordsButtonView>(root, "ExtraWordsProgressiveButton");
    installer.extraWordTutorialTemplate = &EmptyTemplate<ExtraWordTutorialView>("ExtraWordTutorial");

    auto& context = root.AddComponent<Context>("GameplayButtonsNarrow");
    context.MonoInstallers().push_back(&installer);
    return context;
}

// Builds the smallest of the three contexts: the extra-words pair is all it holds, in the same
// place as in the narrow one, so a change to ExtraWordsButton moves the buttons in both.
Context& MakeTutorialButtonContextTemplate() {
    ButtonContextAnimationScript* script = nullptr;
    GameObject& root = ContextRoot("TutorialButtons", script);
    auto& installer = root.AddComponent<TutorialButtonInstaller>();
    installer.buttonContextAnimationScript = script;
    installer.extraWordsButtonView = &ExtraWordsButton<IconButtonView>(root, "ExtraWordsButton");
    installer.extraWordsProgressiveButtonView = &ExtraWordsButton<ExtraWordsButtonView>(root, "ExtraWordsProgressiveButton");
    auto& context = root.AddComponent<Context>("TutorialButtons");
    context.MonoInstallers().push_back(&installer);
    return context;
}

}  // namespace Game::ButtonTemplates
