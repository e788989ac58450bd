/*
 * Reads, writes and compares text keys of the preference store, taking an incoming text unchanged
 * and refusing numbers rather than formatting them.
 */
#include "sdk/core/cloud/PrefsStringOperator.h"

#include <stdexcept>

#include "sdk/core/cloud/detail/Comparisons.h"

namespace Lanmere::Corvane::Tools::Cloud {

std::int32_t PrefsStringOperator::Compare(const std::string& a, const std::string& b) { return detail::CompareTexts(a, b); }

std::string PrefsStringOperator::GetPrefs(std::string_view key) { return Store().GetString(key, ""); }

void PrefsStringOperator::SetPrefs(std::string_view key, const std::string& value) { Store().SetString(key, value); }

std::string PrefsStringOperator::GetTypedValue(const BoxedValue& value) {
    // Index 0 is the nothing alternative, which counts as an empty text and not as an error.
    if (value.index() == 0) return {};
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    throw std::invalid_argument("A text was expected for a text key.");
}

}  // namespace Lanmere::Corvane::Tools::Cloud
