#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <typeindex>
#include <type_traits>
#include <typeinfo>

namespace Platform {

// What the system knows about a type at run time: its identity, its full name in the system's
// dotted form ("Lanmere.Tandrel.Context", nested types joined with "+"), its short name, the module
// that declares it and, once registered, its base type. One TypeInfo exists per type, for the whole
// process; TypeOf<T>() returns it. Names are derived from the C++ qualified name ("::" becomes ".");
// a type whose system name differs from its C++ spelling declares
//     static constexpr std::string_view SystemTypeName = "Outer+Inner";
class TypeInfo {
public:
    TypeInfo(const TypeInfo&) = delete;
    TypeInfo& operator=(const TypeInfo&) = delete;

    std::type_index Index() const { return index_; }
    const std::string& FullName() const { return fullName_; }
    // The part after the last "." or "+" (template arguments left out of the search).
    const std::string& Name() const { return name_; }
    // Everything before the short name, without the final ".": "Lanmere.Tandrel".
    const std::string& Namespace() const { return namespace_; }
    // The module that declares the type; empty until a registration names one.
    const std::string& Module() const { return module_; }
    // FullName + ", " + module + ", Version=1.0.0.0, Culture=neutral, PublicKeyToken=null", or the
    // full name alone while no module is known.
    std::string AssemblyQualifiedName() const;

    // The base type given at registration, or nullptr.
    const TypeInfo* BaseType() const { return base_; }
    // True when this is `other` or derives from it through the registered base chain.
    bool IsSameOrSubclassOf(const TypeInfo& other) const;
    bool IsAbstract() const { return abstract_; }

    bool operator==(const TypeInfo& other) const { return this == &other; }

    // Converts a C++ qualified name ("Lanmere::Tandrel::Pool<Game::Cell>") to the dotted form.
    static std::string DottedName(std::string_view cppName);

private:
    friend class TypeRegistry;
    template <class T>
    friend const TypeInfo& TypeOf();

    TypeInfo(std::type_index index, std::string fullName, bool isAbstract);

    std::type_index index_;
    std::string fullName_;
    std::string name_;
    std::string namespace_;
    std::string module_;
    const TypeInfo* base_ = nullptr;
    bool abstract_ = false;
};

namespace detail {

template <class T>
concept HasSystemTypeName = requires {
    { T::SystemTypeName } -> std::convertible_to<std::string_view>;
};

// The compiler's spelling of T, taken from the signature of this function.
template <class T>
constexpr std::string_view CppTypeName() {
    std::string_view s = __PRETTY_FUNCTION__;
    const auto start = s.find("T = ") + 4;
    auto end = s.find_first_of(";]", start);
    return s.substr(start, end - start);
}

}  // namespace detail

template <class T>
const TypeInfo& TypeOf() {
    using U = std::remove_cvref_t<T>;
    if constexpr (!std::is_same_v<U, T>) {
        return TypeOf<U>();
    } else {
        static const TypeInfo info = [] {
            std::string name;
            if constexpr (detail::HasSystemTypeName<U>) {
                name = std::string(U::SystemTypeName);
            } else {
                name = TypeInfo::DottedName(detail::CppTypeName<U>());
            }
            return TypeInfo(std::type_index(typeid(U)), std::move(name), std::is_abstract_v<U>);
        }();
        return info;
    }
}

}  // namespace Platform
