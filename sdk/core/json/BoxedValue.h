#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace Lanmere::Corvane::Tools {

class JsonObject;

// A general value as the system passes it around untyped: nothing, a boolean, an integer of any
// width, a 32- or 64-bit float, or a text. The kind is part of the value: a 32-bit 5 and a 64-bit 5
// are different values. The JSON writer writes it by its kind; CorvaneJson::ConvertTo reads it.
using BoxedValue = std::variant<std::monostate, bool, std::int8_t, std::uint8_t, std::int16_t, std::uint16_t,
                                std::int32_t, std::uint32_t, std::int64_t, std::uint64_t, float, double, std::string>;

// The raw value of a parsed JSON value: texts, 64-bit integers, 64-bit floats and booleans as they
// are, null as nothing, lists and maps as their compact JSON text.
BoxedValue ToBoxedValue(const JsonObject& value);

}  // namespace Lanmere::Corvane::Tools
