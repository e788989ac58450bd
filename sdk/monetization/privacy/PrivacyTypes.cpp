/*
 * Turns authorization and consent form statuses into fixed text for log lines and events; the
 * returned views point at string literals, so they stay valid for the whole run.
 */
#include "sdk/monetization/privacy/PrivacyTypes.h"

namespace Lanmere::Corvane::Privacy {

std::string_view NameOf(AuthorizationStatus status) {
    switch (status) {
        case AuthorizationStatus::NotDetermined: return "NotDetermined";
        case AuthorizationStatus::Restricted: return "Restricted";
        case AuthorizationStatus::Denied: return "Denied";
        case AuthorizationStatus::Authorized: return "Authorized";
        case AuthorizationStatus::DeniedFromSettings: return "DeniedFromSettings";
    }
    return "Unknown";
}

std::string_view NameOf(TCFStatus status) {
    switch (status) {
        case TCFStatus::None: return "None";
        case TCFStatus::FailedToShow: return "FailedToShow";
        case TCFStatus::TimedOut: return "TimedOut";
        case TCFStatus::FailedToLoad: return "FailedToLoad";
        case TCFStatus::NotNeeded: return "NotNeeded";
        case TCFStatus::Loading: return "Loading";
        case TCFStatus::Loaded: return "Loaded";
        case TCFStatus::Showing: return "Showing";
        case TCFStatus::Completed: return "Completed";
    }
    // Reached when the integer behind the enum matches no enumerator, which a cast allows:
    // TCFManager keeps its status as an atomic int and casts it back on reading.
    return "Unknown";
}

}  // namespace Lanmere::Corvane::Privacy
