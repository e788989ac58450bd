#pragma once

#include <stdexcept>
#include <string>

namespace Lanmere::Corvane::Tools {

// The failures of the SDK JSON code that reach its caller: a text that ends where the reader still
// needs a token or a \u escape, a dictionary with keys other than texts, two members of one record
// under one name, a "__type" that names a type unrelated to the declared one.
class JsonException : public std::runtime_error {
public:
    explicit JsonException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Lanmere::Corvane::Tools
