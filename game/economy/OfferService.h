#pragma once

#include <cstdint>
#include <memory>

#include "framework/context/Hooks.h"
#include "game/shell/parameters/PushOfferConfig.h"
#include "platform/tween/Tween.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Game {

class MonoActionService;
class PlayerInventory;
struct LetterTouchEvent;
struct NewGameEvent;
struct OfferPopupOpenEvent;

// The daily shop push: at a level start, for a player from push_offer_config's MinLevel on who holds
// no hint, the shop opens by itself (OfferPopupOpenEvent, not prompted) one second later, at most
// every second calendar day. The day of the last push is kept under "DailyOfferLastShownDate" as
// round-trip text of a midnight; the shop stores it when a pushed shop opens. The first qualifying
// start only stores yesterday, so the first push comes the day after. A letter touch or a shop the
// player opens within that second cancels the push for this level start. An unreadable stored date
// counts as none. The record is read at start and again after every fetch (no push without one).
// An eager app-wide service; main thread only.
class OfferService final : public Lanmere::Tandrel::IInitializable, public Lanmere::Tandrel::IDismissible {
public:
    static constexpr const char* DAILY_OFFER_LAST_SHOWN_DATE_KEY = "DailyOfferLastShownDate";
    static constexpr float PUSH_DELAY = 1;
    static constexpr double MIN_HOURS_BETWEEN_PUSHES = 47;

    void Inject(Lanmere::Tandrel::Injector& in);
    void Initialize() override;
    void Dismiss() override;

    void FetchRc();
    // The push check of a level start.
    void InitializeDailyOffers();
    // Stores the SDK's today plus dayDelta days as the last push.
    static void SetDailyOfferShownDate(std::int32_t dayDelta);
    // Cancels a pending push.
    void OnUserPrompted();

    bool IsPending() const { return pending_; }

private:
    void OnFetchCompleted();
    void OnNewGame(const NewGameEvent& event);
    void OnLetterTouch(const LetterTouchEvent& event);
    void OnOfferOpened(const OfferPopupOpenEvent& event);
    void Unfollow();
    void Push();

    PlayerInventory* _playerInventory = nullptr;
    MonoActionService* _monoActionService = nullptr;
    std::shared_ptr<PushOfferConfig> _config;
    Platform::Tween::Tween _delay;
    bool pending_ = false;
    bool fetchRegistered_ = false;
};

}  // namespace Game
