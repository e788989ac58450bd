#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <memory>
#include <optional>
#include <queue>
#include <stack>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>

namespace Platform {
class DateTime;
class TypeInfo;
namespace Engine {
struct Vector2;
struct Vector3;
struct Vector4;
struct Vector2Int;
struct Vector3Int;
struct Rect;
struct Quaternion;
struct Color;
}  // namespace Engine
}  // namespace Platform

namespace Lanmere::Corvane::Tools {
class TextTable;
}

// The value kinds the SDK JSON writer and reader tell apart, by C++ type.
namespace Lanmere::Corvane::Tools::detail {

template <class T, template <class...> class Template>
struct IsSpecializationOf : std::false_type {};
template <template <class...> class Template, class... Args>
struct IsSpecializationOf<Template<Args...>, Template> : std::true_type {};
template <class T, template <class...> class Template>
inline constexpr bool IsSpecialization = IsSpecializationOf<std::remove_cv_t<T>, Template>::value;

template <class T>
struct IsStdArray : std::false_type {};
template <class T, std::size_t N>
struct IsStdArray<std::array<T, N>> : std::true_type {};

template <class T>
concept TextKind = std::same_as<T, std::string> || std::same_as<T, std::string_view>;

template <class T>
concept CharacterKind = std::same_as<T, char> || std::same_as<T, wchar_t> || std::same_as<T, char8_t> ||
                        std::same_as<T, char16_t> || std::same_as<T, char32_t>;

template <class T>
concept IntegerKind = std::integral<T> && !std::same_as<T, bool> && !CharacterKind<T>;

template <class T>
concept FloatingKind = std::same_as<T, float> || std::same_as<T, double>;

template <class T>
concept EnumKind = std::is_enum_v<T>;

template <class T>
concept MathKind = std::same_as<T, Platform::Engine::Vector2> || std::same_as<T, Platform::Engine::Vector3> ||
                   std::same_as<T, Platform::Engine::Vector4> || std::same_as<T, Platform::Engine::Vector2Int> ||
                   std::same_as<T, Platform::Engine::Vector3Int> || std::same_as<T, Platform::Engine::Rect> ||
                   std::same_as<T, Platform::Engine::Quaternion> || std::same_as<T, Platform::Engine::Color>;

template <class T>
concept OptionalKind = IsSpecialization<T, std::optional>;
template <class T>
concept VariantKind = IsSpecialization<T, std::variant>;
template <class T>
concept PointerKind = IsSpecialization<T, std::unique_ptr> || IsSpecialization<T, std::shared_ptr>;
template <class T, class Variant>
struct IsAlternativeOf : std::false_type {};
template <class T, class... Alternatives>
struct IsAlternativeOf<T, std::variant<Alternatives...>> : std::bool_constant<(std::is_same_v<T, Alternatives> || ...)> {};

// A pair or a tuple of one to eight items: written as an array of its items in order.
template <class T>
concept TupleKind = (IsSpecialization<T, std::pair> || IsSpecialization<T, std::tuple>) &&
                    std::tuple_size_v<T> >= 1 && std::tuple_size_v<T> <= 8;

template <class T>
concept TypeReferenceKind = std::same_as<T, const Platform::TypeInfo*>;

template <class T>
concept StackKind = IsSpecialization<T, std::stack>;
template <class T>
concept QueueKind = IsSpecialization<T, std::queue>;

// std::map, std::unordered_map and their kin.
template <class T>
concept MapKind = requires {
    typename T::key_type;
    typename T::mapped_type;
} && requires(const T& c) {
    c.begin();
    c.end();
};

// A table of texts by text key kept in one buffer: a text-keyed map whose values are views, so it
// is filled by key and text rather than through a value reference.
template <class T>
concept TextTableKind = std::same_as<T, TextTable>;

// vector, list, deque, set, unordered_set, array: anything iterable with a value type that is
// neither text nor a map.
template <class T>
concept SequenceKind = !TextKind<T> && !MapKind<T> && requires(const T& c) {
    typename T::value_type;
    c.begin();
    c.end();
};

// The reader adds elements with push_back or insert.
template <class T>
concept PushBackKind = requires(T& c, typename T::value_type v) { c.push_back(std::move(v)); };
template <class T>
concept InsertKind = requires(T& c, typename T::value_type v) { c.insert(std::move(v)); };

// Gives read access to the container inside a stack or queue, whose elements need not be copyable.
template <class Adaptor>
struct AdaptorAccess : Adaptor {
    static const typename Adaptor::container_type& Container(const Adaptor& adaptor) {
        return adaptor.*(&AdaptorAccess::c);
    }
};

template <class T>
concept HasToString = requires(const T& value) {
    { value.ToString() } -> std::convertible_to<std::string>;
};

}  // namespace Lanmere::Corvane::Tools::detail
