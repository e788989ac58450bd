#pragma once

#include <any>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/core/ServiceType.h"
#include "framework/injection/IServiceResolver.h"
#include "framework/injection/Lazy.h"
#include "platform/runtime/TypeInfo.h"

namespace Lanmere::Tandrel {

// A member shown and edited in the admin panels, as the Inject hook declares it.
struct AdminValueDeclaration {
    std::ptrdiff_t offset = 0;           // the field's place in its object (-1 for a getter/setter pair)
    std::string name;                    // the member's name where given
    std::string path;                    // where the value appears in the panel
    std::vector<std::any> choices;       // values offered, may be empty
    const Platform::TypeInfo* valueType = nullptr;
    std::function<std::any()> get;
    std::function<void(const std::any&)> set;  // empty for a read-only member
};

// A method shown as a button in the admin panels.
struct AdminMethodDeclaration {
    std::string path;
    std::vector<std::any> arguments;     // passed to the method when the button is pressed
    std::function<void(const std::vector<std::any>&)> invoke;
};

// Handed to an object's Inject hook, which lists the object's injected members in declaration
// order and then hands on to its base class:
//     void Inject(Lanmere::Tandrel::Injector& in) { in(a_); in.Lazy(b_); in(c_, "id"); Base::Inject(in); }
// A pointer field is set to the service found through the injecting context's chain under (the
// field's type, id), null included; a missing service throws ServiceResolutionException unless the
// field is given throwIfNotFound false. A Lazy field gets a reference that looks up at first use. A
// field of a plain value type (a number) receives a copy of the registered value.
// The same hook declares the admin-panel members (AdminValue, AdminMethod). When the injector only
// collects admin declarations (re-scanning components), field calls do nothing.
class Injector {
public:
    enum class Mode { Inject, AdminOnly };

    Injector(IServiceResolver* context, const Platform::TypeInfo* resolverType, const void* owner, Mode mode)
        : context_(context), resolverType_(resolverType), owner_(owner), mode_(mode) {}
    Injector(const Injector&) = delete;
    Injector& operator=(const Injector&) = delete;

    template <class T>
    void operator()(T*& field, bool throwIfNotFound = true) {
        Field(field, ServiceType::DEFAULT_ID, throwIfNotFound);
    }
    template <class T>
    void operator()(T*& field, const char* id, bool throwIfNotFound = true) {
        Field(field, std::string(id), throwIfNotFound);
    }
    template <class T>
    void operator()(T*& field, std::string_view id, bool throwIfNotFound = true) {
        Field(field, std::string(id), throwIfNotFound);
    }

    template <class T>
    void operator()(Tandrel::Lazy<T>& field) { Lazy(field); }
    template <class T>
    void operator()(Tandrel::Lazy<T>& field, std::string_view id) { Lazy(field, id); }

    // A plain value (a number, an enumeration, a text) registered in a context, copied in.
    template <class T>
        requires(std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string>)
    void operator()(T& field, bool throwIfNotFound = true) {
        Value(field, ServiceType::DEFAULT_ID, throwIfNotFound);
    }
    template <class T>
        requires(std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string>)
    void operator()(T& field, const char* id, bool throwIfNotFound = true) {
        Value(field, std::string(id), throwIfNotFound);
    }

    template <class T>
    void Lazy(Tandrel::Lazy<T>& field) {
        if (mode_ == Mode::Inject) field = Tandrel::Lazy<T>(context_, resolverType_, ServiceType::DEFAULT_ID);
    }
    template <class T>
    void Lazy(Tandrel::Lazy<T>& field, std::string_view id) {
        if (mode_ == Mode::Inject) field = Tandrel::Lazy<T>(context_, resolverType_, std::string(id));
    }

    // A field shown in the admin panels.
    template <class T>
    void AdminValue(T& member, std::string_view path, std::vector<std::any> choices = {}, std::string_view name = {}) {
        AdminValueDeclaration d;
        d.offset = reinterpret_cast<const char*>(&member) - static_cast<const char*>(owner_);
        d.name = std::string(name);
        d.path = std::string(path);
        d.choices = std::move(choices);
        d.valueType = &Platform::TypeOf<T>();
        d.get = [&member] { return std::any(member); };
        if constexpr (std::is_copy_assignable_v<T>) {
            d.set = [&member](const std::any& value) { member = std::any_cast<const T&>(value); };
        }
        adminValues_.push_back(std::move(d));
    }

    // A property shown in the admin panels, through its getter and setter (the setter may be null).
    template <class T>
    void AdminValue(std::string_view name, std::function<T()> getter, std::function<void(const T&)> setter,
                    std::string_view path, std::vector<std::any> choices = {}) {
        AdminValueDeclaration d;
        d.offset = -1;
        d.name = std::string(name);
        d.path = std::string(path);
        d.choices = std::move(choices);
        d.valueType = &Platform::TypeOf<T>();
        d.get = [getter = std::move(getter)] { return std::any(getter()); };
        if (setter) d.set = [setter = std::move(setter)](const std::any& v) { setter(std::any_cast<const T&>(v)); };
        adminValues_.push_back(std::move(d));
    }

    // A method shown as a button; `arguments` are passed to it when pressed. A method may be
    // declared several times with different paths.
    template <class C, class R, class... P, class... A>
    void AdminMethod(C* receiver, R (C::*method)(P...), std::string_view path, A&&... arguments) {
        static_assert(sizeof...(P) == sizeof...(A), "give one argument per parameter of the admin method");
        AdminMethodDeclaration d;
        d.path = std::string(path);
        d.arguments = {std::any(std::decay_t<P>(std::forward<A>(arguments)))...};
        d.invoke = [receiver, method](const std::vector<std::any>& args) {
            [&]<std::size_t... I>(std::index_sequence<I...>) {
                (receiver->*method)(std::any_cast<std::decay_t<P>>(args[I])...);
            }(std::index_sequence_for<P...>{});
        };
        adminMethods_.push_back(std::move(d));
    }

    Mode GetMode() const { return mode_; }
    const Platform::TypeInfo* ResolverType() const { return resolverType_; }
    std::vector<AdminValueDeclaration>& AdminValues() { return adminValues_; }
    std::vector<AdminMethodDeclaration>& AdminMethods() { return adminMethods_; }

private:
    // A service is looked up by the TypeInfo of the field's class, which needs the whole class: an
    // inline Inject in a header that only declares it compiles in some units and not in others. The
    // lookup is left out when the class is incomplete, so the message below is the only error.
    template <class T>
    void Field(T*& field, ServiceType::IdType id, bool throwIfNotFound) {
        constexpr bool complete = requires { sizeof(T); };
        static_assert(complete,
                      "Inject<T>: T is an incomplete type here; include its header in the .cpp that injects it "
                      "(define Inject there, not inline in a header that only declares T)");
        if constexpr (complete) {
            if (mode_ != Mode::Inject) return;
            field = static_cast<T*>(context_->ResolveService(Platform::TypeOf<T>(), resolverType_, id, throwIfNotFound));
        }
    }
    template <class T>
    void Value(T& field, ServiceType::IdType id, bool throwIfNotFound) {
        if (mode_ != Mode::Inject) return;
        auto* value =
            static_cast<T*>(context_->ResolveService(Platform::TypeOf<T>(), resolverType_, id, throwIfNotFound));
        field = value != nullptr ? *value : T{};
    }

    IServiceResolver* context_;
    const Platform::TypeInfo* resolverType_;
    const void* owner_;
    Mode mode_;
    std::vector<AdminValueDeclaration> adminValues_;
    std::vector<AdminMethodDeclaration> adminMethods_;
};

}  // namespace Lanmere::Tandrel
