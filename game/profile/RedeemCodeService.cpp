/*
 * Takes a code from the sheet to the player's inventory. The sheet's confirm starts the Redeem
 * coroutine, which checks the settings, builds the address, waits for the web request and parses
 * the answer; each failure on that path ends in a toast before anything is granted. Apply then
 * writes the grants and takes one of two exits: a restart through the loader, or closing the
 * settings and announcing the claims. The inventory supplies the level and language for the
 * request and receives the results.
 */
#include "game/profile/RedeemCodeService.h"

#include <map>
#include <utility>
#include <vector>

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "game/core/sets/SetService.h"
#include "game/daily/DailyGameService.h"
#include "game/daily/StreakService.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/CoinHolderPopoverTutorialItem.h"
#include "game/economy/items/CoinItem.h"
#include "game/economy/items/DailyPlayButtonPopoverTutorialItem.h"
#include "game/economy/items/HintItem.h"
#include "game/economy/items/HintTutorialItem.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/economy/items/MultipleHintItem.h"
#include "game/economy/items/MultipleHintTutorialItem.h"
#include "game/economy/items/NoAdsTutorialItem.h"
#include "game/economy/items/SetNumberItem.h"
#include "game/economy/items/ShuffleTutorialItem.h"
#include "game/economy/items/StreakButtonPopoverTutorialItem.h"
#include "game/presentation/BackgroundAnimationService.h"
#include "game/presentation/BasePlatformHapticProvider.h"
#include "game/presentation/SoundManager.h"
#include "game/profile/RedeemCodeReply.h"
#include "game/profile/RedeemCodeSettings.h"
#include "game/profile/language/LanguageItem.h"
#include "game/profile/language/LanguageService.h"
#include "game/quest/DailyQuestService.h"
#include "game/shell/MonoActionService.h"
#include "game/shell/events/ClaimPopupOpenEvent.h"
#include "game/shell/events/SetChangeCompletedEvent.h"
#include "game/shell/events/ShowSlidePopupEvent.h"
#include "game/shell/scenes/SceneController.h"
#include "game/shell/settings/LevelInfo.h"
#include "game/ui/colors/ColorProvider.h"
#include "game/ui/sheets/SlidePopupContentModels.h"
#include "game/ui/toasts/ToastMessageController.h"
#include "platform/engine/Routine.h"
#include "platform/engine/WebRequest.h"
#include "sdk/admin/SuperUser.h"
#include "sdk/core/localization/Localization.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/user/UserData.h"

namespace Game {
namespace {

using Lanmere::Corvane::Tools::Localization;

constexpr const char* REDEEM_LOG_TAG = "REDEEM";

// Finds the mode's name among the enum's members; a value with no member falls back to its number
// as text, so the claim event still gets a non-empty screen name.
std::string RedeemScreenName(GameMode mode) {
    for (const auto& [member, name] : EnumMembers(GameMode{})) {
        if (member == mode) return std::string(name);
    }
    return std::to_string(static_cast<int>(mode));
}

}  // namespace

// The services requested with false are null-checked wherever they are used, so a scene can do
// without them. The inventory, the set service and the action service are used directly and must
// be present.
void RedeemCodeService::Inject(Lanmere::Tandrel::Injector& in) {
    in(_playerInventory);
    in(_setService);
    in(_backgroundAnimationService, false);
    in(_dailyQuestService, false);
    in(_dailyGameService, false);
    in(_streakService, false);
    in(_toastMessageController, false);
    in(_monoActionService);
    in(_colorProvider, false);
    in(_soundManager, false);
    in(_hapticProvider, false);
}

void RedeemCodeService::OnRedeemClicked() {
    auto model = std::make_shared<RedeemSlideContentModel>();
    model->Title = Localization::GetText("RedeemText");
    model->ButtonText = Localization::GetText("ApplyButtonText");
    // Without a color provider the model keeps its own default colors and the sheet still opens.
    if (_colorProvider != nullptr) {
        model->HeaderColor = _colorProvider->GetColor(ColorType::LightMediumContrastPrimary);
        model->InputTextColor = _colorProvider->GetColor(ColorType::DarkOnPrimary);
        model->ButtonColor = _colorProvider->GetColor(ColorType::DarkOnPrimary);
        model->PassiveTextColor = _colorProvider->GetColor(ColorType::LightPrimary, Alpha::Alpha20);
    }
    // This callback and the two below capture this, so the service has to live as long as the
    // sheet can call them.
    model->OnConfirmButtonClick = [this](const std::string& code) { OnRedeemApplyButtonClick(code); };
    model->OnConfirmButtonPressed = [this] {
        if (_soundManager != nullptr) _soundManager->PlayButtonPressed();
        if (_hapticProvider != nullptr) _hapticProvider->PlayHaptic(VibrationType::Light);
    };
    model->OnConfirmButtonReleased = [this] {
        if (_soundManager != nullptr) _soundManager->PlayButtonReleased();
    };
    ShowSlidePopupEvent event;
    event.ContentTypeId = CONTENT_TYPE_ID;
    event.SlidePopupModel = std::move(model);
    event.PanelHeight = PANEL_HEIGHT;
    event.IsFollowingLocalKeyboard = true;
    event.ShowFadePanel = true;
    SendEvent(this, event);
}

void RedeemCodeService::OnRedeemApplyButtonClick(const std::string& code) {
    _routine = _monoActionService->AddCoroutine(Redeem(code), true);
}

// Returns an empty string as the refusal signal and fills reason only then; Redeem tests the
// address, not the reason. The language check comes first, since the lang parameter is the
// level-set name found here.
std::string RedeemCodeService::BuildRequestUrl(const std::string& baseAddress, const std::string& code,
                                               std::string& reason) const {
    const auto language = static_cast<SoviLanguage>(_playerInventory->Get<LanguageItem>());
    const auto& setNames = LanguageService::LanguageSetNames();
    const auto found = setNames.find(language);
    if (found == setNames.end() || found->second.empty()) {
        reason = "no levels in the chosen language";
        return {};
    }
    // Trailing slashes are dropped so that the path is joined by exactly one: "base//" becomes
    // "base/useRedeemCode".
    std::string base = baseAddress;
    while (!base.empty() && base.back() == '/') base.pop_back();
    using Platform::Engine::WebRequest;
    // The code is free text from the player, so it is escaped: "a&b" is sent as "a%26b" and cannot
    // start another parameter.
    return base + "/useRedeemCode?code=" + WebRequest::EscapeUrl(code) +
           "&level=" + WebRequest::EscapeUrl(std::to_string(_playerInventory->Get<LevelNumberItem>())) +
           "&lang=" + WebRequest::EscapeUrl(found->second);
}

// The code is taken by value because the coroutine goes on after OnRedeemApplyButtonClick has
// returned, when a reference to the caller's string could dangle.
Platform::Engine::Routine RedeemCodeService::Redeem(std::string code) {
    const std::optional<RedeemCodeSettings> settings = RedeemCodeSettings::Load();
    if (!settings || !settings->HasAllowedBaseAddress() || settings->AccessToken.empty()) {
        ShowToast(std::string(ERROR_PREFIX) + "the redeem service is not set up");
        co_return;
    }
    std::string reason;
    const std::string url = BuildRequestUrl(settings->BaseAddress, code, reason);
    if (url.empty()) {
        ShowToast(std::string(ERROR_PREFIX) + reason);
        co_return;
    }
    std::shared_ptr<Platform::Engine::WebRequest> request = Platform::Engine::WebRequest::Get(url);
    request->SetRequestHeader("Access-Token", settings->AccessToken);
    request->Send();
    co_await request;
    if (request->Result() != Platform::Engine::WebRequestResult::Success) {
        ShowToast(std::string(ERROR_PREFIX) + request->Error());
        co_return;
    }
    // The text is copied into a string of its own, so it stays valid for parsing and logging after
    // the request is released on the next line.
    const std::string body = request->Text();
    request.reset();
    // A refused code and a malformed body both become an empty reply here, so the player sees the
    // same toast for either and Apply is never reached.
    const std::optional<RedeemCodeReply> reply =
        RedeemCodeReply::IsInvalidCode(body) ? std::nullopt : RedeemCodeReply::Parse(body);
    if (!reply) {
        ShowToast(Localization::GetText(INVALID_CODE_TEXT));
        co_return;
    }
    // Set before Apply, because Apply may run the close action, and the settings screen consults
    // this flag when it closes.
    _hasClaimFromRedeem = true;
    if (Lanmere::Corvane::Admin::SuperUser::IsActive()) Lanmere::Corvane::Core::Log::Warning(REDEEM_LOG_TAG, body);
    Apply(*reply);
}

// The tests on the fields ask whether a value is present, not whether it is non-zero: a "0" counts
// as given, an "N" does not. The three currency grants are also collected in claims, in the order
// multiple hints, hints, coins, for the popup at the end.
void RedeemCodeService::Apply(const RedeemCodeReply& reply) {
    const auto& f = reply.Fields;
    using R = RedeemCodeReply;
    if (f[R::STREAK] && _streakService != nullptr) _streakService->SetStreakCount(*f[R::STREAK]);
    if (f[R::DAILY_PROGRESS] && _dailyGameService != nullptr) _dailyGameService->IncreaseDailyProgress(*f[R::DAILY_PROGRESS], REASON);
    if (f[R::KOI] && _dailyQuestService != nullptr) _dailyQuestService->RedeemKoi(*f[R::KOI]);
    if (f[R::NO_ADS]) Lanmere::Corvane::Core::UserData::SetNoAds();
    std::vector<std::pair<ItemType, std::int32_t>> claims;
    if (f[R::MULTIPLE_HINTS]) {
        _playerInventory->Add<MultipleHintItem>(*f[R::MULTIPLE_HINTS], REASON);
        claims.emplace_back(ItemType::MultipleHint, *f[R::MULTIPLE_HINTS]);
    }
    if (f[R::HINTS]) {
        _playerInventory->Add<HintItem>(*f[R::HINTS], REASON);
        claims.emplace_back(ItemType::Hint, *f[R::HINTS]);
    }
    if (f[R::COINS]) {
        _playerInventory->Add<CoinItem>(*f[R::COINS], REASON);
        claims.emplace_back(ItemType::Coin, *f[R::COINS]);
    }
    if (f[R::LEVEL]) {
        const std::int32_t level = *f[R::LEVEL];
        // Add takes a difference, so the target is reached by adding target minus current: from
        // level 40, a reply of 100 adds 60 and a reply of 30 adds -10. The set number below is
        // moved the same way.
        _playerInventory->Add<LevelNumberItem>(level - _playerInventory->Get<LevelNumberItem>(), REASON);
        const std::int32_t set = _setService->GetSetNumber(level);
        _playerInventory->Add<SetNumberItem>(set - _playerInventory->Get<SetNumberItem>(), REASON);
    }
    // Currency alone does not restart. "N_100_N_N_N_N_N_N" adds 100 coins and goes on to the
    // popup, while "12_100_N_N_N_N_N_N" adds the coins, moves to level 12 and restarts without
    // showing a claim.
    const bool restarts = f[R::LEVEL] || f[R::NO_ADS] || f[R::KOI] || f[R::DAILY_PROGRESS] || f[R::STREAK];
    if (restarts) {
        _playerInventory->Add<HintTutorialItem>(1, "redeem_code");
        _playerInventory->Add<ShuffleTutorialItem>(1, "redeem_code");
        _playerInventory->Add<MultipleHintTutorialItem>(1, "admin_set_level");
        _playerInventory->Add<NoAdsTutorialItem>(1, "NoAdsTutorialDone");
        _playerInventory->Add<StreakButtonPopoverTutorialItem>(1, "NoAdsTutorialDone");
        _playerInventory->Add<CoinHolderPopoverTutorialItem>(1, "NoAdsTutorialDone");
        _playerInventory->Add<DailyPlayButtonPopoverTutorialItem>(1, "NoAdsTutorialDone");
        // By now the inventory holds the new level and set numbers. The set is loaded before the
        // event announces the change, and the loader scene comes last, once the set and its
        // environmental data have been requested.
        _setService->LoadCurrentSet();
        if (_backgroundAnimationService != nullptr) {
            _backgroundAnimationService->SetLevelOngoing(false);
            _backgroundAnimationService->UnloadOldBackgroundAnimation();
        }
        SendEvent(this, SetChangeCompletedEvent{});
        _setService->LoadEnvironmentalData();
        SceneController::LoadLoader();
        return;
    }
    // Reached only without a restart. A reply of eight "N" fields still closes the settings, then
    // stops at the next line because there is nothing to show.
    if (_closeSettings) _closeSettings();
    if (claims.empty()) return;
    ClaimPopupOpenEvent claim;
    // The amounts were already added to the inventory above, so the list describes grants that
    // have been made.
    claim.ItemList = std::move(claims);
    claim.TitleTextKey = "SetRewardTitle1";
    claim.ConsumableSource = ConsumableSource::IAP;
    claim.Screen = RedeemScreenName(LevelInfo::GetGameMode());
    claim.HasFade = true;
    claim.FadeGame = true;
    claim.OnTop = true;
    claim.Order = CLAIM_ORDER;
    claim.IsAfterIntro = false;
    SendEvent(this, claim);
}

void RedeemCodeService::ShowToast(const std::string& message) {
    if (_toastMessageController != nullptr) _toastMessageController->Show(message);
}

}  // namespace Game
