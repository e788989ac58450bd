#pragma once

#include <cmath>
#include <concepts>

namespace Platform::Tween {

namespace detail {

template <class T>
concept HasArithmetic = requires(const T& a, const T& b, float f) {
    { a + b } -> std::convertible_to<T>;
    { a - b } -> std::convertible_to<T>;
    { a * f } -> std::convertible_to<T>;
};
template <class T>
concept HasRgba = requires(T& t) {
    { t.r } -> std::convertible_to<float>;
    { t.g } -> std::convertible_to<float>;
    { t.b } -> std::convertible_to<float>;
    { t.a } -> std::convertible_to<float>;
};
template <class T>
concept HasXy = requires(T& t) {
    { t.x } -> std::convertible_to<float>;
    { t.y } -> std::convertible_to<float>;
};
template <class T>
concept HasZ = requires(T& t) { { t.z } -> std::convertible_to<float>; };
template <class T>
concept HasW = requires(T& t) { { t.w } -> std::convertible_to<float>; };

// Applies `op` to each float component of a colour (r, g, b, a) or vector (x, y and, when present,
// z and w).
template <class T, class Op>
T EachComponent(T result, Op op) {
    if constexpr (HasRgba<T>) {
        op(result.r, &T::r);
        op(result.g, &T::g);
        op(result.b, &T::b);
        op(result.a, &T::a);
    } else {
        op(result.x, &T::x);
        op(result.y, &T::y);
        if constexpr (HasZ<T>) op(result.z, &T::z);
        if constexpr (HasW<T>) op(result.w, &T::w);
    }
    return result;
}

}  // namespace detail

// How the tween library computes with a tweened value type: the change between two values, the sum
// of two values, and a point along a change (`start + change * fraction`; the fraction may leave
// [0, 1] for overshooting eases and grows past 1 for incremental loops). Types with `+`, `-` and
// `* float` use those; colours (members r, g, b, a) and vectors (x, y, and z, w when present, as
// the engine's Vector2/3/4 and Color) work component by component; integers round to the nearest
// whole value. Any other type specialises this template.
template <class T>
struct ValueTraits {
    static_assert(detail::HasArithmetic<T> || detail::HasRgba<T> || detail::HasXy<T>,
                  "tweened values need +, - and * float, or r/g/b/a or x/y(/z/w) members, or a "
                  "specialisation of Platform::Tween::ValueTraits");

    static T Difference(const T& to, const T& from) {
        if constexpr (detail::HasArithmetic<T>) {
            return to - from;
        } else {
            return detail::EachComponent(to, [&](auto& c, auto member) { c = to.*member - from.*member; });
        }
    }
    static T Sum(const T& a, const T& b) {
        if constexpr (detail::HasArithmetic<T>) {
            return a + b;
        } else {
            return detail::EachComponent(a, [&](auto& c, auto member) { c = a.*member + b.*member; });
        }
    }
    static T Along(const T& start, const T& change, double fraction) {
        const auto f = static_cast<float>(fraction);
        if constexpr (detail::HasArithmetic<T>) {
            return start + change * f;
        } else {
            return detail::EachComponent(start, [&](auto& c, auto member) { c = start.*member + change.*member * f; });
        }
    }
};

template <std::integral T>
struct ValueTraits<T> {
    static T Difference(const T& to, const T& from) { return static_cast<T>(to - from); }
    static T Sum(const T& a, const T& b) { return static_cast<T>(a + b); }
    static T Along(const T& start, const T& change, double fraction) {
        return static_cast<T>(static_cast<double>(start) + std::round(static_cast<double>(change) * fraction));
    }
};

template <>
struct ValueTraits<double> {
    static double Difference(double to, double from) { return to - from; }
    static double Sum(double a, double b) { return a + b; }
    static double Along(double start, double change, double fraction) { return start + change * fraction; }
};

}  // namespace Platform::Tween
