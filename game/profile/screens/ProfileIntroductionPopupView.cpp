/*
 * Builds and runs the profile introduction: an animated greeting, then the name field, then the
 * avatar grid, all sharing one continue button. InitializeView fills a model with widgets and
 * callbacks and starts the intro sequence, which is given ShowProfileNameView and
 * ActivateNameInputField to call. Each edit of the name is reported and checked, and a valid name
 * binds the button to OnNameDone. ShowAvatarSelectionView then rebinds the button to the avatar
 * step's handler. The callbacks and sequences hold the view's address, so OnDestroy cancels the
 * input subscription and kills the sequences stored here.
 */
#include "game/profile/screens/ProfileIntroductionPopupView.h"

#include <string>

#include "framework/injection/Injector.h"
#include "framework/tools/SafeListenerExtensions.h"
#include "game/core/constants/GameConstants.h"
#include "game/menu/ProfileColorConfigProvider.h"
#include "game/presentation/PresentationTweens.h"
#include "game/profile/screens/ProfileAvatarSelectionSubView.h"
#include "game/shell/MonoActionService.h"
#include "game/shell/localization/SoviLocalization.h"
#include "game/ui/buttons/BaseTextButtonModel.h"
#include "game/ui/buttons/RoundedButtonView.h"
#include "game/ui/buttons/SmallRoundedButton.h"
#include "game/ui/colors/ColorSaturationExtensions.h"
#include "game/ui/layout/FitInParent.h"
#include "game/ui/layout/TemplateLayout.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MemoTemplate.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/runtime/Utf.h"
#include "platform/tween/Tweener.h"

namespace Game {
namespace {

using Platform::Engine::Color;
using Platform::Engine::GameObject;
using Platform::Engine::Image;
using Platform::Engine::RectTransform;
using Type = ProfileColorType;
namespace PT = PresentationTweens;

constexpr float INTRO_TEXT_FADE_IN = 0.5f;
// The phone screen the introduction is laid out on.
constexpr float INTRO_COLUMN_WIDTH = 390;
constexpr float INTRO_COLUMN_HEIGHT = 844;
constexpr float INTRO_TEXT_FADE_OUT = 0.2f;

// Takes the colour by value, so the caller's colour keeps its own alpha.
Color WithAlpha(Color color, float alpha) {
    color.a = alpha;
    return color;
}

// Ignores a null graphic, which lets callers tint parts without testing each one first.
void Tint(Platform::Engine::Graphic* graphic, Color color) {
    if (graphic != nullptr) graphic->SetColor(color);
}

// Strips only the six ASCII whitespace characters; a no-break space, for example, stays. For "
// Ana " first is 2 and last is 4, so three bytes are kept. A text of nothing but whitespace gives
// an empty string.
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\n\r\f\v");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\n\r\f\v");
    return text.substr(first, last - first + 1);
}

// Creates the object tree with no texts filled in and with the glows and the name field's images
// at alpha 0. The localized texts, the palette colours and the listeners come later, from
// InitializeView and the calls after it, since those depend on the model.
ProfileIntroductionPopupView& MakeProfileIntroductionTemplate() {
    using namespace TemplateLayout;
    GameObject& root = GameObject::CreateTemplate("ProfileIntroductionPopupView");
    Stretch(root.AddComponent<RectTransform>());
    auto& view = root.AddComponent<ProfileIntroductionPopupView>();
    view.backgroundImage = &AddImage(root, "Background", {0, 0}, {1, 1}, {0.97f, 0.95f, 0.92f, 1});
    view.backgroundImage->SetRaycastTarget(true);   // the screen under it takes no touches
    // Covers the upper 55 percent of the screen, from 0.45 of its height to the top.
    view.mainGradientBG = &AddImage(root, "MainGradient", {0, 0.45f}, {1, 1}, {1, 1, 1, 0.8f});
    view.mainGradientBG->SetSprite(Platform::Engine::Sprite::Create(Platform::Engine::Texture2D::SoftOval(64, 64)));
    // The phone-sized column everything but the backgrounds stands in, scaled down
    // on a shorter window (1280 x 800) so that its top and bottom parts stay on the screen.
    RectTransform& panel = Centred(root, "Panel", {0, 0}, {INTRO_COLUMN_WIDTH, INTRO_COLUMN_HEIGHT});
    panel.GetGameObject().AddComponent<FitInParent>();
    view.panel = &panel;
    GameObject& panelObject = panel.GetGameObject();
    auto glow = Platform::Engine::Sprite::Create(Platform::Engine::Texture2D::SoftOval(64, 64));
    // Two concentric glows, 420 and 260 wide, share one sprite. Both start fully transparent and
    // are handed to the intro animation in InitializeView.
    view.highlightGlowBackImage = &Centred(panelObject, "GlowBack", {0, 40}, {420, 420}).GetGameObject().AddComponent<Image>();
    view.highlightGlowBackImage->SetSprite(glow);
    view.highlightGlowBackImage->SetColor({1, 1, 1, 0});
    view.highlightGlowFrontImage = &Centred(panelObject, "GlowFront", {0, 40}, {260, 260}).GetGameObject().AddComponent<Image>();
    view.highlightGlowFrontImage->SetSprite(glow);
    view.highlightGlowFrontImage->SetColor({1, 1, 1, 0});

    view.introductionText = &CentredText(panelObject, "IntroductionText", {0, 40}, {330, 120}, 28);
    view.title = &CentredText(panelObject, "Title", {0, 240}, {340, 48}, 28);
    view.subtitle = &CentredText(panelObject, "Subtitle", {0, 190}, {330, 56}, 17);

    view.inputPanelRt = &Centred(panelObject, "InputPanel", {0, 80}, {320, 64});
    view.inputFieldRt = &Centred(view.inputPanelRt->GetGameObject(), "NameField", {0, 0}, {300, 56});
    GameObject& fieldObject = view.inputFieldRt->GetGameObject();
    view.nameInputFieldBorderImage = &AddImage(fieldObject, "Border", {0, 0}, {1, 1}, {1, 1, 1, 0});
    view.nameInputFieldBorderImage->SetSprite(Platform::Engine::Sprite::Create(Platform::Engine::Texture2D::RoundedRectangle(60, 24, 12)));
    // Slightly smaller than the border image behind it: on the 300 x 56 field it leaves 3 units at
    // the left and right and about 2.2 at the top and bottom, which is the visible outline.
    view.nameInputFieldBgImage = &AddImage(fieldObject, "Background", {0.01f, 0.04f}, {0.99f, 0.96f}, {1, 1, 1, 0});
    view.nameInputFieldBgImage->SetSprite(Platform::Engine::Sprite::Create(Platform::Engine::Texture2D::RoundedRectangle(60, 24, 12)));
    view.nameInputFieldBgImage->SetRaycastTarget(true);
    view.nameInputPlaceholderText = &AddText(fieldObject, "Placeholder", {0, 0}, {1, 1}, "", 20);
    view.nameInputText = &AddText(fieldObject, "Text", {0, 0}, {1, 1}, "", 22);
    auto& field = fieldObject.AddComponent<Platform::Engine::InputField>();
    field.textComponent = view.nameInputText;
    field.placeholder = &view.nameInputPlaceholderText->GetGameObject();
    view.profileNameInputField = &field;

    SmallRoundedButtonLook look;
    look.pictureWidth = 60;
    look.pictureHeight = 24;
    look.pictureRadius = 12;
    look.fontSize = 20;
    view.continueButtonView = &MakeSmallRoundedButton(panelObject, "ContinueButton", {0, -40}, {260, 56}, look);
    view.continueButtonView->isAutoSizingEnabled = false;

    RectTransform& holder = Centred(panelObject, "AvatarHolder", {0, 10}, {330, 330});
    view.avatarHolderCg = &holder.GetGameObject().AddComponent<Platform::Engine::CanvasGroup>();
    view.profileAvatarSelectionSubView = &ProfileAvatarSelectionSubView::MakeTemplate(holder.GetGameObject(), {0, 0});
    // The grid stays inactive through the name step. InitializeView still fills it, and
    // ShowAvatarSelectionView switches it on.
    view.profileAvatarSelectionSubView->GetGameObject().SetActive(false);
    return view;
}

}  // namespace

ProfileIntroductionPopupView& ProfileIntroductionPopupView::MakeTemplate() { return MakeProfileIntroductionTemplate(); }

// Goes through MemoTemplate, while MakeTemplate builds a new tree on each call.
const ProfileIntroductionPopupView& ProfileIntroductionPopupView::Template() {
    return Platform::Engine::MemoTemplate<&MakeProfileIntroductionTemplate>();
}


// Needs at least three UTF-16 units after trimming: " Jo " counts 2 and is refused, "Ana" counts 3
// and is accepted. A character outside the basic plane, such as most emoji, counts as two units,
// so one of them plus a letter passes.
bool ProfileIntroductionPopupView::IsValidName(const std::string& text) {
    const std::string trimmed = Trimmed(text);
    return !trimmed.empty() && Platform::Utf::Utf16Length(trimmed) > 2;
}

// Appends the avatar's suffix to the base key; an index below 0 or past the end of the map gives
// the base key alone, so the table is never read out of range.
std::string ProfileIntroductionPopupView::AvatarDescriptionKey(int index) {
    if (index < 0 || index >= static_cast<int>(GameConstants::AvatarSubtitleLocalizationMap.size())) return AVATAR_DESC_BASE_KEY;
    return std::string(AVATAR_DESC_BASE_KEY) + std::string(GameConstants::AvatarSubtitleLocalizationMap[static_cast<std::size_t>(index)]);
}

void ProfileIntroductionPopupView::Inject(Lanmere::Tandrel::Injector& in) {
    // The service may be missing; ActivateNameInputField tests for that and then does without the
    // delay.
    in(_monoActionService, false);
    BaseView::Inject(in);
}

// Looks up a shade in the palette of the given avatar; without a provider the answer is opaque
// white, so callers need no check.
Color ProfileIntroductionPopupView::Palette(int avatarIndex, int type) const {
    const auto* colors = _viewModel.ProfileColorConfigProvider;
    return colors != nullptr ? colors->GetColorWithAvatarIndex(avatarIndex, static_cast<Type>(type)) : Color{1, 1, 1, 1};
}

// Like Palette but without an index: the provider itself decides which palette is the current one.
Color ProfileIntroductionPopupView::Current(int type) const {
    const auto* colors = _viewModel.ProfileColorConfigProvider;
    return colors != nullptr ? colors->GetColor(static_cast<Type>(type)) : Color{1, 1, 1, 1};
}

// Must run on the live view and after its references are remapped, because the widget pointers are
// copied into _introModel and the callbacks capture this view.
void ProfileIntroductionPopupView::InitializeView(const ProfileIntroductionPopupViewModel& viewModel) {
    _viewModel = viewModel;
    // Worked out before anything can switch the button's state: SetProfileNameValidity and
    // EnableAvatarSelectionConfirmationButton both hand these colours to the button.
    _continueStateColors = ButtonStateColorData(Current(static_cast<int>(Type::Primary70)), WithAlpha(Current(static_cast<int>(Type::Primary60)), 0.3f),
                                                Palette(0, static_cast<int>(Type::Primary5)),
                                                WithAlpha(Current(static_cast<int>(Type::Primary90)), 0.3f));
    if (profileAvatarSelectionSubView != nullptr) {
        ProfileAvatarSelectionSubViewModel row;
        row.OnAvatarSelected = viewModel.OnAvatarSelected;
        row.OnPress = viewModel.OnPress;
        row.OnRelease = viewModel.OnRelease;
        row.ButtonVFXData = viewModel.ButtonVFXData;
        row.ProfileColorConfigProvider = viewModel.ProfileColorConfigProvider;
        row.AvatarRenderTextureService = viewModel.AvatarRenderTextureService;
        row.SelectedAvatarIndex = DEFAULT_AVATAR_INDEX;
        // The grid calls the pick handler at once with the default avatar, so
        // model.OnAvatarSelected runs inside this call, before _introModel is filled below.
        profileAvatarSelectionSubView->InitializeView(row);
    }
    if (profileNameInputField != nullptr) {
        // The subscription is stored so that OnDestroy can cancel it; its callback uses this view.
        _inputChanged = std::make_shared<Platform::Engine::Subscription>(profileNameInputField->OnValueChanged([this](const std::string& text) { OnInputChanged(text); }));
    }

    // Starts from an empty model, so nothing from an earlier initialization is left in it.
    _introModel = {};
    // Greeting texts 0 and 1 are shown one after the other in the same widget, introductionText;
    // number 2 is the title (see FadeTextIn).
    _introModel.fadeInText1Action = [this] { FadeTextIn(0); };
    _introModel.fadeOutText1Action = [this] { FadeTextOut(0); };
    _introModel.fadeInText2Action = [this] { FadeTextIn(1); };
    _introModel.fadeOutText2Action = [this] { FadeTextOut(1); };
    _introModel.fadeInText3Action = [this] { FadeTextIn(2); };
    // Switches to the second greeting; the first one is set by a call of
    // SetIntroductionText(true).
    _introModel.introTextChangeCallback = [this] { SetIntroductionText(false); };
    _introModel.showProfileCallback = [this] { ShowProfileNameView(); };
    _introModel.activateInputFieldCallback = [this] { ActivateNameInputField(); };
    // Changes the texts from the name step to the avatar step. It is a callback so that the
    // animation, not this view, picks the moment.
    _introModel.avatarUpdateUIElementsCallback = [this] {
        if (title != nullptr) title->SetText(SoviLocalization::GetText(AVATAR_TITLE_KEY));
        if (subtitle != nullptr) subtitle->SetText(SoviLocalization::GetText(AVATAR_DESC_INIT_KEY));
        if (continueButtonView != nullptr) continueButtonView->SetText(SoviLocalization::GetText(COMPLETE_BUTTON_TEXT));
    };
    _introModel.highlightGlowFrontImage = highlightGlowFrontImage;
    _introModel.highlightGlowBackImage = highlightGlowBackImage;
    _introModel.nameChangeHeaderRt = title != nullptr ? title->GetGameObject().GetComponent<RectTransform>() : nullptr;
    _introModel.nameInputFieldBgImage = nameInputFieldBgImage;
    _introModel.nameInputFieldBorderImage = nameInputFieldBorderImage;
    _introModel.inputText = nameInputText;
    _introModel.placeholderText = nameInputPlaceholderText;
    _introModel.titleText = title;
    _introModel.subtitleText = subtitle;
    _introModel.inputFieldRt = inputFieldRt;
    _introModel.inputPanelRt = inputPanelRt;
    _introModel.avatarSelectionRow = profileAvatarSelectionSubView != nullptr ? &profileAvatarSelectionSubView->GetGameObject() : nullptr;
    _introModel.avatarHolderCg = avatarHolderCg;
    _introModel.continueButtonRt = continueButtonView != nullptr ? continueButtonView->selfRectTransform : nullptr;
    _introModel.continueButtonAvatarSequenceYOffset = CONTINUE_BUTTON_AVATAR_Y_OFFSET;
    // Hides the three texts before the sequence starts but keeps their red, green and blue. The
    // empty Color is only a stand-by for a null widget, which Tint then ignores.
    Tint(introductionText, WithAlpha(introductionText != nullptr ? introductionText->GetColor() : Color{}, 0));
    Tint(title, WithAlpha(title != nullptr ? title->GetColor() : Color{}, 0));
    Tint(subtitle, WithAlpha(subtitle != nullptr ? subtitle->GetColor() : Color{}, 0));
    _introSequence = _introAnimation.AnimateProfileIntroSequence(_introModel);

    // Bound with no click handler: the button has its text but does nothing until
    // SetProfileNameValidity or ShowAvatarSelectionView binds a real one.
    BindContinue({}, SoviLocalization::GetText(CONTINUE_BUTTON_TEXT));
}

// Gives the button a complete new model, and remembers click and text so that SetContinueRipple
// can bind the same ones again. They are remembered even when there is no button.
void ProfileIntroductionPopupView::BindContinue(const Lanmere::Tandrel::ListenerList<void()>& click, const std::string& text) {
    // SetContinueRipple passes these very members in by reference, so here they may be assigned to
    // themselves; clearing them before the assignment would lose the handler and the text.
    _continueClick = click;
    _continueText = text;
    if (continueButtonView == nullptr) return;
    BaseTextButtonModel model;
    model.OnClick = click;
    model.OnPress = _viewModel.OnPress;
    model.OnRelease = _viewModel.OnRelease;
    model.ButtonVFXData = _viewModel.ButtonVFXData;
    model.Text = text;
    model.RippleColor = WithAlpha(Palette(0, static_cast<int>(Type::Primary10)), 0.1f);
    // Passes back the colours the button has at this moment, so that a rebind keeps what SetColors
    // has just painted. Missing parts count as white.
    model.ColorData = {continueButtonView->backgroundColorImage != nullptr ? continueButtonView->backgroundColorImage->GetColor() : Color{1, 1, 1, 1},
                       continueButtonView->buttonText != nullptr ? continueButtonView->buttonText->GetColor() : Color{1, 1, 1, 1}};
    continueButtonView->InitializeButton(model);
}

void ProfileIntroductionPopupView::SetContinueRipple() { BindContinue(_continueClick, _continueText); }

void ProfileIntroductionPopupView::ShowProfileNameView() {
    // Switched off while the texts change; the validity check at the end decides whether it comes
    // on again.
    if (continueButtonView != nullptr) continueButtonView->SetInteractable(false);
    if (title != nullptr) title->SetText(SoviLocalization::GetText(PROFILE_NAME_TITLE_KEY));
    if (subtitle != nullptr) subtitle->SetText(SoviLocalization::GetText(PROFILE_NAME_DESC_KEY));
    if (nameInputPlaceholderText != nullptr) nameInputPlaceholderText->SetText(SoviLocalization::GetText(INPUT_FIELD_PLACEHOLDER_KEY));
    // The palette colour is set now but with alpha 0, so both texts stay unseen until their alpha
    // is raised; _introModel holds them for the animation.
    Tint(nameInputText, WithAlpha(Current(static_cast<int>(Type::Primary80)), 0));
    Tint(nameInputPlaceholderText, WithAlpha(Current(static_cast<int>(Type::Primary70)), 0));
    if (profileNameInputField != nullptr) {
        profileNameInputField->SetShouldHideMobileInput(true);
        profileNameInputField->SetCharacterLimit(NAME_CHARACTER_LIMIT);
    }
    if (continueButtonView != nullptr) continueButtonView->SetText(SoviLocalization::GetText(CONTINUE_BUTTON_TEXT));
    // Has to be up to date before the next call, since SetProfileNameValidity rebinds the button
    // with _continueText.
    _continueText = SoviLocalization::GetText(CONTINUE_BUTTON_TEXT);
    // Checks the text already in the field, so a valid name that is there from the start enables
    // the button without an edit.
    SetProfileNameValidity(IsValidName(profileNameInputField != nullptr ? profileNameInputField->GetText() : std::string()));
}

// Opens the field for typing after a short wait run by the action service, or at once when there
// is no service.
void ProfileIntroductionPopupView::ActivateNameInputField() {
    if (_monoActionService == nullptr) {
        if (profileNameInputField != nullptr) profileNameInputField->ActivateInputField();
        return;
    }
    // The view can be destroyed during the wait, so the routine keeps an ObjectRef and asks it for
    // the live field afterwards instead of holding a raw pointer.
    Platform::Engine::ObjectRef<Platform::Engine::InputField> field(profileNameInputField);
    // The field is a parameter and not a capture on purpose of lifetime: a coroutine copies its
    // parameters into its frame, while captures would stay in the temporary lambda, which is gone
    // before the wait ends.
    _monoActionService->AddCoroutine(
        [](Platform::Engine::ObjectRef<Platform::Engine::InputField> target) -> Platform::Engine::Routine {
            co_await Platform::Engine::WaitSeconds{INPUT_ACTIVATION_WAIT};
            if (auto* live = target.Get()) live->ActivateInputField();
        }(field),
        true);
}

// The handler gets the text as typed, untrimmed and whether valid or not. The placeholder depends
// on the raw text too: a single space hides it although the name is still invalid.
void ProfileIntroductionPopupView::OnInputChanged(const std::string& text) {
    Lanmere::Tandrel::Tools::SafeInvoke(_viewModel.OnProfileNameEntered, text);
    if (nameInputPlaceholderText != nullptr) nameInputPlaceholderText->GetGameObject().SetActive(text.empty());
    SetProfileNameValidity(IsValidName(text));
}

// Runs on each edit. An invalid name both disables the button and rebinds it with an empty click
// list, so OnNameDone can be reached only while the last checked name was valid.
void ProfileIntroductionPopupView::SetProfileNameValidity(bool isValid) {
    _nameValid = isValid;
    if (continueButtonView == nullptr) return;
    continueButtonView->SetButtonVisualState(isValid, _continueStateColors);
    continueButtonView->SetInteractable(isValid);
    Lanmere::Tandrel::ListenerList<void()> click;
    if (isValid) click = Lanmere::Tandrel::Listener<void()>::FromCallable([this] { OnNameDone(); }, "OnNameDone");
    // Comes after the visual state is set, because BindContinue reads the button's colours to
    // build its model.
    BindContinue(click, _continueText);
}

// The handler is told first, while the field is still open; then the field is closed and locked,
// so the name can no longer be edited by typing.
void ProfileIntroductionPopupView::OnNameDone() {
    Lanmere::Tandrel::Tools::SafeInvoke(_viewModel.OnProfileNameEntryDone);
    if (profileNameInputField != nullptr) {
        profileNameInputField->DeactivateInputField();
        profileNameInputField->SetInteractable(false);
    }
}

void ProfileIntroductionPopupView::ShowAvatarSelectionView() {
    // The grid is activated before the transition that is to show it starts.
    if (profileAvatarSelectionSubView != nullptr) profileAvatarSelectionSubView->GetGameObject().SetActive(true);
    // Replaces OnNameDone, so that the next click confirms the avatar and does not finish the name
    // a second time.
    BindContinue(_viewModel.OnAvatarSelectionDone, _continueText);
    _transitionSequence = _introAnimation.AnimateIntroAvatarTransitionSequence(_introModel);
    // The button is enabled only when the transition has run to its end.
    _transitionSequence.OnComplete([this] { EnableAvatarSelectionConfirmationButton(); });
}

// Enables the button without looking at the name, which was settled in the step before.
void ProfileIntroductionPopupView::EnableAvatarSelectionConfirmationButton() {
    if (continueButtonView == nullptr) return;
    continueButtonView->SetInteractable(true);
    continueButtonView->SetButtonVisualState(true, _continueStateColors);
}

bool ProfileIntroductionPopupView::IsContinueInteractable() const {
    return continueButtonView != nullptr && continueButtonView->ButtonInteractable();
}

// True gives the opening greeting, false the one that follows it.
void ProfileIntroductionPopupView::SetIntroductionText(bool isFirst) {
    if (introductionText != nullptr) introductionText->SetText(SoviLocalization::GetText(isFirst ? PROFILE_INTRO_KEY : PROFILE_INTRO_SECONDARY_KEY));
}

// Index 0 and 1 mean introductionText, 2 means the title. The alpha is set to 0 first, so the fade
// starts from invisible whatever an earlier fade left behind.
void ProfileIntroductionPopupView::FadeTextIn(int index) {
    Platform::Engine::Text* text = index < 2 ? introductionText : title;
    if (text == nullptr) return;
    Tint(text, WithAlpha(text->GetColor(), 0));
    PT::GraphicAlpha(text, 1, INTRO_TEXT_FADE_IN);
}

// Uses the same mapping as FadeTextIn but starts from the present alpha, so a half shown text does
// not jump to full before it fades.
void ProfileIntroductionPopupView::FadeTextOut(int index) {
    Platform::Engine::Text* text = index < 2 ? introductionText : title;
    if (text != nullptr) PT::GraphicAlpha(text, 0, INTRO_TEXT_FADE_OUT);
}

// Repaints the view in one avatar's palette. isAnimated leaves texts hidden for an animation to
// show, and isForAvatarSelection marks a change made in the avatar step. For (i, true, true) the
// title ends at alpha 1 and the subtitle at 0; for (i, true, false) both end at 0; for (i, false,
// false) both end at 1.
void ProfileIntroductionPopupView::SetColors(int avatarIndex, bool isAnimated, bool isForAvatarSelection) {
    auto shade = [this, avatarIndex](Type type) { return Palette(avatarIndex, static_cast<int>(type)); };
    if (continueButtonView != nullptr) {
        if (continueButtonView->backgroundColorImage != nullptr) continueButtonView->backgroundColorImage->SetColor(shade(Type::Primary70));
        if (continueButtonView->buttonText != nullptr) continueButtonView->buttonText->SetColor(shade(Type::Primary5));
        // Must follow the two colour changes: the rebind takes the button's present colours into
        // its new model.
        SetContinueRipple();
    }
    if (mainGradientBG != nullptr) {
        ColorSaturationExtensions::ColorThenAlphaTo(*mainGradientBG, WithAlpha(shade(Type::Primary0), 0.8f), 1, Platform::Tween::Ease::Linear, 0.1f);
    }
    Tint(title, WithAlpha(shade(Type::Primary60), isForAvatarSelection ? 1 : (isAnimated ? 0 : 1)));
    // Keeps the alpha it has, so a change of palette neither reveals nor hides the greeting.
    Tint(introductionText, WithAlpha(shade(Type::Primary60), introductionText != nullptr ? introductionText->GetColor().a : 1));
    Tint(subtitle, WithAlpha(shade(Type::Primary40), isAnimated ? 0 : 1));
    // With both flags false the subtitle is only recoloured and its text is left alone.
    if (subtitle != nullptr && (isAnimated || isForAvatarSelection)) subtitle->SetText(SoviLocalization::GetText(AvatarDescriptionKey(avatarIndex)));
    if (backgroundImage != nullptr) {
        const Color background = shade(Type::Primary5);
        // In the avatar step the background moves to the new colour over time; otherwise it is set
        // at once.
        if (isForAvatarSelection) {
            ColorSaturationExtensions::ColorThenAlphaTo(*backgroundImage, background, 0.5f, Platform::Tween::Ease::Linear, 1);
        } else {
            backgroundImage->SetColor(background);
        }
    }
}

// Plays the change to another avatar. The repaint is passed in as a callback with the index
// captured by value, so the animation chooses when the colours and the description change. The
// button is off until the sequence completes.
void ProfileIntroductionPopupView::AvatarSelectionUIUpdateAnimation(int avatarIndex) {
    if (continueButtonView != nullptr) continueButtonView->SetInteractable(false);
    _selectionSequence = _introAnimation.AnimateAvatarSelectionUI(_introModel, [this, avatarIndex] { SetColors(avatarIndex, true, true); });
    _selectionSequence.OnComplete([this] {
        if (continueButtonView != nullptr) continueButtonView->SetInteractable(true);
    });
}

void ProfileIntroductionPopupView::FadeAvatarSelectionUI() { _introAnimation.FadeOutIntroAvatarSelectionPanel(_introModel); }

// The subscription and the sequences call back into this view, so they are stopped before the base
// class finishes. A sequence that was never started is empty and is skipped, and _inputChanged is
// null when InitializeView has not run or there is no field.
void ProfileIntroductionPopupView::OnDestroy() {
    if (_inputChanged) _inputChanged->Cancel();
    if (!_introSequence.IsEmpty()) _introSequence.Kill();
    if (!_transitionSequence.IsEmpty()) _transitionSequence.Kill();
    if (!_selectionSequence.IsEmpty()) _selectionSequence.Kill();
    BasePopupView::OnDestroy();
}

// Turns the pointers copied from the source into pointers to the clone's own parts, after the base
// class has done its share. A widget field added to the view needs a line here as well, or the
// clone would go on changing the source's widget.
void ProfileIntroductionPopupView::RemapReferences(const Platform::Engine::CloneMap& map) {
    BasePopupView::RemapReferences(map);
    map.Remap(introductionText);
    map.Remap(title);
    map.Remap(subtitle);
    map.Remap(profileNameInputField);
    map.Remap(nameInputText);
    map.Remap(nameInputPlaceholderText);
    map.Remap(continueButtonView);
    map.Remap(profileAvatarSelectionSubView);
    map.Remap(backgroundImage);
    map.Remap(mainGradientBG);
    map.Remap(highlightGlowFrontImage);
    map.Remap(highlightGlowBackImage);
    map.Remap(nameInputFieldBgImage);
    map.Remap(nameInputFieldBorderImage);
    map.Remap(inputFieldRt);
    map.Remap(inputPanelRt);
    map.Remap(avatarHolderCg);
}

}  // namespace Game
