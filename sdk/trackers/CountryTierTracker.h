#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Lanmere::Corvane::GameData {

namespace Internal {

// The service behind CountryTierTracker: the fixed advertising-value tier of each country it knows
// (lower-case two-letter codes; 3 the highest) and the stored flag that the tier event went to the
// attribution service. Main thread.
class BaseCountryTierTracker {
public:
    static constexpr std::string_view EVENT_SENT_KEY = "CRV.CountryTier.EventSentAppsflyer";

    virtual ~BaseCountryTierTracker() = default;

    virtual void Init() = 0;

    // The 25 countries that have a tier.
    static const std::map<std::string, std::int32_t, std::less<>>& CountryData();
    // The country's tier; 0 for a country without one.
    static std::int32_t GetTier(std::string_view countryCode);

    void SetEventSent();
    bool IsEventSent() const;

protected:
    BaseCountryTierTracker() = default;
};

// What serves the facade in this program: its start-up does nothing, so no event is sent.
class CountryTierTrackerPlaceholder final : public BaseCountryTierTracker {
public:
    void Init() override {}
};

}  // namespace Internal

// The advertising-value tier of the player's country, by the service the platform's locator names
// for BaseCountryTierTracker (created on first use). Main thread.
class CountryTierTracker {
public:
    CountryTierTracker() = delete;

    static Internal::BaseCountryTierTracker& Instance();
    // Start-up step: Instance().Init().
    static void Init();

    // Test fixtures: drops the service object.
    static void ResetInstance();
};

}  // namespace Lanmere::Corvane::GameData
