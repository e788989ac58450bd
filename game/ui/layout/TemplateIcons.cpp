/*
 * Turns names into shared sprites through two separate caches, one for icons and one for pictures.
 * A first request builds a path, looks the PNG up in the content and wraps its texture in a
 * sprite; later requests return the cached one. The two differ on failure: icons get a drawn
 * circle, pictures a null sprite. The item functions map item types to icon names and go through
 * the icon cache.
 */
#include "game/ui/layout/TemplateIcons.h"

#include <functional>
#include <map>
#include <string>
#include <utility>

#include "game/shell/utilities/GameIconConfig.h"
#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture2D.h"
#include "sdk/core/logging/Log.h"

namespace Game::TemplateIcons {

namespace {

// The icons' pixel size: a missing one's circle has it too, so that it looks the same at every size.
constexpr int ICON_PIXELS = 96;

// The application's content, or the default content folder when templates are made before any
// application exists.
const Platform::Engine::Resources& Content() {
    // The application is asked for on each call, so its content is used as soon as one exists; the
    // static fallback is built once and outlives the returned reference.
    if (auto* application = Platform::Engine::Application::TryCurrent()) return application->Content();
    static const Platform::Engine::Resources fallback;
    return fallback;
}

// Null stands for an invalid path as well as a file that was not found, so callers handle both in
// one check.
std::shared_ptr<Platform::Engine::Texture2D> LoadIcon(const std::string& path) {
    if (!Platform::Engine::Resources::IsValidPath(path)) return nullptr;
    const auto file = Content().Find(path, ".png");
    return file ? Platform::Engine::Texture2D::LoadFile(*file) : nullptr;
}

}  // namespace

std::shared_ptr<Platform::Engine::Sprite> Icon(std::string_view name) {
    // The transparent comparator lets a string_view be looked up without building a string. The
    // map has no lock, so calls must not overlap between threads.
    static std::map<std::string, std::shared_ptr<Platform::Engine::Sprite>, std::less<>> cache;
    if (const auto found = cache.find(name); found != cache.end()) return found->second;
    const std::string path = FOLDER + std::string(name);
    auto texture = LoadIcon(path);
    // A texture without area is treated like a missing one, so the sprite is not made from an
    // empty image.
    if (texture == nullptr || texture->Width() <= 0 || texture->Height() <= 0) {
        Lanmere::Corvane::Core::Log::Warning(LOG_TAG, "Icon " + path + ".png is missing; showing a circle");
        texture = Platform::Engine::Texture2D::Circle(ICON_PIXELS);
    }
    auto sprite = Platform::Engine::Sprite::Create(std::move(texture));
    // The circle is cached too: the warning is not repeated for this name, but an icon added to
    // the content later is not picked up.
    cache.emplace(std::string(name), sprite);
    return sprite;
}

std::shared_ptr<Platform::Engine::Sprite> Picture(std::string_view path) {
    static std::map<std::string, std::shared_ptr<Platform::Engine::Sprite>, std::less<>> cache;
    if (const auto found = cache.find(path); found != cache.end()) return found->second;
    auto texture = LoadIcon(std::string(path));
    // Stays null on failure and is cached that way, so a found entry can hold null and a missing
    // file is searched for only once.
    std::shared_ptr<Platform::Engine::Sprite> sprite;
    if (texture != nullptr && texture->Width() > 0 && texture->Height() > 0) {
        sprite = Platform::Engine::Sprite::Create(std::move(texture));
    } else {
        Lanmere::Corvane::Core::Log::Warning(LOG_TAG, "Picture " + std::string(path) + ".png is missing");
    }
    cache.emplace(std::string(path), sprite);
    return sprite;
}

namespace {

// Both the lookup and the fill read this table, so a new item type needs only a row here. NoAd and
// NoAdV2 share one icon and thus one cached sprite.
constexpr std::pair<ItemType, const char*> ITEM_ICONS[] = {
    {ItemType::Hint, "hint"},       {ItemType::NoAd, "noads"},           {ItemType::DailyProgress, "daily"},
    {ItemType::Coin, "coin"},       {ItemType::MultipleHint, "multiplehint"}, {ItemType::NoAdV2, "noads"},
    {ItemType::KoiToken, "koi"},    {ItemType::TempleStone, "stones"}};
constexpr const char* FALLBACK_ITEM_ICON = "gift";

}  // namespace

std::shared_ptr<Platform::Engine::Sprite> ItemIcon(ItemType type) {
    for (const auto& [each, name] : ITEM_ICONS) {
        if (each == type) return Icon(name);
    }
    return Icon(FALLBACK_ITEM_ICON);
}

void FillItemIcons(GameIconConfig& config) {
    // Only iconSprite is assigned, so an entry's other fields keep their values, and a second call
    // sets the same cached sprites again.
    for (const auto& [type, name] : ITEM_ICONS) config.gameIconSerializableDictionary[type].iconSprite = Icon(name);
    config.fallbackIcon.iconSprite = Icon(FALLBACK_ITEM_ICON);
    config.flatCoinIcon = Icon("coin");
    config.flatHintIcon = Icon("hint");
    config.flatMultipleHintIcon = Icon("multiplehint");
}

}  // namespace Game::TemplateIcons
