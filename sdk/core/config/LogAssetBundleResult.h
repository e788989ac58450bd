/*
 * Defines the reporting levels for asset-bundle results and the table that pairs each level with
 * its text name.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace Lanmere::Corvane::Core {

// Which asset-bundle results the asset-bundle manager reports (DeveloperData::LogAssetBundleResult).
enum class LogAssetBundleResult : std::int32_t {
    None = 0,
    Error = 1,
    Verbose = 2,
};

constexpr auto EnumMembers(LogAssetBundleResult) {
    using P = std::pair<LogAssetBundleResult, std::string_view>;
    // A new level needs an entry here as well; the array's length follows the list.
    return std::array{P{LogAssetBundleResult::None, "None"}, P{LogAssetBundleResult::Error, "Error"},
                      P{LogAssetBundleResult::Verbose, "Verbose"}};
}

}  // namespace Lanmere::Corvane::Core
