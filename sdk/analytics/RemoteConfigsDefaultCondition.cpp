/*
 * Turns a condition's text into fields once, at construction, and tests those fields against the
 * running application at every call. Parse cuts the text at "&&" and looks for the three markers
 * in each part, with Quoted and Comparator picking out the pieces. IsConditionMet then needs the
 * application id, the version and the country to agree; an empty version or country list sets no
 * requirement.
 */
#include "sdk/analytics/RemoteConfigsDefaultCondition.h"

#include <string>

#include "platform/engine/Application.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/analytics/detail/VersionNumber.h"
#include "sdk/core/json/CorvaneJson.h"
#include "sdk/device/GeoLocation.h"
#include "sdk/device/PreciseLocale.h"

namespace Lanmere::Corvane::GameData::Internal {
namespace {

// The text between the first two single quotes; none when there are not two.
std::optional<std::string> Quoted(std::string_view part) {
    // Takes the first quoted text alone: "(['1.4.0', '1.5.0'])" gives 1.4.0. Two adjacent quotes
    // give empty text, which is not the same as none.
    const auto first = part.find('\'');
    if (first == std::string_view::npos) return std::nullopt;
    const auto second = part.find('\'', first + 1);
    if (second == std::string_view::npos) return std::nullopt;
    return std::string(part.substr(first + 1, second - first - 1));
}

// The comparator of "app.version.>=([...])": from after the second "." to the following "(".
std::optional<std::string> Comparator(std::string_view part) {
    // In "app.version.>=(['1.4.0'])" the second dot is the one before ">=", so the result is ">=".
    // Blanks around the comparator would be kept, and Decide matches exact text.
    const auto first = part.find('.');
    if (first == std::string_view::npos) return std::nullopt;
    const auto second = part.find('.', first + 1);
    if (second == std::string_view::npos) return std::nullopt;
    const auto open = part.find('(', second + 1);
    if (open == std::string_view::npos) return std::nullopt;
    return std::string(part.substr(second + 1, open - second - 1));
}

// `order` is the running version relative to the wanted one: positive when the running one is
// newer. An unknown or empty comparator fails the test.
bool Decide(std::string_view comparator, int order) {
    if (comparator == ">") return order > 0;
    if (comparator == "<") return order < 0;
    if (comparator == ">=") return order >= 0;
    if (comparator == "<=") return order <= 0;
    if (comparator == "exactlyMatches") return order == 0;
    return false;
}

// Empty when there is no current application; a condition without a version still passes then.
std::string RunningVersion() {
    const auto* app = Platform::Engine::Application::TryCurrent();
    return app != nullptr ? app->Settings().Version : std::string();
}

// Changes only the bytes a to z, so the result does not depend on the process locale.
std::string UpperAscii(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

}  // namespace

RemoteConfigsDefaultCondition::RemoteConfigsDefaultCondition(std::string name, std::string_view expression)
    : Name(std::move(name)) {
    Parse(expression);
}

// Fields whose marker does not occur keep their values, and when a marker occurs in several parts
// the last one wins.
void RemoteConfigsDefaultCondition::Parse(std::string_view expression) {
    std::size_t start = 0;
    // A trailing "&&" makes `start` equal to the size; substr accepts that and gives an empty
    // part, which matches no marker.
    while (start <= expression.size()) {
        const auto end = expression.find("&&", start);
        const std::string_view part = expression.substr(start, end == std::string_view::npos ? end : end - start);
        if (part.find("app.id") != std::string_view::npos) {
            const auto id = Quoted(part);
            PlatformId = id.value_or(std::string());
        }
        if (part.find("app.version") != std::string_view::npos) {
            const auto version = Quoted(part);
            const auto comparator = Comparator(part);
            // Version and comparator are stored together or not at all, so a non-empty Version has
            // the comparator text found with it.
            const bool complete = version && comparator;
            Version = complete ? *version : std::string();
            VersionComparator = complete ? *comparator : std::string();
        }
        if (part.find("device.country") != std::string_view::npos) {
            const auto in = part.find("in ");
            if (in == std::string_view::npos) {
                Countries.clear();
            } else {
                std::string list(part.substr(in + 3));
                // The list is written with single quotes, which JSON does not accept: ['US', 'GB']
                // becomes ["US", "GB"] before it is converted.
                for (char& c : list) {
                    if (c == '\'') c = '"';
                }
                if (list.find_first_not_of(" \t\r\n") != std::string::npos) {
                    try {
                        Countries = Tools::CorvaneJson::Deserialize<std::vector<std::string>>(list);
                    } catch (const std::exception&) {
                        Countries.clear();
                    }
                }
            }
        }
        if (end == std::string_view::npos) break;
        start = end + 2;
    }
}

bool RemoteConfigsDefaultCondition::IsConditionMet() const {
    // The id is tested first, so a condition for another application ends here without reading the
    // version or the location.
    if (!PlatformId || *PlatformId != Analytics::GetAppId()) return false;
    return IsVersionConditionMet() && IsCountryConditionMet();
}

bool RemoteConfigsDefaultCondition::IsVersionConditionMet() const { return IsVersionConditionMet(RunningVersion()); }

bool RemoteConfigsDefaultCondition::IsVersionConditionMet(std::string_view applicationVersion) const {
    if (Version.empty()) return true;
    const auto wanted = detail::VersionNumber::Parse(Version);
    const auto running = detail::VersionNumber::Parse(applicationVersion);
    // Running 1.5.0 against ">=" and 1.4.0 gives a positive order, so the test holds.
    if (wanted && running) return Decide(VersionComparator, running->Compare(*wanted));
    // Not both dotted versions: compare the components both have, as whole numbers. A component that
    // is not one makes the test fail.
    const auto order = detail::VersionNumber::CompareCommonComponents(applicationVersion, Version);
    if (!order) return false;
    // With no difference in the shared components, the comparators that admit equality pass and
    // ">" and "<" fail.
    if (*order == 0) return VersionComparator == "exactlyMatches" || VersionComparator == ">=" || VersionComparator == "<=";
    return VersionComparator != "exactlyMatches" && Decide(VersionComparator, *order);
}

bool RemoteConfigsDefaultCondition::IsCountryConditionMet() const {
    // With no countries listed, the location is not read at all.
    if (Countries.empty()) return true;
    const std::string country = UpperAscii(Tools::GeoLocation::IsConfident() ? Tools::GeoLocation::GetLocationData().CountryCode
                                                                              : Tools::PreciseLocale::GetRegion());
    for (const std::string& allowed : Countries) {
        if (allowed == country) return true;
    }
    return false;
}

}  // namespace Lanmere::Corvane::GameData::Internal
