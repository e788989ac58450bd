#pragma once

#include <vector>

#include "framework/core/ServiceType.h"

namespace Lanmere::Tandrel {

// One key under which a created instance becomes resolvable, with the conversion from the
// registered type's pointer to the key type's pointer.
struct RegisterTarget {
    ServiceType key;
    void* (*cast)(void*) = nullptr;
};
using RegisterTargets = std::vector<RegisterTarget>;

namespace detail {
template <class From, class To>
void* CastTo(void* object) {
    return static_cast<To*>(static_cast<From*>(object));
}
}  // namespace detail

}  // namespace Lanmere::Tandrel
