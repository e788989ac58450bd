/*
 * Runs a no-ads popup from its request to its close callback, around a purchase or a restore
 * answered by the store. OpenRequest keeps the request's two callbacks, and BuildOpening clears
 * the purchase flag and fades the game out. The store's answers arrive in OnPurchaseAnswered and
 * OnPurchaseRestore, which may set _purchased, raise the claim and close. OnClose then reads
 * _purchased to choose the ending: without a purchase it finishes everything itself, and after one
 * the close callback waits until the claim popup calls HandleCloseCallbacks. The flag therefore
 * has to be set before Close is called.
 */
#include "game/economy/BaseNoAdPopupViewController.h"

// The no-ads popups' headers declare the two instantiations below extern; a batch that compiles
// them after this file must have seen those declarations before the definitions.
#include "game/economy/NoAdPopupViewController.h"
#include "game/economy/NoAdV2PopupViewController.h"

#include <stdexcept>
#include <utility>

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "framework/listeners/Listener.h"
#include "framework/tools/SafeListenerExtensions.h"
#include "game/economy/INoAdPopupView.h"
#include "game/economy/NoAdPopupModel.h"
#include "game/economy/OfferViewModel.h"
#include "game/economy/StoreItemService.h"
#include "game/economy/StoreProduct.h"
#include "game/presentation/AnimationConfig.h"
#include "game/presentation/BackgroundAnimationService.h"
#include "game/presentation/VFXConfig.h"
#include "game/profile/language/LanguageService.h"
#include "game/shell/events/ClaimPopupOpenEvent.h"
#include "game/shell/events/FadeUIEvent.h"
#include "game/shell/events/NoAdPopupOpenedEvent.h"
#include "game/ui/buttons/BaseButtonModel.h"
#include "game/ui/colors/ColorProvider.h"
#include "game/ui/popups/BasePopupViewController.h"
#include "game/ui/toasts/ToastMessageController.h"
#include "platform/engine/Camera.h"
#include "sdk/core/localization/Localization.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/user/UserData.h"
#include "sdk/monetization/purchases/PurchaseTypes.h"
#include "sdk/monetization/purchases/Purchaser.h"

namespace Game {

template <class TView>
BaseNoAdPopupViewController<TView>::~BaseNoAdPopupViewController() {
    Lanmere::Corvane::IAP::Purchaser::RemoveCallbacksOf(this);
}

template <class TView>
void BaseNoAdPopupViewController<TView>::Inject(Lanmere::Tandrel::Injector& in) {
    in(_colorProvider, false);
    in(_mainCamera, false);
    in(_vfxConfig, false);
    in(_animationConfig, false);
    in(_languageService, false);
    in(_storeItemService, false);
    in(_toastMessageController, false);
    in(_backgroundAnimationService, false);
    Base::Inject(in);
}

// The switch has no default: each known result is listed, and only a value outside the list gets
// past it to the throw. A result added to the enum has to be added here too, or it ends up as an
// exception.
template <class TView>
void BaseNoAdPopupViewController<TView>::OnPurchaseCompleted(IAPAttemptResult result) {
    switch (result) {
        case IAPAttemptResult::Succeeded:
            // Set before Close, because OnClose takes the purchase branch only when it finds this
            // flag true.
            _purchased = true;
            OpenClaimPopup();
            this->Close();
            return;
        case IAPAttemptResult::Unknown:
        case IAPAttemptResult::NotInitialized:
        case IAPAttemptResult::NotFoundOrNotAvailable:
        case IAPAttemptResult::Unregistered:
        case IAPAttemptResult::ValidationNotReady:
        case IAPAttemptResult::PurchasingUnavailable:
        case IAPAttemptResult::ExistingPurchasePending:
        case IAPAttemptResult::ProductUnavailable:
        case IAPAttemptResult::SignatureInvalid:
        case IAPAttemptResult::UserCancelled:
        case IAPAttemptResult::PaymentDeclined:
        case IAPAttemptResult::DuplicateTransaction:
            return;
    }
    throw std::out_of_range("iapAttemptResult");
}

// Wraps OnPurchaseCompleted so that its std::out_of_range ends in the log instead of leaving
// through the store's callback. Other exception types are not caught here.
template <class TView>
void BaseNoAdPopupViewController<TView>::OnPurchaseAnswered(IAPAttemptResult result) {
    try {
        OnPurchaseCompleted(result);
    } catch (const std::out_of_range& error) {
        Lanmere::Corvane::Core::Log::Error(NO_AD_TAG, std::string("Unknown purchase result ") +
                                                         std::to_string(static_cast<int>(result)) + " (" + error.what() + ")");
    }
}

template <class TView>
void BaseNoAdPopupViewController<TView>::OnPurchaseRestore(RestorePurchasesResult result) {
    switch (result) {
        case RestorePurchasesResult::Succeeded:
            // _hasNoAds is the state noted at the click. False then and true now means the restore
            // brought the entitlement, so it is claimed like a purchase. True at the click means
            // nothing new was gained: no claim is raised, _purchased is left as it was, and the
            // popup just closes.
            if (!_hasNoAds && Lanmere::Corvane::Core::UserData::HasNoAds()) {
                _purchased = true;
                OpenClaimPopup();
            }
            this->Close();
            return;
        case RestorePurchasesResult::NothingToRestore:
            Toast("NoPurchaseAvailableToRestoreText");
            return;
        case RestorePurchasesResult::NoConnection:
            Toast("NoInternetConnectionText");
            return;
    }
}

template <class TView>
void BaseNoAdPopupViewController<TView>::OnRestoreClicked() {
    // Noted before the restore starts, since the restore may change the very value that
    // OnPurchaseRestore compares it with.
    _hasNoAds = Lanmere::Corvane::Core::UserData::HasNoAds();
    Lanmere::Corvane::IAP::Purchaser::RestorePurchases(TANDREL_LISTENER(this, &BaseNoAdPopupViewController::OnPurchaseRestore));
}

// The callbacks are stored before the view opens, so they are in place however soon it closes. A
// new request replaces both, including one that the previous closing left uncalled.
template <class TView>
void BaseNoAdPopupViewController<TView>::OpenRequest(const NoAdPopupOpenedEvent& request) {
    if (_isGameScene && _backgroundAnimationService != nullptr) _backgroundAnimationService->PauseCurrentAnimation();
    _onCloseCallback = request.OnCloseCallback;
    _onPurchaseCallback = request.OnPurchaseCallback;
    this->OpenView(false, 0);
}

template <class TView>
void BaseNoAdPopupViewController<TView>::BuildOpening() {
    this->SendPopupOpenEvent();
    // The controller can serve several openings. Without this reset, an opening after a successful
    // purchase would close through the purchase branch, with no close callback and no fade back.
    _purchased = false;
    SendEvent(this, FadeUIOut(FADE_DURATION, [] {}));
}

// Asks for a claim popup listing one item. Its OnClose leads back to HandleCloseCallbacks, which
// is how the original request's close callback gets called after a purchase.
template <class TView>
void BaseNoAdPopupViewController<TView>::RaiseClaim(ItemType item, std::int32_t amount, const char* title) {
    ClaimPopupOpenEvent claim;
    claim.ItemList = {{item, amount}};
    claim.OnClose = [this] { HandleCloseCallbacks(); };
    claim.TitleTextKey = title;
    claim.ConsumableSource = ConsumableSource::IAP;
    claim.HasFade = true;
    claim.FadeGame = true;
    claim.OnTop = false;
    claim.Order = CLAIM_ORDER;
    SendEvent(this, claim);
}

// The ending after a purchase, run when the claim popup closes. It sends no FadeUIIn, unlike
// OnClose, because the claim was raised with its own fade settings.
template <class TView>
void BaseNoAdPopupViewController<TView>::HandleCloseCallbacks() {
    if (_isGameScene && _backgroundAnimationService != nullptr) _backgroundAnimationService->ResumeCurrentAnimation();
    // The member is emptied before the callback runs, so it is called at most once, and a callback
    // that opens a new request can store a new one here without losing it.
    Call(std::exchange(_onCloseCallback, nullptr), "OnCloseCallback");
}

template <class TView>
void BaseNoAdPopupViewController<TView>::OnClose() {
    Base::OnClose();
    // After a purchase only the purchase callback runs here. _onCloseCallback is deliberately
    // kept, since HandleCloseCallbacks still needs it when the claim popup closes.
    if (_purchased) {
        Call(std::exchange(_onPurchaseCallback, nullptr), "OnPurchaseCallback");
        return;
    }
    if (_isGameScene && _backgroundAnimationService != nullptr) _backgroundAnimationService->ResumeCurrentAnimation();
    Call(std::exchange(_onCloseCallback, nullptr), "OnCloseCallback");
    SendEvent(this, FadeUIIn(FADE_DURATION, [] {}));
}

template <class TView>
Platform::Engine::Color BaseNoAdPopupViewController<TView>::Colour(ColorType type, Alpha alpha) const {
    // Opaque white stands in when there is no colour provider, so the cards can still be built.
    return _colorProvider != nullptr ? _colorProvider->GetColor(type, alpha) : Platform::Engine::Color{1, 1, 1, 1};
}

template <class TView>
bool BaseNoAdPopupViewController<TView>::IsLanguageEnglish() const {
    // A missing language service counts as English.
    return _languageService == nullptr || _languageService->Language() == SoviLanguage::English;
}

template <class TView>
BaseButtonModel BaseNoAdPopupViewController<TView>::RestoreButtonModel() {
    BaseButtonModel model;
    model.Text = Lanmere::Corvane::Tools::Localization::GetText("RestorePurchaseText");
    model.OnPress = TANDREL_LISTENER(this, &BaseNoAdPopupViewController::ButtonPressed);
    model.OnRelease = TANDREL_LISTENER(this, &BaseNoAdPopupViewController::ButtonReleased);
    model.OnClick = TANDREL_LISTENER(this, &BaseNoAdPopupViewController::OnRestoreClicked);
    model.ButtonVFXData = ButtonVFXData{_vfxConfig, _mainCamera};
    model.MinWidthDecreaseDifference = 56;
    return model;
}

// Builds the whole card model, including its buy button. The price and colours are read at this
// moment, so a later change of either shows only in a newly built model.
template <class TView>
OfferViewModel BaseNoAdPopupViewController<TView>::NoAdOffer(const StoreProduct& product, std::string firstTimeText,
                                                             std::string amountText, std::int32_t index,
                                                             Platform::Engine::Color iconColor, std::function<void()> onBuy) {
    OfferViewModel offer;
    offer.firstTimeOfferText = std::move(firstTimeText);
    offer.amountText = std::move(amountText);
    offer.offerIndex = index;
    offer.offerType = OfferType::NoAd;
    offer.itemType = ItemType::Coin;
    offer.animationConfig = _animationConfig;
    offer.offerViewColorModel.amountTextColor = Colour(ColorType::LightMediumContrastPrimary, Alpha::Alpha100);
    offer.offerViewColorModel.firstTimeOfferTextColor = Colour(ColorType::LightMediumContrastPrimary, Alpha::Alpha100);
    offer.offerViewColorModel.backgroundColor = Colour(ColorType::DarkHighContrastPrimary, Alpha::Alpha100);
    offer.offerViewColorModel.offerIconColor = iconColor;
    BaseTextButtonModel& button = offer.offerButtonModel;
    button.Text = Lanmere::Corvane::IAP::Purchaser::GetProductPriceString(product.ProductId);
    button.ColorData.BackgroundColor = Colour(ColorType::LightMediumContrastPrimary, Alpha::Alpha100);
    button.ColorData.TextColor = Colour(ColorType::LightOnPrimary, Alpha::Alpha100);
    button.RippleColor = Colour(ColorType::DarkPrimary, Alpha::Alpha20);
    button.ButtonVFXData = ButtonVFXData{_vfxConfig, _mainCamera};
    button.MinWidthDecreaseDifference = 18;
    button.OnPress = TANDREL_LISTENER(this, &BaseNoAdPopupViewController::ButtonPressed);
    button.OnRelease = TANDREL_LISTENER(this, &BaseNoAdPopupViewController::ButtonReleased);
    // Copied because the click can come long after this call, when the product reference may no
    // longer be valid.
    const std::string id = product.ProductId;
    button.OnClick = Lanmere::Tandrel::Listener<void()>::FromCallable(
        [this, id, onBuy = std::move(onBuy)] {
            // onBuy runs before the purchase starts, so whatever it records is in place when the
            // answer arrives. The answer goes to OnPurchaseAnswered rather than
            // OnPurchaseCompleted, so that an unknown result does not throw into the store.
            if (onBuy) onBuy();
            Lanmere::Corvane::IAP::Purchaser::BuyProduct(id, TANDREL_LISTENER(this, &BaseNoAdPopupViewController::OnPurchaseAnswered));
        },
        "NoAdPopup.BuyProduct." + id);
    return offer;
}

template <class TView>
void BaseNoAdPopupViewController<TView>::Toast(const char* key) {
    if (_toastMessageController != nullptr) _toastMessageController->Show(Lanmere::Corvane::Tools::Localization::GetText(key));
}

// Puts the single callback into a one-entry listener list, the form SafeInvoke takes; the name
// labels that listener. An empty callback is a normal case and does nothing.
template <class TView>
void BaseNoAdPopupViewController<TView>::Call(const std::function<void()>& callback, const char* name) {
    if (!callback) return;
    Lanmere::Tandrel::Tools::SafeInvoke(
        Lanmere::Tandrel::ListenerList<void()>(Lanmere::Tandrel::Listener<void()>::FromCallable(callback, name)));
}

// The two no-ads popups.
template class BaseNoAdPopupViewController<INoAdPopupView>;
template class BaseNoAdPopupViewController<INoAdV2PopupView>;

}  // namespace Game
