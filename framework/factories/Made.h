#pragma once

#include <memory>
#include <type_traits>

#include "platform/engine/Object.h"

namespace Lanmere::Tandrel::Factory {

// What a factory hands out: engine objects (scene objects and components) belong to the scene, so
// the caller gets a pointer; a plain object belongs to the caller, who gets it as a unique_ptr.
template <class TItem>
using Made = std::conditional_t<std::is_base_of_v<Platform::Engine::Object, TItem>, TItem*, std::unique_ptr<TItem>>;

namespace detail {
template <class TItem>
TItem* PointerOf(const Made<TItem>& made) {
    if constexpr (std::is_pointer_v<Made<TItem>>) {
        return made;
    } else {
        return made.get();
    }
}
}  // namespace detail

}  // namespace Lanmere::Tandrel::Factory
