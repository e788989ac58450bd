#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "platform/runtime/TypeInfo.h"

namespace Lanmere::Tandrel {

// The key of every registration and look-up of the framework: a type plus an optional text id.
// A missing id (DEFAULT_ID) is distinct from the empty text. Two keys are equal when they name the
// same type and equal ids. Printed as the type's full name, or "(None)" without a type, followed by
// " (id)" when the id is set.
class ServiceType {
public:
    using IdType = std::optional<std::string>;
    static constexpr std::nullopt_t DEFAULT_ID = std::nullopt;

    ServiceType() = default;
    explicit ServiceType(const Platform::TypeInfo* type, IdType id = DEFAULT_ID)
        : type_(type), id_(std::move(id)) {}

    template <class T>
    static ServiceType Of(IdType id = DEFAULT_ID) {
        return ServiceType(&Platform::TypeOf<T>(), std::move(id));
    }

    const Platform::TypeInfo* Type() const { return type_; }
    const IdType& Id() const { return id_; }

    std::string ToString() const;

    bool operator==(const ServiceType& other) const = default;

private:
    const Platform::TypeInfo* type_ = nullptr;
    IdType id_;
};

}  // namespace Lanmere::Tandrel

template <>
struct std::hash<Lanmere::Tandrel::ServiceType> {
    std::size_t operator()(const Lanmere::Tandrel::ServiceType& key) const noexcept {
        std::size_t h = std::hash<const void*>{}(key.Type());
        if (key.Id()) h ^= std::hash<std::string>{}(*key.Id()) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
        return h;
    }
};
