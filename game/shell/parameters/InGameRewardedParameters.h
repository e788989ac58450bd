#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/shell/events/ItemType.h"
#include "sdk/core/json/JsonMarkers.h"

namespace Game {

// One reward of the in-game rewarded popup: a type (3 coins, 4 multiple hints, anything else
// hints), an amount and the relative weight of its draw.
struct InGameRewardedRewards {
    std::int32_t type = 0;
    std::int32_t amount = 0;
    std::int32_t weight = 0;

    Game::ItemType ItemType() const { return GetItemType(type); }
    static Game::ItemType GetItemType(std::int32_t index) {
        if (index == 3) return Game::ItemType::Coin;
        if (index == 4) return Game::ItemType::MultipleHint;
        return Game::ItemType::Hint;
    }

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("type", type, Lanmere::Corvane::Tools::JsonAlias("t"));
        v("amount", amount, Lanmere::Corvane::Tools::JsonAlias("v"));
        v("weight", weight, Lanmere::Corvane::Tools::JsonAlias("w"));
    }
};

// The in-game rewarded button and popup: switch, first level, the button's appear and disappear
// delays in seconds, the rewards drawn by weight, the most popup openings, and the reward of the
// first watch when that is enabled. Read from "ingame_rewarded_parameters_V4".
struct InGameRewardedParameters {
    std::int32_t isActive = 0;
    std::int32_t minLevel = 0;
    float appearDelay = 0.0f;
    float disappearDelay = 0.0f;
    std::vector<InGameRewardedRewards> rewardList;
    std::int32_t popupOpenLimit = 0;
    bool firstRewardEnabled = false;
    std::optional<InGameRewardedRewards> firstReward;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("isActive", isActive, Lanmere::Corvane::Tools::JsonAlias("IsActive"));
        v("minLevel", minLevel, Lanmere::Corvane::Tools::JsonAlias("MinLevel"));
        v("appearDelay", appearDelay, Lanmere::Corvane::Tools::JsonAlias("AppearDelay"));
        v("disappearDelay", disappearDelay, Lanmere::Corvane::Tools::JsonAlias("DisappearDelay"));
        v("rewardList", rewardList, Lanmere::Corvane::Tools::JsonAlias("rewards"));
        v("popupOpenLimit", popupOpenLimit, Lanmere::Corvane::Tools::JsonAlias("PopupOpenLimit"));
        v("firstRewardEnabled", firstRewardEnabled, Lanmere::Corvane::Tools::JsonAlias("FirstRewardEnabled"));
        v("firstReward", firstReward, Lanmere::Corvane::Tools::JsonAlias("FirstReward"));
    }
};

}  // namespace Game
