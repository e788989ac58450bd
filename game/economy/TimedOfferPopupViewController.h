#pragma once

#include <functional>
#include <string>

#include "game/telemetry/types/AnalyticsPopupType.h"
#include "game/ui/colors/ColorType.h"
#include "game/ui/popups/BasePopupViewController.h"
#include "platform/engine/RoutineHandle.h"

namespace Lanmere::Tandrel { class Injector; }
namespace Platform::Engine {
class Camera;
class Routine;
}  // namespace Platform::Engine

namespace Game {

class GameIconConfig;
class MonoActionService;
class TimedOfferPopupView;
class TimedOfferService;
struct TimedOfferPopupModel;
struct TimedOfferPopupOpenedEvent;
struct VFXConfig;

// Opens the timed offer's popup for TimedOfferPopupOpenedEvent through the scene's view queue; a
// request from the game waits 1 s first (the level has just started). The popup shows the localised
// "StarterPackTitle", one of the two "StarterPackDesc" lines, the time left, the store's price on
// the buy pill and 1.5 times the store's price as the old one ("9.00 USD"), the discount badge and
// the remote rewards. Buying starts the purchase and closes the popup; the goods come with the
// store's answer (TimedOfferService). Closing fades the panel and the glow out and calls the
// request's close callback once. A fade panel in the tutorial fade colour that closes the popup, a
// white close button on no background. A service of the game scene, eager; main thread only.
class TimedOfferPopupViewController final : public BasePopupViewController<TimedOfferPopupView> {
    using Base = BasePopupViewController<TimedOfferPopupView>;

public:
    static constexpr const char* COUNTER_TIME_ICON_TEXT = "<voffset=5><sprite=0 tint><voffset=0><space=-3>";
    static constexpr const char* DISCOUNT_BADGE_TEXT = "OfferBadgetText";
    static constexpr const char* TITLE_TEXT_KEY = "StarterPackTitle";
    static constexpr const char* DESC_TEXT_KEY = "StarterPackDesc";
    static constexpr float OPEN_DELAY = 1;
    static constexpr float OLD_PRICE_FACTOR = 1.5f;

    void Inject(Lanmere::Tandrel::Injector& in);

    bool hasSafeArea() const override { return false; }
    bool hasFade() const override { return true; }
    bool HasCloseButton() const override { return true; }
    bool HasFadeButton() const override { return true; }
    float OpeningDuration() const override { return 1.5f; }
    ColorType FadeColorType() const override { return ColorType::TutorialFadePanel; }

    TimedOfferPopupModel BuildModel();
    void OnBuyClicked();

    // "12.00 USD": the price times 1.5 with two decimals, a space and the currency.
    static std::string OldPriceText(float price, const std::string& currency);

protected:
    Game::AnalyticsPopupType AnalyticsPopupType() const override { return Game::AnalyticsPopupType::TimedOffer; }
    void FollowEvents() override;
    void UnfollowEvents() override;
    void OnInitialize() override {}
    void OnDismiss() override;
    void OnBuild() override;
    void OnOpen() override;
    void OnStartClose() override;
    void OnClose() override;

private:
    void OnPopupEvent(const TimedOfferPopupOpenedEvent& event);
    Platform::Engine::Routine OpenAfterDelay();

    TimedOfferService* _timedOfferService = nullptr;
    MonoActionService* _monoActionService = nullptr;
    GameIconConfig* _gameIconConfig = nullptr;
    VFXConfig* _vfxConfig = nullptr;
    Platform::Engine::Camera* _mainCamera = nullptr;
    std::function<void()> _onCloseCallback;
    Platform::Engine::RoutineHandle _delayed;
};

}  // namespace Game
