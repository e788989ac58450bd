#pragma once

#include <cmath>
#include <concepts>

namespace Platform::Tween {

// How the tween library computes with a tweened value type: the change between two values, the sum
// of two values, and a point along a change (`start + change * fraction`; the fraction may leave
// [0, 1] for overshooting eases and grows past 1 for incremental loops). The primary template
// works for every type with `+`, `-` and `* float` (floats, vector and colour types of the engine);
// integers round to the nearest whole value. A type without those operators specialises this
// template next to its own definition.
template <class T>
struct ValueTraits {
    static T Difference(const T& to, const T& from) { return to - from; }
    static T Sum(const T& a, const T& b) { return a + b; }
    static T Along(const T& start, const T& change, double fraction) {
        return start + change * static_cast<float>(fraction);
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
