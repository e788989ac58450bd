/*
 * Runs the popup with the timed and the permanent no-ads offers while the timed offer is active,
 * and also opens it unasked when a player's no-ads has run out. OnDismiss stores in the
 * preferences whether the player had no-ads when the menu was left, and OnMenuSceneInitialized
 * compares that with the present state. The offer callbacks note which product was chosen, and
 * OpenClaimPopup reads that to pick the claim.
 */
#include "game/economy/NoAdV2PopupViewController.h"

#include <string>

#include "framework/context/ContextExtensions.h"
#include "framework/listeners/Listener.h"
#include "game/economy/INoAdPopupView.h"
#include "game/economy/NoAdPopupModel.h"
#include "game/economy/StoreItemService.h"
#include "game/shell/events/MenuSceneInitializedEvent.h"
#include "game/shell/events/NoAdPopupOpenedEvent.h"
#include "game/shell/remote/RemoteConfigController.h"
#include "game/shell/scenes/SceneController.h"
#include "platform/engine/Application.h"
#include "platform/engine/PreferenceStore.h"
#include "sdk/core/localization/Localization.h"
#include "sdk/core/random/PCGRandom.h"
#include "sdk/core/user/UserData.h"

namespace Game {

using Lanmere::Corvane::Tools::Localization;

// The scene is noted before the base initialises, so the flag is set for any hook called from
// there and for OnDismiss later.
void NoAdV2PopupViewController::Initialize() {
    _isGameScene = SceneController::IsGameScene();
    Base::Initialize();
}

void NoAdV2PopupViewController::FollowEvents() {
    if (!RemoteConfigController::IsTimedNoAdOfferActive()) return;
    following_ = true;
    FollowEvent<NoAdPopupOpenedEvent>(this, TANDREL_LISTENER(this, &NoAdV2PopupViewController::OnPopupOpened));
    FollowEvent<MenuSceneInitializedEvent>(this, TANDREL_LISTENER(this, &NoAdV2PopupViewController::OnMenuSceneInitialized));
}

// The offer may have ended since FollowEvents, so the flag decides, not a fresh look at the remote
// config.
void NoAdV2PopupViewController::UnfollowEvents() {
    if (!following_) return;
    following_ = false;
    UnfollowEvent<NoAdPopupOpenedEvent>(this, TANDREL_LISTENER(this, &NoAdV2PopupViewController::OnPopupOpened));
    UnfollowEvent<MenuSceneInitializedEvent>(this, TANDREL_LISTENER(this, &NoAdV2PopupViewController::OnMenuSceneInitialized));
}

void NoAdV2PopupViewController::OnInitialize() {
    // Without the store service both products stay as they were constructed.
    if (_storeItemService == nullptr) return;
    _noAdProduct = _storeItemService->noAdProduct;
    _timedNoAdProduct = _storeItemService->timedNoAdProduct;
}

void NoAdV2PopupViewController::OnDismiss() {
    // The game scene leaves the stored value alone. If no-ads runs out during a level, the 1
    // written by the menu is still there when the menu comes back, and the loss is noticed.
    if (_isGameScene) return;
    Platform::Engine::Application::Current().Preferences().SetInt(NO_AD_LAST_STATUS,
                                                                   Lanmere::Corvane::Core::UserData::HasNoAds() ? 1 : 0);
}

void NoAdV2PopupViewController::OnMenuSceneInitialized(const MenuSceneInitializedEvent& /*event*/) {
    const std::int32_t last = Platform::Engine::Application::Current().Preferences().GetInt(NO_AD_LAST_STATUS, -1);
    // Only a change from 1 to no no-ads asks for the popup; 0 and the default -1 (nothing stored
    // yet) do not. Once OnDismiss in the menu has stored 0, the next menu start stays quiet. The
    // event reaches this controller through its own subscription.
    if (last == 1 && !Lanmere::Corvane::Core::UserData::HasNoAds()) SendEvent(this, NoAdPopupOpenedEvent{});
}

void NoAdV2PopupViewController::OnPopupOpened(const NoAdPopupOpenedEvent& request) { OpenRequest(request); }

NoAdV2PopupModel NoAdV2PopupViewController::GetModel() {
    // A stored 1 picks the renewal titles, such as "NoAdsRenewTitle2". Any other value, or none,
    // picks "OfferNoAdsTitle" with a number.
    const bool renew = Platform::Engine::Application::Current().Preferences().GetInt(StoreItemService::TIMED_NO_AD_PURCHASED_KEY, -1) == 1;
    NoAdV2PopupModel model;
    model.HeaderText = Localization::GetText(std::string(renew ? "NoAdsRenewTitle" : "OfferNoAdsTitle") +
                                             std::to_string(Lanmere::Corvane::Tools::PCGRandom::Default().NextInt(0, 4)));
    model.RestorePurchaseText = Localization::GetText("RestorePurchaseText");
    model.IsLanguageEnglish = IsLanguageEnglish();
    model.IconBGColor = Colour(ColorType::LightPrimaryContainer, Alpha::Alpha5);
    model.SpotlightColor = Colour(ColorType::DarkPrimary, Alpha::Alpha80);
    model.RestorePurchaseButtonModel = RestoreButtonModel();
    const std::string timedId = _timedNoAdProduct.ProductId;
    const std::string permanentId = _noAdProduct.ProductId;
    // The callback holds its own copy of the id, but it also writes to this controller, so the
    // controller must outlive the offer's buttons.
    model.TimedOfferViewModel = NoAdOffer(_timedNoAdProduct, "", Localization::GetText(TIMED_NO_AD_ROW_TEXT), 0, {1, 1, 1, 1},
                                          [this, timedId] { _purchasedProductId = timedId; });
    model.PermanentOfferViewModel = NoAdOffer(_noAdProduct, "", Localization::GetText(PERMANENT_NO_AD_ROW_TEXT), 1,
                                              Colour(ColorType::LightPrimary, Alpha::Alpha70),
                                              [this, permanentId] { _purchasedProductId = permanentId; });
    return model;
}

void NoAdV2PopupViewController::OnBuild() {
    BuildOpening();
    if (INoAdV2PopupView* shown = view()) shown->InitializeView(GetModel());
}

void NoAdV2PopupViewController::OpenClaimPopup() {
    // The check for an empty id matters when no product was loaded: two empty ids would be equal
    // and give the monthly claim. Any id other than the timed product's gives the permanent one.
    const bool monthly = !_purchasedProductId.empty() && _purchasedProductId == _timedNoAdProduct.ProductId;
    RaiseClaim(ItemType::NoAdV2, monthly ? TIMED_NO_AD_DAYS : PERMANENT_NO_AD_VALUE,
               monthly ? TIMED_NO_AD_PURCHASED_TEXT : PERMANENT_NO_AD_PURCHASED_TEXT);
}

}  // namespace Game
