#pragma once

#include <type_traits>

#include "platform/engine/ObjectRef.h"

namespace Platform::Engine {

// The template that `Make` builds (a function returning the root component of a template it makes
// with GameObject::CreateTemplate): built at the first call, and again at the first call after it
// has been destroyed (its application has gone), so that every application builds its own once.
// One template per builder; main thread only.
template <auto Make>
const auto& MemoTemplate() {
    using T = std::remove_reference_t<decltype(Make())>;
    static ObjectRef<T> made;
    if (made == nullptr) made = &Make();
    return *made.Get();
}

}  // namespace Platform::Engine
