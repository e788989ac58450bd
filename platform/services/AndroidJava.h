#pragma once

// Stand-in for the bridge into the device's Android (Java) classes: static calls by class and method
// name. On a phone the engine's bridge finds the class in the app's Java code; here C++ stand-ins
// register per Java class and method name (RegisterStatic) and answer the calls. An unregistered
// class or method fails as a missing Java class or method does, with AndroidJavaException, so the
// callers' own failure handling runs. Calls run on the caller's thread; registration is guarded by a
// lock, so stand-ins may register from any thread. Tests register their own stand-ins and reset the
// table afterwards.

#include <any>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Platform::Services {

// A Java exception as the bridge reports it: the Java class of the exception and its message,
// "java.lang.ClassNotFoundException: com.example.Missing".
class AndroidJavaException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class AndroidJava {
public:
    using Arguments = std::vector<std::any>;
    // A static Java method's stand-in: it receives the call's arguments and answers its result
    // (an empty value for a void method).
    using StaticMethod = std::function<std::any(const Arguments&)>;

    AndroidJava() = delete;

    static void RegisterStatic(std::string className, std::string methodName, StaticMethod method);
    static bool HasClass(std::string_view className);

    // Calls the static method and answers its result as a T (nothing for void). A result of another
    // type fails as a Java class-cast error does.
    template <class T = void, class... A>
    static T CallStatic(std::string_view className, std::string_view methodName, A&&... args) {
        Arguments arguments;
        arguments.reserve(sizeof...(A));
        (arguments.emplace_back(std::forward<A>(args)), ...);
        std::any result = CallStaticUntyped(className, methodName, arguments);
        if constexpr (std::is_void_v<T>) {
            return;
        } else {
            if (auto* value = std::any_cast<T>(&result)) return std::move(*value);
            throw AndroidJavaException("java.lang.ClassCastException: the result of " + std::string(className) + "." +
                                       std::string(methodName) + " has another type");
        }
    }

    static std::any CallStaticUntyped(std::string_view className, std::string_view methodName,
                                      const Arguments& arguments);

    // Test fixtures: forgets every registered class.
    static void ResetForTests();
};

}  // namespace Platform::Services
