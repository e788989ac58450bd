#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/listeners/Listener.h"
#include "game/ui/sheets/SlidePopupContentView.h"
#include "platform/engine/Component.h"
#include "platform/engine/Subscription.h"
#include "platform/engine/ui/EventHandlers.h"

namespace Lanmere::Tandrel::View { class Button; }

namespace Platform::Engine {
class CloneMap;
class Image;
class InputField;
class RectTransform;
class Sprite;
class Text;
class Routine;
}  // namespace Platform::Engine

namespace Game {

class AreaYouSureSlideContentModel;
class CloudAccountSlideContentModel;
class CloudLoginSlideContentModel;
class ExitSlidePopupViewModel;
class RedeemSlideContentModel;
class RoundedButtonView;
class ShareBotanicSlidePopupViewModel;
class ShareKintsugiSlidePopupViewModel;
class ShareSlidePopupViewModel;
class TextButtonView;
struct BaseTextButtonModel;

// The confirmation with two buttons: texts in their colours, its own panel height, the two buttons
// from their models, and cancel closing the sheet after the model's own click.
class AreYouSureSlideContentView final : public Platform::Engine::Cloneable<AreYouSureSlideContentView, SlidePopupContentView> {
public:
    void Initialize(SlidePopupView& popupView, const std::shared_ptr<BaseSlidePopupModel>& slidePopupModel) override;
    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::Text* title = nullptr;
    Platform::Engine::Text* description = nullptr;
    RoundedButtonView* sureButton = nullptr;
    RoundedButtonView* cancelButton = nullptr;
    Platform::Engine::RectTransform* panelRectTransform = nullptr;

private:
    std::shared_ptr<AreaYouSureSlideContentModel> _model;
};

// What the two cloud prompts share: the provider's icon on their button, set beside its label
// with 4 units between them around the button's centre.
class CloudSlideContentView : public SlidePopupContentView {
public:
    // B's icon: the Google sprite or the Apple one; label at x = icon width / 2 + 2, icon at
    // x = -(label's preferred width / 2) - 2.
    void SetSignInButtonIcon(RoundedButtonView* button, bool isGoogle);
    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::Text* title = nullptr;
    Platform::Engine::Text* description = nullptr;
    std::shared_ptr<Platform::Engine::Sprite> appleIcon;
    std::shared_ptr<Platform::Engine::Sprite> googleIcon;

protected:
    CloudSlideContentView() = default;
    CloudSlideContentView(const CloudSlideContentView& other) = default;
    void InitializeSignButton(RoundedButtonView* button, const BaseTextButtonModel& model, bool isGoogle);
};

class CloudLoginSlideContentView final : public Platform::Engine::Cloneable<CloudLoginSlideContentView, CloudSlideContentView> {
public:
    void Initialize(SlidePopupView& popupView, const std::shared_ptr<BaseSlidePopupModel>& slidePopupModel) override;
    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    RoundedButtonView* signInButton = nullptr;

private:
    std::shared_ptr<CloudLoginSlideContentModel> _model;
};

class CloudAccountSlideContentView final
    : public Platform::Engine::Cloneable<CloudAccountSlideContentView, CloudSlideContentView> {
public:
    void Initialize(SlidePopupView& popupView, const std::shared_ptr<BaseSlidePopupModel>& slidePopupModel) override;
    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    RoundedButtonView* signOutButton = nullptr;
    TextButtonView* deleteAccountButton = nullptr;

private:
    std::shared_ptr<CloudAccountSlideContentModel> _model;
};

// The menu's exit confirmation: texts in their colours and the two buttons from their models;
// nothing else is wired.
class ExitSlidePopupContentView : public Platform::Engine::Cloneable<ExitSlidePopupContentView, SlidePopupContentView> {
public:
    void Initialize(SlidePopupView& popupView, const std::shared_ptr<BaseSlidePopupModel>& slidePopupModel) override;
    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::Text* title = nullptr;
    Platform::Engine::Text* description = nullptr;
    RoundedButtonView* exitGameButton = nullptr;
    RoundedButtonView* cancelButton = nullptr;

protected:
    std::shared_ptr<ExitSlidePopupViewModel> _model;
};

// The mini-game's exit confirmation, the same as the menu's with its confirm button named so.
class ExitMinigameSlidePopupContent final
    : public Platform::Engine::Cloneable<ExitMinigameSlidePopupContent, SlidePopupContentView> {
public:
    void Initialize(SlidePopupView& popupView, const std::shared_ptr<BaseSlidePopupModel>& slidePopupModel) override;
    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::Text* title = nullptr;
    Platform::Engine::Text* description = nullptr;
    RoundedButtonView* confirmButton = nullptr;
    RoundedButtonView* cancelButton = nullptr;

private:
    std::shared_ptr<ExitSlidePopupViewModel> _model;
};

// Tells its owner of each tap released over its object (a click), after the press has done its own
// work there. Copies start without an owner.
class SheetFieldClick final : public Platform::Engine::Cloneable<SheetFieldClick>, public Platform::Engine::IPointerClickHandler {
public:
    SheetFieldClick() = default;
    SheetFieldClick(const SheetFieldClick& /*other*/) : Cloneable() {}

    void OnPointerClick(const Platform::Engine::PointerEventData& /*eventData*/) override {
        if (onClick) onClick();
    }

    std::function<void()> onClick;
};

// The redeem-code entry. Typed text shows upper-cased at once, the caret at the end; codes are
// upper-cased by the invariant (ASCII) rules, so that no language's casing turns a letter into one
// no server knows ("i" stays "I" in Turkish too). From six characters on the paste button hides and
// confirm takes taps; fewer disable confirm. Selecting the field shows the paste button and hides
// the placeholder; a tap on the field once it has the focus offers or withdraws the paste button
// again, as a phone's text menu comes and goes; leaving it empty restores the placeholder and the
// passive frame colour. Paste puts the
// clipboard's text in the field. Confirm disables itself, hands the code to the model once and
// closes the sheet 0.3 s later; a throwing callback is logged and leaves the sheet open. Its
// handlers leave the confirm button with the content.
class RedeemSlidePopupContentView final
    : public Platform::Engine::Cloneable<RedeemSlidePopupContentView, SlidePopupContentView> {
public:
    static constexpr std::size_t CODE_LENGTH = 6;
    static constexpr double CLOSE_DELAY = 0.3;

    RedeemSlidePopupContentView() = default;
    RedeemSlidePopupContentView(const RedeemSlidePopupContentView& other);

    void Initialize(SlidePopupView& popupView, const std::shared_ptr<BaseSlidePopupModel>& slidePopupModel) override;
    void OnValueChanged(const std::string& input);
    void OnInputFieldSelect(const std::string& input);
    void OnInputFieldDeselect(const std::string& input);
    void OnInputFieldClicked();
    void OnPasteClicked();
    void OnConfirmClicked();
    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::Text* headerText = nullptr;
    Platform::Engine::Text* confirmButtonText = nullptr;
    Platform::Engine::InputField* inputField = nullptr;
    Lanmere::Tandrel::View::Button* confirmButton = nullptr;
    TextButtonView* pasteButton = nullptr;
    Platform::Engine::Image* inputFieldRectangleImage = nullptr;

protected:
    void OnDestroy() override;

private:
    Platform::Engine::Routine Confirm();

    std::shared_ptr<RedeemSlideContentModel> _model;
    std::vector<Platform::Engine::Subscription> fieldEvents_;
    std::shared_ptr<Lanmere::Tandrel::ListenerList<void()>> pointerEnter_;
    bool focusedByThisTap_ = false;
};

// The in-game rewarded sheet: the texts and their colours, the strokes and fills, the watch button
// from its model and colours.
class RewardedPopupSlideContentView final
    : public Platform::Engine::Cloneable<RewardedPopupSlideContentView, SlidePopupContentView> {
public:
    void Initialize(SlidePopupView& popupView, const std::shared_ptr<BaseSlidePopupModel>& slidePopupModel) override;
    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::Text* title = nullptr;
    Platform::Engine::Text* description = nullptr;
    RoundedButtonView* watchAdButton = nullptr;
    Platform::Engine::Image* strokeImage = nullptr;
    Platform::Engine::Image* secondaryStrokeImage = nullptr;
    Platform::Engine::Image* fillImage = nullptr;
    Platform::Engine::Image* secondaryFillImage = nullptr;

private:
    SlidePopupView* _popupView = nullptr;
};

// What the two share sheets of the weekly events show: the title in its colour, the share and
// save buttons from their models and colours, each with its icon set beside its label (the label
// at x = icon width / 2 + 2, the icon at x = -(label's preferred width / 2) - 4), and then the
// model's open action. A model of another content leaves the sheet as it was made.
class ShareSlidePopupContentView : public SlidePopupContentView {
public:
    void SetButtonIcons();
    static void SetIconHorizontalAlignment(Platform::Engine::Image* icon, RoundedButtonView* button);
    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    RoundedButtonView* shareButton = nullptr;
    RoundedButtonView* saveButton = nullptr;
    Platform::Engine::Text* title = nullptr;
    Platform::Engine::Image* shareImage = nullptr;
    Platform::Engine::Image* saveImage = nullptr;

protected:
    ShareSlidePopupContentView() = default;
    ShareSlidePopupContentView(const ShareSlidePopupContentView& other) = default;
    void Show(const ShareSlidePopupViewModel& model);
};

// The finished plant's share sheet; it takes a ShareBotanicSlidePopupViewModel.
class ShareBotanicSlidePopupContentView final
    : public Platform::Engine::Cloneable<ShareBotanicSlidePopupContentView, ShareSlidePopupContentView> {
public:
    void Initialize(SlidePopupView& popupView, const std::shared_ptr<BaseSlidePopupModel>& slidePopupModel) override;

    const std::shared_ptr<ShareBotanicSlidePopupViewModel>& Model() const { return _model; }

private:
    std::shared_ptr<ShareBotanicSlidePopupViewModel> _model;
};

// The mended vase's share sheet; it takes a ShareKintsugiSlidePopupViewModel.
class ShareKintsugiSlidePopupContentView final
    : public Platform::Engine::Cloneable<ShareKintsugiSlidePopupContentView, ShareSlidePopupContentView> {
public:
    void Initialize(SlidePopupView& popupView, const std::shared_ptr<BaseSlidePopupModel>& slidePopupModel) override;

    const std::shared_ptr<ShareKintsugiSlidePopupViewModel>& Model() const { return _model; }

private:
    std::shared_ptr<ShareKintsugiSlidePopupViewModel> _model;
};

}  // namespace Game

