/*
 * Turns a model into a visible sheet content. Each Initialize first records the sheet through the
 * base class, then casts the model to its own type and stops if that fails; otherwise it writes
 * texts, colours and button models into the widgets the template wired up. RemapReferences has to
 * list a view's widget pointers, or a copy would write to the template's own children. The redeem
 * content goes further: field events switch its confirm button, a routine sends the code and
 * closes the sheet, and OnDestroy undoes its listeners.
 */
#include "game/ui/sheets/SlidePopupContentViews.h"

#include <exception>
#include <utility>

#include "framework/listeners/Listener.h"
#include "framework/ui/Button.h"
#include "game/ui/buttons/PointerEnterTrigger.h"
#include "game/ui/buttons/RoundedButtonView.h"
#include "game/ui/buttons/TextButtonView.h"
#include "game/ui/colors/ColorProvider.h"
#include "game/ui/sheets/SlidePopupContentModels.h"
#include "game/ui/sheets/SlidePopupView.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogConsole.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TouchScreenKeyboard.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "sdk/core/localization/Localization.h"

namespace Game {
namespace {

// The model as the content's own type; none (and a log line) when the sender paired another.
template <class T>
std::shared_ptr<T> ModelAs(const std::shared_ptr<BaseSlidePopupModel>& model, const char* content) {
    // A null model ends the same way, as casting a null pointer gives null. The result shares
    // ownership, so a view that stores it keeps the model alive.
    auto own = std::dynamic_pointer_cast<T>(model);
    if (own == nullptr) Platform::Engine::LogConsole::Error(std::string(content) + " was given a model of another content");
    return own;
}

void SetText(Platform::Engine::Text* text, const std::string& value, Platform::Engine::Color colour) {
    if (text == nullptr) return;
    text->SetText(value);
    text->SetColor(colour);
}

void InitializeRounded(RoundedButtonView* button, const BaseTextButtonModel& model) {
    if (button == nullptr) return;
    button->InitializeButton(model);
    button->SetColors(model.ColorData);
}

// Upper case by the invariant rules: ASCII letters only, every other byte (digits, signs, letters
// of other scripts) as typed.
std::string UpperInvariant(const std::string& text) {
    // One byte is replaced by one byte, so the character count stays the same; OnValueChanged
    // relies on that when it counts the input as typed.
    std::string upper = text;
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return upper;
}

// The number of characters (UTF-8 code points) of the text.
std::size_t CharacterCount(const std::string& text) {
    std::size_t count = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a character counts once,
    // at its lead byte: an accented e stored as C3 A9 counts C3 but not A9, giving 1.
    for (char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return count;
}

}  // namespace

void AreYouSureSlideContentView::Initialize(SlidePopupView& popupView, const std::shared_ptr<BaseSlidePopupModel>& model) {
    SlidePopupContentView::Initialize(popupView, model);
    _model = ModelAs<AreaYouSureSlideContentModel>(model, "AreYouSureSlideContentView");
    if (_model == nullptr) return;
    SetText(title, _model->Title, _model->TitleColor);
    SetText(description, _model->Description, _model->DescriptionColor);
    if (panelRectTransform != nullptr) {
        // Only the height comes from the model; the width delta is kept, so the content still
        // spans the sheet.
        panelRectTransform->SetSizeDelta({panelRectTransform->SizeDelta().x, _model->PanelHeight});
    }
    InitializeRounded(sureButton, _model->SureButtonModel);
    InitializeRounded(cancelButton, _model->CancelButtonModel);
    if (cancelButton != nullptr) {
        // Cancel always closes the sheet, after the model's own click.
        cancelButton->AddButtonClickAction(TANDREL_LISTENER(&popupView, &SlidePopupView::CloseWithAnimation));
    }
}

void AreYouSureSlideContentView::RemapReferences(const Platform::Engine::CloneMap& map) {
    Cloneable::RemapReferences(map);
    map.Remap(title);
    map.Remap(description);
    map.Remap(sureButton);
    map.Remap(cancelButton);
    map.Remap(panelRectTransform);
}

// The button's model is applied first because SetSignInButtonIcon measures the label, whose width
// depends on its text. The icon is tinted with the button's text colour, whichever logo it shows.
void CloudSlideContentView::InitializeSignButton(RoundedButtonView* button, const BaseTextButtonModel& model,
                                                 bool isGoogle) {
    if (button == nullptr) return;
    InitializeRounded(button, model);
    if (button->iconImage != nullptr) button->iconImage->SetColor(model.ColorData.TextColor);
    SetSignInButtonIcon(button, isGoogle);
}

// Chooses the logo, then centres icon and label as one group, with offsets from the button's
// middle. With an icon 20 wide and text 100 wide, the label moves to 20 / 2 + 2 = 12 and the icon
// to -(100 / 2) - 2 = -52: the icon covers -62 to -42 and the text -38 to 62, which leaves a gap
// of 4.
void CloudSlideContentView::SetSignInButtonIcon(RoundedButtonView* button, bool isGoogle) {
    if (button == nullptr || button->iconImage == nullptr) return;
    button->iconImage->SetSprite(isGoogle ? googleIcon : appleIcon);
    auto* icon = button->iconImage->GetGameObject().GetComponent<Platform::Engine::RectTransform>();
    Platform::Engine::Text* label = button->buttonText;
    // Without a label or an icon rectangle the sprite is still set, but nothing moves.
    if (icon == nullptr || label == nullptr) return;
    if (auto* labelRect = label->GetGameObject().GetComponent<Platform::Engine::RectTransform>()) {
        labelRect->SetAnchoredPosition({icon->GetRect().width / 2 + 2, labelRect->AnchoredPosition().y});
    }
    icon->SetAnchoredPosition({-(label->PreferredWidth() / 2) - 2, icon->AnchoredPosition().y});
}

// Covers the two texts for both cloud contents, whose own RemapReferences add only their buttons.
void CloudSlideContentView::RemapReferences(const Platform::Engine::CloneMap& map) {
    SlidePopupContentView::RemapReferences(map);
    map.Remap(title);
    map.Remap(description);
}

void CloudLoginSlideContentView::Initialize(SlidePopupView& popupView, const std::shared_ptr<BaseSlidePopupModel>& model) {
    SlidePopupContentView::Initialize(popupView, model);
    _model = ModelAs<CloudLoginSlideContentModel>(model, "CloudLoginSlideContentView");
    if (_model == nullptr) return;
    SetText(title, _model->Title, _model->LightMediumContrastPrimary);
    SetText(description, _model->Description, _model->LightPrimary);
    InitializeSignButton(signInButton, _model->SignInButtonModel, _model->IsGoogle);
}

void CloudLoginSlideContentView::RemapReferences(const Platform::Engine::CloneMap& map) {
    Cloneable::RemapReferences(map);
    map.Remap(signInButton);
}

// Signing out uses the same button setup as signing in. The delete button's model brings no text
// colour from here, so its label takes the title's colour, set after InitializeButton so that it
// stands.
void CloudAccountSlideContentView::Initialize(SlidePopupView& popupView,
                                              const std::shared_ptr<BaseSlidePopupModel>& model) {
    SlidePopupContentView::Initialize(popupView, model);
    _model = ModelAs<CloudAccountSlideContentModel>(model, "CloudAccountSlideContentView");
    if (_model == nullptr) return;
    SetText(title, _model->Title, _model->LightMediumContrastPrimary);
    SetText(description, _model->Description, _model->LightPrimary);
    if (deleteAccountButton != nullptr) {
        deleteAccountButton->InitializeButton(_model->DeleteAccountButton);
        if (deleteAccountButton->buttonText != nullptr) {
            deleteAccountButton->buttonText->SetColor(_model->LightMediumContrastPrimary);
        }
    }
    InitializeSignButton(signOutButton, _model->SignOutButtonModel, _model->IsGoogle);
}

void CloudAccountSlideContentView::RemapReferences(const Platform::Engine::CloneMap& map) {
    Cloneable::RemapReferences(map);
    map.Remap(signOutButton);
    map.Remap(deleteAccountButton);
}

// Adds no close of its own, unlike AreYouSureSlideContentView, so closing the sheet has to come
// from the click actions in the two button models.
void ExitSlidePopupContentView::Initialize(SlidePopupView& popupView, const std::shared_ptr<BaseSlidePopupModel>& model) {
    SlidePopupContentView::Initialize(popupView, model);
    _model = ModelAs<ExitSlidePopupViewModel>(model, "ExitSlidePopupContentView");
    if (_model == nullptr) return;
    SetText(title, _model->Title, _model->LightMediumContrastPrimary);
    SetText(description, _model->Description, _model->LightPrimary);
    InitializeRounded(exitGameButton, _model->ConfirmButtonModel);
    InitializeRounded(cancelButton, _model->CancelButtonModel);
}

void ExitSlidePopupContentView::RemapReferences(const Platform::Engine::CloneMap& map) {
    Cloneable::RemapReferences(map);
    map.Remap(title);
    map.Remap(description);
    map.Remap(exitGameButton);
    map.Remap(cancelButton);
}

// Takes the same model type as ExitSlidePopupContentView, so one model fits both exit contents;
// only the confirming button's pointer and the logged name differ.
void ExitMinigameSlidePopupContent::Initialize(SlidePopupView& popupView,
                                               const std::shared_ptr<BaseSlidePopupModel>& model) {
    SlidePopupContentView::Initialize(popupView, model);
    _model = ModelAs<ExitSlidePopupViewModel>(model, "ExitMinigameSlidePopupContent");
    if (_model == nullptr) return;
    SetText(title, _model->Title, _model->LightMediumContrastPrimary);
    SetText(description, _model->Description, _model->LightPrimary);
    InitializeRounded(confirmButton, _model->ConfirmButtonModel);
    InitializeRounded(cancelButton, _model->CancelButtonModel);
}

void ExitMinigameSlidePopupContent::RemapReferences(const Platform::Engine::CloneMap& map) {
    Cloneable::RemapReferences(map);
    map.Remap(title);
    map.Remap(description);
    map.Remap(confirmButton);
    map.Remap(cancelButton);
}

// Copies the widget pointers alone, for RemapReferences to redirect. The model, the field
// subscriptions, the pointer-enter list and the tap flag are not taken over, because the handlers
// capture the view they were made for and would act on the source. A new widget pointer has to be
// added both here and in RemapReferences.
RedeemSlidePopupContentView::RedeemSlidePopupContentView(const RedeemSlidePopupContentView& other)
    : Cloneable(other),
      headerText(other.headerText),
      confirmButtonText(other.confirmButtonText),
      inputField(other.inputField),
      confirmButton(other.confirmButton),
      pasteButton(other.pasteButton),
      inputFieldRectangleImage(other.inputFieldRectangleImage) {}

// Wires the entry flow: edits reach OnValueChanged, focus changes restyle the frame, and a click
// on confirm starts Confirm. The handlers hold a bare pointer to this view, so anything attached
// here needs its counterpart in OnDestroy.
void RedeemSlidePopupContentView::Initialize(SlidePopupView& popupView,
                                             const std::shared_ptr<BaseSlidePopupModel>& model) {
    SlidePopupContentView::Initialize(popupView, model);
    _model = ModelAs<RedeemSlideContentModel>(model, "RedeemSlidePopupContentView");
    if (_model == nullptr) return;
    if (headerText != nullptr) SetText(headerText, _model->Title, _model->HeaderColor);

    fieldEvents_.clear();
    if (inputField != nullptr) {
        fieldEvents_.push_back(inputField->OnValueChanged([this](const std::string& text) { OnValueChanged(text); }));
        fieldEvents_.push_back(inputField->OnSelectEvent([this](const std::string& text) { OnInputFieldSelect(text); }));
        fieldEvents_.push_back(inputField->OnDeselectEvent([this](const std::string& text) { OnInputFieldDeselect(text); }));
        inputField->SetShouldHideMobileInput(true);
        Platform::Engine::GameObject& fieldObject = inputField->GetGameObject();
        auto* click = fieldObject.GetComponent<SheetFieldClick>();
        if (click == nullptr) click = &fieldObject.AddComponent<SheetFieldClick>();
        click->onClick = [this] { OnInputFieldClicked(); };
    }
    if (confirmButton != nullptr) {
        confirmButton->ButtonClickEvent += TANDREL_LISTENER(this, &RedeemSlidePopupContentView::OnConfirmClicked);
        // Both the press and the release feedback run when a pointer enters the button.
        pointerEnter_ = std::make_shared<Lanmere::Tandrel::ListenerList<void()>>();
        if (_model->OnConfirmButtonPressed) {
            *pointerEnter_ += Lanmere::Tandrel::Listener<void()>::FromCallable(_model->OnConfirmButtonPressed, "OnConfirmButtonPressed");
        }
        if (_model->OnConfirmButtonReleased) {
            *pointerEnter_ += Lanmere::Tandrel::Listener<void()>::FromCallable(_model->OnConfirmButtonReleased, "OnConfirmButtonReleased");
        }
        Platform::Engine::GameObject& object = confirmButton->GetGameObject();
        auto* trigger = object.GetComponent<PointerEnterTrigger>();
        if (trigger == nullptr) trigger = &object.AddComponent<PointerEnterTrigger>();
        trigger->Attach(pointerEnter_);
        if (auto* image = object.GetComponent<Platform::Engine::Image>()) image->SetColor(_model->HeaderColor);
        // Nothing has been typed yet, so confirm starts disabled; OnValueChanged enables it.
        confirmButton->SetInteractable(false);
    }
    if (confirmButtonText != nullptr) confirmButtonText->SetText(_model->ButtonText);
    Platform::Engine::TouchScreenKeyboard::SetHideInput(true);

    if (pasteButton != nullptr) {
        BaseButtonModel paste;
        // The redeem model carries nothing for this button, so its model is made here with a
        // localized label, and the click is added separately below.
        paste.Text = Lanmere::Corvane::Tools::Localization::GetText("PasteText");
        paste.ButtonVFXData = {};
        pasteButton->InitializeButton(paste);
        if (pasteButton->buttonText != nullptr) {
            if (const ColorProvider* colors = ColorProvider::Instance()) {
                pasteButton->buttonText->SetColor(colors->GetColor(ColorType::LightHighContrastPrimary));
            }
        }
        pasteButton->AddButtonClickAction(TANDREL_LISTENER(this, &RedeemSlidePopupContentView::OnPasteClicked));
        pasteButton->GetGameObject().SetActive(false);
    }
}

void RedeemSlidePopupContentView::OnValueChanged(const std::string& input) {
    const std::string upper = UpperInvariant(input);
    if (upper != input && inputField != nullptr) {
        // The silent setter keeps this write from calling OnValueChanged again. Typing ab1 gives
        // AB1, and the caret is put after the last character.
        inputField->SetTextWithoutNotify(upper);
        inputField->MoveTextEnd();
    }
    // A text longer than CODE_LENGTH still counts as complete; deleting back below it disables
    // confirm again.
    const bool complete = CharacterCount(input) >= CODE_LENGTH;
    // Paste is only hidden here; falling short again does not bring it back, but a tap on the
    // focused field or a new focus does.
    if (complete && pasteButton != nullptr) pasteButton->GetGameObject().SetActive(false);
    if (confirmButton != nullptr) confirmButton->SetInteractable(complete);
}

void RedeemSlidePopupContentView::OnInputFieldSelect(const std::string& /*input*/) {
    // Tells the click that follows in the same tap to leave the paste button alone.
    focusedByThisTap_ = true;
    if (_model != nullptr && inputFieldRectangleImage != nullptr) inputFieldRectangleImage->SetColor(_model->InputTextColor);
    if (pasteButton != nullptr) pasteButton->GetGameObject().SetActive(true);
    if (inputField != nullptr && inputField->placeholder != nullptr) inputField->placeholder->SetActive(false);
}

// Typed text keeps the frame in its active colour and leaves the paste button as it was; only an
// empty field returns to its resting look with the placeholder. Without a model there are no
// colours to apply, so nothing happens.
void RedeemSlidePopupContentView::OnInputFieldDeselect(const std::string& input) {
    if (_model == nullptr) return;
    if (!input.empty()) {
        if (inputFieldRectangleImage != nullptr) inputFieldRectangleImage->SetColor(_model->InputTextColor);
        return;
    }
    if (inputFieldRectangleImage != nullptr) inputFieldRectangleImage->SetColor(_model->PassiveTextColor);
    if (pasteButton != nullptr) pasteButton->GetGameObject().SetActive(false);
    if (inputField != nullptr && inputField->placeholder != nullptr) inputField->placeholder->SetActive(true);
}

// The tap that gave the field its focus has shown the paste button already; a later tap on the
// focused field offers it or takes it away, while the code is not complete.
void RedeemSlidePopupContentView::OnInputFieldClicked() {
    // First tap: the select event sets the flag and shows paste, then this call clears the flag
    // and leaves. Second tap with the focus kept: paste is hidden. Third: it is shown again.
    if (focusedByThisTap_) {
        focusedByThisTap_ = false;
        return;
    }
    if (inputField == nullptr || !inputField->IsFocused() || pasteButton == nullptr) return;
    if (CharacterCount(inputField->GetText()) >= CODE_LENGTH) return;
    Platform::Engine::GameObject& paste = pasteButton->GetGameObject();
    paste.SetActive(!paste.ActiveSelf());
}

// Replaces the whole text, through the notifying setter, so that OnValueChanged puts the pasted
// code in upper case and updates confirm as it does for typing.
void RedeemSlidePopupContentView::OnPasteClicked() {
    if (inputField != nullptr) inputField->SetText(Platform::Engine::Clipboard::Text());
}

void RedeemSlidePopupContentView::OnConfirmClicked() { StartRoutine(Confirm()); }

// Hands over the code, waits CLOSE_DELAY seconds, then closes the sheet. The callback returns
// nothing, so the close does not depend on whether the code was accepted, and a model without a
// callback also ends in a close. Only a throw keeps the sheet open.
Platform::Engine::Routine RedeemSlidePopupContentView::Confirm() {
    // Disabled before sending, so a second tap during the wait does not send the unchanged code
    // again. After a throw it stays disabled until an edit leaves a complete code in the field.
    if (confirmButton != nullptr) confirmButton->SetInteractable(false);
    if (_model != nullptr && _model->OnConfirmButtonClick) {
        try {
            _model->OnConfirmButtonClick(inputField != nullptr ? inputField->GetText() : std::string());
        } catch (...) {
            // The sheet stays open; its close button, the back key and a drag still close it.
            Platform::Engine::LogConsole::Exception(std::current_exception());
            co_return;
        }
    }
    co_await Platform::Engine::WaitSeconds{CLOSE_DELAY};
    // Looked up after the wait, not before, since the sheet may have gone in the meantime.
    if (SlidePopupView* sheet = PopupView()) sheet->CloseWithAnimation();
}

// Detaches what Initialize attached, because the field and the button are separate objects that
// could still call a handler holding this view.
void RedeemSlidePopupContentView::OnDestroy() {
    fieldEvents_.clear();
    if (inputField != nullptr) {
        if (auto* click = inputField->GetGameObject().GetComponent<SheetFieldClick>()) click->onClick = nullptr;
    }
    if (confirmButton != nullptr) {
        confirmButton->ButtonClickEvent -= TANDREL_LISTENER(this, &RedeemSlidePopupContentView::OnConfirmClicked);
    }
    // Emptied in place rather than released: the trigger was given the same list, and dropping
    // this view's pointer alone would leave the callbacks in it.
    if (pointerEnter_ != nullptr) *pointerEnter_ = {};
}

void RedeemSlidePopupContentView::RemapReferences(const Platform::Engine::CloneMap& map) {
    Cloneable::RemapReferences(map);
    map.Remap(headerText);
    map.Remap(confirmButtonText);
    map.Remap(inputField);
    map.Remap(confirmButton);
    map.Remap(pasteButton);
    map.Remap(inputFieldRectangleImage);
}

// Unlike the other contents, this one passes over a model of another type without a log line, and
// it does not store the model, which it needs only during this call.
void RewardedPopupSlideContentView::Initialize(SlidePopupView& popupView,
                                               const std::shared_ptr<BaseSlidePopupModel>& slidePopupModel) {
    SlidePopupContentView::Initialize(popupView, slidePopupModel);
    _popupView = &popupView;
    const auto model = std::dynamic_pointer_cast<RewardedPopupSlideViewModel>(slidePopupModel);
    if (model == nullptr) return;
    for (Platform::Engine::Image* stroke : {strokeImage, secondaryStrokeImage}) {
        if (stroke != nullptr) stroke->SetColor(model->ColorModel.StrokeColor);
    }
    for (Platform::Engine::Image* fill : {fillImage, secondaryFillImage}) {
        if (fill != nullptr) fill->SetColor(model->ColorModel.FillColor);
    }
    SetText(title, model->Title, model->ColorModel.TitleTextColor);
    SetText(description, model->Description, model->ColorModel.DescriptionTextColor);
    InitializeRounded(watchAdButton, model->WatchAdButtonModel);
}

void RewardedPopupSlideContentView::RemapReferences(const Platform::Engine::CloneMap& map) {
    Cloneable::RemapReferences(map);
    map.Remap(title);
    map.Remap(description);
    map.Remap(watchAdButton);
    map.Remap(strokeImage);
    map.Remap(secondaryStrokeImage);
    map.Remap(fillImage);
    map.Remap(secondaryFillImage);
}

// The common part of both share contents. The buttons get their models before SetButtonIcons
// measures the labels, and OnOpenCallback comes last, so it finds the content complete.
void ShareSlidePopupContentView::Show(const ShareSlidePopupViewModel& model) {
    SetText(title, model.Title, model.TitleColor);
    InitializeRounded(shareButton, model.ShareButtonModel);
    InitializeRounded(saveButton, model.SaveButtonModel);
    // The icons take their button's text colour.
    if (shareImage != nullptr) shareImage->SetColor(model.ShareButtonModel.ColorData.TextColor);
    if (saveImage != nullptr) saveImage->SetColor(model.SaveButtonModel.ColorData.TextColor);
    SetButtonIcons();
    if (model.OnOpenCallback) model.OnOpenCallback();
}

void ShareSlidePopupContentView::SetButtonIcons() {
    SetIconHorizontalAlignment(shareImage, shareButton);
    SetIconHorizontalAlignment(saveImage, saveButton);
}

// Works like SetSignInButtonIcon, but puts the icon 2 further left: an icon 20 wide and text 100
// wide give 12 for the label and -54 for the icon, so the gap is 6 instead of 4.
void ShareSlidePopupContentView::SetIconHorizontalAlignment(Platform::Engine::Image* icon, RoundedButtonView* button) {
    if (icon == nullptr || button == nullptr) return;
    auto* iconRect = icon->GetGameObject().GetComponent<Platform::Engine::RectTransform>();
    Platform::Engine::Text* label = button->buttonText;
    if (iconRect != nullptr && label != nullptr) {
        if (auto* labelRect = label->GetGameObject().GetComponent<Platform::Engine::RectTransform>()) {
            labelRect->SetAnchoredPosition({iconRect->GetRect().width * 0.5f + 2, labelRect->AnchoredPosition().y});
        }
        iconRect->SetAnchoredPosition({-(label->PreferredWidth() * 0.5f) - 4, iconRect->AnchoredPosition().y});
    }
    // Done even when nothing could be moved, so the button and this view agree on the icon.
    button->iconImage = icon;
}

void ShareSlidePopupContentView::RemapReferences(const Platform::Engine::CloneMap& map) {
    SlidePopupContentView::RemapReferences(map);
    map.Remap(shareButton);
    map.Remap(saveButton);
    map.Remap(title);
    map.Remap(shareImage);
    map.Remap(saveImage);
}

// The cast accepts only the botanic model. A kintsugi one has the same fields but is a sibling
// type, so it is logged and Show is skipped, OnOpenCallback included.
void ShareBotanicSlidePopupContentView::Initialize(SlidePopupView& popupView, const std::shared_ptr<BaseSlidePopupModel>& model) {
    SlidePopupContentView::Initialize(popupView, model);
    _model = ModelAs<ShareBotanicSlidePopupViewModel>(model, "ShareBotanicSlidePopupContentView");
    if (_model != nullptr) Show(*_model);
}

// Counterpart of the botanic content for its own model type; storing _model keeps the model alive
// beyond this call.
void ShareKintsugiSlidePopupContentView::Initialize(SlidePopupView& popupView, const std::shared_ptr<BaseSlidePopupModel>& model) {
    SlidePopupContentView::Initialize(popupView, model);
    _model = ModelAs<ShareKintsugiSlidePopupViewModel>(model, "ShareKintsugiSlidePopupContentView");
    if (_model != nullptr) Show(*_model);
}

}  // namespace Game

