#pragma once

#include <string_view>
#include <typeindex>

#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/TypeRegistry.h"
#include "sdk/core/json/Describe.h"
#include "sdk/core/json/Serializer.h"
#include "sdk/core/json/UnsafeConverter.h"
#include "sdk/core/json/detail/JsonTypeTable.h"

namespace Lanmere::Corvane::Tools {

// Registration of record types that stand behind pointers to a base type: the writer names them in
// "__type" and writes their own fields; the reader creates them by the name in "__type" (through the
// type registry) when they derive from the declared type, and fills them. Called from the library's
// RegisterTypes, next to the other registrations.
class JsonTypes {
public:
    template <class T, class Base = void>
    static const Platform::TypeInfo& Add(Platform::TypeRegistry& registry, std::string_view module = {}) {
        const Platform::TypeInfo& info = registry.template Add<T, Base>(module);
        detail::JsonTypeEntry entry;
        entry.type = &info;
        entry.write = [](Serializer& serializer, const void* object, bool withType) {
            serializer.WriteRecord(*static_cast<const T*>(object), withType ? &Platform::TypeOf<T>() : nullptr);
        };
        entry.fill = [](UnsafeConverter& converter, const JsonObject& raw, void* object) {
            converter.Fill(raw, *static_cast<T*>(object));
        };
        detail::JsonTypeTable::Add(std::type_index(typeid(T)), entry);
        return info;
    }
};

}  // namespace Lanmere::Corvane::Tools
