#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Lanmere::Corvane::GameData::Internal {

// One named condition of the packaged remote-configuration conditions: the application id, version
// and device countries a conditional default may require. Parsed from the subset of the service's
// condition language the program understands: parts joined by "&&", each examined for
//     app.id == 'the id'            app.version.>=(['1.4.0'])            device.country in ['US', 'GB']
// (comparators >, <, >=, <=, exactlyMatches). A marker whose quotes or pieces are missing leaves its
// fields empty. Evaluated at every call, against the current application id (Analytics::GetAppId),
// version and country (the IP country when the geolocation is confident, else the device region).
// A condition without an application id never holds; a version with a component that is not a whole
// number makes the version test fail rather than guess. Main thread.
class RemoteConfigsDefaultCondition {
public:
    RemoteConfigsDefaultCondition(std::string name, std::string_view expression);

    std::string Name;
    std::optional<std::string> PlatformId;  // none: the expression has no "app.id" part
    std::string Version;
    std::string VersionComparator;
    std::vector<std::string> Countries;  // compared exactly: upper-case entries only ever match

    void Parse(std::string_view expression);
    bool IsConditionMet() const;
    bool IsVersionConditionMet() const;
    bool IsCountryConditionMet() const;

    // The version test against a given application version (IsVersionConditionMet uses the running one).
    bool IsVersionConditionMet(std::string_view applicationVersion) const;
};

}  // namespace Lanmere::Corvane::GameData::Internal
