// Stand-in: a daily card's progress record with its content, as the card loader gives it (comes with the daily puzzle)
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Platform::Engine {
class Sprite;
}  // namespace Platform::Engine

namespace Game {

// Stand-in of a daily card's content: its background art's id, title and description, and the art
// once it has been loaded.
struct DailyCardContentData {
    std::int32_t backgroundId = 0;
    std::string title;
    std::string description;
    std::shared_ptr<Platform::Engine::Sprite> backgroundSprite;
};

// Stand-in of a daily card's progress record: the card, the daily progress that fills it and its
// content.
struct DailyCardProgressData {
    std::int32_t cardId = 0;
    std::int32_t targetProgress = 0;
    DailyCardContentData dailyCardContentData;
};

}  // namespace Game
