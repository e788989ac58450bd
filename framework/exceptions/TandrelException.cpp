/*
 * Implements the shared base: std::runtime_error holds the message, and a vector searched from the
 * front holds the data entries.
 */
#include "framework/exceptions/TandrelException.h"

#include "framework/core/ServiceType.h"
#include "platform/runtime/TypeInfo.h"

namespace Lanmere::Tandrel {

TandrelException::TandrelException(const std::string& message, std::exception_ptr innerException)
    : std::runtime_error(message), inner_(std::move(innerException)) {}

void TandrelException::AddData(std::string key, std::any value) {
    // Checked before the append, so a rejected duplicate leaves the existing entries unchanged.
    if (FindData(key) != nullptr) {
        throw std::invalid_argument("An item with the same key has already been added. Key: " + key);
    }
    data_.emplace_back(std::move(key), std::move(value));
}

// The result points into data_, so a later AddData may invalidate it.
const std::any* TandrelException::FindData(std::string_view key) const {
    for (const auto& [name, value] : data_) {
        if (name == key) return &value;
    }
    return nullptr;
}

std::string TandrelException::Print(const ServiceType& key) { return key.ToString(); }

std::string TandrelException::Print(const Platform::TypeInfo* type) {
    // The null check lets messages be built for a missing type, which shows as ''.
    return type != nullptr ? type->FullName() : std::string();
}

}  // namespace Lanmere::Tandrel
