#pragma once

#include <string_view>
#include <type_traits>

#include "sdk/core/json/JsonMarkers.h"

// How the JSON code finds a record's field list, and the guard against a near miss: a type that
// declares a member named Describe (or describe) of another shape than
//     template <class V> void Describe(V& v)
// stops the build with a static_assert naming that signature, instead of being written as an opaque
// value and read back empty.
namespace Lanmere::Corvane::Tools::detail {

// A visitor that accepts every entry and only notes the serialisable marker. Copying a visitor is
// refused, so a Describe that takes its visitor by value is not mistaken for the expected one.
struct MarkerProbe {
    MarkerProbe() = default;
    MarkerProbe(const MarkerProbe&) = delete;
    MarkerProbe& operator=(const MarkerProbe&) = delete;

    void operator()(const JsonSerializable&) { serializable = true; }
    template <class F, class... Options>
    void operator()(std::string_view, F&, const Options&...) {}

    bool serializable = false;
};

template <class T>
concept Describable = std::is_class_v<T> && requires {
    static_cast<void (T::*)(MarkerProbe&)>(&T::template Describe<MarkerProbe>);
};

template <class T>
concept DeclaresDescribe = std::is_class_v<T> &&
    (requires { &T::Describe; } || requires { &T::template Describe<MarkerProbe>; } ||
     requires { &T::describe; } || requires { &T::template describe<MarkerProbe>; });

template <class T>
constexpr void CheckDescribeShape() {
    static_assert(Describable<T> || !DeclaresDescribe<T>,
                  "a record's field list must be declared as: template <class V> void Describe(V& v)");
}

// Whether the record's type, or a base it describes, carries JsonSerializable. The answer is a
// property of the type, looked up once through the first instance seen.
template <Describable T>
bool IsJsonSerializable(T& instance) {
    static const bool serializable = [&instance] {
        MarkerProbe probe;
        instance.Describe(probe);
        return probe.serializable;
    }();
    return serializable;
}

}  // namespace Lanmere::Corvane::Tools::detail
