#pragma once

#include <memory>

#include <string>
#include <vector>

#include "game/profile/screens/IProfilePopupView.h"
#include "game/profile/screens/ProfilePopupViewModel.h"
#include "platform/engine/Component.h"
#include "platform/engine/Subscription.h"
#include "platform/engine/math/Vector2.h"
#include "platform/tween/Sequence.h"

namespace Lanmere::Tandrel { class Injector; }
namespace Lanmere::Tandrel::View { class Button; }

namespace Platform::Engine {
class Canvas;
class CanvasGroup;
class CloneMap;
class GameObject;
class Image;
class InputField;
class RawImage;
class RectTransform;
class Text;
struct PointerEventData;
}  // namespace Platform::Engine

namespace Game {

class AnalyticsEventDispatcher;
class ProfileAvatarSelectionSubView;
class ProfileDataCard;
class RoundedButtonView;

// The profile popup: the player's live avatar, name, days played and four collection cards in the
// avatar's palette, and an edit panel that slides up from the bottom (closed at -755, the name page
// at -350 and -35 while the name field has focus, the avatar page at -280). The panel opens in
// 0.5 s, closes, switches pages and follows the keyboard in 0.15 s, can be dragged 100 up and 200
// down (the pointer's movement over the canvas's scale factor) and closes on a release 120 or more
// below its open position, else springs back in 0.16 s. The avatar page stores every pick at once
// and brings back the avatar it opened with unless the pick was confirmed; only the name page closes
// the panel. A name of under three characters once trimmed keeps save disabled; a saved name is
// trimmed. Its template is built in code; spawned for one opening. Main thread only.
class ProfilePopupView final : public Platform::Engine::Cloneable<ProfilePopupView, IProfilePopupView> {
public:
    static constexpr float EDIT_PANEL_CLOSE_Y = -755;
    static constexpr float EDIT_PANEL_OPEN_Y = -350;
    static constexpr float EDIT_PANEL_OPEN_KEYBOARD_Y = -35;
    static constexpr float EDIT_PANEL_AVATAR_OPEN_Y = -280;
    static constexpr float EDIT_PANEL_ANIMATION_DURATION_SLOW = 0.5f;
    static constexpr float EDIT_PANEL_ANIMATION_DURATION_FAST = 0.15f;
    static constexpr float DRAG_LIMIT_UP_OFFSET = 100;
    static constexpr float DRAG_LIMIT_DOWN_OFFSET = 200;
    static constexpr float CLOSE_THRESHOLD_DISTANCE = 120;
    static constexpr float SPRING_BACK_SECONDS = 0.16f;
    static constexpr float INPUT_FIELD_PLACEHOLDER_OPACITY = 0.6f;
    static constexpr const char* YOUR_NAME_TEXT_KEY = "YourNameText";
    static constexpr const char* EDIT_REASON = "avatar/editIcon";
    static constexpr int NAME_CHARACTER_LIMIT = 12;

    static ProfilePopupView& MakeTemplate();
    static const ProfilePopupView& Template();
    static std::string Description(std::string text, std::int32_t days);

    ProfilePopupView() = default;
    ProfilePopupView(const ProfilePopupView& other) = default;

    void Inject(Lanmere::Tandrel::Injector& in);

    void InitializeView(const ProfilePopupViewModel& viewModel) override;
    void SetColorProvider(ProfileColorConfigProvider* provider) override { _colors = provider; }
    void UpdateAvatar(int avatarIndex) override;
    void SetBackgroundColorForEditPanel(Platform::Engine::Color color) override;
    void OnClose() override;
    Platform::Engine::Color CloseButtonIconColor() const override;

    void OpenEditPanel(const std::string& reason);
    void CloseEditPanel();
    void SwitchEditPanels(bool isAvatar);
    void OnEditNameSave();
    void OnEditAvatarSave();
    void OnEditAvatarButton();
    void OnBeginDragPanel(const Platform::Engine::PointerEventData& eventData);
    void OnDragPanel(const Platform::Engine::PointerEventData& eventData);
    void OnEndDragPanel(const Platform::Engine::PointerEventData& eventData);

    bool IsEditPanelOpen() const { return isEditPanelOpen; }
    bool IsAvatarEditMode() const { return isAvatarEditMode; }
    bool IsEditNameValid() const { return isEditNameValid; }
    int CurrentAvatarIndex() const { return _viewModel.CurrentAvatarIndex; }
    float WaitTimeFromIntro() const { return waitTimeFromIntro; }
    float EditPanelY() const;

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::CanvasGroup* iconAreaCg = nullptr;
    Platform::Engine::CanvasGroup* headerCg = nullptr;
    Platform::Engine::CanvasGroup* bodyCg = nullptr;
    Platform::Engine::CanvasGroup* footerCg = nullptr;
    Platform::Engine::Text* profileNameText = nullptr;
    Platform::Engine::Text* profileDescriptionText = nullptr;
    Platform::Engine::Text* footerText = nullptr;
    Platform::Engine::Text* usernameTitleText = nullptr;
    Platform::Engine::Text* avatarTitleText = nullptr;
    Platform::Engine::Text* usernameText = nullptr;
    Platform::Engine::Text* avatarDescText = nullptr;
    Platform::Engine::Text* placeholderText = nullptr;
    Platform::Engine::Text* editTitleText = nullptr;
    Platform::Engine::Image* backgroundImage = nullptr;
    Platform::Engine::Image* avatarOutlineImage = nullptr;
    Platform::Engine::RawImage* avatarImage = nullptr;
    Platform::Engine::Image* editIconImage = nullptr;
    Platform::Engine::Image* glowImage = nullptr;
    Platform::Engine::Image* backGlowImage = nullptr;
    Platform::Engine::Image* mainGradientBg = nullptr;
    Platform::Engine::Image* editPanelBgImage = nullptr;
    Platform::Engine::Image* editFadeImage = nullptr;
    Platform::Engine::Image* inputFieldBgImage = nullptr;
    Platform::Engine::Image* inputFieldBorderImage = nullptr;
    Platform::Engine::Image* editAvatarButtonImage = nullptr;
    Platform::Engine::RawImage* editAvatarButtonRender = nullptr;
    Platform::Engine::Image* editNameAvatarBorderImage = nullptr;
    Platform::Engine::Image* editPanelGradientImage = nullptr;
    Platform::Engine::Image* editPanelGradientImageBottomPart = nullptr;
    Platform::Engine::Image* editSlideButtonImage = nullptr;
    Platform::Engine::Image* editCloseButtonImage = nullptr;
    Platform::Engine::RectTransform* iconArea = nullptr;
    std::vector<ProfileDataCard*> profileCards;
    Platform::Engine::RectTransform* editPanel = nullptr;
    Platform::Engine::GameObject* namePage = nullptr;
    Platform::Engine::GameObject* avatarPage = nullptr;
    Lanmere::Tandrel::View::Button* editProfileButton = nullptr;
    Lanmere::Tandrel::View::Button* editProfileAvatarImageButton = nullptr;
    Lanmere::Tandrel::View::Button* closeEditUsernamePanel = nullptr;
    Lanmere::Tandrel::View::Button* editAvatarButton = nullptr;
    Lanmere::Tandrel::View::Button* editPanelFadeBgButton = nullptr;
    RoundedButtonView* nameSaveButton = nullptr;
    RoundedButtonView* avatarSaveButton = nullptr;
    Platform::Engine::InputField* newUsernameInput = nullptr;
    ProfileAvatarSelectionSubView* avatarSelectionSubView = nullptr;
    int slideAnimationCurveKeys = 0;   // the opening ease curve's key count (out-quad below two)

protected:
    void OnDestroy() override;

private:
    void SetUpEditPanel();
    void BindButton(Lanmere::Tandrel::View::Button* button, void (ProfilePopupView::*action)());
    void OnEditButton() { OpenEditPanel(EDIT_REASON); }
    void OnPress();
    void OnRelease();
    void OnNameChanged(const std::string& text);
    void CheckNameValidity(const std::string& text);
    void BindSaveButtons();
    void MovePanel(float y, float seconds, Platform::Tween::Ease ease);
    float OpenPosition() const;
    Platform::Engine::Color Shade(int avatarIndex, int type) const;
    Platform::Engine::Color CurrentShade(int type) const;

    ProfileColorConfigProvider* _colors = nullptr;
    AnalyticsEventDispatcher* _analytics = nullptr;
    ProfilePopupViewModel _viewModel;
    int activeAvatarIndex = 0;
    float waitTimeFromIntro = 1;
    bool isEditPanelOpen = false;
    bool isAvatarEditMode = false;
    bool isKeyboardActive = false;
    bool isDraggingEditPanel = false;
    bool isEditNameValid = false;
    bool _editPanelSetUp = false;
    Platform::Engine::Vector2 startDragPosition{};
    Platform::Engine::Canvas* _parentCanvas = nullptr;
    float _panelX = 0;
    Platform::Tween::Sequence _editPanelSequence;
    Platform::Tween::Sequence _openingSequence;
    std::shared_ptr<Platform::Engine::Subscription> _nameChanged;   // shared by a copy only while empty (the template's)
    std::shared_ptr<Platform::Engine::Subscription> _nameSelected;   // shared by a copy only while empty (the template's)
    std::shared_ptr<Platform::Engine::Subscription> _nameDeselected;   // shared by a copy only while empty (the template's)
};

}  // namespace Game
