#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>

#include "sdk/core/json/detail/JsonKinds.h"

namespace Lanmere::Corvane::Tools {

class JsonObject;

// A general value as the system passes it around untyped: nothing, a boolean, an integer of any
// width, a 32- or 64-bit float, or a text. The kind is part of the value: a 32-bit 5 and a 64-bit 5
// are different values. The JSON writer writes it by its kind; CorvaneJson::ConvertTo reads it.
using BoxedValue = std::variant<std::monostate, bool, std::int8_t, std::uint8_t, std::int16_t, std::uint16_t,
                                std::int32_t, std::uint32_t, std::int64_t, std::uint64_t, float, double, std::string>;

namespace detail {

template <std::size_t Width, bool Signed>
struct BoxedIntegerOf;
template <> struct BoxedIntegerOf<1, true> { using Type = std::int8_t; };
template <> struct BoxedIntegerOf<1, false> { using Type = std::uint8_t; };
template <> struct BoxedIntegerOf<2, true> { using Type = std::int16_t; };
template <> struct BoxedIntegerOf<2, false> { using Type = std::uint16_t; };
template <> struct BoxedIntegerOf<4, true> { using Type = std::int32_t; };
template <> struct BoxedIntegerOf<4, false> { using Type = std::uint32_t; };
template <> struct BoxedIntegerOf<8, true> { using Type = std::int64_t; };
template <> struct BoxedIntegerOf<8, false> { using Type = std::uint64_t; };

}  // namespace detail

// The general value's integer kind for an integer type: the one of the same width and signedness.
// `long long`, `long` and the <cstdint> spelling of one width are one kind of value, whichever of
// them the platform's <cstdint> happens to use.
template <detail::IntegerKind T>
using BoxedInteger = typename detail::BoxedIntegerOf<sizeof(T), std::is_signed_v<T>>::Type;

// The general value of a boolean, a number or a text; an integer as the kind of its width and
// signedness.
template <class T>
BoxedValue Box(const T& value) {
    if constexpr (detail::IntegerKind<T>) return BoxedValue(std::in_place_type<BoxedInteger<T>>, value);
    else return BoxedValue(std::in_place_type<T>, value);
}

// The raw value of a parsed JSON value: texts, 64-bit integers, 64-bit floats and booleans as they
// are, null as nothing, lists and maps as their compact JSON text.
BoxedValue ToBoxedValue(const JsonObject& value);

}  // namespace Lanmere::Corvane::Tools
