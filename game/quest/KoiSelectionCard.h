// Stand-in: one koi's card in the koi collection: its picture, name, lock and selection (comes with the quests)
#pragma once

#include <memory>
#include <string>

#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"

namespace Platform::Engine {
class CloneMap;
class Image;
class Sprite;
class Text;
}  // namespace Platform::Engine

namespace Game {

// Stand-in of a koi card of the koi collection's list, as far as the list's grid uses it: a
// picture and a name label that Setup fills (the name also kept in `koiName`). The koi's skeletal
// animation and its selection come with the quests.
class KoiSelectionCard final : public Platform::Engine::Cloneable<KoiSelectionCard> {
public:
    void Setup(const std::string& name, std::shared_ptr<Platform::Engine::Sprite> picture);

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::Image* koiImage = nullptr;
    Platform::Engine::Text* koiNameText = nullptr;
    std::string koiName;
};

}  // namespace Game
