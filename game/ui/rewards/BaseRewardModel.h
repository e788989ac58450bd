#pragma once

#include <memory>
#include <string>

#include "game/shell/events/ItemType.h"

namespace Platform::Engine { class Sprite; }

namespace Game {

class ColorProvider;

// What a reward view shows: the icon, the amount as the caller writes it, the colour provider, whether
// language-neutral art is wanted (the callers set it for every language but English) and the kind of
// good. The colour provider belongs to the caller's scene.
struct BaseRewardModel {
    std::shared_ptr<Platform::Engine::Sprite> RewardSprite;
    std::string RewardAmountText;
    ::Game::ColorProvider* ColorProvider = nullptr;
    bool IsUniversal = false;
    ItemType RewardItemType = ItemType::Hint;

    virtual ~BaseRewardModel() = default;
};

// The no-ads reward's model. Its own IsUniversal hides the base's; the views read the base's.
struct NoAdRewardModel : BaseRewardModel {
    bool IsUniversal = false;
};

}  // namespace Game
