#pragma once

#include <memory>

#include <string>

#include "game/animations/ProfileIntroAnimation.h"
#include "game/profile/screens/IProfileIntroductionPopupView.h"
#include "game/profile/screens/ProfileIntroductionPopupViewModel.h"
#include "game/ui/buttons/ButtonStateColorData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Subscription.h"
#include "platform/tween/Sequence.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Platform::Engine {
class CanvasGroup;
class CloneMap;
class Image;
class InputField;
class RectTransform;
class Text;
}  // namespace Platform::Engine

namespace Game {

class MonoActionService;
class ProfileAvatarSelectionSubView;
class RoundedButtonView;

// The profile introduction, full screen: two intro texts, then a name step (title, subtitle, a name
// field of at most 12 characters and a continue button enabled only for a name of 3 or more
// characters after trimming), then an avatar step whose colours follow the avatar tried (the row of
// ProfileAvatarSelectionSubView). Its colours come from the avatar palettes: the continue button's
// states from the stored avatar's, the rest from the avatar shown. The timing is
// ProfileIntroAnimation's. Its template is built in code and spawned for one showing; the model's
// services belong to the controller. Main thread only.
class ProfileIntroductionPopupView final : public Platform::Engine::Cloneable<ProfileIntroductionPopupView, IProfileIntroductionPopupView> {
public:
    static constexpr const char* PROFILE_INTRO_KEY = "ProfileIntroTitle0";
    static constexpr const char* PROFILE_INTRO_SECONDARY_KEY = "ProfileIntroTitle1";
    static constexpr const char* PROFILE_NAME_TITLE_KEY = "ProfileIntroNameTitle";
    static constexpr const char* PROFILE_NAME_DESC_KEY = "ProfileIntroNameDesc";
    static constexpr const char* INPUT_FIELD_PLACEHOLDER_KEY = "YourNameText";
    static constexpr const char* CONTINUE_BUTTON_TEXT = "ContinueText";
    static constexpr const char* AVATAR_TITLE_KEY = "ProfileIntroAvatarTitle";
    static constexpr const char* AVATAR_DESC_INIT_KEY = "ProfileIntroAvatarDesc";
    static constexpr const char* COMPLETE_BUTTON_TEXT = "CompleteYourProfileText";
    static constexpr const char* AVATAR_DESC_BASE_KEY = "AvatarsDesc";
    static constexpr int DEFAULT_AVATAR_INDEX = 0;
    static constexpr int NAME_CHARACTER_LIMIT = 12;
    static constexpr float CONTINUE_BUTTON_AVATAR_Y_OFFSET = -264;
    static constexpr float INPUT_ACTIVATION_WAIT = 2;

    static ProfileIntroductionPopupView& MakeTemplate();
    static const ProfileIntroductionPopupView& Template();
    // Whether a typed name may be saved: 3 or more characters once trimmed.
    static bool IsValidName(const std::string& text);
    // The description key of avatar `index` ("AvatarsDesc" and the avatar's name).
    static std::string AvatarDescriptionKey(int index);

    ProfileIntroductionPopupView() = default;
    ProfileIntroductionPopupView(const ProfileIntroductionPopupView& other) = default;

    void Inject(Lanmere::Tandrel::Injector& in);

    void InitializeView(const ProfileIntroductionPopupViewModel& viewModel) override;
    void ShowProfileNameView() override;
    void ShowAvatarSelectionView() override;
    void SetProfileNameValidity(bool isValid) override;
    void EnableAvatarSelectionConfirmationButton() override;
    void SetIntroductionText(bool isFirst) override;
    void SetColors(int avatarIndex, bool isAnimated, bool isForAvatarSelection) override;
    void AvatarSelectionUIUpdateAnimation(int avatarIndex) override;
    void FadeAvatarSelectionUI() override;
    bool CloseByBackKey() override { return false; }   // the introduction has no way out

    void ActivateNameInputField();
    ProfileAvatarSelectionSubView* AvatarRow() const { return profileAvatarSelectionSubView; }
    RoundedButtonView* ContinueButton() const { return continueButtonView; }
    Platform::Engine::InputField* NameField() const { return profileNameInputField; }
    bool IsContinueInteractable() const;

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::Text* introductionText = nullptr;
    Platform::Engine::Text* title = nullptr;
    Platform::Engine::Text* subtitle = nullptr;
    Platform::Engine::InputField* profileNameInputField = nullptr;
    Platform::Engine::Text* nameInputText = nullptr;
    Platform::Engine::Text* nameInputPlaceholderText = nullptr;
    RoundedButtonView* continueButtonView = nullptr;
    ProfileAvatarSelectionSubView* profileAvatarSelectionSubView = nullptr;
    Platform::Engine::Image* backgroundImage = nullptr;
    Platform::Engine::Image* mainGradientBG = nullptr;
    Platform::Engine::Image* highlightGlowFrontImage = nullptr;
    Platform::Engine::Image* highlightGlowBackImage = nullptr;
    Platform::Engine::Image* nameInputFieldBgImage = nullptr;
    Platform::Engine::Image* nameInputFieldBorderImage = nullptr;
    Platform::Engine::RectTransform* inputFieldRt = nullptr;
    Platform::Engine::RectTransform* inputPanelRt = nullptr;
    Platform::Engine::CanvasGroup* avatarHolderCg = nullptr;

protected:
    void OnDestroy() override;

private:
    void OnInputChanged(const std::string& text);
    void OnNameDone();
    void BindContinue(const Lanmere::Tandrel::ListenerList<void()>& click, const std::string& text);
    void SetContinueRipple();
    void FadeTextIn(int index);
    void FadeTextOut(int index);
    Platform::Engine::Color Palette(int avatarIndex, int type) const;
    Platform::Engine::Color Current(int type) const;

    MonoActionService* _monoActionService = nullptr;
    ProfileIntroductionPopupViewModel _viewModel;
    ButtonStateColorData _continueStateColors;
    Lanmere::Tandrel::ListenerList<void()> _continueClick;
    std::string _continueText;
    bool _nameValid = false;
    ProfileIntroAnimation _introAnimation;
    ProfileIntroAnimationModel _introModel;
    Platform::Tween::Sequence _introSequence;
    Platform::Tween::Sequence _transitionSequence;
    Platform::Tween::Sequence _selectionSequence;
    std::shared_ptr<Platform::Engine::Subscription> _inputChanged;   // shared by a copy only while empty (the template's)
};

}  // namespace Game
