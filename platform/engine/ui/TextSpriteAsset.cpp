/*
 * Keeps a text's inline pictures as pairs of name and sprite in one list, where a picture's index
 * is its place in the order of adding.
 */
#include "platform/engine/ui/TextSpriteAsset.h"

#include "platform/engine/Sprite.h"

namespace Platform::Engine {

TextSpriteAsset::TextSpriteAsset(std::initializer_list<std::pair<std::string, std::shared_ptr<Sprite>>> sprites)
    : sprites_(sprites) {}

void TextSpriteAsset::Add(std::string name, std::shared_ptr<Sprite> sprite) {
    sprites_.emplace_back(std::move(name), std::move(sprite));
}

// The search is linear and stops at the first match, so of two sprites with the same name the
// earlier one is found.
int TextSpriteAsset::IndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < sprites_.size(); ++i) {
        if (sprites_[i].first == name) return static_cast<int>(i);
    }
    return -1;
}

const Sprite* TextSpriteAsset::At(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return sprites_[static_cast<std::size_t>(index)].second.get();
}

float TextSpriteAsset::Aspect(int index) const {
    const Sprite* sprite = At(index);
    // The size check also keeps the division below from dividing by zero.
    if (sprite == nullptr || sprite->GetRect().width <= 0 || sprite->GetRect().height <= 0) return 1;
    return sprite->GetRect().width / sprite->GetRect().height;
}

}  // namespace Platform::Engine
