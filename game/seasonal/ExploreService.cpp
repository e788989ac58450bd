/*
 * Keeps the player's favourite explore sets in memory, with the preference store as their lasting
 * copy, and answers two level gates from the inventory. Initialize fills the list; the methods
 * that change it edit the memory first and then call Save, which writes the whole list again.
 * IsFavorite reads memory alone, so Initialize has to run before its answers reflect the stored
 * value.
 */
#include "game/seasonal/ExploreService.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <exception>
#include <string>

#include "framework/injection/Injector.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/LevelNumberItem.h"
#include "platform/engine/Application.h"
#include "platform/engine/PreferenceStore.h"
#include "sdk/core/json/CorvaneJson.h"

namespace Game {

namespace {

Platform::Engine::PreferenceStore& FavoritePrefs() { return Platform::Engine::Application::Current().Preferences(); }

}  // namespace

void ExploreService::Initialize() {
    favoriteSets.clear();
    const std::string text = FavoritePrefs().GetString(SAVED_FAVORITES_KEY, "");
    if (text.empty()) return;
    // Only a JSON array of whole numbers is a list of favourites; anything else is none.
    try {
        const Lanmere::Corvane::Tools::JsonObject tree = Lanmere::Corvane::Tools::CorvaneJson::Deserialize(text);
        const Lanmere::Corvane::Tools::JsonList* list = tree.AsList();
        if (list == nullptr) return;
        // Numbers gather in a local list first, so one bad item rejects the whole value: [3, 7,
        // 3000000000] gives no favourites, not 3 and 7, because the last number exceeds INT32_MAX.
        std::vector<std::int32_t> sets;
        for (const Lanmere::Corvane::Tools::JsonObject& item : *list) {
            const std::int64_t* number = item.AsLong();
            if (number == nullptr || *number < INT32_MIN || *number > INT32_MAX) return;
            sets.push_back(static_cast<std::int32_t>(*number));
        }
        favoriteSets = std::move(sets);
    } catch (const std::exception&) {
        favoriteSets.clear();   // an unreadable value starts empty; the next change rewrites it
    }
}

void ExploreService::Inject(Lanmere::Tandrel::Injector& in) { in(_playerInventory, false); }

bool ExploreService::IsFavorite(std::int32_t setIndex) const {
    return std::find(favoriteSets.begin(), favoriteSets.end(), setIndex) != favoriteSets.end();
}

void ExploreService::AddFavorite(std::int32_t setIndex) {
    favoriteSets.push_back(setIndex);
    Save();
}

void ExploreService::RemoveFavorite(std::int32_t setIndex) {
    const auto found = std::find(favoriteSets.begin(), favoriteSets.end(), setIndex);
    if (found == favoriteSets.end()) return;
    favoriteSets.erase(found);
    Save();
}

void ExploreService::ClearFavorites() {
    favoriteSets.clear();
    Save();
}

// A missing inventory counts as a closed gate, here and for the badge.
bool ExploreService::ShouldExploreButtonVisible() const {
    return _playerInventory != nullptr && _playerInventory->Get<LevelNumberItem>() >= EXPLORE_BUTTON_MIN_LEVEL;
}

// Tests the upper bound alone: at level 5 this is true while the button's gate is still false.
// Both hold from level 13 to 72.
bool ExploreService::CanShowExploreBadge() const {
    return _playerInventory != nullptr && _playerInventory->Get<LevelNumberItem>() < EXPLORE_BUTTON_BADGE_MAX_SHOW_LEVEL_OFFSET;
}

// Edits made through the reference from GetFavorites reach the store only when this next runs.
void ExploreService::Save() const {
    FavoritePrefs().SetString(SAVED_FAVORITES_KEY, Lanmere::Corvane::Tools::CorvaneJson::Serialize(favoriteSets));
}

}  // namespace Game
