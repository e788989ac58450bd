#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <vector>

#include "game/quest/DailyQuestData.h"

namespace Game {

struct FishSkeletonConfig;

// What the koi selection's view shows: the collected koi, newest first, the fish in the pond, and
// what a card's tap and its "show" button call with their fish.
struct KoiSelectionViewModel {
    FishList Fishes;
    std::function<void(std::int32_t)> OnCardSelected;
    std::function<void(std::int32_t)> OnShowKoiFishButtonPressed;
    const ::Game::FishSkeletonConfig* FishSkeletonConfig = nullptr;
    std::set<std::int32_t> FishIdsInPond;
};

}  // namespace Game
