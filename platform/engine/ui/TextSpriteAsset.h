#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform::Engine {

class Sprite;

// The pictures a text's sprite tags draw inline ("<sprite index=0>", "<sprite=0>",
// "<sprite name=\"Coin\">"): sprites by index, in the order added, and by name.
class TextSpriteAsset final {
public:
    TextSpriteAsset() = default;
    TextSpriteAsset(std::initializer_list<std::pair<std::string, std::shared_ptr<Sprite>>> sprites);

    void Add(std::string name, std::shared_ptr<Sprite> sprite);
    int Count() const { return static_cast<int>(sprites_.size()); }
    // The index of the sprite of that name, -1 when there is none.
    int IndexOf(std::string_view name) const;
    // The sprite at the index; nullptr out of range.
    const Sprite* At(int index) const;
    // Width over height of the sprite at the index (1 for an empty or missing one).
    float Aspect(int index) const;

private:
    std::vector<std::pair<std::string, std::shared_ptr<Sprite>>> sprites_;
};

}  // namespace Platform::Engine
