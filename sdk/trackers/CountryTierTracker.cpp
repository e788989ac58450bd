/*
 * Answers tier lookups from a fixed table and hands out one shared tracker service. The facade's
 * Init and other callers reach the service through Instance, which fills the holder on first use.
 * The tier lookup is static and needs no service object, while the event-sent flag lives in the
 * preference store and so outlasts the object.
 */
#include "sdk/trackers/CountryTierTracker.h"

#include "platform/engine/Application.h"
#include "platform/engine/PreferenceStore.h"
#include "sdk/core/location/ReflectionHelper.h"

namespace Lanmere::Corvane::GameData {
namespace {

std::unique_ptr<Internal::BaseCountryTierTracker>& HeldCountryTierTracker() {
    static std::unique_ptr<Internal::BaseCountryTierTracker> instance;
    return instance;
}

using Platform::Engine::Prefs;

}  // namespace

namespace Internal {

const std::map<std::string, std::int32_t, std::less<>>& BaseCountryTierTracker::CountryData() {
    static const std::map<std::string, std::int32_t, std::less<>> table = [] {
        std::map<std::string, std::int32_t, std::less<>> t;
        t["us"] = 3;
        for (const char* code : {"au", "at", "ca", "de", "nz", "ch", "gb"}) t[code] = 2;
        for (const char* code : {"be", "dk", "fi", "fr", "is", "ie", "jp", "lu", "mq", "nl", "no", "ru", "sg", "za",
                                 "kr", "se", "ae"}) {
            t[code] = 1;
        }
        return t;
    }();
    return table;
}

std::int32_t BaseCountryTierTracker::GetTier(std::string_view countryCode) {
    const auto& table = CountryData();
    // The transparent comparator lets find take the string_view without building a string.
    // Matching is exact: "us" gives 3, "fr" gives 1, and "US" gives 0.
    const auto it = table.find(countryCode);
    return it != table.end() ? it->second : 0;
}

void BaseCountryTierTracker::SetEventSent() { Prefs().SetInt(EVENT_SENT_KEY, 1); }

bool BaseCountryTierTracker::IsEventSent() const { return Prefs().GetInt(EVENT_SENT_KEY, 0) == 1; }

}  // namespace Internal

Internal::BaseCountryTierTracker& CountryTierTracker::Instance() {
    auto& held = HeldCountryTierTracker();
    if (!held) held = Core::Internal::ReflectionHelper::GetServiceInstance<Internal::BaseCountryTierTracker>();
    return *held;
}

void CountryTierTracker::Init() { Instance().Init(); }

// References taken from Instance dangle after this; the next Instance call fetches a service
// again.
void CountryTierTracker::ResetInstance() { HeldCountryTierTracker().reset(); }

}  // namespace Lanmere::Corvane::GameData
