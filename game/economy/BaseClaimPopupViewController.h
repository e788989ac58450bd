#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "framework/listeners/Listener.h"
#include "framework/streams/Stream.h"
#include "framework/tools/SafeListenerExtensions.h"
#include "game/core/constants/GameConstants.h"
#include "game/economy/inventory/LootChestInventory.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/presentation/BackgroundAnimationService.h"
#include "game/shell/MonoActionService.h"
#include "game/shell/events/ConsumableItemChangedEvent.h"
#include "game/shell/events/FadeUIEvent.h"
#include "game/shell/events/ItemType.h"
#include "game/shell/events/UpdateConsumableItemVisuallyEvent.h"
#include "game/shell/scenes/SceneController.h"
#include "game/shell/utilities/GameIconConfig.h"
#include "game/ui/colors/ColorType.h"
#include "game/ui/popups/BasePopupViewController.h"
#include "game/ui/popups/IBaseStreamer.h"
#include "platform/engine/Routine.h"
#include "platform/engine/math/Color.h"

namespace Game {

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
// A scene service (the game and the menu scene register their own), eager; main thread only.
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

    void Inject(Lanmere::Tandrel::Injector& in) {
        in(_lootChestInventory, false);
        in(_gameIconConfig, false);
        in(_backgroundAnimationService, false);
        in(_playerInventory, false);
        in(_monoActionService, false);
        Base::Inject(in);
    }

    bool hasSafeArea() const override { return false; }
    bool HasCloseButton() const override { return false; }
    bool HasFadeButton() const override { return false; }
    float OpeningDuration() const override { return OPENING_DURATION; }
    ColorType FadeColorType() const override { return ColorType::TutorialFadePanel; }

    // Takes a request: copies its payload and opens it on top at once or queues it in the stream.
    void OnOpenEvent(const TEvent& event) {
        auto request = std::make_shared<Request>();
        request->payload = event;
        if (!IsClear(event.FadeColor)) {
            request->isMoonHintClaim = true;
            OnTintedRequest(*request);
        }
        if (event.OnTop || this->streamer == nullptr) {
            PauseBackground();
            Show(request, nullptr);
            return;
        }
        this->streamer->AddToStream(IBaseStreamer::Step([this, request](Lanmere::Tandrel::Stream& step) {
                                        PauseBackground();
                                        Show(request, &step);
                                    }),
                                    0);
    }

    // "Menu" when the menu scene was loaded last, else "Game".
    static std::string GetScreenName() { return SceneController::IsMenuScene() ? "Menu" : "Game"; }

    // The delay before the shown popup takes the tap.
    float GetOpeningDuration() const {
        if (_current != nullptr && _current->overrideDuration) return 0.0f;
        const std::int32_t level = _playerInventory != nullptr ? _playerInventory->template Get<LevelNumberItem>() : 0;
        return level < EARLY_LEVEL_LIMIT ? EARLY_TAP_DELAY : TAP_DELAY;
    }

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

    void FollowEvents() override {
        ::FollowEvent<TEvent>(this, TANDREL_LISTENER(this, &BaseClaimPopupViewController::OnOpenEvent));
    }
    void UnfollowEvents() override {
        ::UnfollowEvent<TEvent>(this, TANDREL_LISTENER(this, &BaseClaimPopupViewController::OnOpenEvent));
    }
    void OnInitialize() override {}
    void OnDismiss() override {}

    void OnBuild() override {
        this->SendPopupOpenEvent();
        if (TView* shown = this->view(); shown != nullptr && _current != nullptr) InitializeView(*shown, *_current);
        auto& op = *this->viewOperator();
        op.OnStartedClosing += TANDREL_LISTENER(this, &BaseClaimPopupViewController::OnViewStartedClosing);
        op.OnStartedOpening += TANDREL_LISTENER(this, &BaseClaimPopupViewController::OnViewStartedOpening);
    }

    void OnClose() override {
        const std::shared_ptr<Request> request = _current;
        if (request != nullptr) HandOver(*request);
        Base::OnClose();
        // The next request opens once this view is gone: after the operator's reset.
        if (!_pending.empty() && this->viewOperator() != nullptr) {
            this->viewOperator()->ResetViewAction += Lanmere::Tandrel::Listener<void()>::FromCallable(
                [this] { OpenNext(); }, "OpenNext");
        }
    }

    // The view's close: the request's hand-over runs in OnClose.
    void CloseFromTap() { this->Close(); }

    static bool IsClear(const Platform::Engine::Color& color) {
        const float d = color.r * color.r + color.g * color.g + color.b * color.b + color.a * color.a;
        return d < 1e-10f;
    }

    static std::string ItemName(ItemType type) {
        const auto& map = GameConstants::AnalyticsItemTypeMap();
        const auto found = map.find(type);
        if (found == map.end()) return std::to_string(static_cast<int>(type));
        for (const auto& [value, name] : EnumMembers(found->second)) {
            if (value == found->second) return std::string(name);
        }
        return std::to_string(static_cast<int>(found->second));
    }

    static std::int32_t FinalAmount(ItemType type, PlayerInventory& inventory, ReportRules rules) {
        if (type == ItemType::NoAd || type == ItemType::NoAdV2) return 1;
        if (type == ItemType::KoiToken && rules.koiTokenFinalIsZero) return 0;
        return inventory.GetByItemType(type);
    }

    // Moves the chest to the player and reports the listed items from `sender`'s context.
    template <class Sender>
    static void TransferAndReport(const Sender* sender, LootChestInventory& chest, PlayerInventory& inventory,
                                  const TEvent& payload, const std::string& screen, ReportRules rules) {
        chest.TransferToPlayerInventory();
        for (const auto& [type, amount] : payload.ItemList) {
            if (rules.skipDailyQuestKoiToken && type == ItemType::KoiToken &&
                payload.ConsumableSource == ConsumableSource::DailyQuest) {
                continue;
            }
            const std::int32_t final = FinalAmount(type, inventory, rules);
            const std::string item = ItemName(type);
            ::SendEvent(sender, ConsumableItemChangedEvent{{}, screen, item, payload.ConsumableSource, final - amount, final,
                                                           payload.ClaimReasonId, false});
            ::SendEvent(sender, UpdateConsumableItemVisuallyEvent{{}, screen, item, payload.ConsumableSource,
                                                                  final - amount, final});
        }
    }

    // The deferred hand-over of "ChapterChange": a frame later, from the app-wide routine host.
    static Platform::Engine::Routine UpdateMenu(MonoActionService* hub, TEvent payload, std::string screen,
                                                ReportRules rules) {
        co_await Platform::Engine::NextFrame{};
        auto* chest = ::Resolve<LootChestInventory>(hub);
        auto* inventory = ::Resolve<PlayerInventory>(hub);
        if (chest == nullptr || inventory == nullptr) co_return;
        TransferAndReport(hub, *chest, *inventory, payload, screen, rules);
    }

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

    void PauseBackground() {
        if (_backgroundAnimationService != nullptr) _backgroundAnimationService->PauseCurrentAnimation();
    }

    // Opens the request now, or after the view that is showing has gone.
    void Show(std::shared_ptr<Request> request, Lanmere::Tandrel::Stream* step) {
        if (this->viewOperator() != nullptr) {
            _pending.push_back({std::move(request), step});
            return;
        }
        _current = std::move(request);
        if (step != nullptr) {
            this->OpenWithStream(*step);
        } else {
            this->OpenView(true, 0);
        }
    }

    void OpenNext() {
        if (_pending.empty()) return;
        Pending next = std::move(_pending.front());
        _pending.pop_front();
        Show(std::move(next.request), next.step);
    }

    void OnViewStartedOpening() {
        if (_current != nullptr && _current->onOpen) _current->onOpen();
    }

    void OnViewStartedClosing() {
        if (TView* shown = this->view()) shown->OnStartedClosing();
    }

    void HandOver(const Request& request) {
        BeforeHandOver(request);
        const TEvent& payload = request.payload;
        const std::string screen = payload.Screen.empty() ? GetScreenName() : payload.Screen;
        if (screen != CHAPTER_CHANGE_SCREEN) {
            if (_lootChestInventory != nullptr && _playerInventory != nullptr) {
                TransferAndReport(this, *_lootChestInventory, *_playerInventory, payload, screen, Rules());
            }
        } else if (MonoActionService* hub = MonoActionService::Instance()) {
            hub->AddCoroutine(UpdateMenu(hub, payload, screen, Rules()), false);
        }
        if (_backgroundAnimationService != nullptr) _backgroundAnimationService->ResumeCurrentAnimation();
        if (payload.FadeGame) {
            ::SendEvent(this, FadeUIEvent{{}, 1.0f, FADE_BACK_DURATION, 0.0f, [] {}, false});
        }
        if (payload.OnClose) {
            Lanmere::Tandrel::Tools::SafeInvoke(Lanmere::Tandrel::ListenerList<void()>(
                Lanmere::Tandrel::Listener<void()>::FromCallable(payload.OnClose, "OnClose")));
        }
    }

    std::shared_ptr<Request> _current;
    std::deque<Pending> _pending;
};

}  // namespace Game
