#pragma once

#include <cstdint>
#include <string_view>

namespace Lanmere::Corvane::Privacy {

// The platform's tracking authorization.
enum class AuthorizationStatus : std::int32_t {
    NotDetermined = 0,
    Restricted = 1,
    Denied = 2,
    Authorized = 3,
    DeniedFromSettings = 4,
};

// The answer of the SDK's own consent popup, as stored under "CVQ.GDPRStatus".
enum class ConsentStatus : std::int32_t {
    Denied = -1,
    Unknown = 0,
    Consented = 1,
    TCFHandled = 2,
};

// The outcome of the consent form of the Transparency and Consent Framework.
enum class TCFStatus : std::int32_t {
    None = -100,
    FailedToShow = -3,
    TimedOut = -2,
    FailedToLoad = -1,
    NotNeeded = 0,
    Loading = 1,
    Loaded = 2,
    Showing = 3,
    Completed = 4,
};

std::string_view NameOf(AuthorizationStatus status);
std::string_view NameOf(TCFStatus status);

}  // namespace Lanmere::Corvane::Privacy
