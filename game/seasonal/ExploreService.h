#pragma once

#include <cstdint>
#include <vector>

#include "framework/context/Hooks.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Game {

class PlayerInventory;

// The explore gallery's favourites and gates: the favourite set numbers in the order they were
// added, read once at Initialize from the preference "SAVED_FAVORITES_KEY" (a JSON array of
// integers; an absent value, or one that is not such an array, is no favourites) and written back
// there after every change. The menu's explore button shows from level 13, its badge only below
// level 73. App-wide, eager.
class ExploreService final : public Lanmere::Tandrel::IInitializable, public Lanmere::Tandrel::IDismissible {
public:
    static constexpr const char* SAVED_FAVORITES_KEY = "SAVED_FAVORITES_KEY";
    static constexpr std::int32_t EXPLORE_BUTTON_MIN_LEVEL = 13;
    static constexpr std::int32_t EXPLORE_BUTTON_BADGE_MAX_SHOW_LEVEL_OFFSET = 73;

    void Inject(Lanmere::Tandrel::Injector& in);
    void Initialize() override;
    void Dismiss() override {}

    bool IsFavorite(std::int32_t setIndex) const;
    // Appends the set (callers ask IsFavorite first) and stores the list.
    void AddFavorite(std::int32_t setIndex);
    // Removes the set's first occurrence and stores the list; a set that is no favourite changes
    // nothing and writes nothing.
    void RemoveFavorite(std::int32_t setIndex);
    // Empties the list and stores it ("[]").
    void ClearFavorites();
    bool ShouldExploreButtonVisible() const;
    bool CanShowExploreBadge() const;

    // The live list: the gallery keeps a reference to it.
    std::vector<std::int32_t>& GetFavorites() { return favoriteSets; }
    std::vector<std::int32_t> favoriteSets;

private:
    void Save() const;

    PlayerInventory* _playerInventory = nullptr;
};

}  // namespace Game
