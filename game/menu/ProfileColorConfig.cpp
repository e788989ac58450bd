/*
 * Turns the packaged avatar text into palettes that can be looked up by avatar index. Load reads
 * the resource, deserialises it into the private record types, then converts each record's named
 * shades and icon path into colours and a sprite. A missing or unreadable resource ends in an
 * empty configuration, while a bad shade or icon costs only that entry.
 */
#include "game/menu/ProfileColorConfig.h"

#include <exception>

#include "game/ui/colors/ColorHelper.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture2D.h"
#include "sdk/core/json/CorvaneJson.h"
#include "sdk/core/logging/Log.h"

namespace Game {
namespace {

constexpr const char* PALETTE_LOG_TAG = "Profile";
// A name's position is its ProfileColorType value, for example "Primary50" at index 9, so the
// order here and in the enum must change together.
constexpr const char* PALETTE_SHADE_NAMES[] = {"Primary0",  "Primary5",  "Primary10", "Primary15", "Primary20", "Primary25",
                                       "Primary30", "Primary35", "Primary40", "Primary50", "Primary60", "Primary70",
                                       "Primary80", "Primary90", "Primary95", "Primary100"};

// The packaged record: per avatar its name, its shades as "rrggbbaa" by shade name and its icon's path.
struct PackagedAvatar {
    std::string name;
    std::map<std::string, std::string> colors;
    std::string icon;

    // The quoted keys are the field names in the packaged text and must match it.
    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("name", name);
        v("colors", colors);
        v("icon", icon);
    }
};

struct PackagedAvatars {
    std::vector<PackagedAvatar> avatars;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("avatars", avatars);
    }
};

}  // namespace

ProfileColorConfig ProfileColorConfig::Load(const Platform::Engine::Resources& resources) {
    ProfileColorConfig config;
    const auto text = resources.LoadText(RESOURCE_PATH);
    if (!text) {
        Lanmere::Corvane::Core::Log::Error(PALETTE_LOG_TAG, std::string("No avatar palettes at ") + RESOURCE_PATH);
        return config;
    }
    PackagedAvatars packaged;
    try {
        // Palettes are added only after the whole text has been read, so a failure here returns
        // none rather than part of the list.
        packaged = Lanmere::Corvane::Tools::CorvaneJson::Deserialize<PackagedAvatars>(*text);
    } catch (const std::exception& error) {
        Lanmere::Corvane::Core::Log::Error(PALETTE_LOG_TAG, std::string("The avatar palettes cannot be read: ") + error.what());
        return config;
    }
    // Each record adds one palette, even with no shades or icon; skipping one would shift the
    // later palettes away from their avatar indices.
    for (const PackagedAvatar& avatar : packaged.avatars) {
        AvatarPalette palette;
        palette.PaletteName = avatar.name;
        for (int type = 0; type < static_cast<int>(std::size(PALETTE_SHADE_NAMES)); ++type) {
            const auto found = avatar.colors.find(PALETTE_SHADE_NAMES[type]);
            if (found == avatar.colors.end()) continue;
            // The record holds the digits without a leading sign, so "ff8800ff" is parsed as
            // "#ff8800ff".
            if (auto color = ColorHelper::TryParseHtmlString("#" + found->second)) palette.Colors[static_cast<ProfileColorType>(type)] = *color;
        }
        // An empty path is not loaded; in that case, or when the load gives nothing, Icon stays
        // null.
        if (auto texture = avatar.icon.empty() ? nullptr : Platform::Engine::Texture2D::Load(avatar.icon)) {
            palette.Icon = Platform::Engine::Sprite::Create(texture);
        }
        config.Palettes.push_back(std::move(palette));
    }
    return config;
}

}  // namespace Game
