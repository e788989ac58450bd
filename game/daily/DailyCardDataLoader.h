// Stand-in: loads the daily puzzle's collectable card content (comes with the daily puzzle)
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/daily/DailyCardProgressData.h"

namespace Platform::Engine {
class Sprite;
}  // namespace Platform::Engine

namespace Game {

struct AsyncRequestKey;

// Stand-in of the loader of the daily puzzle's collectable card content, as far as the card claim
// popup uses it. The cards are what `cards` holds while `contentLoaded` is on (the card texts and
// route map would be loaded); LoadDailyCardData gives a card's record and keeps its art request
// pending under the caller's key, or, without content or without that card, hands `fallbackArt` to
// the callback at once and gives nothing. DeliverPendingArt answers the pending requests with their
// cards' art (the download would), CancelRequest drops a key's request. Each call is recorded in
// `calls` ("load 7", "cancel", "deliver"). The card content comes with the daily puzzle.
class DailyCardDataLoader final {
public:
    using SpriteCallback = std::function<void(std::shared_ptr<Platform::Engine::Sprite>)>;

    std::optional<DailyCardProgressData> LoadDailyCardData(std::int32_t cardId, SpriteCallback onSpriteLoaded, const AsyncRequestKey* key);
    void CancelRequest(const AsyncRequestKey* key);
    // Calls the pending art callbacks (each once) with their cards' art.
    void DeliverPendingArt();
    std::size_t PendingRequests() const { return _pending.size(); }

    bool contentLoaded = false;
    std::map<std::int32_t, DailyCardProgressData> cards;
    std::shared_ptr<Platform::Engine::Sprite> fallbackArt;
    std::vector<std::string> calls;

private:
    struct Pending {
        const AsyncRequestKey* key = nullptr;
        SpriteCallback callback;
        std::shared_ptr<Platform::Engine::Sprite> art;
    };
    std::vector<Pending> _pending;
};

}  // namespace Game
