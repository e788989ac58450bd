/*
 * Ties each accuracy segment to a number and a text in one constexpr table; no segment is computed
 * here.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace Game {

// The player's word-accuracy segment.
enum class AccuracySegmentation : std::int32_t {
    None = 0,
    NotYetDetermined = 1,
    Accurate = 2,
    Inaccurate = 3,
    WillNotBeCalculated = 4,
    // The numbers are not a ranking: Accurate is 2, Inaccurate 3 and this 5, so never compare
    // segments by size.
    SuperAccurate = 5,
};

// The names the JSON reader accepts and analytics sends.
constexpr auto EnumMembers(AccuracySegmentation) {
    // A new segment needs its pair here too; the compiler does not notice a missing one.
    return std::array{std::pair{AccuracySegmentation::None, std::string_view("None")},
                      std::pair{AccuracySegmentation::NotYetDetermined, std::string_view("NotYetDetermined")},
                      std::pair{AccuracySegmentation::Accurate, std::string_view("Accurate")},
                      std::pair{AccuracySegmentation::Inaccurate, std::string_view("Inaccurate")},
                      std::pair{AccuracySegmentation::WillNotBeCalculated, std::string_view("WillNotBeCalculated")},
                      std::pair{AccuracySegmentation::SuperAccurate, std::string_view("SuperAccurate")}};
}

}  // namespace Game
