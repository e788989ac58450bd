#include "sdk/core/base/EntryPoints.h"

#include <algorithm>

namespace Lanmere::Corvane::Core::Internal {
namespace {

std::vector<std::string>& Held() {
    static std::vector<std::string> calls;
    return calls;
}

}  // namespace

void EntryPoints::Record(std::string fullName) { Held().push_back(std::move(fullName)); }

const std::vector<std::string>& EntryPoints::Calls() { return Held(); }

int EntryPoints::Count(std::string_view fullName) {
    return static_cast<int>(std::count(Held().begin(), Held().end(), fullName));
}

void EntryPoints::Clear() { Held().clear(); }

}  // namespace Lanmere::Corvane::Core::Internal
