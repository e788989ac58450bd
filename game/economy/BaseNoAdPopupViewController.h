#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "framework/listeners/Listener.h"
#include "framework/tools/SafeListenerExtensions.h"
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
#include "sdk/monetization/purchases/Purchaser.h"

namespace Game {

// What both no-ads popups share: the popup settings (safe area, fade in the tutorial colour, a close
// button, 1.5 s), the restore button and the offer cards' models, the purchase and restore answers,
// the claim after a purchase and the closing. A purchase that succeeds closes the popup behind the
// claim popup (the grant itself is the store catalogue's); a failed or cancelled one leaves it open;
// a result outside the table is logged at the store's callback and leaves it open too. A successful
// restore claims only for a player who had no no-ads at the click and has it now, and closes the
// popup; nothing to restore or no connection says so in a toast. Closing without a purchase resumes
// the background (game scene), calls the request's close callback and fades the game back in; after a
// purchase it calls the purchase callback and leaves the rest to the claim popup's close.
template <class TView>
class BaseNoAdPopupViewController : public BasePopupViewController<TView> {
    using Base = BasePopupViewController<TView>;

public:
    using IAPAttemptResult = Lanmere::Corvane::IAP::IAPAttemptResult;
    using RestorePurchasesResult = Lanmere::Corvane::IAP::RestorePurchasesResult;

    static constexpr const char* NO_AD_TAG = "NOADS";
    static constexpr std::int32_t CLAIM_ORDER = 105;
    static constexpr float FADE_DURATION = 0.25f;

    // A purchase started here may be answered after the popup's scene has gone (a long stay in the
    // background reloads the scenes): the answer must not reach this controller then.
    ~BaseNoAdPopupViewController() override { Lanmere::Corvane::IAP::Purchaser::RemoveCallbacksOf(this); }

    void Inject(Lanmere::Tandrel::Injector& in) {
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

    bool hasSafeArea() const override { return true; }
    bool hasFade() const override { return true; }
    bool HasCloseButton() const override { return true; }
    bool HasFadeButton() const override { return false; }
    float OpeningDuration() const override { return 1.5f; }
    ColorType FadeColorType() const override { return ColorType::TutorialFadePanel; }

    // The purchase table; std::out_of_range naming "iapAttemptResult" for a value outside it.
    void OnPurchaseCompleted(IAPAttemptResult result) {
        switch (result) {
            case IAPAttemptResult::Succeeded:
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
    // The store's callback: a result the table does not know is logged and the popup stays open.
    void OnPurchaseAnswered(IAPAttemptResult result) {
        try {
            OnPurchaseCompleted(result);
        } catch (const std::out_of_range& error) {
            Lanmere::Corvane::Core::Log::Error(NO_AD_TAG, std::string("Unknown purchase result ") +
                                                             std::to_string(static_cast<int>(result)) + " (" + error.what() + ")");
        }
    }
    void OnPurchaseRestore(RestorePurchasesResult result) {
        switch (result) {
            case RestorePurchasesResult::Succeeded:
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
    void OnRestoreClicked() {
        _hasNoAds = Lanmere::Corvane::Core::UserData::HasNoAds();
        Lanmere::Corvane::IAP::Purchaser::RestorePurchases(TANDREL_LISTENER(this, &BaseNoAdPopupViewController::OnPurchaseRestore));
    }
    void ButtonPressed() { this->ButtonPress(); }
    void ButtonReleased() { this->ButtonReleaseRelease(); }

    bool Purchased() const { return _purchased; }

protected:
    virtual void OpenClaimPopup() = 0;

    // The request's callbacks and the opening: the background paused in the game scene first.
    void OpenRequest(const NoAdPopupOpenedEvent& request) {
        if (_isGameScene && _backgroundAnimationService != nullptr) _backgroundAnimationService->PauseCurrentAnimation();
        _onCloseCallback = request.OnCloseCallback;
        _onPurchaseCallback = request.OnPurchaseCallback;
        this->OpenView(false, 0);
    }
    void BuildOpening() {
        this->SendPopupOpenEvent();
        _purchased = false;
        SendEvent(this, FadeUIOut(FADE_DURATION, [] {}));
    }
    void RaiseClaim(ItemType item, std::int32_t amount, const char* title) {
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
    void HandleCloseCallbacks() {
        if (_isGameScene && _backgroundAnimationService != nullptr) _backgroundAnimationService->ResumeCurrentAnimation();
        Call(std::exchange(_onCloseCallback, nullptr), "OnCloseCallback");
    }
    void OnClose() override {
        Base::OnClose();
        if (_purchased) {
            Call(std::exchange(_onPurchaseCallback, nullptr), "OnPurchaseCallback");
            return;
        }
        if (_isGameScene && _backgroundAnimationService != nullptr) _backgroundAnimationService->ResumeCurrentAnimation();
        Call(std::exchange(_onCloseCallback, nullptr), "OnCloseCallback");
        SendEvent(this, FadeUIIn(FADE_DURATION, [] {}));
    }

    Platform::Engine::Color Colour(ColorType type, Alpha alpha) const {
        return _colorProvider != nullptr ? _colorProvider->GetColor(type, alpha) : Platform::Engine::Color{1, 1, 1, 1};
    }
    bool IsLanguageEnglish() const { return _languageService == nullptr || _languageService->Language() == SoviLanguage::English; }
    BaseButtonModel RestoreButtonModel() {
        BaseButtonModel model;
        model.Text = Lanmere::Corvane::Tools::Localization::GetText("RestorePurchaseText");
        model.OnPress = TANDREL_LISTENER(this, &BaseNoAdPopupViewController::ButtonPressed);
        model.OnRelease = TANDREL_LISTENER(this, &BaseNoAdPopupViewController::ButtonReleased);
        model.OnClick = TANDREL_LISTENER(this, &BaseNoAdPopupViewController::OnRestoreClicked);
        model.ButtonVFXData = ButtonVFXData{_vfxConfig, _mainCamera};
        model.MinWidthDecreaseDifference = 56;
        return model;
    }
    // An offer card of a no-ads product: its price on the pill, a click that buys it (after `onBuy`).
    OfferViewModel NoAdOffer(const StoreProduct& product, std::string firstTimeText, std::string amountText, std::int32_t index,
                             Platform::Engine::Color iconColor, std::function<void()> onBuy = {}) {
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
        const std::string id = product.ProductId;
        button.OnClick = Lanmere::Tandrel::Listener<void()>::FromCallable(
            [this, id, onBuy = std::move(onBuy)] {
                if (onBuy) onBuy();
                Lanmere::Corvane::IAP::Purchaser::BuyProduct(id, TANDREL_LISTENER(this, &BaseNoAdPopupViewController::OnPurchaseAnswered));
            },
            "NoAdPopup.BuyProduct." + id);
        return offer;
    }

    ColorProvider* _colorProvider = nullptr;
    Platform::Engine::Camera* _mainCamera = nullptr;
    VFXConfig* _vfxConfig = nullptr;
    AnimationConfig* _animationConfig = nullptr;
    LanguageService* _languageService = nullptr;
    StoreItemService* _storeItemService = nullptr;
    ToastMessageController* _toastMessageController = nullptr;
    BackgroundAnimationService* _backgroundAnimationService = nullptr;
    std::function<void()> _onCloseCallback;
    std::function<void()> _onPurchaseCallback;
    bool _purchased = false;
    bool _isGameScene = false;
    bool _hasNoAds = false;

private:
    void Toast(const char* key) {
        if (_toastMessageController != nullptr) _toastMessageController->Show(Lanmere::Corvane::Tools::Localization::GetText(key));
    }
    static void Call(const std::function<void()>& callback, const char* name) {
        if (!callback) return;
        Lanmere::Tandrel::Tools::SafeInvoke(
            Lanmere::Tandrel::ListenerList<void()>(Lanmere::Tandrel::Listener<void()>::FromCallable(callback, name)));
    }
};

}  // namespace Game
