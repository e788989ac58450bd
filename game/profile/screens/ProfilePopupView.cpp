/*
 * Builds the profile popup's template in code, fills a copy for one showing and runs its edit
 * sheet. InitializeView wires the controls once, takes the view model, colours the parts and
 * starts the opening animation. The sheet then slides between a closed and an open height and
 * holds two pages, name and avatar, with isEditPanelOpen and isAvatarEditMode telling which state
 * it is in. Sheet movements share one sequence, which is killed before a new one starts. An avatar
 * being tried lives in _viewModel.CurrentAvatarIndex, while activeAvatarIndex holds the one to
 * return to if the choice is not saved.
 */
#include "game/profile/screens/ProfilePopupView.h"

#include <algorithm>

#include "framework/injection/Injector.h"
#include "framework/tools/SafeListenerExtensions.h"
#include "framework/ui/Button.h"
#include "game/animations/ProfilePanelAnimation.h"
#include "game/core/constants/GameConstants.h"
#include "game/menu/ProfileColorConfigProvider.h"
#include "game/menu/ProfileDataCard.h"
#include "game/presentation/PresentationTweens.h"
#include "game/profile/AvatarRenderTextureService.h"
#include "game/profile/screens/ProfileAvatarSelectionSubView.h"
#include "game/profile/screens/ProfileEditPanelDragHandler.h"
#include "game/profile/screens/ProfileIntroductionPopupView.h"
#include "game/seasonal/ui/UIAlphaAdjuster.h"
#include "game/shell/localization/SoviLocalization.h"
#include "game/telemetry/AnalyticsEventDispatcher.h"
#include "game/ui/buttons/BaseTextButtonModel.h"
#include "game/ui/buttons/ButtonStateColorData.h"
#include "game/ui/buttons/IconButtonView.h"
#include "game/ui/buttons/RoundCloseButton.h"
#include "game/ui/buttons/RoundedButtonView.h"
#include "game/ui/buttons/SmallRoundedButton.h"
#include "game/ui/colors/ColorSaturationExtensions.h"
#include "game/ui/layout/FitInParent.h"
#include "game/ui/layout/TemplateLayout.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MemoTemplate.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/PointerEventData.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tweener.h"
#include "platform/tween/Tweens.h"

namespace Game {
namespace {

using Platform::Engine::Color;
using Platform::Engine::GameObject;
using Platform::Engine::Image;
using Platform::Engine::RectTransform;
using Platform::Tween::Ease;
using Type = ProfileColorType;
namespace PT = PresentationTweens;

// Height of the whole edit sheet. Its open positions are negative, so part of it stays below the
// screen: at -350, 755 - 350 = 405 units show.
constexpr float PANEL_HEIGHT = 755;
// The phone screen the popup is laid out on.
constexpr float PROFILE_COLUMN_WIDTH = 390;
constexpr float PROFILE_COLUMN_HEIGHT = 844;

Color ProfileAlpha(Color color, float alpha) {
    color.a = alpha;
    return color;
}

// Accepts a null graphic, so callers can pass parts a template may lack. It writes the alpha too:
// a graphic whose fade may be running needs its present alpha put into the colour first, as
// UpdateAvatar does.
void ProfileTint(Platform::Engine::Graphic* graphic, Color color) {
    if (graphic != nullptr) graphic->SetColor(color);
}

// Strips blanks at both ends and keeps those inside. For "  Ann " first is 2 and last is 4, so
// substr(2, 3) gives "Ann"; a text of blanks alone gives an empty string, which OnEditNameSave
// takes as nothing to save.
std::string ProfileTrimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\n\r\f\v");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\n\r\f\v");
    return text.substr(first, last - first + 1);
}

std::shared_ptr<Platform::Engine::Sprite> ProfileRounded(int width, int height, float radius) {
    return Platform::Engine::Sprite::Create(Platform::Engine::Texture2D::RoundedRectangle(width, height, radius));
}

std::shared_ptr<Platform::Engine::Sprite> ProfileDisc(int size) {
    return Platform::Engine::Sprite::Create(Platform::Engine::Texture2D::Circle(size));
}

// Creates the objects from back to front (backgrounds, column, edit fade, sheet) and stores a
// pointer to each part the view uses later. In a copy those pointers have to be turned to the
// copy's own parts, which RemapReferences does. No handler is attached here, since handlers
// capture the view they serve; SetUpEditPanel and BindSaveButtons add them for each instance.
ProfilePopupView& MakeProfilePopupTemplate() {
    using namespace TemplateLayout;
    GameObject& root = GameObject::CreateTemplate("ProfilePopupView");
    Stretch(root.AddComponent<RectTransform>());
    auto& view = root.AddComponent<ProfilePopupView>();
    view.backgroundImage = &AddImage(root, "Background", {0, 0}, {1, 1}, {0.97f, 0.95f, 0.92f, 1});
    view.backgroundImage->SetRaycastTarget(true);
    view.mainGradientBg = &AddImage(root, "MainGradient", {-0.2f, 0.5f}, {1.2f, 1.1f}, {1, 1, 1, 0.8f});
    view.mainGradientBg->SetSprite(Platform::Engine::Sprite::Create(Platform::Engine::Texture2D::SoftOval(64, 64)));
    // The phone-sized column everything but the backgrounds and the edit sheet stands in, scaled down
    // on a shorter window (1280 x 800) so that its top and bottom parts stay on the screen.
    RectTransform& panel = Centred(root, "Panel", {0, 0}, {PROFILE_COLUMN_WIDTH, PROFILE_COLUMN_HEIGHT});
    panel.GetGameObject().AddComponent<FitInParent>();
    view.panel = &panel;
    GameObject& panelObject = panel.GetGameObject();

    // The icon area: the live avatar in its outline between two glows, with the edit badge.
    view.iconArea = &Centred(panelObject, "IconArea", {0, 250}, {170, 170});
    GameObject& icon = view.iconArea->GetGameObject();
    view.iconAreaCg = &icon.AddComponent<Platform::Engine::CanvasGroup>();
    // One soft oval picture shared by four images: the two glows here and the two gradients of the
    // edit sheet.
    auto glow = Platform::Engine::Sprite::Create(Platform::Engine::Texture2D::SoftOval(64, 64));
    view.backGlowImage = &AddImage(icon, "BackGlow", {-0.5f, -0.5f}, {1.5f, 1.5f}, {1, 1, 1, 0.5f});
    view.backGlowImage->SetSprite(glow);
    view.glowImage = &AddImage(icon, "Glow", {-0.2f, -0.2f}, {1.2f, 1.2f}, {1, 1, 1, 0.7f});
    view.glowImage->SetSprite(glow);
    view.avatarOutlineImage = &AddImage(icon, "Outline", {0, 0}, {1, 1}, {1, 1, 1, 1});
    view.avatarOutlineImage->SetSprite(ProfileDisc(128));
    GameObject& avatar = TemplateChild(icon, "Avatar");
    Place(avatar, icon, {0.05f, 0.05f}, {0.95f, 0.95f});
    view.avatarImage = &avatar.AddComponent<Platform::Engine::RawImage>();
    // The avatar picture has to receive pointer hits for the button on the same object to work.
    // The edit badge below is set up the same way, and both buttons open the edit sheet.
    view.avatarImage->SetRaycastTarget(true);
    view.editProfileAvatarImageButton = &avatar.AddComponent<Lanmere::Tandrel::View::Button>();
    RectTransform& badge = Centred(icon, "EditBadge", {60, -60}, {44, 44});
    view.editIconImage = &AddImage(badge.GetGameObject(), "EditIcon", {0, 0}, {1, 1}, {1, 1, 1, 1});
    view.editIconImage->SetSprite(ProfileDisc(44));
    view.editIconImage->SetRaycastTarget(true);
    view.editProfileButton = &badge.GetGameObject().AddComponent<Lanmere::Tandrel::View::Button>();

    RectTransform& header = Centred(panelObject, "Header", {0, 120}, {360, 90});
    view.headerCg = &header.GetGameObject().AddComponent<Platform::Engine::CanvasGroup>();
    view.profileNameText = &CentredText(header.GetGameObject(), "Name", {0, 18}, {360, 44}, 30);
    view.profileDescriptionText = &CentredText(header.GetGameObject(), "Description", {0, -24}, {360, 30}, 17);

    RectTransform& body = Centred(panelObject, "Body", {0, -60}, {340, 220});
    view.bodyCg = &body.GetGameObject().AddComponent<Platform::Engine::CanvasGroup>();
    // Two rows of two, top row first, with centres 164 apart across and 108 down. InitializeView
    // pairs cards with the model's entries by index, so this order decides which figure stands
    // where.
    const Platform::Engine::Vector2 places[4] = {{-82, 54}, {82, 54}, {-82, -54}, {82, -54}};
    for (const auto place : places) {
        ProfileDataCard& card = ProfileDataCard::MakeTemplate();
        // Each card comes from its own template factory as a separate object and becomes part of
        // this template by being given the body as parent; its anchors are then set so that the
        // place counts from the body's centre.
        card.GetGameObject().SetParent(&body.GetGameObject());
        if (auto* rect = card.GetGameObject().GetComponent<RectTransform>()) {
            rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            rect->SetAnchoredPosition(place);
        }
        view.profileCards.push_back(&card);
    }
    RectTransform& footer = Centred(panelObject, "Footer", {0, -250}, {340, 40});
    view.footerCg = &footer.GetGameObject().AddComponent<Platform::Engine::CanvasGroup>();
    view.footerText = &CentredText(footer.GetGameObject(), "FooterText", {0, 0}, {340, 40}, 15);
    view.closeButton = &MakeRoundCloseButton(panelObject, {160, 380}, {1, 1, 1, 1});

    // The edit panel: a fade over the popup, then the sheet anchored at the bottom.
    view.editFadeImage = &AddImage(root, "EditFade", {0, 0}, {1, 1}, {0, 0, 0, 0});
    // The fade takes the taps that fall beside the sheet, and its button turns them into
    // CloseEditPanel.
    view.editFadeImage->SetRaycastTarget(true);
    view.editPanelFadeBgButton = &view.editFadeImage->GetGameObject().AddComponent<Lanmere::Tandrel::View::Button>();
    view.editPanel = &Anchored(root, "EditPanel", {0, ProfilePopupView::EDIT_PANEL_CLOSE_Y}, {390, PANEL_HEIGHT}, {0.5f, 0});
    // With the pivot on the bottom edge, the anchored y is the distance of the sheet's bottom from
    // the screen's bottom: 0 would show the whole sheet, and a lower value pushes it further out
    // of view.
    view.editPanel->SetPivot({0.5f, 0});
    GameObject& sheet = view.editPanel->GetGameObject();
    view.editPanelBgImage = &AddImage(sheet, "Background", {0, 0}, {1, 1}, {1, 1, 1, 1});
    view.editPanelBgImage->SetSprite(ProfileRounded(64, 64, 24));
    // The sheet must catch pointer hits itself; otherwise a tap on an empty part of it would reach
    // the fade behind and close the panel.
    view.editPanelBgImage->SetRaycastTarget(true);
    view.editPanelGradientImage = &AddImage(sheet, "Gradient", {0, 0.5f}, {1, 1}, {1, 1, 1, 0.8f});
    view.editPanelGradientImage->SetSprite(glow);
    view.editPanelGradientImageBottomPart = &AddImage(sheet, "GradientBottom", {0, 0}, {1, 0.5f}, {1, 1, 1, 0.8f});
    view.editPanelGradientImageBottomPart->SetSprite(glow);
    // Added without callbacks. SetUpEditPanel fills them in for the live view and OnClose empties
    // them.
    sheet.AddComponent<ProfileEditPanelDragHandler>();
    view.editSlideButtonImage = &Anchored(sheet, "SlideHandle", {0, -14}, {60, 6}, {0.5f, 1}).GetGameObject().AddComponent<Image>();
    view.editSlideButtonImage->SetSprite(ProfileRounded(30, 6, 3));
    RectTransform& close = Anchored(sheet, "CloseEdit", {-34, -34}, {40, 40}, {1, 1});
    view.editCloseButtonImage = &close.GetGameObject().AddComponent<Image>();
    view.editCloseButtonImage->SetSprite(ProfileDisc(40));
    view.closeEditUsernamePanel = &close.GetGameObject().AddComponent<Lanmere::Tandrel::View::Button>();

    SmallRoundedButtonLook look;
    look.pictureWidth = 60;
    look.pictureHeight = 24;
    look.pictureRadius = 12;
    look.fontSize = 20;
    // The name page (its top part shows above -350).
    view.namePage = &TemplateChild(sheet, "NamePage");
    Stretch(view.namePage->AddComponent<RectTransform>());
    view.editTitleText = &Anchored(*view.namePage, "EditTitle", {0, -50}, {300, 36}, {0.5f, 1}).GetGameObject().AddComponent<Platform::Engine::Text>();
    view.editTitleText->SetFontSize(22);
    view.editTitleText->SetAlignment(Platform::Engine::TextAnchor::MiddleCenter);
    RectTransform& avatarButton = Anchored(*view.namePage, "EditAvatar", {-130, -120}, {72, 72}, {0.5f, 1});
    view.editNameAvatarBorderImage = &AddImage(avatarButton.GetGameObject(), "Border", {-0.06f, -0.06f}, {1.06f, 1.06f}, {1, 1, 1, 1});
    view.editNameAvatarBorderImage->SetSprite(ProfileDisc(80));
    view.editAvatarButtonImage = &AddImage(avatarButton.GetGameObject(), "Back", {0, 0}, {1, 1}, {1, 1, 1, 1});
    view.editAvatarButtonImage->SetSprite(ProfileDisc(72));
    view.editAvatarButtonImage->SetRaycastTarget(true);
    GameObject& avatarRender = TemplateChild(avatarButton.GetGameObject(), "Render");
    Place(avatarRender, avatarButton.GetGameObject(), {0.05f, 0.05f}, {0.95f, 0.95f});
    view.editAvatarButtonRender = &avatarRender.AddComponent<Platform::Engine::RawImage>();
    view.editAvatarButton = &avatarButton.GetGameObject().AddComponent<Lanmere::Tandrel::View::Button>();
    view.usernameTitleText = &Anchored(*view.namePage, "FieldLabel", {40, -100}, {220, 24}, {0.5f, 1}).GetGameObject().AddComponent<Platform::Engine::Text>();
    view.usernameTitleText->SetFontSize(15);
    RectTransform& fieldRect = Anchored(*view.namePage, "NameField", {40, -140}, {240, 48}, {0.5f, 1});
    GameObject& fieldObject = fieldRect.GetGameObject();
    view.inputFieldBorderImage = &AddImage(fieldObject, "Border", {0, 0}, {1, 1}, {1, 1, 1, 1});
    view.inputFieldBorderImage->SetSprite(ProfileRounded(60, 24, 12));
    view.inputFieldBgImage = &AddImage(fieldObject, "Background", {0.01f, 0.04f}, {0.99f, 0.96f}, {1, 1, 1, 1});
    view.inputFieldBgImage->SetSprite(ProfileRounded(60, 24, 12));
    view.inputFieldBgImage->SetRaycastTarget(true);
    view.placeholderText = &AddText(fieldObject, "Placeholder", {0, 0}, {1, 1}, "", 18);
    view.usernameText = &AddText(fieldObject, "Text", {0, 0}, {1, 1}, "", 20);
    auto& field = fieldObject.AddComponent<Platform::Engine::InputField>();
    field.textComponent = view.usernameText;
    // The placeholder is given as an object because it is switched on and off as a whole, by
    // OnNameChanged and OpenEditPanel, while its text and colour are set through placeholderText.
    field.placeholder = &view.placeholderText->GetGameObject();
    view.newUsernameInput = &field;
    view.nameSaveButton = &MakeSmallRoundedButton(*view.namePage, "NameSave", {0, 0}, {260, 52}, look);
    // The button is made at the centre of the page and then re-anchored to the top edge, so that
    // -230 counts from the sheet's top, which is the part in view when the sheet is open. The
    // avatar page's button is treated alike.
    if (auto* rect = view.nameSaveButton->GetGameObject().GetComponent<RectTransform>()) {
        rect->SetAnchors({0.5f, 1}, {0.5f, 1});
        rect->SetAnchoredPosition({0, -230});
    }
    view.nameSaveButton->isAutoSizingEnabled = false;

    // The avatar page (its top part shows above -280).
    view.avatarPage = &TemplateChild(sheet, "AvatarPage");
    Stretch(view.avatarPage->AddComponent<RectTransform>());
    view.avatarTitleText = &Anchored(*view.avatarPage, "AvatarTitle", {0, -40}, {300, 32}, {0.5f, 1}).GetGameObject().AddComponent<Platform::Engine::Text>();
    view.avatarTitleText->SetFontSize(22);
    view.avatarTitleText->SetAlignment(Platform::Engine::TextAnchor::MiddleCenter);
    view.avatarDescText = &Anchored(*view.avatarPage, "AvatarDesc", {0, -74}, {330, 40}, {0.5f, 1}).GetGameObject().AddComponent<Platform::Engine::Text>();
    view.avatarDescText->SetFontSize(15);
    view.avatarDescText->SetAlignment(Platform::Engine::TextAnchor::MiddleCenter);
    RectTransform& rowHolder = Anchored(*view.avatarPage, "Row", {0, -140}, {320, 320}, {0.5f, 1});
    // Hung from its top edge, so the row's holder covers 140 to 460 units below the top of the
    // sheet, ending where the save button's area begins.
    rowHolder.SetPivot({0.5f, 1});
    view.avatarSelectionSubView = &ProfileAvatarSelectionSubView::MakeTemplate(rowHolder.GetGameObject(), {0, -160});
    view.avatarSelectionSubView->GetGameObject().SetLocalScale({0.85f, 0.85f, 1});
    view.avatarSaveButton = &MakeSmallRoundedButton(*view.avatarPage, "AvatarSave", {0, 0}, {260, 52}, look);
    if (auto* rect = view.avatarSaveButton->GetGameObject().GetComponent<RectTransform>()) {
        rect->SetAnchors({0.5f, 1}, {0.5f, 1});
        // At the -280 position 755 - 280 = 475 units of the sheet show. A button 52 high centred
        // at -440 reaches down to -466, so it just fits; a lower place or a lower open position
        // would cut it off.
        rect->SetAnchoredPosition({0, -440});
    }
    view.avatarSaveButton->isAutoSizingEnabled = false;
    return view;
}

}  // namespace

ProfilePopupView& ProfilePopupView::MakeTemplate() { return MakeProfilePopupTemplate(); }

// Goes through MemoTemplate to share one template, where MakeTemplate builds a new one at each
// call. It is const because copies are made from it: a change would show in later copies.
const ProfilePopupView& ProfilePopupView::Template() { return Platform::Engine::MemoTemplate<&MakeProfilePopupTemplate>(); }


// Puts the number of days in place of each '@' in the text. The search goes on behind the inserted
// digits: "@ days, @ smiles" with 12 gives "12 days, 12 smiles". A text without '@' comes back
// unchanged.
std::string ProfilePopupView::Description(std::string text, std::int32_t days) {
    const std::string value = std::to_string(days);
    for (std::size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at + value.size())) text.replace(at, 1, value);
    return text;
}

void ProfilePopupView::Inject(Lanmere::Tandrel::Injector& in) {
    in(_analytics, false);
    BaseView::Inject(in);
}

// Colour of a given avatar's palette, used while an avatar is being tried; type is a
// ProfileColorType passed as int. White stands in until InitializeView has supplied a colour
// provider.
Color ProfilePopupView::Shade(int avatarIndex, int type) const {
    return _colors != nullptr ? _colors->GetColorWithAvatarIndex(avatarIndex, static_cast<Type>(type)) : Color{1, 1, 1, 1};
}

// Leaves the choice of avatar to the provider, unlike Shade, so the result may differ from the
// avatar index held in _viewModel.
Color ProfilePopupView::CurrentShade(int type) const {
    return _colors != nullptr ? _colors->GetColor(static_cast<Type>(type)) : Color{1, 1, 1, 1};
}

Color ProfilePopupView::CloseButtonIconColor() const { return CurrentShade(static_cast<int>(Type::Primary50)); }

float ProfilePopupView::EditPanelY() const { return editPanel != nullptr ? editPanel->AnchoredPosition().y : 0; }

// The height at which the sheet rests in its present mode, used for the drag limits and for
// springing back. Avatar mode is tested first because the keyboard position applies to the name
// page alone.
float ProfilePopupView::OpenPosition() const {
    if (isAvatarEditMode) return EDIT_PANEL_AVATAR_OPEN_Y;
    return isKeyboardActive ? EDIT_PANEL_OPEN_KEYBOARD_Y : EDIT_PANEL_OPEN_Y;
}

// Adds its listeners to the button's events without clearing earlier ones, so binding the same
// button twice would run the action twice. SetUpEditPanel's guard keeps that from happening, and
// OnClose empties the events again.
void ProfilePopupView::BindButton(Lanmere::Tandrel::View::Button* button, void (ProfilePopupView::*action)()) {
    if (button == nullptr) return;
    button->ButtonClickEvent += Lanmere::Tandrel::Listener<void()>::FromCallable([this, action] { (this->*action)(); }, "ProfilePopupViewAction");
    button->PointerDownEvent += Lanmere::Tandrel::Listener<void()>::FromCallable([this] { OnPress(); }, "OnPress");
    button->PointerUpEvent += Lanmere::Tandrel::Listener<void()>::FromCallable([this] { OnRelease(); }, "OnRelease");
}

// Reads the view model at the moment of the press. This is why the buttons can be bound before
// InitializeView has stored the model.
void ProfilePopupView::OnPress() { Lanmere::Tandrel::Tools::SafeInvoke(_viewModel.OnAvatarPress); }
void ProfilePopupView::OnRelease() { Lanmere::Tandrel::Tools::SafeInvoke(_viewModel.OnAvatarRelease); }

// Runs its body once per view, however often InitializeView is called, because it subscribes to
// the input field and adds button listeners. It also puts the sheet into its closed state: down,
// inactive, with a transparent fade.
void ProfilePopupView::SetUpEditPanel() {
    if (_editPanelSetUp) return;
    _editPanelSetUp = true;
    if (editPanel != nullptr) {
        _panelX = editPanel->AnchoredPosition().x;
        editPanel->SetAnchoredPosition({_panelX, EDIT_PANEL_CLOSE_Y});
        editPanel->GetGameObject().SetActive(false);
    }
    if (editFadeImage != nullptr) {
        ProfileTint(editFadeImage, ProfileAlpha(editFadeImage->GetColor(), 0));
        editFadeImage->GetGameObject().SetActive(false);
    }
    isEditPanelOpen = isAvatarEditMode = isKeyboardActive = false;
    if (newUsernameInput != nullptr) {
        newUsernameInput->SetShouldHideMobileInput(true);
        newUsernameInput->SetCharacterLimit(NAME_CHARACTER_LIMIT);
        // Held in a member so that OnClose can cancel it. The callback captures this and must not
        // outlive the view; the same goes for the two subscriptions below.
        _nameChanged = std::make_shared<Platform::Engine::Subscription>(newUsernameInput->OnValueChanged([this](const std::string& text) { OnNameChanged(text); }));
        _nameSelected = std::make_shared<Platform::Engine::Subscription>(newUsernameInput->OnSelectEvent([this](const std::string&) {
            // Focus changes move the sheet just while the name page is open. CloseEditPanel relies
            // on this test, as it clears isEditPanelOpen before it takes the focus from the field.
            if (isAvatarEditMode || !isEditPanelOpen) return;
            // Set before the move so that OpenPosition agrees with where the sheet is going, and a
            // drag begun on the way is measured from the raised position.
            isKeyboardActive = true;
            MovePanel(EDIT_PANEL_OPEN_KEYBOARD_Y, EDIT_PANEL_ANIMATION_DURATION_FAST, Ease::OutQuad);
        }));
        _nameDeselected = std::make_shared<Platform::Engine::Subscription>(newUsernameInput->OnDeselectEvent([this](const std::string&) {
            if (isAvatarEditMode || !isEditPanelOpen) return;
            isKeyboardActive = false;
            MovePanel(EDIT_PANEL_OPEN_Y, EDIT_PANEL_ANIMATION_DURATION_FAST, Ease::OutQuad);
        }));
    }
    BindButton(editProfileButton, &ProfilePopupView::OnEditButton);
    BindButton(editProfileAvatarImageButton, &ProfilePopupView::OnEditButton);
    BindButton(closeEditUsernamePanel, &ProfilePopupView::CloseEditPanel);
    BindButton(editPanelFadeBgButton, &ProfilePopupView::CloseEditPanel);
    BindButton(editAvatarButton, &ProfilePopupView::OnEditAvatarButton);
    if (editPanel != nullptr) {
        // The handler passes its pointer events to whatever callbacks it holds, so the drag logic
        // and its state stay in this view.
        if (auto* drag = editPanel->GetGameObject().GetComponent<ProfileEditPanelDragHandler>()) {
            drag->onBeginDrag = [this](const Platform::Engine::PointerEventData& e) { OnBeginDragPanel(e); };
            drag->onDrag = [this](const Platform::Engine::PointerEventData& e) { OnDragPanel(e); };
            drag->onEndDrag = [this](const Platform::Engine::PointerEventData& e) { OnEndDragPanel(e); };
        }
    }
}

// The order matters: the controls are wired first, then the model and the colour provider are
// stored, since Shade and the binding of the save buttons read them. The starting colours come
// after UpdateAvatar, and the opening animation is started last, when texts, colours and
// transparency are in place.
void ProfilePopupView::InitializeView(const ProfilePopupViewModel& viewModel) {
    SetUpEditPanel();
    _viewModel = viewModel;
    // The first provider is kept when the view is initialized again.
    if (_colors == nullptr) _colors = viewModel.ProfileColorConfigProvider;
    // Also selects the opening further down: 1 second leads to the plain name, 3 seconds to the
    // greeting with the name in it.
    waitTimeFromIntro = viewModel.IsFromIntroductionPopup ? 1.0f : 3.0f;
    // Stops at the shorter of the two lists: with four cards and three entries the fourth card
    // keeps what it had, and surplus entries are ignored.
    for (std::size_t i = 0; i < profileCards.size() && i < viewModel.profileCards.size(); ++i) {
        if (profileCards[i] != nullptr) profileCards[i]->InitCard(viewModel.profileCards[i].count, viewModel.profileCards[i].description);
    }
    const int current = viewModel.CurrentAvatarIndex;
    if (avatarTitleText != nullptr) avatarTitleText->SetText(SoviLocalization::GetText("AvatarsTitle"));
    if (avatarDescText != nullptr) {
        avatarDescText->SetText(SoviLocalization::GetText(ProfileIntroductionPopupView::AvatarDescriptionKey(current)));
        avatarDescText->SetColor(Shade(current, static_cast<int>(Type::Primary50)));
    }
    if (profileDescriptionText != nullptr) {
        profileDescriptionText->SetText(Description(SoviLocalization::GetText("ProfileDesc"), viewModel.totalDaysPlayed));
    }
    if (footerText != nullptr) footerText->SetText(SoviLocalization::GetText("ProfileBottomText"));
    if (profileNameText != nullptr) profileNameText->SetText(viewModel.profileName);
    if (usernameTitleText != nullptr) usernameTitleText->SetText(SoviLocalization::GetText(YOUR_NAME_TEXT_KEY));
    if (editTitleText != nullptr) editTitleText->SetText(SoviLocalization::GetText("EditProfileTitle"));
    if (avatarImage != nullptr && viewModel.AvatarRenderTextureService != nullptr) avatarImage->SetTexture(viewModel.AvatarRenderTextureService->AvatarRenderTexture());
    if (editAvatarButtonRender != nullptr && viewModel.AvatarRenderTextureService != nullptr) {
        editAvatarButtonRender->SetTexture(viewModel.AvatarRenderTextureService->AvatarRenderTexture());
    }

    // The avatar to fall back on. Trying others changes _viewModel.CurrentAvatarIndex, and this
    // one follows when OnEditAvatarSave confirms the choice.
    activeAvatarIndex = current;
    if (avatarSelectionSubView != nullptr) {
        ProfileAvatarSelectionSubViewModel row;
        row.OnAvatarSelected = viewModel.OnAvatarSelected;
        row.OnPress = viewModel.OnAvatarPress;
        row.OnRelease = viewModel.OnAvatarRelease;
        row.ButtonVFXData = viewModel.ButtonVFXData;
        row.ProfileColorConfigProvider = viewModel.ProfileColorConfigProvider;
        row.AvatarRenderTextureService = viewModel.AvatarRenderTextureService;
        row.SelectedAvatarIndex = current;
        avatarSelectionSubView->InitializeView(row);
    }
    // Cleared before UpdateAvatar so that the save button starts out in its disabled colours;
    // OpenEditPanel checks the real name later.
    isEditNameValid = false;
    // Comes before UpdateAvatar, because initializing a button gives it the colours it has at that
    // moment, and UpdateAvatar then replaces them with the avatar's.
    BindSaveButtons();
    UpdateAvatar(_viewModel.CurrentAvatarIndex);

    ProfileTint(backgroundImage, CurrentShade(static_cast<int>(Type::Primary5)));
    ProfileTint(avatarOutlineImage, {1, 1, 1, 1});
    ProfileTint(editNameAvatarBorderImage, {1, 1, 1, 1});
    // The three texts start transparent for the opening animation to bring in. UpdateAvatar keeps
    // whatever alpha a text has, so this zero has to be written after that call.
    ProfileTint(profileNameText, ProfileAlpha(CurrentShade(static_cast<int>(Type::Primary60)), 0));
    ProfileTint(profileDescriptionText, ProfileAlpha(CurrentShade(static_cast<int>(Type::Primary40)), 0));
    ProfileTint(footerText, ProfileAlpha(CurrentShade(static_cast<int>(Type::Primary35)), 0));

    // The groups are made fully opaque since a group's alpha multiplies that of its children; what
    // is visible then depends on the texts and cards themselves.
    for (auto* group : {headerCg, bodyCg, footerCg}) {
        if (group != nullptr) group->SetAlpha(1);
    }
    ProfilePanelAnimationModel model;
    // A missing card is passed on as null, so the remaining adjusters keep the same positions as
    // their cards.
    for (ProfileDataCard* card : profileCards) model.profileCards.push_back(card != nullptr ? card->AlphaAdjuster() : nullptr);
    model.editIconImage = editIconImage;
    if (closeButton != nullptr) {
        model.backIconImage = closeButton->iconImage;
        model.backButtonBgImage = nullptr;
    }
    model.nameText = profileNameText;
    model.descriptionText = profileDescriptionText;
    model.iconAreaCg = iconAreaCg;
    model.iconAreaRt = iconArea;
    model.glowImage = glowImage;
    model.backGlowImage = backGlowImage;
    model.footerText = footerText;
    model.waitTime = waitTimeFromIntro;
    model.profileName = viewModel.profileName;
    // The two actions capture the text pointer by value and not the view. OnDestroy kills the
    // opening sequence they are handed to.
    Platform::Engine::Text* name = profileNameText;
    model.fadeInIntroNameTextAction = [name] {
        if (name != nullptr) PT::GraphicAlpha(name, 1, 0.5f);
    };
    model.fadeOutIntroNameTextAction = [name] {
        if (name != nullptr) PT::GraphicAlpha(name, 0, 0.5f);
    };
    // True for the 3 second wait, thus when the popup was not opened from the introduction. The
    // value is compared with 2 as it can be just 1 or 3.
    if (waitTimeFromIntro > 2) {
        std::string greeting = SoviLocalization::GetText(viewModel.profileNameTextKey);
        // Continues behind the inserted name, so an '@' within the name is left alone: "Hi @" with
        // the name "a@b" becomes "Hi a@b" and the search ends there. An empty name simply removes
        // the '@'.
        for (std::size_t at = greeting.find('@'); at != std::string::npos; at = greeting.find('@', at + viewModel.profileName.size())) {
            greeting.replace(at, 1, viewModel.profileName);
        }
        if (profileNameText != nullptr) profileNameText->SetText(greeting);
        _openingSequence = ProfilePanelAnimation::AnimateProfilePanelOpeningFromIntro(model);
    } else {
        _openingSequence = ProfilePanelAnimation::AnimateProfilePanelOpening(model);
    }
}

// Gives both save buttons the same text, ripple, and press and release handlers; they differ in
// their action and in whether multiple clicks are enabled. The ripple colour is taken from the
// avatar current at this call and is not touched by UpdateAvatar.
void ProfilePopupView::BindSaveButtons() {
    const int current = _viewModel.CurrentAvatarIndex;
    const Color ripple = ProfileAlpha(Shade(current, static_cast<int>(Type::Primary10)), 0.1f);
    auto bind = [this, ripple](RoundedButtonView* button, void (ProfilePopupView::*action)(), bool multiClick) {
        if (button == nullptr) return;
        BaseTextButtonModel model;
        model.OnClick = Lanmere::Tandrel::Listener<void()>::FromCallable([this, action] { (this->*action)(); }, "ProfilePopupSave");
        model.OnPress = Lanmere::Tandrel::Listener<void()>::FromCallable([this] { OnPress(); }, "OnPress");
        model.OnRelease = Lanmere::Tandrel::Listener<void()>::FromCallable([this] { OnRelease(); }, "OnRelease");
        model.ButtonVFXData = _viewModel.ButtonVFXData;
        model.Text = SoviLocalization::GetText("SaveImageText");
        model.RippleColor = ripple;
        // Starts from the colours already on the button, with white for a missing image or text.
        model.ColorData = {button->backgroundColorImage != nullptr ? button->backgroundColorImage->GetColor() : Color{1, 1, 1, 1},
                           button->buttonText != nullptr ? button->buttonText->GetColor() : Color{1, 1, 1, 1}};
        button->InitializeButton(model);
        button->SetMultiClickEnabled(multiClick);
    };
    bind(nameSaveButton, &ProfilePopupView::OnEditNameSave, false);
    bind(avatarSaveButton, &ProfilePopupView::OnEditAvatarSave, true);
}

// Recolours the popup and the sheet for an avatar and records it as the current one.
// activeAvatarIndex is left alone, which lets CloseEditPanel undo a trial. It is also the way to
// repaint after a change of isEditNameValid, by passing the avatar already current.
void ProfilePopupView::UpdateAvatar(int avatarIndex) {
    _viewModel.CurrentAvatarIndex = avatarIndex;
    auto shade = [this, avatarIndex](Type type) { return Shade(avatarIndex, static_cast<int>(type)); };
    if (avatarDescText != nullptr) {
        avatarDescText->SetText(SoviLocalization::GetText(ProfileIntroductionPopupView::AvatarDescriptionKey(avatarIndex)));
        avatarDescText->SetColor(shade(Type::Primary40));
    }
    ProfileTint(avatarTitleText, shade(Type::Primary70));
    if (nameSaveButton != nullptr) {
        // A valid name gives Primary70 behind Primary5 text; otherwise the button has Primary60
        // behind Primary90 text at 0.3 alpha and takes no clicks.
        const Color background = isEditNameValid ? shade(Type::Primary70) : shade(Type::Primary60);
        Color text = isEditNameValid ? shade(Type::Primary5) : shade(Type::Primary90);
        if (!isEditNameValid) text.a = 0.3f;
        nameSaveButton->SetColors(TextButtonColorData{background, text});
        nameSaveButton->SetInteractable(isEditNameValid);
    }
    if (avatarSaveButton != nullptr) avatarSaveButton->SetColors(TextButtonColorData{shade(Type::Primary70), shade(Type::Primary5)});
    ProfileTint(editIconImage, shade(Type::Primary70));
    ProfileTint(editCloseButtonImage, shade(Type::Primary50));
    ProfileTint(editSlideButtonImage, shade(Type::Primary50));
    // The popup's gradient follows the provider's own avatar, while the sheet's two gradients
    // follow the index passed in.
    ProfileTint(mainGradientBg, ProfileAlpha(CurrentShade(static_cast<int>(Type::Primary0)), 0.8f));
    ProfileTint(usernameText, shade(Type::Primary70));
    ProfileTint(placeholderText, ProfileAlpha(shade(Type::Primary70), INPUT_FIELD_PLACEHOLDER_OPACITY));
    ProfileTint(inputFieldBgImage, shade(Type::Primary10));
    ProfileTint(inputFieldBorderImage, shade(Type::Primary30));
    ProfileTint(usernameTitleText, shade(Type::Primary70));
    ProfileTint(editAvatarButtonImage, shade(Type::Primary5));
    ProfileTint(editTitleText, shade(Type::Primary70));
    ProfileTint(editPanelGradientImage, ProfileAlpha(shade(Type::Primary0), 0.8f));
    ProfileTint(editPanelGradientImageBottomPart, ProfileAlpha(shade(Type::Primary0), 0.8f));
    ProfileTint(editNameAvatarBorderImage, {1, 1, 1, 1});
    // From here on each graphic keeps its present alpha. The fade behind the sheet and the three
    // texts are animated by alpha, and a full colour written in the middle of an animation would
    // make them jump into view.
    if (editFadeImage != nullptr) ProfileTint(editFadeImage, ProfileAlpha(shade(Type::Primary0), editFadeImage->GetColor().a));
    if (profileNameText != nullptr) ProfileTint(profileNameText, ProfileAlpha(shade(Type::Primary60), profileNameText->GetColor().a));
    if (profileDescriptionText != nullptr) ProfileTint(profileDescriptionText, ProfileAlpha(shade(Type::Primary40), profileDescriptionText->GetColor().a));
    if (footerText != nullptr) ProfileTint(footerText, ProfileAlpha(shade(Type::Primary35), footerText->GetColor().a));
}

void ProfilePopupView::SetBackgroundColorForEditPanel(Color color) {
    if (editPanelBgImage != nullptr) ColorSaturationExtensions::ColorThenAlphaTo(*editPanelBgImage, color, 0.5f, Ease::OutCubic, 1);
}

// Repaints just when the validity flips: going from "An" to "Ann" calls UpdateAvatar once, and
// going on to "Anna" doesn't. The button's interactable state is written at each call, also when
// nothing changed.
void ProfilePopupView::CheckNameValidity(const std::string& text) {
    const bool valid = ProfileIntroductionPopupView::IsValidName(text);
    if (valid != isEditNameValid) {
        isEditNameValid = valid;
        UpdateAvatar(_viewModel.CurrentAvatarIndex);
    }
    if (nameSaveButton != nullptr) nameSaveButton->SetInteractable(isEditNameValid);
}

void ProfilePopupView::OnNameChanged(const std::string& text) {
    // Goes by the raw text, unlike the validity: two blanks hide the placeholder although the name
    // they form is not valid.
    if (placeholderText != nullptr) placeholderText->GetGameObject().SetActive(text.empty());
    CheckNameValidity(text);
}

// Moves the sheet vertically, replacing whatever sheet animation is still running. Two sequences
// writing the same position would pull against each other. The fade shares that sequence, so a
// move begun during the opening stops the fade where it is.
void ProfilePopupView::MovePanel(float y, float seconds, Ease ease) {
    if (editPanel == nullptr) return;
    if (!_editPanelSequence.IsEmpty()) _editPanelSequence.Kill();
    _editPanelSequence = Platform::Tween::NewSequence();
    _editPanelSequence.Append(PT::AnchoredY(editPanel, y, seconds).SetEase(ease));
}

// Opens the sheet on the name page with the current name filled in; a call while it is open does
// nothing. The reason is passed to analytics as given.
void ProfilePopupView::OpenEditPanel(const std::string& reason) {
    if (isEditPanelOpen) return;
    // Must run while isEditPanelOpen is still false: SwitchEditPanels then swaps the pages at
    // once, where an open sheet would first be slid down and up again.
    SwitchEditPanels(false);
    if (newUsernameInput != nullptr) {
        if (placeholderText != nullptr) placeholderText->SetText(SoviLocalization::GetText(YOUR_NAME_TEXT_KEY));
        // Filled without notifying, so OnNameChanged doesn't run; the placeholder and the validity
        // are therefore brought up to date by hand in the next lines. A name that is already valid
        // makes the save button usable at once.
        newUsernameInput->SetTextWithoutNotify(_viewModel.profileName);
        if (placeholderText != nullptr) placeholderText->GetGameObject().SetActive(_viewModel.profileName.empty());
        CheckNameValidity(_viewModel.profileName);
        newUsernameInput->MoveTextEnd();
    }
    isKeyboardActive = false;
    isEditPanelOpen = true;
    if (editPanel != nullptr) editPanel->GetGameObject().SetActive(true);
    if (editFadeImage != nullptr) {
        editFadeImage->GetGameObject().SetActive(true);
        // Returns to transparent first, so the fade starts from zero even if an earlier closing
        // was interrupted halfway.
        ProfileTint(editFadeImage, ProfileAlpha(editFadeImage->GetColor(), 0));
    }
    if (!_editPanelSequence.IsEmpty()) _editPanelSequence.Kill();
    _editPanelSequence = Platform::Tween::NewSequence();
    if (editFadeImage != nullptr) _editPanelSequence.Insert(0, PT::GraphicAlpha(editFadeImage, 1, EDIT_PANEL_ANIMATION_DURATION_SLOW));
    if (editPanel != nullptr) {
        auto slide = PT::AnchoredY(editPanel, EDIT_PANEL_OPEN_Y, EDIT_PANEL_ANIMATION_DURATION_SLOW);
        slide.SetEase(slideAnimationCurveKeys >= 2 ? Ease::OutCubic : Ease::OutQuad);
        // The slide begins a tenth of a second into the fade, both in one sequence so that a
        // single Kill stops them together.
        _editPanelSequence.Insert(0.1f, slide);
    }
    if (_analytics != nullptr) _analytics->OnEditProfileOpened(reason);
}

// Saves the trimmed name: the listener gets it, then the popup's text, the field and the stored
// model follow, so the next OpenEditPanel starts from the new name. The minimum length is kept by
// the button, which is interactable just for a valid name; here an empty result alone skips the
// saving. The sheet closes in either case.
void ProfilePopupView::OnEditNameSave() {
    const std::string name = ProfileTrimmed(newUsernameInput != nullptr ? newUsernameInput->GetText() : std::string());
    if (!name.empty()) {
        Lanmere::Tandrel::Tools::SafeInvoke(_viewModel.OnUsernameSaved, name);
        if (profileNameText != nullptr) profileNameText->SetText(name);
        if (newUsernameInput != nullptr) newUsernameInput->SetTextWithoutNotify(name);
        _viewModel.profileName = name;
        if (_analytics != nullptr) _analytics->OnEditProfileSaved(_viewModel.CurrentAvatarIndex, name);
    }
    CloseEditPanel();
}

void ProfilePopupView::OnEditAvatarButton() {
    // The button sits on the sheet and its click has a meaning just while the sheet is open.
    if (!isEditPanelOpen) return;
    if (_analytics != nullptr) _analytics->OnEditAvatarOpened(EDIT_REASON);
    if (avatarSelectionSubView != nullptr) {
        // The row is initialized again with the current avatar, so that its selection matches an
        // avatar that was saved, or restored by CloseEditPanel, since it was last built.
        ProfileAvatarSelectionSubViewModel row;
        row.OnAvatarSelected = _viewModel.OnAvatarSelected;
        row.OnPress = _viewModel.OnAvatarPress;
        row.OnRelease = _viewModel.OnAvatarRelease;
        row.ButtonVFXData = _viewModel.ButtonVFXData;
        row.ProfileColorConfigProvider = _viewModel.ProfileColorConfigProvider;
        row.AvatarRenderTextureService = _viewModel.AvatarRenderTextureService;
        row.SelectedAvatarIndex = _viewModel.CurrentAvatarIndex;
        avatarSelectionSubView->InitializeView(row);
    }
    SwitchEditPanels(true);
}

// Changes between the name page (false) and the avatar page (true). With the sheet closed and the
// name page wanted, the pages are swapped on the spot; otherwise the sheet slides down, swaps them
// out of sight and rises to the height of the new page. The mode flags change at once, before the
// animation.
void ProfilePopupView::SwitchEditPanels(bool isAvatar) {
    isAvatarEditMode = isAvatar;
    isKeyboardActive = false;
    // This also ends a closing still in progress, whose completion would switch off the sheet that
    // OpenEditPanel is about to show.
    if (!_editPanelSequence.IsEmpty()) _editPanelSequence.Kill();
    auto show = [this](bool avatar) {
        if (namePage != nullptr) namePage->SetActive(!avatar);
        if (avatarPage != nullptr) avatarPage->SetActive(avatar);
    };
    if (!isAvatar && !isEditPanelOpen) {
        show(false);
        return;
    }
    if (editPanel == nullptr) return;
    _editPanelSequence = Platform::Tween::NewSequence();
    _editPanelSequence.Append(PT::AnchoredY(editPanel, EDIT_PANEL_CLOSE_Y, EDIT_PANEL_ANIMATION_DURATION_FAST).SetEase(Ease::InSine));
    // Placed between the two slides so that the player doesn't see the pages change. The callback
    // uses the view, which is one reason OnDestroy kills this sequence.
    _editPanelSequence.AppendCallback([show, isAvatar] { show(isAvatar); });
    _editPanelSequence.Append(PT::AnchoredY(editPanel, isAvatar ? EDIT_PANEL_AVATAR_OPEN_Y : EDIT_PANEL_OPEN_Y, EDIT_PANEL_ANIMATION_DURATION_FAST)
                                  .SetEase(Ease::OutQuad));
}

// Confirms the avatar being tried by making it the one to fall back on, then returns to the name
// page. The sheet stays open.
void ProfilePopupView::OnEditAvatarSave() {
    activeAvatarIndex = _viewModel.CurrentAvatarIndex;
    if (_analytics != nullptr) _analytics->OnEditAvatarSaved(activeAvatarIndex);
    SwitchEditPanels(false);
}

// Goes back one step: from the avatar page to the name page, from the name page to the closed
// sheet. The close button, the fade, the drag and the name's save all end up here.
void ProfilePopupView::CloseEditPanel() {
    if (!isEditPanelOpen) return;
    if (isAvatarEditMode) {
        // Undoes a trial that was not saved. With 2 active and 5 tried, the index goes back to 2,
        // the selection listener is called with 2 and the render texture plays avatar 2. After
        // OnEditAvatarSave both are equal and nothing is undone.
        if (_viewModel.CurrentAvatarIndex != activeAvatarIndex) {
            _viewModel.CurrentAvatarIndex = activeAvatarIndex;
            Lanmere::Tandrel::Tools::SafeInvoke(_viewModel.OnAvatarSelected, activeAvatarIndex);
            if (_viewModel.AvatarRenderTextureService != nullptr) _viewModel.AvatarRenderTextureService->PlayRenderTextureAnimation(activeAvatarIndex);
        }
        if (_analytics != nullptr) _analytics->OnEditAvatarClosed();
        SwitchEditPanels(false);
        return;
    }
    // Cleared before the field loses its focus: the deselect handler then returns early and
    // doesn't start a move to the open position that would work against the closing.
    isEditPanelOpen = false;
    isKeyboardActive = false;
    if (newUsernameInput != nullptr) newUsernameInput->DeactivateInputField();
    if (backgroundImage != nullptr) ColorSaturationExtensions::ColorThenAlphaTo(*backgroundImage, CurrentShade(static_cast<int>(Type::Primary5)), 0.5f, Ease::OutCubic, 1);
    if (closeButton != nullptr && closeButton->iconImage != nullptr) {
        ColorSaturationExtensions::ColorThenAlphaTo(*closeButton->iconImage, CurrentShade(static_cast<int>(Type::Primary50)), 0.5f, Ease::OutCubic, 0.1f);
    }
    if (editIconImage != nullptr) ColorSaturationExtensions::ColorThenAlphaTo(*editIconImage, CurrentShade(static_cast<int>(Type::Primary50)), 0.5f, Ease::OutCubic, 0.1f);
    if (!_editPanelSequence.IsEmpty()) _editPanelSequence.Kill();
    _editPanelSequence = Platform::Tween::NewSequence();
    if (editFadeImage != nullptr) _editPanelSequence.Insert(0, PT::GraphicAlpha(editFadeImage, 0, EDIT_PANEL_ANIMATION_DURATION_SLOW));
    if (editPanel != nullptr) {
        _editPanelSequence.Insert(0, PT::AnchoredY(editPanel, EDIT_PANEL_CLOSE_Y, EDIT_PANEL_ANIMATION_DURATION_FAST).SetEase(Ease::InSine));
    }
    // The objects are switched off just when both the slide and the fade have ended. If the sheet
    // is opened again before that, the sequence is killed and this doesn't apply.
    _editPanelSequence.OnComplete([this] {
        if (editFadeImage != nullptr) editFadeImage->GetGameObject().SetActive(false);
        if (editPanel != nullptr) editPanel->GetGameObject().SetActive(false);
    });
    if (_analytics != nullptr) _analytics->OnEditProfileClosed();
}

void ProfilePopupView::OnBeginDragPanel(const Platform::Engine::PointerEventData& eventData) {
    if (!isEditPanelOpen) return;
    isDraggingEditPanel = true;
    startDragPosition = eventData.position;
    // Looked up at the first drag and then kept. The root canvas is taken because its scale factor
    // relates pointer pixels to layout units.
    if (_parentCanvas == nullptr && editPanel != nullptr) {
        if (auto* canvas = editPanel->GetGameObject().GetComponentInParent<Platform::Engine::Canvas>()) _parentCanvas = &canvas->RootCanvas();
    }
}

void ProfilePopupView::OnDragPanel(const Platform::Engine::PointerEventData& eventData) {
    if (!isDraggingEditPanel || !isEditPanelOpen || editPanel == nullptr) return;
    // Without a canvas, or with a scale that isn't positive, 1 is used, which also avoids dividing
    // by zero.
    const float scale = _parentCanvas != nullptr && _parentCanvas->ScaleFactor() > 0 ? _parentCanvas->ScaleFactor() : 1;
    // Turns the pixels moved into layout units: 30 pixels upward at a scale of 2 move the sheet 15
    // units.
    const float moved = (eventData.position.y - startDragPosition.y) / scale;
    const float open = OpenPosition();
    // Holds the sheet within a band around the resting height of the present mode, so it can be
    // pulled a limited way up or down from there.
    const float y = std::clamp(editPanel->AnchoredPosition().y + moved, open - DRAG_LIMIT_DOWN_OFFSET, open + DRAG_LIMIT_UP_OFFSET);
    editPanel->SetAnchoredPosition({editPanel->AnchoredPosition().x, y});
    // The next event measures from here. Each step is added to the sheet's present position, so
    // keeping the first point would count the earlier movement again.
    startDragPosition = eventData.position;
}

void ProfilePopupView::OnEndDragPanel(const Platform::Engine::PointerEventData& /*eventData*/) {
    if (!isDraggingEditPanel || !isEditPanelOpen || editPanel == nullptr) return;
    isDraggingEditPanel = false;
    if (!_editPanelSequence.IsEmpty()) _editPanelSequence.Kill();
    const float open = OpenPosition();
    // Measures how far the sheet hangs below its resting height. A sheet pulled upward gives a
    // negative distance and springs back. On the avatar page, passing the threshold leads back to
    // the name page, as CloseEditPanel does there.
    if (open - editPanel->AnchoredPosition().y >= CLOSE_THRESHOLD_DISTANCE) {
        CloseEditPanel();
        return;
    }
    MovePanel(open, SPRING_BACK_SECONDS, Ease::OutSine);
}

// Detaches what SetUpEditPanel attached: the field's subscriptions, the listeners of the five
// buttons and the drag callbacks, which all capture this view. OnDestroy calls it too, so a view
// destroyed without being closed is detached as well.
void ProfilePopupView::OnClose() {
    if (_nameChanged) _nameChanged->Cancel();
    if (_nameSelected) _nameSelected->Cancel();
    if (_nameDeselected) _nameDeselected->Cancel();
    for (auto* button : {editProfileButton, editProfileAvatarImageButton, closeEditUsernamePanel, editAvatarButton, editPanelFadeBgButton}) {
        if (button == nullptr) continue;
        button->ButtonClickEvent = {};
        button->PointerDownEvent = {};
        button->PointerUpEvent = {};
    }
    if (editPanel != nullptr) {
        if (auto* drag = editPanel->GetGameObject().GetComponent<ProfileEditPanelDragHandler>()) {
            drag->onBeginDrag = nullptr;
            drag->onDrag = nullptr;
            drag->onEndDrag = nullptr;
        }
    }
}

void ProfilePopupView::OnDestroy() {
    OnClose();
    // The sequences animate parts of this view and call back into it, so they are stopped before
    // the base class goes on with the destruction.
    if (!_editPanelSequence.IsEmpty()) _editPanelSequence.Kill();
    if (!_openingSequence.IsEmpty()) _openingSequence.Kill();
    BasePopupView::OnDestroy();
}

// A copy starts with the template's pointers; each one is exchanged here for the matching part of
// the copy. A pointer field added to this view needs an entry as well, or the copy would go on
// changing the template's part.
void ProfilePopupView::RemapReferences(const Platform::Engine::CloneMap& map) {
    BasePopupView::RemapReferences(map);
    // The lists hold the addresses of the fields, so Remap writes to the members and not to
    // temporary copies. They are split by type because one braced list can hold pointers of a
    // single type.
    for (auto** part : {&iconAreaCg, &headerCg, &bodyCg, &footerCg}) map.Remap(*part);
    for (auto** part : {&profileNameText, &profileDescriptionText, &footerText, &usernameTitleText, &avatarTitleText, &usernameText,
                        &avatarDescText, &placeholderText, &editTitleText}) {
        map.Remap(*part);
    }
    for (auto** part : {&backgroundImage, &avatarOutlineImage, &editIconImage, &glowImage, &backGlowImage, &mainGradientBg, &editPanelBgImage,
                        &editFadeImage, &inputFieldBgImage, &inputFieldBorderImage, &editAvatarButtonImage, &editNameAvatarBorderImage,
                        &editPanelGradientImage, &editPanelGradientImageBottomPart, &editSlideButtonImage, &editCloseButtonImage}) {
        map.Remap(*part);
    }
    map.Remap(avatarImage);
    map.Remap(editAvatarButtonRender);
    map.Remap(iconArea);
    // Taken by reference so that the entries in the vector themselves are replaced.
    for (ProfileDataCard*& card : profileCards) map.Remap(card);
    map.Remap(editPanel);
    map.Remap(namePage);
    map.Remap(avatarPage);
    for (auto** part : {&editProfileButton, &editProfileAvatarImageButton, &closeEditUsernamePanel, &editAvatarButton, &editPanelFadeBgButton}) {
        map.Remap(*part);
    }
    map.Remap(nameSaveButton);
    map.Remap(avatarSaveButton);
    map.Remap(newUsernameInput);
    map.Remap(avatarSelectionSubView);
    // Found at run time and not part of the template, so it is cleared and each copy looks up its
    // own canvas at its first drag.
    _parentCanvas = nullptr;
}

}  // namespace Game
