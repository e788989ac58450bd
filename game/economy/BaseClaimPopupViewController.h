#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/shell/events/ItemType.h"
#include "game/ui/colors/ColorType.h"
#include "game/ui/popups/BasePopupViewController.h"
#include "platform/engine/math/Color.h"

namespace Lanmere::Tandrel {
class Injector;
class Stream;
}  // namespace Lanmere::Tandrel
namespace Platform::Engine { class Routine; }

namespace Game {

class BackgroundAnimationService;
class GameIconConfig;
class LootChestInventory;
class MonoActionService;
class PlayerInventory;

// The controller side of the claim popups, shared by the claim popup and the gift-box claim popup
// (TView is the view interface, TEvent the event that asks for the popup). Granted goods wait in
// the loot chest; the event names them, and the popup shows them and hands the chest over when it
// is tapped away: every good waiting in the chest moves into the player's inventory, and each
// listed item is reported with ConsumableItemChangedEvent and UpdateConsumableItemVisuallyEvent
// (screen: the event's, or "Menu" in the menu scene and "Game" elsewhere when it has none;
// initial = final - amount). For the screen "ChapterChange" the hand-over runs one frame after the
// close from the app-wide routine host, so that it outlives the popup and the scene step that
// closed it. Closing then resumes the background animation, fades the interface back in
// (FadeUIEvent 1 over 0.25 s from 0) when the event asks for it, and calls the event's OnClose.
//
// Each event is one request with its own copy of the payload: an on-top request opens at once (the
// background animation paused), any other waits for its step of the scene stream at order 0 and
// closing ends the step. A request whose turn comes while an earlier one is still showing opens
// right after that one has gone, so that no grant loses its close callback or its reports. A
// request with a fade colour other than clear is a tinted one; its settings belong to that request
// only, a later plain one starts afresh. The tap is taken 2.5 s after the opening below level 6,
// 1 s from level 6 on (unscaled), or at once for a request that overrides the wait.
//
// A scene service (the game and the menu scene register their own), eager; main thread only. The
// members' bodies are in BaseClaimPopupViewController.cpp, instantiated there for the two popups, so
// that this header needs none of the services' headers.
template <class TView, class TEvent>
class BaseClaimPopupViewController : public BasePopupViewController<TView> {
    using Base = BasePopupViewController<TView>;

public:
    static constexpr float OPENING_DURATION = 1.5f;
    static constexpr float EARLY_TAP_DELAY = 2.5f;   // below EARLY_LEVEL_LIMIT
    static constexpr float TAP_DELAY = 1.0f;
    static constexpr std::int32_t EARLY_LEVEL_LIMIT = 6;
    static constexpr float FADE_BACK_DURATION = 0.25f;
    static constexpr const char* CHAPTER_CHANGE_SCREEN = "ChapterChange";

    // One claim: the event's payload and what a tinted opening adds to it.
    struct Request {
        TEvent payload;
        bool isMoonHintClaim = false;
        bool overrideDuration = false;
        bool overridePulseSortingOrder = false;
        std::int32_t pulseSortingOrder = 0;
        std::function<void()> onOpen;
    };

    // What the reports of a hand-over count: the final amount of koi tokens (0 for the claim popup,
    // the held amount for a gift box) and whether daily-quest koi tokens are left out.
    struct ReportRules {
        bool koiTokenFinalIsZero = false;
        bool skipDailyQuestKoiToken = false;
    };

    void Inject(Lanmere::Tandrel::Injector& in);

    bool hasSafeArea() const override { return false; }
    bool HasCloseButton() const override { return false; }
    bool HasFadeButton() const override { return false; }
    float OpeningDuration() const override { return OPENING_DURATION; }
    ColorType FadeColorType() const override { return ColorType::TutorialFadePanel; }

    // Takes a request: copies its payload and opens it on top at once or queues it in the stream.
    void OnOpenEvent(const TEvent& event);

    // "Menu" when the menu scene was loaded last, else "Game".
    static std::string GetScreenName();

    // The delay before the shown popup takes the tap.
    float GetOpeningDuration() const;

    // The request being shown; none between openings.
    const Request* Current() const { return _current.get(); }
    // Requests waiting for the one shown to go.
    std::size_t PendingCount() const { return _pending.size(); }

protected:
    // A tinted request has arrived (before it opens or queues).
    virtual void OnTintedRequest(Request& request) = 0;
    // The first step of a hand-over.
    virtual void BeforeHandOver(const Request& request) = 0;
    virtual ReportRules Rules() const = 0;
    // The view's model for the request shown.
    virtual void InitializeView(TView& view, const Request& request) = 0;

    void FollowEvents() override;
    void UnfollowEvents() override;
    void OnInitialize() override {}
    void OnDismiss() override {}

    void OnBuild() override;
    void OnClose() override;

    // The view's close: the request's hand-over runs in OnClose.
    void CloseFromTap() { this->Close(); }

    static bool IsClear(const Platform::Engine::Color& color) {
        const float d = color.r * color.r + color.g * color.g + color.b * color.b + color.a * color.a;
        return d < 1e-10f;
    }

    static std::string ItemName(ItemType type);
    static std::int32_t FinalAmount(ItemType type, PlayerInventory& inventory, ReportRules rules);

    // Moves the chest to the player and reports the listed items from `sender`'s context.
    template <class Sender>
    static void TransferAndReport(const Sender* sender, LootChestInventory& chest, PlayerInventory& inventory,
                                  const TEvent& payload, const std::string& screen, ReportRules rules);

    // The deferred hand-over of "ChapterChange": a frame later, from the app-wide routine host.
    static Platform::Engine::Routine UpdateMenu(MonoActionService* hub, TEvent payload, std::string screen,
                                                ReportRules rules);

    LootChestInventory* _lootChestInventory = nullptr;
    GameIconConfig* _gameIconConfig = nullptr;
    BackgroundAnimationService* _backgroundAnimationService = nullptr;
    PlayerInventory* _playerInventory = nullptr;
    MonoActionService* _monoActionService = nullptr;

private:
    struct Pending {
        std::shared_ptr<Request> request;
        Lanmere::Tandrel::Stream* step = nullptr;
    };

    void PauseBackground();
    // Opens the request now, or after the view that is showing has gone.
    void Show(std::shared_ptr<Request> request, Lanmere::Tandrel::Stream* step);
    void OpenNext();
    void OnViewStartedOpening();
    void OnViewStartedClosing();
    void HandOver(const Request& request);

    std::shared_ptr<Request> _current;
    std::deque<Pending> _pending;
};

}  // namespace Game
