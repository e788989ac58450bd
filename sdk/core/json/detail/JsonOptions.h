/*
 * Works out what a field's options mean for it: the name it goes by, its date format, and whether
 * its value counts as a default to leave out. Options come as a parameter pack in any order, and
 * fold expressions visit them, with overloads or `if constexpr` passing over the kinds that do not
 * matter.
 */
#pragma once

#include <concepts>
#include <cstddef>
#include <string_view>
#include <type_traits>
#include <variant>

#include "sdk/core/json/JsonMarkers.h"
#include "sdk/core/json/JsonObject.h"
#include "sdk/core/json/detail/JsonKinds.h"

// The options a Describe entry carries, picked out at compile time for the writer and the reader.
namespace Lanmere::Corvane::Tools::detail {

// Compares exact types, so a const or reference form of X does not match; an empty pack gives
// false.
template <class X, class... Options>
inline constexpr bool HasOption = (std::is_same_v<X, Options> || ...);

template <class T>
struct IsIgnoreIfDefault : std::false_type {};
template <class T>
struct IsIgnoreIfDefault<JsonIgnoreIfDefaultValue<T>> : std::true_type {};

// Option helpers: each overload set picks out one kind of option from a field's entry.
inline void ApplyAlias(std::string_view&, const auto&) {}
// For a JsonAlias this non-template overload wins over the generic one above, which does nothing.
inline void ApplyAlias(std::string_view& name, const JsonAlias& alias) { name = alias.GetReplacementName(); }
inline void ApplyDateFormat(std::string_view&, const auto&) {}
inline void ApplyDateFormat(std::string_view& format, const JsonDate& date) { format = date.GetFormat(); }

// Options apply from left to right, so the last alias wins. The result is a view and owns no
// characters.
template <class... Options>
std::string_view MemberName(std::string_view name, const Options&... options) {
    (ApplyAlias(name, options), ...);
    return name;
}

template <class... Options>
std::string_view DateFormat(const Options&... options) {
    std::string_view format;
    (ApplyDateFormat(format, options), ...);
    return format;
}

// Text, numbers and containers are never empty here, not even "" or 0. A variant is empty only
// while it holds std::monostate as its first alternative.
template <class F>
bool IsEmptyValue(const F& field) {
    if constexpr (PointerKind<F> || OptionalKind<F>) return !field;
    else if constexpr (std::is_same_v<F, JsonObject>) return field.IsNull();
    else if constexpr (TypeReferenceKind<F>) return field == nullptr;
    else if constexpr (VariantKind<F>) return field.index() == 0 && std::is_same_v<std::variant_alternative_t<0, F>, std::monostate>;
    else return false;
}

template <class F, class D>
bool EqualsDefault(const F& field, const JsonIgnoreIfDefaultValue<D>& marker) {
    if constexpr (std::is_same_v<D, std::nullptr_t>) {
        return IsEmptyValue(field);
    } else if constexpr (OptionalKind<F>) {
        // An optional without a value does not equal the default: with default 0, a held 0 matches
        // but nullopt does not. Only a nullptr default matches nullopt.
        return field.has_value() && *field == marker.DefaultValue;
    } else {
        static_assert(std::equality_comparable_with<F, D>,
                      "JsonIgnoreIfDefaultValue needs a value comparable with the field");
        return field == marker.DefaultValue;
    }
}

template <class F, class O>
bool SkipAsDefaultFor(const F& field, const O& option) {
    if constexpr (IsIgnoreIfDefault<O>::value) return EqualsDefault(field, option);
    else return false;
}

template <class F, class... Options>
bool SkipAsDefault([[maybe_unused]] const F& field, const Options&... options) {
    // One matching option is enough, and the fold stops there; without options the result is false
    // and `field` goes unused.
    return (SkipAsDefaultFor(field, options) || ...);
}

}  // namespace Lanmere::Corvane::Tools::detail
