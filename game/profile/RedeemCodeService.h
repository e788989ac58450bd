#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/RoutineHandle.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Platform::Engine { class Routine; }

namespace Game {

class BackgroundAnimationService;
class BasePlatformHapticProvider;
class ColorProvider;
class DailyGameService;
class DailyQuestService;
class MonoActionService;
class PlayerInventory;
class SetService;
class SoundManager;
class StreakService;
class ToastMessageController;
struct RedeemCodeReply;

// The settings screen's redeem codes. The redeem button asks OnRedeemClicked, which opens the
// "Redeem" bottom sheet; its confirm hands the typed code to OnRedeemApplyButtonClick, which starts
// the redeem routine on the frame hub (scene-local: a scene change stops it):
// - a GET of the reports web service's base + "/useRedeemCode?code={0}&level={1}&lang={2}" (each
//   value percent-encoded; the level number and the stored language's level-set name) with the
//   "Access-Token" header of RedeemCodeSettings; no time-out;
// - a failed request, or settings that allow no request (no https base address, a stored language
//   without level content): the toast "Error redeeming code: " + the reason;
// - "101" or "102", or a body that breaks the eight-field form: the toast "InvalidRedeemCodeText",
//   nothing applied;
// - otherwise the grants from the last field to the first (streak, daily progress, koi, no-ads,
//   multiple hints, hints, coins, level; reason "Redeem Code"); a level or any of fields 4 to 7
//   marks seven tutorials done and restarts through the loader with the new set; else the settings
//   close (the screen's close action) and the currency grants show in the claim popup.
// HasClaimFromRedeem tells the settings screen to skip its closing fade. Lives in the scene of the
// settings screen (lazy); main thread.
class RedeemCodeService {
public:
    static constexpr const char* REASON = "Redeem Code";
    static constexpr const char* ERROR_PREFIX = "Error redeeming code: ";
    static constexpr const char* INVALID_CODE_TEXT = "InvalidRedeemCodeText";
    static constexpr const char* CONTENT_TYPE_ID = "Redeem";
    static constexpr float PANEL_HEIGHT = 320.0f;
    static constexpr std::int32_t CLAIM_ORDER = 105;

    void Inject(Lanmere::Tandrel::Injector& in);

    // The settings screen's close, called when a currency-only code closes the settings.
    void SetCloseAction(std::function<void()> closeSettings) { _closeSettings = std::move(closeSettings); }
    bool HasClaimFromRedeem() const { return _hasClaimFromRedeem; }

    // The redeem button's click: the "Redeem" sheet.
    void OnRedeemClicked();
    // The sheet's confirm: the redeem routine with the code.
    void OnRedeemApplyButtonClick(const std::string& code);

    // The request's address for the code, or empty with the reason when none may be sent.
    std::string BuildRequestUrl(const std::string& baseAddress, const std::string& code, std::string& reason) const;

private:
    Platform::Engine::Routine Redeem(std::string code);
    void Apply(const RedeemCodeReply& reply);
    void ShowToast(const std::string& message);

    PlayerInventory* _playerInventory = nullptr;
    SetService* _setService = nullptr;
    BackgroundAnimationService* _backgroundAnimationService = nullptr;
    DailyQuestService* _dailyQuestService = nullptr;
    DailyGameService* _dailyGameService = nullptr;
    StreakService* _streakService = nullptr;
    ToastMessageController* _toastMessageController = nullptr;
    MonoActionService* _monoActionService = nullptr;
    ColorProvider* _colorProvider = nullptr;
    SoundManager* _soundManager = nullptr;
    BasePlatformHapticProvider* _hapticProvider = nullptr;

    std::function<void()> _closeSettings;
    bool _hasClaimFromRedeem = false;
    Platform::Engine::RoutineHandle _routine;
};

}  // namespace Game
