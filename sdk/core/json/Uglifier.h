#pragma once

#include <string>
#include <string_view>

namespace Lanmere::Corvane::Tools {

// Compacts JSON text character by character: outside strings spaces, tabs and line feeds are dropped;
// everything else, carriage returns included, is kept.
class Uglifier {
public:
    static std::string Execute(std::string_view text);
};

}  // namespace Lanmere::Corvane::Tools
