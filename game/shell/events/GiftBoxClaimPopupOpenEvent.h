#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/events/Event.h"
#include "game/shell/events/ConsumableSource.h"
#include "game/shell/events/ItemType.h"
#include "platform/engine/math/Color.h"

namespace Game {

// Opens the gift-box claim popup for granted goods. Its senders and followers: game/EVENTS.md.
struct GiftBoxClaimPopupOpenEvent : Lanmere::Tandrel::Event {
    std::vector<std::pair<ItemType, std::int32_t>> ItemList;   // goods: item type and amount
    std::function<void()> OnClose;                             // called when the popup has closed
    std::string TitleTextKey;                                  // localisation key of the title
    std::string ClaimReasonId;  // free-text reason passed on with the grant
    std::string Screen;                                        // screen name for analytics
    bool HasFade = false;  // shows a fade panel behind the popup
    bool FadeGame = false;  // fades the game UI while the popup shows
    bool OnTop = false;  // opens at once above everything instead of queueing on the scene stream
    ::Game::ConsumableSource ConsumableSource{};               // where the goods come from
    std::int32_t Order = 0;  // the popup's priority on the scene stream
    Platform::Engine::Color FadeColor;                         // colour of the screen fade
    Platform::Engine::Color FadePanelColor;  // colour of the popup's own fade panel
    Platform::Engine::Color PreviousFadeColor;  // fade colour restored when the popup closes
    bool IsAfterIntro = false;  // the popup follows an intro animation
    std::function<void()> OnPopupOpened;                       // called when the popup has opened
    std::function<void()> OnPopupClosed;                       // called when the popup has closed
};

}  // namespace Game
