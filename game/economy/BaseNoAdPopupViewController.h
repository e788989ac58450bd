#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/shell/events/ItemType.h"
#include "game/ui/colors/ColorType.h"
#include "game/ui/popups/BasePopupViewController.h"
#include "platform/engine/math/Color.h"
#include "sdk/analytics/AnalyticsTypes.h"

namespace Lanmere::Corvane::IAP { enum class RestorePurchasesResult : std::int32_t; }
namespace Lanmere::Tandrel { class Injector; }
namespace Platform::Engine { class Camera; }

namespace Game {

struct AnimationConfig;
class BackgroundAnimationService;
class ColorProvider;
class LanguageService;
class StoreItemService;
class ToastMessageController;
struct VFXConfig;
struct BaseButtonModel;
struct NoAdPopupOpenedEvent;
struct OfferViewModel;
struct StoreProduct;

// What both no-ads popups share: the popup settings (safe area, fade in the tutorial colour, a close
// button, 1.5 s), the restore button and the offer cards' models, the purchase and restore answers,
// the claim after a purchase and the closing. A purchase that succeeds closes the popup behind the
// claim popup (the grant itself is the store catalogue's); a failed or cancelled one leaves it open;
// a result outside the table is logged at the store's callback and leaves it open too. A successful
// restore claims only for a player who had no no-ads at the click and has it now, and closes the
// popup; nothing to restore or no connection says so in a toast. Closing without a purchase resumes
// the background (game scene), calls the request's close callback and fades the game back in; after a
// purchase it calls the purchase callback and leaves the rest to the claim popup's close. The
// members' bodies are in BaseNoAdPopupViewController.cpp, instantiated there for the two popups.
template <class TView>
class BaseNoAdPopupViewController : public BasePopupViewController<TView> {
    using Base = BasePopupViewController<TView>;

public:
    using IAPAttemptResult = Lanmere::Corvane::GameData::IAPAttemptResult;
    using RestorePurchasesResult = Lanmere::Corvane::IAP::RestorePurchasesResult;

    static constexpr const char* NO_AD_TAG = "NOADS";
    static constexpr std::int32_t CLAIM_ORDER = 105;
    static constexpr float FADE_DURATION = 0.25f;

    // A purchase started here may be answered after the popup's scene has gone (a long stay in the
    // background reloads the scenes): the answer must not reach this controller then.
    ~BaseNoAdPopupViewController() override;

    void Inject(Lanmere::Tandrel::Injector& in);

    bool hasSafeArea() const override { return true; }
    bool hasFade() const override { return true; }
    bool HasCloseButton() const override { return true; }
    bool HasFadeButton() const override { return false; }
    float OpeningDuration() const override { return 1.5f; }
    ColorType FadeColorType() const override { return ColorType::TutorialFadePanel; }

    // The purchase table; std::out_of_range naming "iapAttemptResult" for a value outside it.
    void OnPurchaseCompleted(IAPAttemptResult result);
    // The store's callback: a result the table does not know is logged and the popup stays open.
    void OnPurchaseAnswered(IAPAttemptResult result);
    void OnPurchaseRestore(RestorePurchasesResult result);
    void OnRestoreClicked();
    void ButtonPressed() { this->ButtonPress(); }
    void ButtonReleased() { this->ButtonReleaseRelease(); }

    bool Purchased() const { return _purchased; }

protected:
    virtual void OpenClaimPopup() = 0;

    // The request's callbacks and the opening: the background paused in the game scene first.
    void OpenRequest(const NoAdPopupOpenedEvent& request);
    void BuildOpening();
    void RaiseClaim(ItemType item, std::int32_t amount, const char* title);
    void HandleCloseCallbacks();
    void OnClose() override;

    Platform::Engine::Color Colour(ColorType type, Alpha alpha) const;
    bool IsLanguageEnglish() const;
    BaseButtonModel RestoreButtonModel();
    // An offer card of a no-ads product: its price on the pill, a click that buys it (after `onBuy`).
    OfferViewModel NoAdOffer(const StoreProduct& product, std::string firstTimeText, std::string amountText, std::int32_t index,
                             Platform::Engine::Color iconColor, std::function<void()> onBuy = {});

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
    void Toast(const char* key);
    static void Call(const std::function<void()>& callback, const char* name);
};

}  // namespace Game
