/*
 * Looks up an item's icon and fits an image to it. The lookup reads the catalogue held by the
 * object, while the sizing is static and works from fixed ratios, so the caller passes the sprite
 * it got to the sizing step itself.
 */
#include "game/shell/utilities/GameIconConfig.h"

#include <string>
#include <string_view>
#include <utility>

#include "platform/engine/LogConsole.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace Game {
namespace {

std::string_view NameOf(ItemType type) {
    for (const auto& [value, name] : EnumMembers(ItemType{})) {
        if (value == type) return name;
    }
    return "Unknown";
}

}  // namespace

float GameIconConfig::GetSizeRatio(ItemType type) {
    switch (type) {
        case ItemType::Hint: return 1.15f;
        case ItemType::MultipleHint: return 1.2f;
        default: return 1.0f;
    }
}

void GameIconConfig::SetImageAndAdjustSize(Platform::Engine::Image& image,
                                           std::shared_ptr<Platform::Engine::Sprite> sprite, ItemType type) {
    image.SetSprite(std::move(sprite));
    const float ratio = GetSizeRatio(type);
    if (ratio == 1.0f) return;
    if (auto* rect = image.GetRectTransform()) {
        // The factor applies to the current size, so it compounds: a 100 by 100 hint image becomes
        // 115 by 115, and 132.25 by 132.25 after a second call on the same image.
        const auto size = rect->SizeDelta();
        rect->SetSizeDelta({size.x * ratio, size.y * ratio});
    }
}

const GameIcon& GameIconConfig::GetIcon(ItemType type) const {
    if (const auto found = gameIconSerializableDictionary.find(type); found != gameIconSerializableDictionary.end()) {
        return found->second;
    }
    Platform::Engine::LogConsole::Error("No icon found with type: " + std::string(NameOf(type)) +
                                        " in the dictionary.");
    // Both returns hand out references into this object, so the result must not outlive the config
    // or a removed entry.
    return fallbackIcon;
}

Platform::Engine::Color GameIconConfig::GetIconColor(ItemType /*type*/) { return {1, 1, 1, 1}; }

}  // namespace Game
