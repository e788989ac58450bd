#pragma once

#include <cstdint>
#include <optional>

#include "game/shell/events/ItemType.h"
#include "sdk/core/json/JsonMarkers.h"

namespace Game {

// The reward of a full extra-words progress: a reward type and an amount.
struct ExtraWordReward {
    std::int32_t typeIndex = 0;
    std::int32_t RewardCount = 0;

    Game::ItemType ItemType() const { return static_cast<Game::ItemType>(typeIndex); }

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("typeIndex", typeIndex, Lanmere::Corvane::Tools::JsonAlias("Type"));
        v("RewardCount", RewardCount, Lanmere::Corvane::Tools::JsonAlias("Amount"));
    }
};

// The extra-words progress: whether the button is the progressive one, the extra words that fill
// the progress once, whether a full progress uses a free hint instead of granting `rewards`, and
// that reward (absent in the built-in easy configuration). Read from "extra_words_config_v2".
struct ExtraWordsConfig {
    bool IsEnabled = false;
    std::int32_t ExtraWordCount = 0;
    bool UseHint = false;
    std::optional<ExtraWordReward> rewards;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("IsEnabled", IsEnabled);
        v("ExtraWordCount", ExtraWordCount);
        v("UseHint", UseHint);
        v("rewards", rewards, Lanmere::Corvane::Tools::JsonAlias("Reward"));
    }
};

}  // namespace Game
