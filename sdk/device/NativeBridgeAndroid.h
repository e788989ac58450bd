#pragma once

#include <string_view>
#include <utility>

#include "platform/services/AndroidJava.h"

namespace Lanmere::Corvane::Tools {

// Typed static calls into the platform's Android classes: the class named `className`, its static
// method `methodName` with `args`, the result as a T (a 32- or 64-bit integer, a text, any other
// value, or nothing). A failure of the platform call (a missing class or method, a result of another
// type) reaches the caller as Platform::Services::AndroidJavaException. Android module; any thread
// the platform allows.
class NativeBridgeAndroid {
public:
    NativeBridgeAndroid() = delete;

    template <class T = void, class... A>
    static T CallStaticMethod(std::string_view className, std::string_view methodName, A&&... args) {
        return Platform::Services::AndroidJava::CallStatic<T>(className, methodName, std::forward<A>(args)...);
    }
};

}  // namespace Lanmere::Corvane::Tools
