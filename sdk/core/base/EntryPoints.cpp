/*
 * Keeps recorded names in call order, duplicates included, in one list that Calls exposes by
 * reference and Count searches for exact matches.
 */
#include "sdk/core/base/EntryPoints.h"

#include <algorithm>

namespace Lanmere::Corvane::Core::Internal {
namespace {

// Built on first use, so recording works even during another file's static initialisation.
std::vector<std::string>& HeldEntryPoints() {
    static std::vector<std::string> calls;
    return calls;
}

}  // namespace

void EntryPoints::Record(std::string fullName) { HeldEntryPoints().push_back(std::move(fullName)); }

const std::vector<std::string>& EntryPoints::Calls() { return HeldEntryPoints(); }

int EntryPoints::Count(std::string_view fullName) {
    return static_cast<int>(std::count(HeldEntryPoints().begin(), HeldEntryPoints().end(), fullName));
}

void EntryPoints::Clear() { HeldEntryPoints().clear(); }

}  // namespace Lanmere::Corvane::Core::Internal
