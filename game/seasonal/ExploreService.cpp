#include "game/seasonal/ExploreService.h"

#include <algorithm>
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

ExploreService::ExploreService() {
    const std::string text = FavoritePrefs().GetString(SAVED_FAVORITES_KEY, "");
    if (text.empty()) return;
    try {
        favoriteSets = Lanmere::Corvane::Tools::CorvaneJson::Deserialize<std::vector<std::int32_t>>(text);
    } catch (const std::exception&) {
        favoriteSets.clear();   // an unreadable list starts empty; the next change rewrites it
    }
}

void ExploreService::Inject(Lanmere::Tandrel::Injector& in) { in(_playerInventory, false); }

bool ExploreService::IsFavorite(std::int32_t set) const {
    return std::find(favoriteSets.begin(), favoriteSets.end(), set) != favoriteSets.end();
}

void ExploreService::AddFavorite(std::int32_t set) {
    favoriteSets.push_back(set);
    Save();
}

void ExploreService::RemoveFavorite(std::int32_t set) {
    const auto found = std::find(favoriteSets.begin(), favoriteSets.end(), set);
    if (found == favoriteSets.end()) return;
    favoriteSets.erase(found);
    Save();
}

bool ExploreService::ShouldExploreButtonVisible() const {
    return _playerInventory != nullptr && _playerInventory->Get<LevelNumberItem>() > EXPLORE_BUTTON_MIN_LEVEL;
}

bool ExploreService::CanShowExploreBadge() const {
    return _playerInventory != nullptr && _playerInventory->Get<LevelNumberItem>() < EXPLORE_BADGE_MAX_LEVEL;
}

void ExploreService::Save() const {
    FavoritePrefs().SetString(SAVED_FAVORITES_KEY, Lanmere::Corvane::Tools::CorvaneJson::Serialize(favoriteSets));
}

}  // namespace Game
