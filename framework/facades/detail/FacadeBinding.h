#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

#include "platform/runtime/TypeRegistry.h"

namespace Lanmere::Tandrel::Corvane::detail {

// "Lanmere.Tandrel.Corvane.LogWrapper" → the assembly-qualified name under which the bridge module
// enters that wrapper class: "…LogWrapper, Tandrel.Corvane, Version=1.0.0.0, Culture=neutral,
// PublicKeyToken=null".
std::string WrapperQualifiedName(std::string_view wrapperFullName);

// The bound wrapper of one facade (its `_Wrapper`). Binding runs once, at the first use: the bridge
// wrapper class is looked up by name in the process's type registry and created; when the bridge is
// absent the facade's placeholder is used. A class found under the name that does not implement the
// wrapper interface makes binding fail with std::bad_cast, and every later use fails the same way.
// Used by the facades' .cpp files only; Unbind and BindFrom exist for test fixtures.
template <class Interface, class Placeholder>
class FacadeBinding {
public:
    explicit FacadeBinding(std::string_view wrapperFullName) : wrapperFullName_(wrapperFullName) {}

    Interface& Get() {
        if (wrapper_ == nullptr) BindFrom(Platform::TypeRegistry::Global());
        return *wrapper_;
    }

    bool IsBound() const { return wrapper_ != nullptr; }

    void BindFrom(const Platform::TypeRegistry& registry) {
        if (failed_) throw std::bad_cast();
        if (wrapper_ != nullptr) return;
        const Platform::TypeInfo* type = registry.Find(WrapperQualifiedName(wrapperFullName_));
        if (type == nullptr) {
            wrapper_ = std::make_unique<Placeholder>();
            return;
        }
        if (!type->IsSameOrSubclassOf(Platform::TypeOf<Interface>())) {
            failed_ = true;
            throw std::bad_cast();
        }
        wrapper_ = registry.Create<Interface>(*type);
        if (wrapper_ == nullptr) {
            failed_ = true;
            throw std::runtime_error("Wrapper class '" + type->FullName() + "' cannot be created.");
        }
    }

    void Unbind() {
        wrapper_.reset();
        failed_ = false;
    }

private:
    std::string_view wrapperFullName_;
    std::unique_ptr<Interface> wrapper_;
    bool failed_ = false;
};

}  // namespace Lanmere::Tandrel::Corvane::detail
