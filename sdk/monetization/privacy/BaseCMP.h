#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "sdk/monetization/privacy/PrivacyTypes.h"

namespace Lanmere::Corvane::Privacy {

// A consent-management form service: loads the consent form, shows it, and answers the consent
// questions of the ad and analytics services. TCFManager attaches its callbacks before Load.
class BaseCMP {
public:
    static constexpr int DAYS_REQUIRED_FOR_RECONSENT = 390;

    virtual ~BaseCMP() = default;

    std::function<void(TCFStatus)> onLoadCompleted;
    std::function<void()> onClosed;
    std::function<void()> onFailedToShow;

    bool isLoaded() const { return _isLoaded; }

    virtual std::string Name() const = 0;
    virtual std::int64_t Id() const = 0;
    virtual void Load() = 0;
    virtual void Show() = 0;
    virtual void ForceShow() = 0;
    virtual bool IsAdStorageConsentGiven() = 0;
    virtual bool IsAdsUserDataConsentGiven() = 0;
    virtual bool IsAdsPersonalizationConsentGiven() = 0;
    virtual bool IsAnalyticsConsentGiven() = 0;

    virtual void OnClosed();
    virtual void OnConsentChanged();
    virtual void OnShown();
    virtual void OnLoadFailed(const std::string& message);
    virtual void OnFailedToShow(const std::string& message);

    // The stored TC string is missing, malformed, or last updated more than 390 whole days ago.
    bool IsCmpChangeReConsentNeeded();

protected:
    // The attached callbacks, each guarded: a failure is logged and reported, and skipped when none
    // is attached.
    void ReportLoadCompleted(TCFStatus status);
    void ReportClosed();
    void ReportFailedToShow();

    bool _isLoaded = false;
};

// Where no form applies: reports NotNeeded on load, closes at once when shown, and every consent
// question answers yes.
class CMPPlaceholder final : public BaseCMP {
public:
    std::string Name() const override { return "placeholder"; }
    std::int64_t Id() const override { return -1; }
    void Load() override { ReportLoadCompleted(TCFStatus::NotNeeded); }
    void Show() override { ReportClosed(); }
    void ForceShow() override { ReportClosed(); }
    bool IsAdStorageConsentGiven() override { return true; }
    bool IsAdsUserDataConsentGiven() override { return true; }
    bool IsAdsPersonalizationConsentGiven() override { return true; }
    bool IsAnalyticsConsentGiven() override { return true; }
};

}  // namespace Lanmere::Corvane::Privacy
