#pragma once

#include <memory>

#include "platform/engine/Component.h"

namespace Platform::Engine {

// Gives a component type the Clone that Instantiate uses: a copy through Derived's copy constructor.
// Derive concrete components as `class Spinner : public Cloneable<Spinner> {...}`, or
// `Cloneable<MyInstaller, BaseInstaller>` under an abstract component base. A component that cannot
// be copied member by member writes its own Clone instead.
template <class Derived, class Base = Component>
class Cloneable : public Base {
public:
    using Base::Base;

    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace Platform::Engine
