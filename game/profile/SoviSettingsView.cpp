/*
 * Builds the settings card in code and drives one opened copy of it. MakeSettingsTemplate lays out
 * the hierarchy and fills the view's pointers; a clone copies those pointers, and RemapReferences
 * then turns them to its own children. The initialise methods bind a model to each button, mostly
 * through a controller the view owns, and reveal rows that start hidden. ArrangeRows reads which
 * rows are active, so it belongs after those calls and again after a change in what is shown. Null
 * controls are skipped.
 */
#include "game/profile/SoviSettingsView.h"

#include <algorithm>

#include "framework/ui/Button.h"
#include "game/ui/buttons/AmbientToggleButtonController.h"
#include "game/ui/buttons/IconButtonView.h"
#include "game/ui/buttons/MusicToggleButtonController.h"
#include "game/ui/buttons/PrivacyPolicyButtonController.h"
#include "game/ui/buttons/RoundCloseButton.h"
#include "game/ui/buttons/SoundToggleButtonController.h"
#include "game/ui/buttons/SupportMailButtonController.h"
#include "game/ui/buttons/TextButtonView.h"
#include "game/ui/buttons/ToggleButtonView.h"
#include "game/ui/buttons/VibrationToggleButtonController.h"
#include "game/ui/layout/TemplateIcons.h"
#include "game/ui/layout/TemplateLayout.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MemoTemplate.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace Game {
namespace {

using Platform::Engine::Color;
using Platform::Engine::GameObject;
using Platform::Engine::Image;
using Platform::Engine::RectTransform;
using Platform::Engine::Sprite;
using Platform::Engine::Texture2D;
using Platform::Engine::Vector2;

// Positions on the panel are measured from its centre, so its edges lie at -165 and 165 across and
// at -300 and 300 up and down. ArrangeRows computes with the same height, so the two must change
// together.
constexpr float SETTINGS_PANEL_WIDTH = 330;
constexpr float SETTINGS_PANEL_HEIGHT = 600;
constexpr Color SETTINGS_PANEL_COLOR{0.97f, 0.96f, 0.93f, 1};
constexpr Color SETTINGS_INK{0.08f, 0.2f, 0.26f, 1};

// A rounded card on the image: a small rounded square drawn sliced, its corners kept.
void SettingsRounded(Image& image, float radius) {
    // Two corners and 2 pixels between them: radius 20 gives a 42 pixel square. The slice borders
    // equal the radius, so only that middle strip stretches and the corners stay round at whatever
    // size the image is drawn.
    const int side = static_cast<int>(radius * 2 + 2);
    image.SetType(Platform::Engine::ImageType::Sliced);
    image.SetSprite(Sprite::Create(Texture2D::RoundedRectangle(side, side, radius),
                                   Platform::Engine::Vector4{radius, radius, radius, radius}));
}

// A switch of the grid: its card, the icon above the title and the state line under it.
ToggleButtonView& SettingsToggle(GameObject& parent, const char* name, Vector2 position, const char* onIcon,
                                 const char* offIcon) {
    using namespace TemplateLayout;
    RectTransform& rect = Centred(parent, name, position, {140, 104});
    GameObject& object = rect.GetGameObject();
    auto& toggle = object.AddComponent<ToggleButtonView>();
    toggle.selfRectTransform = &rect;
    toggle.backGroundRectTransform = &rect;
    toggle.backgroundImage = &object.AddComponent<Image>();
    // Almost transparent: this image covers the whole cell to catch taps, while the visible card
    // is the separate Background child below.
    toggle.backgroundImage->SetColor({1, 1, 1, 1.0f / 255.0f});
    toggle.backgroundImage->SetRaycastTarget(true);
    toggle.button = &object.AddComponent<Lanmere::Tandrel::View::Button>();
    toggle.backgroundColorImage = &AddImage(object, "Background", {0, 0}, {1, 1}, {1, 1, 1, 1});
    SettingsRounded(*toggle.backgroundColorImage, 20);
    RectTransform& icon = Centred(object, "Icon", {0, 22}, {36, 36});
    toggle.iconImage = &icon.GetGameObject().AddComponent<Image>();
    // The icon takes no taps itself, so that a touch on it reaches the switch underneath.
    toggle.iconImage->SetRaycastTarget(false);
    toggle.toggledOnSprite = TemplateIcons::Icon(onIcon);
    toggle.toggledOffSprite = TemplateIcons::Icon(offIcon);
    toggle.iconImage->SetSprite(toggle.toggledOnSprite);
    toggle.buttonText = &CentredText(object, "Title", {0, -14}, {130, 24}, 17);
    toggle.toggleText = &CentredText(object, "State", {0, -36}, {130, 20}, 13);
    toggle.isAutoSizingEnabled = false;
    return toggle;
}

// A row button: a pill with its label (and an icon at its left when asked).
TextButtonView& SettingsRow(GameObject& parent, const char* name, Vector2 position, Vector2 size, Color fill,
                            const char* icon = nullptr) {
    using namespace TemplateLayout;
    RectTransform& rect = Centred(parent, name, position, size);
    GameObject& object = rect.GetGameObject();
    auto& button = object.AddComponent<TextButtonView>();
    button.selfRectTransform = &rect;
    button.backGroundRectTransform = &rect;
    button.backgroundColorImage = &object.AddComponent<Image>();
    // A radius of half the height makes the ends full half circles: 25 for a row 50 high, 15 for
    // one 30 high.
    SettingsRounded(*button.backgroundColorImage, size.y / 2);
    button.backgroundColorImage->SetColor(fill);
    button.backgroundColorImage->SetRaycastTarget(true);
    button.button = &object.AddComponent<Lanmere::Tandrel::View::Button>();
    // With an icon the label gives up 28 at the left: it narrows by 28 and moves right by half of
    // that, which keeps its right edge in place. A 292 wide row has a 268 wide label without an
    // icon, and with one a 240 wide label shifted by 14; both end 12 short of the row's right
    // edge.
    const float iconRoom = icon != nullptr ? 28.0f : 0.0f;
    button.buttonText = &CentredText(object, "Label", {iconRoom / 2, 0}, {size.x - 24 - iconRoom, size.y - 8}, 17);
    button.buttonText->SetColor(SETTINGS_INK);
    if (icon != nullptr) {
        RectTransform& iconRect = Anchored(object, "Icon", {22, 0}, {24, 24}, {0, 0.5f});
        button.iconImage = &iconRect.GetGameObject().AddComponent<Image>();
        button.iconImage->SetSprite(TemplateIcons::Icon(icon));
        button.iconImage->SetColor(SETTINGS_INK);
        button.iconImage->SetRaycastTarget(false);
    }
    return button;
}

// Builds a new template at each call and fills in the pointers that the methods below rely on. The
// row positions given here are provisional, since ArrangeRows stacks the active rows afresh.
SoviSettingsView& MakeSettingsTemplate() {
    using namespace TemplateLayout;
    GameObject& root = GameObject::CreateTemplate("SoviSettingsView");
    Stretch(root.AddComponent<RectTransform>());
    auto& view = root.AddComponent<SoviSettingsView>();
    RectTransform& panel = Centred(root, "Panel", {0, 0}, {SETTINGS_PANEL_WIDTH, SETTINGS_PANEL_HEIGHT});
    view.panel = &panel;
    GameObject& panelObject = panel.GetGameObject();
    view.canvasGroup = &panelObject.AddComponent<Platform::Engine::CanvasGroup>();
    // Anchored to the panel's corners and made before the other children, so that it lies behind
    // them. Because it is stretched, ArrangeRows can shorten it by moving its lower offset alone.
    Image& card = AddImage(panelObject, "Card", {0, 0}, {1, 1}, SETTINGS_PANEL_COLOR);
    view.cardImage = &card;
    SettingsRounded(card, 28);
    card.SetRaycastTarget(true);   // taps on the card stay on the card

    view.titleText = &CentredText(panelObject, "Title", {0, 258}, {260, 40}, 28);
    view.titleText->SetColor(SETTINGS_INK);
    view.levelText = &CentredText(panelObject, "Level", {0, 224}, {260, 24}, 15);
    view.levelText->SetColor({SETTINGS_INK.r, SETTINGS_INK.g, SETTINGS_INK.b, 0.7f});

    // The cells are 140 by 104. Centres at -76 and 76 leave a gap of 12 between the columns, and
    // 146 and 30 leave the same 12 between the lines. The outer edges fall at -146 and 146, which
    // is why the rows below are 292 wide.
    view.musicToggle = &SettingsToggle(panelObject, "MusicToggle", {-76, 146}, "music", "musicoff");
    view.soundToggle = &SettingsToggle(panelObject, "SoundToggle", {76, 146}, "sound", "soundoff");
    view.ambientToggle = &SettingsToggle(panelObject, "AmbientToggle", {-76, 30}, "ambient", "ambientoff");
    view.vibrationToggle = &SettingsToggle(panelObject, "VibrationToggle", {76, 30}, "haptic", "hapticoff");

    const Color row{0.87f, 0.92f, 0.93f, 1};
    view.languageButton = &SettingsRow(panelObject, "LanguageButton", {0, -64}, {292, 50}, row, "language");
    view.supportButton = &SettingsRow(panelObject, "SupportButton", {0, -124}, {292, 50}, row, "support");
    // Support, account and redeem start hidden and are shown by their own initialise methods;
    // until then ArrangeRows gives them no place.
    view.supportButton->GetGameObject().SetActive(false);
    view.accountButton = &SettingsRow(panelObject, "AccountButton", {0, -184}, {292, 50}, row, "save");
    view.accountButton->GetGameObject().SetActive(false);
    // The zero alpha fill leaves just the label to be seen, but the pill still takes taps over its
    // full 200 by 30.
    view.redeemButton = &SettingsRow(panelObject, "RedeemButton", {0, -226}, {200, 30}, {1, 1, 1, 0});
    view.redeemButton->GetGameObject().SetActive(false);
    view.privacyButton = &SettingsRow(panelObject, "PrivacyButton", {0, -266}, {220, 30}, {1, 1, 1, 0});
    view.privacyButton->buttonText->SetFontSize(14);

    view.closeButton = &MakeRoundCloseButton(panelObject, {SETTINGS_PANEL_WIDTH / 2 - 34, SETTINGS_PANEL_HEIGHT / 2 - 34}, SETTINGS_INK);
    return view;
}

// Flips the switch's own state (the argument is not read: the click flipped the store).
void FlipSettingsToggle(ToggleButtonView* toggle) {
    if (toggle != nullptr) toggle->ToggleButton(false);
}

}  // namespace

// The constructors and the destructor are defined in this file because the header only
// forward-declares the controllers, and unique_ptr needs their complete types to delete them.
SoviSettingsView::SoviSettingsView() = default;

// Copies the pointers as they are, so until RemapReferences runs they still refer to the source's
// children. The controllers are not copied: each is bound to one view's buttons, and the copy
// starts with none until its initialise methods run. A new pointer field must be added both here
// and in RemapReferences; left out here, it would be null in every clone.
SoviSettingsView::SoviSettingsView(const SoviSettingsView& other)
    : Cloneable(other),
      titleText(other.titleText),
      levelText(other.levelText),
      musicToggle(other.musicToggle),
      soundToggle(other.soundToggle),
      ambientToggle(other.ambientToggle),
      vibrationToggle(other.vibrationToggle),
      languageButton(other.languageButton),
      supportButton(other.supportButton),
      privacyButton(other.privacyButton),
      redeemButton(other.redeemButton),
      accountButton(other.accountButton),
      canvasGroup(other.canvasGroup),
      cardImage(other.cardImage) {}

SoviSettingsView::~SoviSettingsView() = default;

SoviSettingsView& SoviSettingsView::MakeTemplate() { return MakeSettingsTemplate(); }

const SoviSettingsView& SoviSettingsView::Template() { return Platform::Engine::MemoTemplate<&MakeSettingsTemplate>(); }

// The view owns the controller, so the binding lasts as long as the view. A second call builds a
// new controller and then destroys the former one. The sound, vibration, ambient and privacy
// methods follow the same pattern.
void SoviSettingsView::InitializeMusicButton(const BaseButtonModel& model) {
    if (musicToggle == nullptr) return;
    _musicController = std::make_unique<MusicToggleButtonController>(musicToggle);
    _musicController->InitializeButton(model);
}

void SoviSettingsView::InitializeSoundButton(const BaseButtonModel& model) {
    if (soundToggle == nullptr) return;
    _soundController = std::make_unique<SoundToggleButtonController>(soundToggle);
    _soundController->InitializeButton(model);
}

void SoviSettingsView::InitializeVibrationButton(const BaseButtonModel& model) {
    if (vibrationToggle == nullptr) return;
    _vibrationController = std::make_unique<VibrationToggleButtonController>(vibrationToggle);
    _vibrationController->InitializeButton(model);
}

void SoviSettingsView::InitializeAmbientSoundButton(const BaseButtonModel& model) {
    if (ambientToggle == nullptr) return;
    _ambientController = std::make_unique<AmbientToggleButtonController>(ambientToggle);
    _ambientController->InitializeButton(model);
}

void SoviSettingsView::InitializePrivacyPolicyButton(const BaseButtonModel& model) {
    if (privacyButton == nullptr) return;
    _privacyController = std::make_unique<PrivacyPolicyButtonController>(privacyButton);
    _privacyController->InitializeButton(model);
}

void SoviSettingsView::InitializeSupportButton(const BaseButtonModel& model) {
    if (supportButton == nullptr) return;
    // The template leaves this row hidden. Showing it changes the stack, so ArrangeRows has to run
    // afterwards for the rows below to move down.
    supportButton->GetGameObject().SetActive(true);
    _supportController = std::make_unique<SupportMailButtonController>(supportButton);
    _supportController->InitializeButton(model);
    // The label is the text alone: the envelope stands as the row's icon.
    supportButton->SetText(model.Text);
}

void SoviSettingsView::InitializeLanguageButton(const BaseButtonModel& model) {
    // The model goes straight to the button view; no controller is kept for this row.
    if (languageButton != nullptr) languageButton->InitializeButton(model);
}

void SoviSettingsView::InitializeSignInButton(const BaseButtonModel& model, bool isActive, bool loggedIn) {
    if (accountButton == nullptr) return;
    accountButton->GetGameObject().SetActive(isActive);
    // For a hidden row the model is not read, so a later call with isActive true must bring the
    // full model again.
    if (!isActive) return;
    accountButton->InitializeButton(model);
    if (accountButton->iconImage != nullptr) accountButton->iconImage->SetSprite(TemplateIcons::Icon(loggedIn ? "profile" : "save"));
}

void SoviSettingsView::UserSignedOutApple(const std::string& text) {
    if (accountButton == nullptr) return;
    accountButton->SetText(text);
    // The same icon InitializeSignInButton picks when loggedIn is false. Whether the row is shown
    // stays as it was.
    if (accountButton->iconImage != nullptr) accountButton->iconImage->SetSprite(TemplateIcons::Icon("save"));
}

void SoviSettingsView::InitializeRedeemButton(const BaseButtonModel& model) {
    if (redeemButton == nullptr) return;
    redeemButton->GetGameObject().SetActive(true);
    // Uses the privacy button's controller type, but in a pointer of its own, so setting up one
    // button does not destroy the other's controller.
    _redeemController = std::make_unique<PrivacyPolicyButtonController>(redeemButton);
    _redeemController->InitializeButton(model);
}

// Call these once per change of the stored setting: two calls cancel out, and a call made merely
// to repeat the current value would leave the switch showing the opposite.
void SoviSettingsView::UpdateMusicButton(bool /*status*/) { FlipSettingsToggle(musicToggle); }
void SoviSettingsView::UpdateSoundButton(bool /*status*/) { FlipSettingsToggle(soundToggle); }
void SoviSettingsView::UpdateAmbientSoundButton(bool /*status*/) { FlipSettingsToggle(ambientToggle); }
void SoviSettingsView::UpdateVibrationButton(bool /*status*/) { FlipSettingsToggle(vibrationToggle); }

void SoviSettingsView::SetLevelText(const std::string& text) {
    if (levelText != nullptr) levelText->SetText(text);
}

void SoviSettingsView::AddCloseButtonAction(const Action& action) {
    // The result of Add is assigned back to the event, so the new action joins those already there
    // instead of replacing them.
    if (closeButton != nullptr && closeButton->Button() != nullptr) closeButton->Button()->ButtonClickEvent = closeButton->Button()->ButtonClickEvent.Add(action);
}

// Works from constants and not from the current positions, so it can be repeated whenever a row is
// shown or hidden.
void SoviSettingsView::ArrangeRows() {
    constexpr float FIRST_ROW = -64;
    constexpr float ROW_STEP = 60;
    float y = FIRST_ROW;
    // The order of this list is the order on screen.
    for (TextButtonView* row : {languageButton, supportButton, accountButton, redeemButton}) {
        // A missing or hidden row uses up no step: with support hidden, account moves up from -184
        // to -124.
        if (row == nullptr || !row->GetGameObject().ActiveSelf()) continue;
        if (RectTransform* rect = row->GetGameObject().GetRectTransform()) rect->SetAnchoredPosition({0, y});
        y -= ROW_STEP;
    }
    // Here y is already one step past the last shown row, so this lands 46 under that row's
    // centre. With the language row alone y is -124 and the privacy line goes to -110; with three
    // rows it goes to -230.
    const float privacyY = y + ROW_STEP / 2 - 16;
    if (privacyButton != nullptr) {
        if (RectTransform* rect = privacyButton->GetGameObject().GetRectTransform()) rect->SetAnchoredPosition({0, privacyY});
    }
    // The card keeps its top (the title and the switches) and ends 30 under the privacy line.
    if (cardImage == nullptr) return;
    // Held within the panel's own edges: one row gives -140 and three give -260, while four would
    // give -320 and are held at -300.
    const float bottom = std::min(SETTINGS_PANEL_HEIGHT / 2, std::max(-SETTINGS_PANEL_HEIGHT / 2, privacyY - 30));
    // The offset counts up from the panel's lower edge: a bottom of -140 lifts the card's edge by
    // 160 and leaves it 440 high.
    if (RectTransform* card = cardImage->GetGameObject().GetRectTransform()) card->SetOffsetMin({0, bottom + SETTINGS_PANEL_HEIGHT / 2});
    // The shorter card stands in the middle of the screen.
    if (panel != nullptr) panel->SetAnchoredPosition({0, -(SETTINGS_PANEL_HEIGHT / 2 + bottom) / 2});
}

// Without this step a clone's methods would write to the template's texts and buttons. The base
// handles its own references first; each pointer declared in this class then needs its line here.
void SoviSettingsView::RemapReferences(const Platform::Engine::CloneMap& map) {
    BasePopupView::RemapReferences(map);
    map.Remap(titleText);
    map.Remap(levelText);
    map.Remap(musicToggle);
    map.Remap(soundToggle);
    map.Remap(ambientToggle);
    map.Remap(vibrationToggle);
    map.Remap(languageButton);
    map.Remap(supportButton);
    map.Remap(privacyButton);
    map.Remap(redeemButton);
    map.Remap(accountButton);
    map.Remap(canvasGroup);
    map.Remap(cardImage);
}

}  // namespace Game
