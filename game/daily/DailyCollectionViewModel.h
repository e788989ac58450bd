#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/math/Color.h"

namespace Platform::Engine {
class Sprite;
}  // namespace Platform::Engine

namespace Game {

struct DailyCardLocalizationData;

// One collected card of the collection screen: its id and its picture.
struct DailyCollectionItem {
    std::int32_t id = 0;
    std::shared_ptr<Platform::Engine::Sprite> sprite;
};

// The collection screen's texts.
struct DailyCollectionViewTextData {
    std::string Title;
    std::string Description;
    std::string EmptyDescription;
    std::string TapToClose;
};

// The collection screen's colours.
struct DailyCollectionViewColorData {
    Platform::Engine::Color DarkPrimary;
    Platform::Engine::Color DarkHighContrastPrimary;
};

// What the collection screen's controller hands its view: texts, colours, the collected cards
// (newest first) and the texts of a card by its id.
struct DailyCollectionViewModel {
    DailyCollectionViewTextData TextData;
    DailyCollectionViewColorData ColorData;
    std::vector<DailyCollectionItem> Items;
    std::function<DailyCardLocalizationData(std::int32_t)> GetLocalizationData;
};

}  // namespace Game
