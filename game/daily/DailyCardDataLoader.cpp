#include "game/daily/DailyCardDataLoader.h"

#include <algorithm>
#include <utility>

namespace Game {

std::optional<DailyCardProgressData> DailyCardDataLoader::LoadDailyCardData(std::int32_t cardId, SpriteCallback onSpriteLoaded,
                                                                            const AsyncRequestKey* key) {
    calls.push_back("load " + std::to_string(cardId));
    const auto found = cards.find(cardId);
    if (!contentLoaded || found == cards.end()) {
        if (onSpriteLoaded) onSpriteLoaded(fallbackArt);
        return std::nullopt;
    }
    _pending.push_back({key, std::move(onSpriteLoaded), found->second.dailyCardContentData.backgroundSprite});
    return found->second;
}

void DailyCardDataLoader::CancelRequest(const AsyncRequestKey* key) {
    calls.emplace_back("cancel");
    std::erase_if(_pending, [key](const Pending& pending) { return pending.key == key; });
}

void DailyCardDataLoader::DeliverPendingArt() {
    calls.emplace_back("deliver");
    std::vector<Pending> pending = std::exchange(_pending, {});
    for (Pending& request : pending) {
        if (request.callback) request.callback(request.art);
    }
}

}  // namespace Game
