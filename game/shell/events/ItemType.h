#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace Game {

// The kinds of goods a claim popup shows and a reward grants.
enum class ItemType : std::int32_t {
    Hint = 0,
    NoAd = 1,
    DailyProgress = 2,
    Coin = 3,
    MultipleHint = 4,
    NoAdV2 = 5,
    KoiToken = 6,
    TempleStone = 7,
};

// The names the JSON reader accepts and analytics sends.
constexpr auto EnumMembers(ItemType) {
    return std::array{
        std::pair{ItemType::Hint, std::string_view("Hint")},
        std::pair{ItemType::NoAd, std::string_view("NoAd")},
        std::pair{ItemType::DailyProgress, std::string_view("DailyProgress")},
        std::pair{ItemType::Coin, std::string_view("Coin")},
        std::pair{ItemType::MultipleHint, std::string_view("MultipleHint")},
        std::pair{ItemType::NoAdV2, std::string_view("NoAdV2")},
        std::pair{ItemType::KoiToken, std::string_view("KoiToken")},
        std::pair{ItemType::TempleStone, std::string_view("TempleStone")}};
}

}  // namespace Game
