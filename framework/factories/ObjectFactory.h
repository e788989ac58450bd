#pragma once

#include <concepts>

#include "framework/factories/BaseObjectFactory.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace Lanmere::Tandrel::Factory {

// The concrete object factories: ObjectFactory<> copies a template scene object, ObjectFactory<TItem>
// the object of a template component TItem and hands out the copy's TItem. View factories derive
// from ObjectFactory<TView> and implement the view source themselves.
template <class... TItem>
class ObjectFactory;

template <>
class ObjectFactory<> : public BaseObjectFactory<Platform::Engine::GameObject> {};

template <class TItem>
class ObjectFactory<TItem> : public BaseObjectFactory<TItem> {
    static_assert(std::derived_from<TItem, Platform::Engine::Component>, "ObjectFactory<TItem> copies components");
};

}  // namespace Lanmere::Tandrel::Factory
