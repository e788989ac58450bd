#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

namespace Platform::Engine {
class Sprite;
}

namespace Game {

class GameIconConfig;
enum class ItemType : std::int32_t;

// The button icons templates show: white pictograms on a transparent square, packaged as
// "Icons/<name>.png" (made by tools/levelgen/icons.py), which the views tint. Each is read once, on
// its first use, and shared after; an icon missing from the content shows a white circle instead and
// logs one warning.
namespace TemplateIcons {

inline constexpr const char* FOLDER = "Icons/";
inline constexpr const char* LOG_TAG = "ICONS";

// The sprite of the icon of that name ("settings", "back" …); never nullptr.
std::shared_ptr<Platform::Engine::Sprite> Icon(std::string_view name);

// A packaged picture by its resource path ("Effects/PhoenixGlare" for "Effects/PhoenixGlare.png"),
// read once and shared; none (and one warning) when the content lacks it.
std::shared_ptr<Platform::Engine::Sprite> Picture(std::string_view path);

// The item icons the shop, the claim popups and the reward views show, one per item type (the gift
// box for a type without one), and the flat coin, hint and multiple-hint icons.
void FillItemIcons(GameIconConfig& config);
// The item icon of one type, as FillItemIcons gives it (the gift box for a type without one).
std::shared_ptr<Platform::Engine::Sprite> ItemIcon(ItemType type);

}  // namespace TemplateIcons

}  // namespace Game
