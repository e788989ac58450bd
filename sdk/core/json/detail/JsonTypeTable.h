#pragma once

#include <typeindex>

namespace Platform {
class TypeInfo;
}

namespace Lanmere::Corvane::Tools {
class JsonObject;
class Serializer;
class UnsafeConverter;
}  // namespace Lanmere::Corvane::Tools

namespace Lanmere::Corvane::Tools::detail {

// How to write and fill one registered record type when only a pointer to one of its bases is at
// hand. Filled by JsonTypes::Add at start-up; read by any thread afterwards.
struct JsonTypeEntry {
    const Platform::TypeInfo* type = nullptr;
    // `object` is the most derived object (dynamic_cast<const void*> of any base pointer).
    void (*write)(Serializer& serializer, const void* object, bool withType) = nullptr;
    void (*fill)(UnsafeConverter& converter, const JsonObject& raw, void* object) = nullptr;
};

class JsonTypeTable {
public:
    static void Add(std::type_index index, const JsonTypeEntry& entry);
    // nullptr when the type was not registered for JSON.
    static const JsonTypeEntry* Find(std::type_index index);
};

}  // namespace Lanmere::Corvane::Tools::detail
