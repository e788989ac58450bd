/*
 * Carries a consent form's events to the attached callbacks, and judges whether the stored consent
 * string calls for a new request. Load results, closing and a failed show go through the guarded
 * callbacks. A consent change goes straight to TCFManager, and a shown form is just logged.
 */
#include "sdk/monetization/privacy/BaseCMP.h"

#include "sdk/core/listeners/ListenerControlExtensions.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/logging/Tag.h"
#include "sdk/device/DateTimeAPI.h"
#include "sdk/device/NativeData.h"
#include "sdk/monetization/privacy/TCFManager.h"
#include "sdk/monetization/privacy/TCStringParser.h"

namespace Lanmere::Corvane::Privacy {
namespace {

using Core::Log;
using Core::Internal::Tag;

// Calling an empty std::function would throw, hence the early return. A set one is wrapped in a
// named Listener, the form that SafeInvoke takes.
template <class... A>
void Guarded(const std::function<void(A...)>& callback, const char* name, A... args) {
    if (!callback) return;
    Tools::Internal::SafeInvoke(Listener<void(A...)>::FromCallable(callback, name), args...);
}

}  // namespace

void BaseCMP::ReportLoadCompleted(TCFStatus status) { Guarded<TCFStatus>(onLoadCompleted, "onLoadCompleted", status); }

void BaseCMP::ReportClosed() { Guarded<>(onClosed, "onClosed"); }

void BaseCMP::ReportFailedToShow() { Guarded<>(onFailedToShow, "onFailedToShow"); }

// A failed load is still reported as completed, with FailedToLoad as its status, so a caller
// waiting on onLoadCompleted gets an answer.
void BaseCMP::OnLoadFailed(const std::string& message) {
    ReportLoadCompleted(TCFStatus::FailedToLoad);
    Log::Warning(Tag::PRIVACY, "TCF error on load: " + message);
}

void BaseCMP::OnFailedToShow(const std::string& message) {
    ReportFailedToShow();
    Log::Warning(Tag::PRIVACY, "TCF error on show: " + message);
}

void BaseCMP::OnClosed() {
    ReportClosed();
    Log::Info(Tag::PRIVACY, "TCF closed");
}

void BaseCMP::OnConsentChanged() {
    TCFManager::InvokeConsentChanged();
    Log::Info(Tag::PRIVACY, "TCF consent changed");
}

void BaseCMP::OnShown() { Log::Info(Tag::PRIVACY, "TCF shown"); }

bool BaseCMP::IsCmpChangeReConsentNeeded() {
    const std::string tcString = Tools::NativeData::TCString();
    if (tcString.empty()) {
        Log::Info(Tag::PRIVACY, "TCString is empty");
        return true;
    }
    // Both values must be readable, but the CMP id is then just logged: the age alone decides.
    const auto lastUpdated = TCStringParser::GetTCStringLastUpdateTime(tcString);
    const auto cmpId = TCStringParser::GetCMPId(tcString);
    if (!lastUpdated || !cmpId) {
        // Not a core segment that can be read: ask again rather than read past its end.
        Log::Warning(Tag::PRIVACY, "TCString is malformed");
        return true;
    }
    Log::Info(Tag::PRIVACY, "Checking if TCString is outdated, last cmp id: " + std::to_string(*cmpId) +
                                ", last updated: " + lastUpdated->ToString("yyyy-MM-dd HH:mm:ss"));
    // Days() gives whole days: 390 days and 23 hours count as 390 and need no new request, 391
    // days do. A date in the future gives zero or less, and needs none either.
    const int days = (Tools::DateTimeAPI::Now() - *lastUpdated).Days();
    if (days <= DAYS_REQUIRED_FOR_RECONSENT) return false;
    Log::Info(Tag::PRIVACY, "TCString is outdated");
    return true;
}

}  // namespace Lanmere::Corvane::Privacy
