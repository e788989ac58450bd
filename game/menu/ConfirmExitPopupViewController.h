#pragma once

#include <string>

#include "framework/context/Hooks.h"
#include "framework/listeners/Listener.h"
#include "game/ui/buttons/BaseTextButtonModel.h"
#include "game/ui/buttons/ButtonVFXData.h"
#include "game/ui/sheets/SlidePopupContentModels.h"
#include "game/ui/sheets/SlidePopupView.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/math/Color.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Platform::Engine { class Camera; }

namespace Game {

class AnalyticsEventDispatcher;
class BasePlatformHapticProvider;
class ColorProvider;
class IDailyPopupBackKey;
class MonoActionService;
class PopupBackKey;
class SlidePopupController;
class SoundManager;
struct VFXConfig;

// The menu's back key: each press is reported ("android_back_button_use"); with the daily puzzle
// popup open it goes to that popup (scene "Daily"); otherwise (scene "Menu") it opens the exit
// confirmation as an "ExitPopup" sheet 306 high over a dimming, with a Medium haptic, unless one
// is open already (the slide controller then closes it, as it closes any other open sheet, and
// refuses the new one); over an open popup (PopupBackKey) the press is the popup's and nothing
// opens. Its confirm button quits the application after a Medium haptic and an
// "android_back_button_exit" report; keep playing closes the sheet. The controller forgets the
// sheet when its close has ended, whichever way it closed.
//
// A plain eager service of the menu scene; the daily popup's controller is looked up in the
// context the first time it is needed. Main thread only.
class ConfirmExitPopupViewController : public Lanmere::Tandrel::IInitializable, public Lanmere::Tandrel::IDismissible {
public:
    static constexpr const char* TITLE_KEY = "ExitPopupTitle";
    static constexpr const char* DESCRIPTION_KEY = "ExitPopupDesc";
    static constexpr const char* CONFIRM_BUTTON_KEY = "ExitPopupButton0";
    static constexpr const char* KEEP_PLAYING_BUTTON_KEY = "ExitPopupButton1";
    static constexpr float PANEL_HEIGHT = 306.0f;

    ~ConfirmExitPopupViewController();

    void Inject(Lanmere::Tandrel::Injector& in);
    void Initialize() override;
    void Dismiss() override;

    void CheckBackButtonPressed();
    ExitSlidePopupViewModel GetModel();
    BaseTextButtonModel GetTextButtonModel(const std::string& textKey, const Lanmere::Tandrel::ListenerList<void()>& onClick,
                                           const TextButtonColorData& colorData) const;
    void ExitGame();
    void KeepPlayingButtonClicked();
    void ClosePopup();
    void SendBackButtonPressedEvent(const std::string& sceneName);
    void SendExitGameWithButtonAnalyticEvent();

    bool IsOpen() const { return _isOpen; }
    SlidePopupView* OpenSheet() const { return _exitSlidePopupContentView.Get(); }

private:
    IDailyPopupBackKey* DailyPopup();
    void PlayMediumHaptic();

    ColorProvider* _colorProvider = nullptr;
    VFXConfig* _vfxConfig = nullptr;
    Platform::Engine::Camera* _camera = nullptr;
    MonoActionService* _monoActionService = nullptr;
    BasePlatformHapticProvider* _hapticProvider = nullptr;
    AnalyticsEventDispatcher* _analyticsEventDispatcher = nullptr;
    SlidePopupController* _slidePopupController = nullptr;
    SoundManager* _soundManager = nullptr;
    PopupBackKey* _popupBackKey = nullptr;
    IDailyPopupBackKey* _dailyPopupViewController = nullptr;
    bool dailyLookedUp_ = false;
    Platform::Engine::ObjectRef<SlidePopupView> _exitSlidePopupContentView;   // the open sheet
    bool _isOpen = false;
    bool listening_ = false;
    ButtonVFXData _buttonVFXData;
};

}  // namespace Game
