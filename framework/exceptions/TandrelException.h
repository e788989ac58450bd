#pragma once

#include <any>
#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform { class TypeInfo; }

namespace Lanmere::Tandrel {

class ServiceType;

// Base of the framework's exceptions: a message, an optional inner exception and the data entries
// in which each exception stores its values a second time (text key → value of any type), so that
// a crash report carries them apart from the text. Entries keep the order in which they were added.
//
// Stored value types: keys as ServiceType, types as const Platform::TypeInfo* (may be null), names
// as std::string, lists of texts as std::vector<std::string>, stream states as StreamState.
class TandrelException : public std::runtime_error {
public:
    using DataEntry = std::pair<std::string, std::any>;

    explicit TandrelException(const std::string& message, std::exception_ptr innerException = nullptr);

    std::string_view Message() const { return what(); }
    const std::exception_ptr& InnerException() const { return inner_; }

    const std::vector<DataEntry>& Data() const { return data_; }
    // Adds an entry; a key that is already present throws std::invalid_argument.
    void AddData(std::string key, std::any value);
    const std::any* FindData(std::string_view key) const;
    // The entry's value as a T, or nullptr when absent or of another type.
    template <class T>
    const T* GetData(std::string_view key) const {
        const std::any* value = FindData(key);
        return value != nullptr ? std::any_cast<T>(value) : nullptr;
    }

    // Printed forms used in messages: a key as ServiceType::ToString, a type as its full name or
    // nothing when missing.
    static std::string Print(const ServiceType& key);
    static std::string Print(const Platform::TypeInfo* type);

private:
    std::exception_ptr inner_;
    std::vector<DataEntry> data_;
};

}  // namespace Lanmere::Tandrel
