/*
 * Builds a template object tree for each sheet content and hands the set out as a catalogue keyed
 * by content type id. Small helpers place a child at a given distance below the top; a builder per
 * content wires the children into its view's pointers and leaves texts and colours to the view's
 * Initialize. SlidePopupContentData::Default keeps the set in a static and rebuilds it when the
 * first template is gone. The distances are fixed numbers, so a row made taller means moving the
 * rows below it by hand.
 */
#include <cstdlib>
#include <memory>

#include "framework/ui/Button.h"
#include "game/ui/buttons/RoundedButtonView.h"
#include "game/ui/buttons/TextButtonView.h"
#include "game/ui/layout/TemplateLayout.h"
#include "game/ui/sheets/SlidePopupContentData.h"
#include "game/ui/sheets/SlidePopupContentViews.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

// The content templates of the UI kit's sheets, built in code: a title and a description at the
// top of the sheet's panel, the buttons stacked towards its bottom.
namespace Game {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::RectTransform;
using Platform::Engine::Text;
using Platform::Engine::Vector2;

constexpr float SIDE = 24.0f;
constexpr float SHEET_BUTTON_HEIGHT = 56.0f;

// A child rectangle spanning the panel's width less the sides, `height` high, its top `top` below
// the panel's top.
RectTransform& Row(GameObject& parent, const char* name, float top, float height) {
    GameObject& child = TemplateLayout::TemplateChild(parent, name);
    auto& rect = child.AddComponent<RectTransform>();
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5f, 1});
    // Anchors spread from 0 to 1 make the size delta's x an addition to the parent's width, so
    // twice the side is taken off: a panel 360 wide gives a row of 360 - 48 = 312.
    rect.SetSizeDelta({-2 * SIDE, height});
    // The vertical axis points up, so a distance below the top is negative; with the pivot at the
    // top edge it places the row's upper edge, not its middle.
    rect.SetAnchoredPosition({0, -top});
    return rect;
}

Text& AddLabel(GameObject& parent, const char* name, float top, float height, int size) {
    auto& text = Row(parent, name, top, height).GetGameObject().AddComponent<Text>();
    text.SetFontSize(size);
    text.SetAlignment(Platform::Engine::TextAnchor::MiddleCenter);
    text.SetRaycastTarget(false);
    return text;
}

// A rounded button centred on a row, with a 20 x 20 icon beside its label when asked. The button
// sizes itself to its label (between the text buttons' least and greatest widths, which fit every
// screen), so its rectangle is anchored at the row's top centre: on anchors spanning the panel that
// width would be added to the panel's own.
RoundedButtonView& AddRoundedButton(GameObject& parent, const char* name, float top, bool withIcon = false) {
    GameObject& object = TemplateLayout::TemplateChild(parent, name);
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetAnchors({0.5f, 1}, {0.5f, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta({BaseTextButtonView::MIN_WIDTH, SHEET_BUTTON_HEIGHT});
    rect.SetAnchoredPosition({0, -top});
    auto& fill = object.AddComponent<Platform::Engine::Image>();
    auto& frameworkButton = object.AddComponent<Lanmere::Tandrel::View::Button>();
    GameObject& labelObject = TemplateLayout::TemplateChild(object, "Label");
    auto& labelRect = labelObject.AddComponent<RectTransform>();
    // Centre anchors make the label's anchored position an offset from the button's middle, which
    // the content views use to shift it to the right of an icon.
    labelRect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    labelRect.SetSizeDelta({200, SHEET_BUTTON_HEIGHT});
    auto& label = labelObject.AddComponent<Text>();
    label.SetFontSize(20);
    label.SetAlignment(Platform::Engine::TextAnchor::MiddleCenter);
    label.SetRaycastTarget(false);
    auto& button = object.AddComponent<RoundedButtonView>();
    button.selfRectTransform = &rect;
    button.backGroundRectTransform = &rect;
    button.backgroundColorImage = &fill;
    button.button = &frameworkButton;
    button.buttonText = &label;
    if (withIcon) {
        // The icon starts in the middle of the button, on top of the label; the content's view
        // later moves the two apart, once the label's text is known.
        Platform::Engine::Image& icon = TemplateLayout::AddImage(object, "Icon", {0.5f, 0.5f}, {0.5f, 0.5f}, {1, 1, 1, 1});
        icon.GetGameObject().GetComponent<RectTransform>()->SetSizeDelta({20, 20});
        button.iconImage = &icon;
    }
    return button;
}

// A button shown only by its label, on a row 40 high. The hit area spans the full row, so a tap
// beside the words counts too.
TextButtonView& AddTextButton(GameObject& parent, const char* name, float top) {
    RectTransform& rect = Row(parent, name, top, 40);
    GameObject& object = rect.GetGameObject();
    auto& hit = object.AddComponent<Platform::Engine::Image>();
    // Alpha 0 draws nothing, yet the image still gives the row a surface for taps, which the label
    // does not take.
    hit.SetColor({1, 1, 1, 0});
    auto& frameworkButton = object.AddComponent<Lanmere::Tandrel::View::Button>();
    Text& label = TemplateLayout::AddText(object, "Label", {0, 0}, {1, 1}, "", 18);
    label.SetRaycastTarget(false);
    auto& button = object.AddComponent<TextButtonView>();
    button.selfRectTransform = &rect;
    button.backGroundRectTransform = &rect;
    button.button = &frameworkButton;
    button.buttonText = &label;
    return button;
}

GameObject& ContentRoot(const char* name) {
    GameObject& root = GameObject::CreateTemplate(name);
    TemplateLayout::Stretch(root.AddComponent<RectTransform>());
    return root;
}

// A one-pixel sprite of that colour, standing for a provider's logo.
std::shared_ptr<Platform::Engine::Sprite> Logo(Platform::Engine::Color32 colour) {
    auto texture = std::make_shared<Platform::Engine::Texture2D>(1, 1);
    texture->SetPixel(0, 0, colour);
    return Platform::Engine::Sprite::Create(texture);
}

// Each top follows from the row above: the description ends at 80 + 80 = 160, the sure button
// spans 176 to 232 and the cancel button 244 to 300. A PanelHeight below 300 therefore leaves the
// cancel button sticking out of the content's rectangle.
const SlidePopupContentView& AreYouSure() {
    GameObject& root = ContentRoot("AreYouSureSlideContent");
    auto& view = root.AddComponent<AreYouSureSlideContentView>();
    // The content's own height is its model's: the rectangle hangs from the sheet's top edge across
    // its width, so the height given stays inside the sheet.
    RectTransform& panel = *root.GetComponent<RectTransform>();
    panel.SetAnchors({0, 1}, {1, 1});
    panel.SetPivot({0.5f, 1});
    panel.SetAnchoredPosition({0, 0});
    // A width delta of 0 means exactly the parent's width. The height stays 0 until the view's
    // Initialize writes the model's PanelHeight; the children hang from the top edge, so that
    // change does not move them.
    panel.SetSizeDelta({0, 0});
    view.panelRectTransform = &panel;
    view.title = &AddLabel(root, "Title", 40, 32, 24);
    view.description = &AddLabel(root, "Description", 80, 80, 18);
    view.sureButton = &AddRoundedButton(root, "SureButton", 176);
    view.cancelButton = &AddRoundedButton(root, "CancelButton", 244);
    return view;
}

// The part both cloud contents share, returned as the concrete view so that the caller can add its
// own buttons. Both logos are set, since only the model given to Initialize tells which one is
// shown.
template <class View>
View& CloudRoot(const char* name) {
    GameObject& root = ContentRoot(name);
    auto& view = root.AddComponent<View>();
    view.title = &AddLabel(root, "Title", 40, 32, 24);
    view.description = &AddLabel(root, "Description", 80, 60, 18);
    view.appleIcon = Logo({26, 26, 26, 255});
    view.googleIcon = Logo({66, 133, 244, 255});
    return view;
}

const SlidePopupContentView& CloudLogin() {
    auto& view = CloudRoot<CloudLoginSlideContentView>("CloudLoginSlideContent");
    view.signInButton = &AddRoundedButton(view.GetGameObject(), "SignInButton", 156, true);
    return view;
}

const SlidePopupContentView& CloudAccount() {
    auto& view = CloudRoot<CloudAccountSlideContentView>("CloudAccountSlideContent");
    view.signOutButton = &AddRoundedButton(view.GetGameObject(), "SignOutButton", 156, true);
    view.deleteAccountButton = &AddTextButton(view.GetGameObject(), "DeleteAccountButton", 228);
    return view;
}

template <class View>
View& ExitRoot(const char* name) {
    GameObject& root = ContentRoot(name);
    auto& view = root.AddComponent<View>();
    view.title = &AddLabel(root, "Title", 40, 32, 24);
    view.description = &AddLabel(root, "Description", 80, 60, 18);
    return view;
}

const SlidePopupContentView& ExitPopup() {
    auto& view = ExitRoot<ExitSlidePopupContentView>("ExitSlidePopupContent");
    view.exitGameButton = &AddRoundedButton(view.GetGameObject(), "ExitGameButton", 156);
    view.cancelButton = &AddRoundedButton(view.GetGameObject(), "CancelButton", 222);
    return view;
}

// Same layout as ExitPopup, but a view of another type with its own pointer for the confirming
// button, so a change to the button rows has to be made in both.
const SlidePopupContentView& ExitMiniGame() {
    auto& view = ExitRoot<ExitMinigameSlidePopupContent>("ExitMinigameSlidePopupContent");
    view.confirmButton = &AddRoundedButton(view.GetGameObject(), "ConfirmButton", 156);
    view.cancelButton = &AddRoundedButton(view.GetGameObject(), "CancelButton", 222);
    return view;
}

// Field, paste and confirm are stacked at 88 to 144, 150 to 190 and 216 to 272. The tops are
// fixed, so confirm stays in place while the view hides the paste button.
const SlidePopupContentView& Redeem() {
    GameObject& root = ContentRoot("RedeemSlidePopupContent");
    auto& view = root.AddComponent<RedeemSlidePopupContentView>();
    view.headerText = &AddLabel(root, "Header", 40, 32, 24);

    RectTransform& frame = Row(root, "InputFrame", 88, 56);
    view.inputFieldRectangleImage = &frame.GetGameObject().AddComponent<Platform::Engine::Image>();
    GameObject& fieldObject = TemplateLayout::TemplateChild(frame.GetGameObject(), "InputField");
    TemplateLayout::Stretch(fieldObject.AddComponent<RectTransform>());
    // The whole frame takes taps through this invisible image; text and placeholder are no raycast
    // targets, so the hit lands on the object where the view puts its SheetFieldClick.
    fieldObject.AddComponent<Platform::Engine::Image>().SetColor({1, 1, 1, 0});
    auto& field = fieldObject.AddComponent<Platform::Engine::InputField>();
    field.textComponent = &TemplateLayout::AddText(fieldObject, "Text", {0, 0}, {1, 1}, "", 22);
    field.textComponent->SetRaycastTarget(false);
    Text& placeholder = TemplateLayout::AddText(fieldObject, "Placeholder", {0, 0}, {1, 1}, "", 22);
    placeholder.SetRaycastTarget(false);
    field.placeholder = &placeholder.GetGameObject();
    view.inputField = &field;
    view.pasteButton = &AddTextButton(root, "PasteButton", 150);

    RectTransform& confirm = Row(root, "ConfirmButton", 216, SHEET_BUTTON_HEIGHT);
    confirm.GetGameObject().AddComponent<Platform::Engine::Image>();
    view.confirmButton = &confirm.GetGameObject().AddComponent<Lanmere::Tandrel::View::Button>();
    view.confirmButtonText = &TemplateLayout::AddText(confirm.GetGameObject(), "Label", {0, 0}, {1, 1}, "", 20);
    view.confirmButtonText->SetRaycastTarget(false);
    return view;
}

// The fill spans 36 to 186 and so encloses the title (60 to 100) and the description (110 to 170);
// moving either label may mean changing the fill's height too.
const SlidePopupContentView& RewardedAd() {
    GameObject& root = ContentRoot("RewardedPopupSlideContent");
    auto& view = root.AddComponent<RewardedPopupSlideContentView>();
    RectTransform& stroke = Row(root, "Stroke", 24, 4);
    view.strokeImage = &stroke.GetGameObject().AddComponent<Platform::Engine::Image>();
    RectTransform& fill = Row(root, "Fill", 36, 150);
    view.fillImage = &fill.GetGameObject().AddComponent<Platform::Engine::Image>();
    view.fillImage->SetRaycastTarget(false);
    view.title = &AddLabel(root, "Title", 60, 40, 24);
    view.description = &AddLabel(root, "Description", 110, 60, 18);
    RectTransform& secondStroke = Row(root, "SecondaryStroke", 196, 2);
    view.secondaryStrokeImage = &secondStroke.GetGameObject().AddComponent<Platform::Engine::Image>();
    RectTransform& secondFill = Row(root, "SecondaryFill", 206, 8);
    view.secondaryFillImage = &secondFill.GetGameObject().AddComponent<Platform::Engine::Image>();
    view.watchAdButton = &AddRoundedButton(root, "WatchAdButton", 240);
    return view;
}

// A 20 x 20 white arrow over a tray, pointing up (share) or down (save), for a button's icon.
std::shared_ptr<Platform::Engine::Sprite> ArrowIcon(bool up) {
    constexpr int SIZE = 20;
    auto texture = std::make_shared<Platform::Engine::Texture2D>(SIZE, SIZE);
    const Platform::Engine::Color32 ink{255, 255, 255, 255};
    const Platform::Engine::Color32 clear{255, 255, 255, 0};
    for (int y = 0; y < SIZE; ++y) {
        for (int x = 0; x < SIZE; ++x) {
            // y up from the bottom row: the tray's floor and walls, then the arrow's shaft and head.
            const bool tray = (y <= 2 && x >= 2 && x <= 17) || (y <= 7 && (x == 2 || x == 3 || x == 16 || x == 17));
            const bool shaft = x >= 9 && x <= 10 && y >= 5 && y <= 18;
            const int tip = up ? 18 : 5;
            const int fromTip = up ? tip - y : y - tip;
            // x * 2 - 19 is twice the distance from the middle, 9.5, which keeps the test in whole
            // numbers. The two bounds cut a hollow chevron: at fromTip 0 columns 9 and 10 are ink,
            // at fromTip 5 columns 4 to 6 and 13 to 15.
            const bool head = fromTip >= 0 && fromTip <= 5 && std::abs(x * 2 - 19) <= 2 * fromTip + 1 && std::abs(x * 2 - 19) >= 2 * fromTip - 3;
            // y counts from the bottom while the row written is SIZE - 1 - y, so y 0 goes to row
            // 19.
            texture->SetPixel(x, SIZE - 1 - y, tray || shaft || head ? ink : clear);
        }
    }
    return Platform::Engine::Sprite::Create(texture);
}

// One layout for both share contents; they differ in view type because each view accepts only its
// own model.
template <class View>
const SlidePopupContentView& Share(const char* name) {
    GameObject& root = ContentRoot(name);
    auto& view = root.AddComponent<View>();
    view.title = &AddLabel(root, "Title", 28, 36, 24);
    view.shareButton = &AddRoundedButton(root, "ShareButton", 84, true);
    view.shareImage = view.shareButton->iconImage;
    view.shareImage->SetSprite(ArrowIcon(true));
    view.saveButton = &AddRoundedButton(root, "SaveButton", 156, true);
    view.saveImage = view.saveButton->iconImage;
    view.saveImage->SetSprite(ArrowIcon(false));
    return view;
}

// Makes a fresh set of templates on each call. AreYouSure stands first, and Default watches that
// entry to know whether the set still exists.
SlidePopupContentData MakeCatalogue() {
    SlidePopupContentData data;
    data.contentTypes = {{"AreYouSure", &AreYouSure()},     {"CloudLogin", &CloudLogin()},
                         {"CloudAccount", &CloudAccount()}, {"ExitPopup", &ExitPopup()},
                         {"ExitMiniGame", &ExitMiniGame()}, {"Redeem", &Redeem()},
                         {"RewardedAd", &RewardedAd()},
                         {"BotanicShare", &Share<ShareBotanicSlidePopupContentView>("ShareBotanicSlidePopupContent")},
                         {"KintsugiShare", &Share<ShareKintsugiSlidePopupContentView>("ShareKintsugiSlidePopupContent")}};
    return data;
}

}  // namespace

// Callers get the same catalogue object each time, but a rebuild replaces its contents, so a
// template pointer must not be kept from one application to the next.
const SlidePopupContentData& SlidePopupContentData::Default() {
    // The templates are objects of the running application: made again for a new one.
    static Platform::Engine::ObjectRef<Platform::Engine::Component> madeWith;
    static SlidePopupContentData catalogue;
    // Null on the first call and again once the referenced template has been destroyed; that one
    // template stands for the whole set.
    if (madeWith == nullptr) {
        catalogue = MakeCatalogue();
        madeWith = const_cast<SlidePopupContentView*>(catalogue.contentTypes.front().ContentViewPrefab);
    }
    return catalogue;
}

}  // namespace Game
