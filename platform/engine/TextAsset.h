#pragma once

#include <string>
#include <utility>

namespace Platform::Engine {

// A text that a downloaded bundle holds (a JSON document): whoever reads the bundle parses it into
// its own record.
struct TextAsset {
    explicit TextAsset(std::string content) : text(std::move(content)) {}
    std::string text;
};

}  // namespace Platform::Engine
