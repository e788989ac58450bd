#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace Game {

// How this installation met an application version: first run of a new player, first run after an
// update of an experienced player, or known since.
enum class VersionStatus : std::int32_t { NewUser = 0, NewlyUpdated = 1, Settled = 2 };

constexpr auto EnumMembers(VersionStatus) {
    return std::array{std::pair{VersionStatus::NewUser, std::string_view("NewUser")},
                      std::pair{VersionStatus::NewlyUpdated, std::string_view("NewlyUpdated")},
                      std::pair{VersionStatus::Settled, std::string_view("Settled")}};
}

}  // namespace Game
