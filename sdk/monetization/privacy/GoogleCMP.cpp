/*
 * Drives a consent form through two asynchronous stages, loading and showing. Load asks for
 * updated consent info, then for the form, and OnLoaded turns the result into a reported status.
 * Show opens the form and OnFormDismissed handles its end; the privacy options form ends in the
 * same handler. The form service's answers go through Post before they touch the object. _hasForm
 * gates Show, and _currentTCString carries the consent string from opening to dismissal.
 */
#include "sdk/monetization/privacy/GoogleCMP.h"

#include "platform/services/ConsentFormService.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/logging/Tag.h"
#include "sdk/core/threading/MainThreadDispatcher.h"
#include "sdk/core/ui/UIElements.h"
#include "sdk/device/NativeData.h"
#include "sdk/monetization/privacy/PrivacyViews.h"
#include "sdk/monetization/privacy/TCFManager.h"
#include "sdk/monetization/privacy/TCStringParser.h"

namespace Lanmere::Corvane::Privacy {
namespace {

using Core::Log;
using Core::Internal::Tag;
using Platform::Services::ConsentFormService;

// Any thread: queues `handle` on the main thread, where it runs only while the service lives.
void Post(const std::weak_ptr<bool>& alive, GoogleCMP* self, std::function<void(GoogleCMP&)> handle) {
    Tools::Misc::Internal::MainThreadDispatcher::Enqueue([alive, self, handle = std::move(handle)] {
        // The weak pointer guards only the flag, not the service: the lock fails once the flag is
        // gone, and a false value means the destructor has begun. `self` may be dereferenced only
        // after both tests.
        const auto token = alive.lock();
        if (token && *token) handle(*self);
    });
}

}  // namespace

void GoogleCMP::Load() {
    std::weak_ptr<bool> alive = _alive;
    ConsentFormService::RequestConsentInfoUpdate([alive, self = this](std::optional<std::string> error) {
        Post(alive, self, [alive, error](GoogleCMP& cmp) {
            // A failed info update is logged but does not end the load; the form is still
            // requested, and that second answer decides the outcome.
            if (error) Log::Error(Tag::PRIVACY, *error);
            ConsentFormService::LoadForm([alive, self = &cmp](bool formLoaded, std::optional<std::string> loadError) {
                Post(alive, self, [formLoaded, loadError](GoogleCMP& loaded) { loaded.OnLoaded(formLoaded, loadError); });
            });
        });
    });
}

bool GoogleCMP::IsConsentNeededInternal(int consentStatus) {
    switch (static_cast<ConsentFormService::ConsentStatus>(consentStatus)) {
        case ConsentFormService::ConsentStatus::Unknown:
        case ConsentFormService::ConsentStatus::NotRequired:
        case ConsentFormService::ConsentStatus::Obtained: return false;
        case ConsentFormService::ConsentStatus::Required: return true;
    }
    // Reached only by a number that matches no case, since the cast does not check its range; such
    // a status asks for the form.
    return true;
}

void GoogleCMP::OnLoaded(bool formLoaded, const std::optional<std::string>& error) {
    if (error) {
        OnLoadFailed("Couldn't load form: " + *error);
        return;
    }
    if (!formLoaded) {
        OnLoadFailed("Consent form is null.");
        return;
    }
    _hasForm = true;
    _isLoaded = true;
    // An earlier answer wins over the form service's status, which is then not read. The form
    // still counts as loaded.
    if (TCFManager::HasBeenShownBefore()) {
        ReportLoadCompleted(TCFStatus::Completed);
        return;
    }
    const bool needed = IsConsentNeededInternal(static_cast<int>(ConsentFormService::GetConsentStatus()));
    ReportLoadCompleted(needed ? TCFStatus::Loaded : TCFStatus::NotNeeded);
}

void GoogleCMP::Show() {
    if (!_hasForm) {
        OnLoadFailed("Consent form is not loaded.");
        return;
    }
    if (!IsCmpChangeReConsentNeeded()) {
        ReportLoadCompleted(TCFStatus::Completed);
        return;
    }
    // Must be read before the form opens: a later reading could already hold the new answer, and
    // OnFormDismissed would see no change.
    _currentTCString = Tools::NativeData::TCString();
    Internal::PrivacyViews::EnsureEventSystem();
    ConsentFormService::ShowForm(Core::Internal::UIElements::CanvasTransform(),
                                 [alive = std::weak_ptr<bool>(_alive), self = this](std::optional<std::string> error) {
                                     Post(alive, self, [error](GoogleCMP& cmp) { cmp.OnFormDismissed(error); });
                                 });
}

void GoogleCMP::OnFormDismissed(const std::optional<std::string>& error) {
    if (error) {
        OnFailedToShow("Couldn't show form: " + *error);
        return;
    }
    // With "A" stored at opening and "B" now, the change is announced before the closing; with "A"
    // both times only the closing and OnShown follow.
    if (_currentTCString != Tools::NativeData::TCString()) OnConsentChanged();
    ReportClosed();
    OnShown();
}

void GoogleCMP::ForceShow() { ShowPrivacyOptionsForm(); }

void GoogleCMP::ShowPrivacyOptionsForm() {
    _currentTCString = Tools::NativeData::TCString();
    Internal::PrivacyViews::EnsureEventSystem();
    ConsentFormService::ShowPrivacyOptionsForm(
        Core::Internal::UIElements::CanvasTransform(),
        [alive = std::weak_ptr<bool>(_alive), self = this](std::optional<std::string> error) {
            Post(alive, self, [error](GoogleCMP& cmp) {
                if (error) Log::Error(Tag::PRIVACY, "Couldn't show privacy options form: " + *error);
                cmp.OnFormDismissed(error);
            });
        });
}

// The index must match the parser's order: 0 ad storage, 1 personalization, 2 user data, 3
// analytics.
bool GoogleCMP::IsAdStorageConsentGiven() { return TCStringParser::GetConsentModeConsents()[0]; }
bool GoogleCMP::IsAdsPersonalizationConsentGiven() { return TCStringParser::GetConsentModeConsents()[1]; }
bool GoogleCMP::IsAdsUserDataConsentGiven() { return TCStringParser::GetConsentModeConsents()[2]; }
bool GoogleCMP::IsAnalyticsConsentGiven() { return TCStringParser::GetConsentModeConsents()[3]; }

}  // namespace Lanmere::Corvane::Privacy
