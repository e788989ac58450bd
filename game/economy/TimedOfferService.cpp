/*
 * Decides when the timed offer is forced open, how long it lasts and what a purchase grants.
 * Initialize loads the saved record and, unless the offer is bought, follows level completions and
 * new games; completions raise the day's count, and a new game checks that count before sending
 * the popup event. The first forced showing stores the date from which the expiry is computed.
 * Remote configuration supplies level, duration, rewards and product id, with defaults for level,
 * duration and id. Changes to the record are written to the preferences as they happen, so the
 * state survives a restart.
 */
#include "game/economy/TimedOfferService.h"

#include <cmath>
#include <exception>

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "game/core/constants/GameConstants.h"
#include "game/core/save/ISaveData.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/economy/items/MultipleHintTutorialItem.h"
#include "game/menu/PublicRelationsService.h"
#include "game/shell/events/ClaimPopupOpenEvent.h"
#include "game/shell/events/CompleteLevelEvent.h"
#include "game/shell/events/FadeUIEvent.h"
#include "game/shell/events/NewGameEvent.h"
#include "game/shell/events/TimedOfferPopupOpenedEvent.h"
#include "game/shell/events/TimedOfferPurchasedEvent.h"
#include "game/shell/parameters/MultipleHintParameters.h"
#include "game/shell/remote/RemoteConfigController.h"
#include "game/shell/settings/LevelInfo.h"
#include "game/shell/time/DateExtension.h"
#include "platform/engine/Application.h"
#include "platform/engine/PreferenceStore.h"
#include "sdk/core/json/CorvaneJson.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/random/PCGRandom.h"
#include "sdk/core/session/SessionTracker.h"
#include "sdk/monetization/purchases/Purchaser.h"

namespace Game {

namespace {

constexpr const char* OFFER_TAG = "TIMED_OFFER";
constexpr std::int32_t FIRST_TUTORIAL_LEVEL = 2;
constexpr std::int32_t SECOND_TUTORIAL_LEVEL = 6;

Platform::Engine::PreferenceStore& OfferPrefs() { return Platform::Engine::Application::Current().Preferences(); }

// Compares calendar dates only, so the time of day does not matter. An empty text means no date
// yet and is answered before parsing.
bool IsToday(const std::string& text) {
    return !text.empty() && DateExtension::DeserializeDateTime(text).Date() == DateExtension::Today().Date();
}

}  // namespace

void TimedOfferService::Inject(Lanmere::Tandrel::Injector& in) {
    in(_playerInventory, false);
    in(_publicRelationsService, false);
}

void TimedOfferService::Initialize() {
    // The configuration is read before Load because a rebuilt record looks up the configured
    // product id among the purchases.
    _config = RemoteConfigController::GetTimedOfferConfig(TANDREL_LISTENER(this, &TimedOfferService::OnFetchCompleted));
    Load();
    // A bought offer needs no events. The following_ flag stays false, so Dismiss has nothing to
    // undo.
    if (_runtimeData.HasPurchased) return;
    // A new user is one whose first open was less than one day ago; ShouldForceOpenTimedOffer
    // refuses to open the offer for them.
    isNewUser = Lanmere::Corvane::Core::SessionTracker::DaysSinceFirstOpen() < 1;
    // The saved count is kept only if its date is today. With 3 levels saved yesterday, this start
    // sets the count to 0 and stamps the record with today.
    if (IsToday(_runtimeData.LastLevelCompletedDate)) {
        todayLevelsCompleted = _runtimeData.LevelsCompletedToday;
    } else {
        todayLevelsCompleted = 0;
        _runtimeData.LevelsCompletedToday = 0;
        _runtimeData.LastLevelCompletedDate = DateExtension::SerializeDateTime(DateExtension::Today());
        Save();
    }
    FollowEvent<CompleteLevelEvent>(this, TANDREL_LISTENER(this, &TimedOfferService::OnLevelCompleted));
    FollowEvent<NewGameEvent>(this, TANDREL_LISTENER(this, &TimedOfferService::OnNewGame));
    DateExtension::AddTimeTravelledListener(TANDREL_LISTENER(this, &TimedOfferService::OnTimeTravelled));
    following_ = true;
}

void TimedOfferService::Dismiss() {
    // Makes a repeated call, or one after an Initialize that returned early, do nothing.
    if (!following_) return;
    following_ = false;
    UnfollowEvent<CompleteLevelEvent>(this, TANDREL_LISTENER(this, &TimedOfferService::OnLevelCompleted));
    UnfollowEvent<NewGameEvent>(this, TANDREL_LISTENER(this, &TimedOfferService::OnNewGame));
    DateExtension::RemoveTimeTravelledListener(TANDREL_LISTENER(this, &TimedOfferService::OnTimeTravelled));
}

// Reads the configuration again without passing a listener, so level, duration and rewards follow
// the fetched values from here on. An id already handed out by GetTimedOfferProduct stays as it
// was.
void TimedOfferService::OnFetchCompleted() { _config = RemoteConfigController::GetTimedOfferConfig(); }

// A moved clock can change the age of the install, so the new user flag is computed again.
void TimedOfferService::OnTimeTravelled() {
    isNewUser = Lanmere::Corvane::Core::SessionTracker::DaysSinceFirstOpen() < 1;
}

// A readable record is taken as it stands and ends the method. A missing or unreadable one falls
// through to a fresh record, which is checked against the purchases and saved.
void TimedOfferService::Load() {
    const std::string text = OfferPrefs().GetString(TIMED_OFFER_RUNTIME_DATA_KEY, "");
    if (!text.empty()) {
        try {
            _runtimeData = Lanmere::Corvane::Tools::CorvaneJson::Deserialize<TimedOfferRuntimeData>(text);
            return;
        } catch (const std::exception& error) {
            // An unreadable record starts the offer afresh rather than stopping the service.
            Lanmere::Corvane::Core::Log::Warning(OFFER_TAG,
                                                 std::string("The timed offer's record cannot be read: ") + error.what());
        }
    }
    _runtimeData = {};
    // A rebuilt record must not put a bought offer back on sale: the purchaser's record knows.
    if (PurchaserHoldsOffer()) {
        _runtimeData.HasPurchased = true;
        Lanmere::Corvane::Core::Log::Warning(OFFER_TAG, "The timed offer's record is rebuilt as bought, as the purchases say");
    }
    Save();
}

bool TimedOfferService::PurchaserHoldsOffer() const {
    // Commas are added at both ends so that each id can be searched for with its separators. The
    // list "a,b" becomes ",a,b,", where ",b," is found, while an id that is only part of a longer
    // one is not.
    const std::string held =
        "," + OfferPrefs().GetString(Lanmere::Corvane::IAP::BasePurchaserController::NON_CONSUMABLES_KEY) + ",";
    // The built-in id is tried as well, since the offer may have been bought under it before the
    // configuration named another.
    for (const std::string& id : {ConfiguredProductId(), std::string(TIMED_OFFER_PRODUCT_ID)}) {
        if (held.find("," + id + ",") != std::string::npos) return true;
    }
    return false;
}

void TimedOfferService::Save() const {
    OfferPrefs().SetString(TIMED_OFFER_RUNTIME_DATA_KEY, Lanmere::Corvane::Tools::CorvaneJson::Serialize(_runtimeData));
}

std::int32_t TimedOfferService::LevelNumber() const {
    // Without an inventory the level is 0, which keeps the offer closed for any minimum level
    // above 0.
    return _playerInventory != nullptr ? _playerInventory->Get<LevelNumberItem>() : 0;
}

void TimedOfferService::OnLevelCompleted(const CompleteLevelEvent& /*event*/) {
    // The comparison is strict: with a minimum level of 10, a completion counts when the level
    // number reads 11 but not when it reads 10. ShouldForceOpenTimedOffer, by contrast, accepts
    // level 10 itself.
    if (LevelNumber() > GetMinLevel()) {
        ++todayLevelsCompleted;
        _runtimeData.LevelsCompletedToday = todayLevelsCompleted;
    }
    const std::string today = DateExtension::SerializeDateTime(DateExtension::Today());
    // The date is stamped even when the level did not count, so the next start on the same day
    // restores the count instead of clearing it.
    _runtimeData.LastLevelCompletedDate = today;
    if (isNewUser) _runtimeData.FirstLevelCompletedDate = today;
    Save();
}

void TimedOfferService::OnNewGame(const NewGameEvent& event) {
    // The order matters: ShouldForceOpenTimedOffer marks the offer as shown when it answers true,
    // so it must come last. Asked before the tutorial check, it could use up the one forced
    // showing without a popup.
    if (LevelInfo::GetGameMode() != GameMode::Game || _runtimeData.HasForcedShown || TutorialMayRun(event) ||
        !ShouldForceOpenTimedOffer()) {
        return;
    }
    TimedOfferPopupOpenedEvent open;
    // This flag makes the popup controller wait before opening.
    open.IsFromGame = true;
    SendEvent(this, open);
}

bool TimedOfferService::TutorialMayRun(const NewGameEvent& event) {
    const std::int32_t level = LevelNumber();
    // These two levels are checked before the item below, so they hold the offer back even when
    // the multiple hint tutorial is done.
    if (level == FIRST_TUTORIAL_LEVEL || level == SECOND_TUTORIAL_LEVEL) return true;
    if (_playerInventory != nullptr && _playerInventory->Get<MultipleHintTutorialItem>() > 0) return false;
    const auto parameters = RemoteConfigController::GetMultipleHintParameters();
    // Missing parameters give an unlock level of 0.
    const std::int32_t unlockLevel = parameters != nullptr ? parameters->unlockLevel : 0;
    if (level == unlockLevel) return true;
    // Above the unlock level the answer depends on progress. With an unlock level of 10, level 12
    // holds the offer back while no word is found and lets it through once one is. Missing save
    // data does not count as nothing found.
    const bool nothingFound = event.saveData != nullptr && event.saveData->GetFoundWords().empty();
    return nothingFound && level > unlockLevel;
}

// This is more than a query: a true answer records the showing and starts the offer's duration, so
// call it only when the popup will follow. Later calls answer false.
bool TimedOfferService::ShouldForceOpenTimedOffer() {
    if (isNewUser || _runtimeData.HasForcedShown || !IsOfferActiveAndUnpurchased() || IsTimedOfferExpired()) return false;
    if (LevelNumber() < GetMinLevel() || todayLevelsCompleted < LEVELS_NEEDED_FOR_FORCED) return false;
    MarkTimedOfferAsShown();
    return true;
}

void TimedOfferService::MarkTimedOfferAsShown() {
    _runtimeData.HasForcedShown = true;
    // An existing date is kept, so marking the offer again does not extend it.
    if (_runtimeData.ForcedShownDate.empty()) _runtimeData.ForcedShownDate = DateExtension::SerializeDateTime(DateExtension::Now());
    Save();
}

bool TimedOfferService::ShouldShowTimedOfferButton() {
    // The button appears only after the forced showing and goes away on purchase, on expiry or
    // when the configuration turns the offer off.
    return _runtimeData.HasForcedShown && IsOfferActiveAndUnpurchased() && !IsTimedOfferExpired() &&
           LevelNumber() >= GetMinLevel();
}

void TimedOfferService::OnButtonClicked() {
    if (_runtimeData.HasClickedButton) return;
    _runtimeData.HasClickedButton = true;
    Save();
}

Platform::DateTime TimedOfferService::ExpirationDate() const {
    // Before the first showing the duration is counted from now, so the full time remains. Shown
    // on Monday at 10:00 with a duration of 2 days, the offer ends on Wednesday at 10:00.
    const Platform::DateTime start = _runtimeData.ForcedShownDate.empty()
                                         ? DateExtension::Now()
                                         : DateExtension::DeserializeDateTime(_runtimeData.ForcedShownDate);
    return start.AddDays(GetDurationDays());
}

std::int32_t TimedOfferService::GetRemainingDays() const {
    if (!_runtimeData.HasForcedShown) return GetDurationDays();
    const double left = (ExpirationDate() - DateExtension::Now()).TotalDays();
    // Rounded up, so a started day counts as whole: 1.2 days left gives 2, and a time already past
    // gives 0.
    return left > 0 ? static_cast<std::int32_t>(std::ceil(left)) : 0;
}

std::string TimedOfferService::GetRemainingTimeText() const {
    // Expiry is tested first, so the formatter is not asked to describe a date already past.
    // Without that service the text is empty.
    if (IsTimedOfferExpired()) return "Expired";
    if (_publicRelationsService == nullptr) return {};
    return _publicRelationsService->GetLocalizedSpecificRemainingTimeDayHourMinute(ExpirationDate());
}

std::int32_t TimedOfferService::GetMinLevel() const { return _config != nullptr ? _config->minLevel : DEFAULT_MIN_LEVEL; }

std::int32_t TimedOfferService::GetDurationDays() const {
    return _config != nullptr ? _config->durationOfDays : DEFAULT_DURATION_OF_DAYS;
}

std::vector<TimedOfferReward> TimedOfferService::GetRewards() const {
    return _config != nullptr ? _config->rewards : std::vector<TimedOfferReward>{};
}

bool TimedOfferService::IsOfferActiveAndUnpurchased() const {
    // No configuration means no active offer, even though the level and duration getters still
    // return defaults.
    return _config != nullptr && _config->isActive && !_runtimeData.HasPurchased;
}

bool TimedOfferService::IsTimedOfferExpired() const {
    // Time does not run before the first showing, whatever the configured duration. Afterwards the
    // exact moment of expiry already counts as expired.
    if (_runtimeData.ForcedShownDate.empty()) return false;
    return DateExtension::Now() >= ExpirationDate();
}

std::string TimedOfferService::ConfiguredProductId() const {
    // An empty id in the configuration is treated like a missing configuration.
    return _config != nullptr && !_config->productID.empty() ? _config->productID : std::string(TIMED_OFFER_PRODUCT_ID);
}

std::string TimedOfferService::ProductId() const {
    // The id given out as a store product wins over the configured one, so a later fetch cannot
    // make the price or the purchase refer to a different product.
    return !_registeredProductId.empty() ? _registeredProductId : ConfiguredProductId();
}

StoreProduct TimedOfferService::GetTimedOfferProduct() {
    StoreProduct product;
    // Set once, at the first call; later calls describe the same product.
    if (_registeredProductId.empty()) _registeredProductId = ConfiguredProductId();
    product.ProductId = _registeredProductId;
    product.ProductType = Lanmere::Corvane::IAP::ProductType::NonConsumable;
    product.Price = TIMED_OFFER_DEFAULT_PRICE;
    product.ProductAmount = 1;
    product.OnPurchase = TANDREL_LISTENER(this, &TimedOfferService::OnTimedOfferPurchased);
    return product;
}

void TimedOfferService::TryBuyProduct() { Lanmere::Corvane::IAP::Purchaser::BuyProduct(ProductId()); }

void TimedOfferService::OnTimedOfferPurchased() {
    // Guards the grant: from the second call on, no reward is added and no claim is sent.
    if (_runtimeData.HasPurchased) {
        // Held already (a restore or a second delivery): the offer stays bought, nothing more.
        Lanmere::Corvane::Core::Log::Info(OFFER_TAG, "The timed offer is bought already; its rewards are not granted again");
        Save();
        return;
    }
    // The purchase is recorded and saved before rewards are added, so a repeated delivery finds
    // the flag set, and listeners of the event below already see the offer as bought.
    _runtimeData.HasPurchased = true;
    Save();
    SendEvent(this, TimedOfferPurchasedEvent{});

    ClaimPopupOpenEvent claim;
    const auto& items = GameConstants::ItemTypeMap();
    for (const TimedOfferReward& reward : GetRewards()) {
        const auto type = static_cast<ItemType>(reward.type);
        // A kind without an item class cannot be granted; the player has paid, so the other
        // rewards and the claim still go through.
        if (!items.contains(type) || _playerInventory == nullptr) {
            Lanmere::Corvane::Core::Log::Error(OFFER_TAG, "The timed offer's reward of type " + std::to_string(reward.type) +
                                                              " has no item and is skipped");
            continue;
        }
        // The goods enter the inventory here, and the claim lists just what was added. A skipped
        // reward is therefore absent from the popup, and the claim is sent even if its list is
        // empty.
        _playerInventory->AddByItemType(type, reward.amount, REWARD_REASON);
        claim.ItemList.emplace_back(type, reward.amount);
    }
    claim.TitleTextKey = "PurchaseCompleteText" + std::to_string(Lanmere::Corvane::Tools::PCGRandom::Default().NextInt(1, 5));
    claim.ConsumableSource = ConsumableSource::IAP;
    claim.ClaimReasonId = CLAIM_REASON_ID;
    claim.Screen = CLAIM_SCREEN;
    // A fade is requested, but the colours below have zero alpha, so they add no tint.
    claim.HasFade = true;
    claim.FadeColor = {0, 0, 0, 0};
    claim.FadePanelColor = {0, 0, 0, 0};
    claim.PreviousFadeColor = {0, 0, 0, 0};
    claim.FadeGame = true;
    claim.OnTop = true;
    claim.Order = CLAIM_ORDER;
    claim.IsAfterIntro = false;
    SendEvent(this, claim);

    SendEvent(this, FadeUIOut(FADE_OUT_DURATION));
}

}  // namespace Game
