/*
 * Defines the build environments and the table that pairs each one with its text name.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace Lanmere::Corvane::Core {

// The environment a build is made for.
enum class ProjectEnvironment : std::int32_t {
    Dev = 0,
    PreProd = 1,
    Prod = 2,
};

constexpr auto EnumMembers(ProjectEnvironment) {
    using P = std::pair<ProjectEnvironment, std::string_view>;
    // An environment added to the enum must be added here too to have a name.
    return std::array{P{ProjectEnvironment::Dev, "Dev"}, P{ProjectEnvironment::PreProd, "PreProd"},
                      P{ProjectEnvironment::Prod, "Prod"}};
}

}  // namespace Lanmere::Corvane::Core
