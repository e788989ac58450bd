#pragma once

#include <map>
#include <memory>

#include "game/shell/events/ItemType.h"
#include "platform/engine/math/Color.h"

namespace Platform::Engine {
class Image;
class Sprite;
}  // namespace Platform::Engine

namespace Game {

// One item's icon.
struct GameIcon {
    std::shared_ptr<Platform::Engine::Sprite> iconSprite;
};

// The catalogue of item icons: one icon per item type, a fallback for types without one, and the
// flat coin, hint and multiple-hint images. Hints and multiple hints are drawn a little larger than
// the other items (their size ratios). A configuration asset bound app-wide and in the
// tutorial-level UI; its content is set where the asset is made. Main thread only.
class GameIconConfig {
public:
    std::map<ItemType, GameIcon> gameIconSerializableDictionary;
    GameIcon fallbackIcon;
    std::shared_ptr<Platform::Engine::Sprite> flatCoinIcon;
    std::shared_ptr<Platform::Engine::Sprite> flatHintIcon;
    std::shared_ptr<Platform::Engine::Sprite> flatMultipleHintIcon;

    // Hint 1.15, MultipleHint 1.2, every other type 1.
    static float GetSizeRatio(ItemType type);
    // Sets the sprite and, for a ratio other than 1, multiplies the image's width and height by it
    // (again at every call).
    static void SetImageAndAdjustSize(Platform::Engine::Image& image, std::shared_ptr<Platform::Engine::Sprite> sprite,
                                      ItemType type);
    // The configured icon; the fallback icon, with an error in the log, when none is configured.
    const GameIcon& GetIcon(ItemType type) const;
    const std::shared_ptr<Platform::Engine::Sprite>& GetFlatCoinIcon() const { return flatCoinIcon; }
    const std::shared_ptr<Platform::Engine::Sprite>& GetFlatHintIcon() const { return flatHintIcon; }
    const std::shared_ptr<Platform::Engine::Sprite>& GetFlatMultipleHintIcon() const { return flatMultipleHintIcon; }
    // Opaque white for every item type.
    static Platform::Engine::Color GetIconColor(ItemType type);
};

}  // namespace Game
