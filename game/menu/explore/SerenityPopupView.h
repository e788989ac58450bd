#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/menu/explore/SerenityPopupViewModel.h"
#include "game/ui/popups/BasePopupView.h"
#include "platform/engine/Component.h"
#include "platform/engine/RoutineHandle.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

namespace Lanmere::Tandrel::View { class Button; }
namespace Platform::Engine {
class CanvasGroup;
class CloneMap;
class Image;
class RawImage;
class RectTransform;
class Routine;
class Text;
class Texture2D;
}  // namespace Platform::Engine

namespace Game {

class AnimatedCircleButtonView;
class IconButtonView;

enum class SerenityUIState : std::int32_t { Visible = 0, NotVisible = 1 };

// The calm view of a set: its background with four round buttons (music, ambience, like, saving
// the picture) spread over their holder (button k at x = w/2 - W/2 + k (w + (W - 4w)/3)), a
// music strip with the song's name, and a back button. The controls hide after 30 s without a tap
// (the click panel then lies in front and a tap brings them back); a music toggle keeps them until
// the next tap. Opening the music player slides the holder and the strip up by 444 over 0.5 s
// (InOutSine) and fades the controls out; closing it slides them back, fades them in and restarts
// the 30 s. Saving a picture renders the screen without the controls and hands an RGB picture to
// the gallery saver. Spawned at each opening by its factory; parts made by MakeTemplate.
class SerenityPopupView final : public Platform::Engine::Cloneable<SerenityPopupView, BasePopupView> {
public:
    static constexpr float AUTO_HIDE_SECONDS = 30;
    static constexpr float CONTROLS_FADE_SECONDS = 0.5f;
    static constexpr float MUSIC_PANEL_SLIDE = 444;
    static constexpr float MUSIC_PANEL_SLIDE_SECONDS = 0.5f;
    static constexpr const char* SAVE_ERROR_PREFIX = "There is an error to save ";

    void InitializeView(const SerenityPopupViewModel& model);
    void InitializeBackButton(const BaseButtonModel& model);
    void SetupButtonPositions();
    void SetPlayingText(bool active);
    void SetPlayingText(const std::string& playing, const std::string& paused);
    void SetSongName(const std::string& name);
    void MusicButtonClicked(bool active);
    void AmbientButtonClicked(bool active);
    void LikeButtonClicked(bool active);
    void SetDownloadButtonWait(float seconds);
    void FadeDownloadImageIconWithTimer();
    void DownloadButtonClicked() { OnScreenShotClicked(); }
    void AnimationAfterTutorial();
    void MusicPanelStatusChanged(bool isOpen);
    void UIClicked();
    void ClickPanelOnClick();
    void OnBackClicked();
    void OnScreenShotClicked();
    void OnScreenShotSavedDenied();

    Platform::Engine::RectTransform* MusicButtonRt() const;
    Platform::Engine::RectTransform* AmbientButtonRt() const;
    Platform::Engine::RectTransform* LikeButtonRt() const;
    Platform::Engine::Canvas* GetCanvas() const { return Canvas(); }
    SerenityUIState State() const { return _serenityUIState; }
    bool IsAutoHideRunning() const { return _autoHide.IsRunning(); }
    float DownloadWait() const { return _downloadImageFadeDuration; }
    const std::string& PlayingTextString() const { return _playingTextString; }
    // The picture the last save captured.
    const std::shared_ptr<Platform::Engine::Texture2D>& LastCapture() const { return _lastCapture; }

    static SerenityPopupView& MakeTemplate();
    static const SerenityPopupView& Template();

    void RemapReferences(const Platform::Engine::CloneMap& map) override;
    // The back key leaves the calm view as its back button does (while that button takes taps).
    bool CloseByBackKey() override;

    // Parts set in the template.
    AnimatedCircleButtonView* musicButton = nullptr;
    AnimatedCircleButtonView* ambientButton = nullptr;
    AnimatedCircleButtonView* likeButton = nullptr;
    AnimatedCircleButtonView* downloadButton = nullptr;
    IconButtonView* backButton = nullptr;
    Platform::Engine::RectTransform* buttonHolderRt = nullptr;
    Platform::Engine::RectTransform* musicPlayerHolderRt = nullptr;
    Platform::Engine::Image* bottomShadowImage = nullptr;
    Platform::Engine::Image* musicPlayerMenuIconImage = nullptr;
    Platform::Engine::Image* musicPlayerBorderImage = nullptr;
    Platform::Engine::Image* musicPlayerGlowImage = nullptr;
    Lanmere::Tandrel::View::Button* musicPlayerButton = nullptr;
    Lanmere::Tandrel::View::Button* clickPanel = nullptr;
    Platform::Engine::Text* songNameText = nullptr;
    Platform::Engine::Text* playingText = nullptr;
    Platform::Engine::CanvasGroup* controlsCanvasGroup = nullptr;
    Platform::Engine::RawImage* rawImage = nullptr;
    float downloadImageFadeDurationInitial = 1;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    Platform::Engine::Routine AutoHide();
    Platform::Engine::Routine DownloadIconTimer(float seconds);
    void StopAutoHide();
    void OnMusicPlayerButton();
    void FadeControls(float alpha, float seconds, std::function<void()> onDone);

    SerenityUIState _serenityUIState = SerenityUIState::Visible;
    Platform::Engine::RoutineHandle _autoHide;
    bool _autoHideHeld = false;
    Platform::Engine::RoutineHandle _downloadTimer;
    Platform::Tween::Tween _canvasTween;
    Platform::Tween::Sequence _musicPanelSequence;
    std::string _playingTextString;
    std::string _pausedTextString;
    float _downloadImageFadeDuration = 1;
    std::function<void()> _musicPlayerButtonClicked;
    std::function<void()> _saveImagePermissionDeniedAction;
    std::function<void()> _imageSavedAction;
    std::function<void(const std::string&)> _imageSaveErrorAction;
    std::shared_ptr<Platform::Engine::Texture2D> _lastCapture;
};

}  // namespace Game
