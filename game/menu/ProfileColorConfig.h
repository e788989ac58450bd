#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/math/Color.h"

namespace Platform::Engine {
class Resources;
class Sprite;
}  // namespace Platform::Engine

namespace Game {

// The shades of an avatar's palette.
enum class ProfileColorType : std::int32_t {
    Primary0 = 0, Primary5 = 1, Primary10 = 2, Primary15 = 3, Primary20 = 4, Primary25 = 5, Primary30 = 6, Primary35 = 7,
    Primary40 = 8, Primary50 = 9, Primary60 = 10, Primary70 = 11, Primary80 = 12, Primary90 = 13, Primary95 = 14, Primary100 = 15,
};

// One avatar's palette: its name, its icon and its shades; a shade it lacks is white.
struct AvatarPalette {
    std::string PaletteName;
    std::shared_ptr<Platform::Engine::Sprite> Icon;
    std::map<ProfileColorType, Platform::Engine::Color> Colors;

    Platform::Engine::Color GetColor(ProfileColorType type) const {
        const auto found = Colors.find(type);
        return found != Colors.end() ? found->second : Platform::Engine::Color{1, 1, 1, 1};
    }
};

// The avatars' palettes: the palette at index i belongs to avatar icon i. A palette index outside
// the list has no palette, and every colour of it is white.
class ProfileColorConfig {
public:
    using ColorType = ProfileColorType;
    static constexpr const char* RESOURCE_PATH = "Profile/Avatars";

    // The packaged palettes (tools/make_profile_content.py) with their icons; none when the resource
    // is missing or unreadable (logged), and a shade that does not parse is left out (white).
    static ProfileColorConfig Load(const Platform::Engine::Resources& resources);

    std::vector<AvatarPalette> Palettes;

    const AvatarPalette* GetPalette(int index) const {
        if (index < 0 || index >= static_cast<int>(Palettes.size())) return nullptr;
        return &Palettes[static_cast<std::size_t>(index)];
    }
    Platform::Engine::Color GetColor(int paletteIndex, ColorType type) const {
        const AvatarPalette* palette = GetPalette(paletteIndex);
        return palette != nullptr ? palette->GetColor(type) : Platform::Engine::Color{1, 1, 1, 1};
    }
};

}  // namespace Game
