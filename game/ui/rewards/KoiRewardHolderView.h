// Stand-in: shows one reward of a daily quest or gift box: its icon and amount (comes with the quests)
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/shell/events/ItemType.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/engine/math/Color.h"

namespace Platform::Engine {
class CloneMap;
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace Platform::Engine

namespace Game {

// Stand-in of a reward holder, as far as the gift boxes and quest rows use it: Initialize gives the
// icon its sprite (sized for the item type) and colour at full alpha and writes the value, with "x"
// before it unless it is a coin amount. Each value shown is recorded in `shown`.
class KoiRewardHolderView final : public Platform::Engine::Cloneable<KoiRewardHolderView> {
public:
    // A 40 x 24 holder template: a 20-unit icon at the left, the value at the right.
    static KoiRewardHolderView& MakeTemplate();

    void Initialize(std::shared_ptr<Platform::Engine::Sprite> rewardSprite, const std::string& rewardValue, bool isCoin,
                    Platform::Engine::Color imageColor, ItemType itemType);

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::Image* rewardImage = nullptr;
    Platform::Engine::Text* rewardText = nullptr;
    std::vector<std::string> shown;
};

}  // namespace Game
