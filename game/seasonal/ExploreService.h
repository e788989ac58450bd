// Stand-in: keeps the player's favourite explore sets and tells when the explore button and its badge show (comes with the seasonal events)
#pragma once

#include <cstdint>
#include <vector>

namespace Lanmere::Tandrel { class Injector; }

namespace Game {

class PlayerInventory;

// Stand-in of the explore gallery's favourites, as far as the gallery and the calm view use them:
// the favourite set indexes in the order they were added, read once at construction from the
// preference "SAVED_FAVORITES_KEY" (a JSON list; an absent or unreadable value is an empty list) and
// written back there after every change. The explore button shows above level 12, its badge below
// level 73. App-wide, eager.
class ExploreService final {
public:
    static constexpr const char* SAVED_FAVORITES_KEY = "SAVED_FAVORITES_KEY";
    static constexpr std::int32_t EXPLORE_BUTTON_MIN_LEVEL = 12;
    static constexpr std::int32_t EXPLORE_BADGE_MAX_LEVEL = 73;

    ExploreService();

    void Inject(Lanmere::Tandrel::Injector& in);

    bool IsFavorite(std::int32_t set) const;
    void AddFavorite(std::int32_t set);
    void RemoveFavorite(std::int32_t set);
    bool ShouldExploreButtonVisible() const;
    bool CanShowExploreBadge() const;

    // The live list: the gallery keeps a reference to it.
    std::vector<std::int32_t> favoriteSets;

private:
    void Save() const;

    PlayerInventory* _playerInventory = nullptr;
};

}  // namespace Game
