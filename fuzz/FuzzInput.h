#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

// The fuzzer's input as the views the code under test takes.
namespace Fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

inline std::span<const std::uint8_t> Bytes(const std::uint8_t* data, std::size_t size) { return {data, size}; }

}  // namespace Fuzz
