#include "game/quest/KoiSelectionCard.h"

#include <utility>

#include "platform/engine/CloneMap.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace Game {

void KoiSelectionCard::Setup(const std::string& name, std::shared_ptr<Platform::Engine::Sprite> picture) {
    koiName = name;
    if (koiNameText != nullptr) koiNameText->SetText(name);
    if (koiImage != nullptr) koiImage->SetSprite(std::move(picture));
}

void KoiSelectionCard::RemapReferences(const Platform::Engine::CloneMap& map) {
    map.Remap(koiImage);
    map.Remap(koiNameText);
}

}  // namespace Game
