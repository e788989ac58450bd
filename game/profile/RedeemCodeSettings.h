#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "sdk/core/json/JsonMarkers.h"

namespace Game {

// Where redeem codes are checked: the reports web service's base address and the access token its
// "Access-Token" header carries, read from the packaged configuration "RedeemCodeSettings". The
// repository's copy holds no values; a release build gets its own at packaging time. The token is a
// secret: it goes into the request's header and nowhere else (never logged, shown or stored).
struct RedeemCodeSettings {
    static constexpr std::string_view RESOURCE_PATH = "RedeemCodeSettings";

    std::string BaseAddress;
    std::string AccessToken;

    // An https address, or plain http to a loopback host (a test server); nothing else is sent to.
    bool HasAllowedBaseAddress() const;

    // The packaged settings of the running application; none when the resource is missing or does
    // not read.
    static std::optional<RedeemCodeSettings> Load();
    // Tests: the settings Load answers instead of the packaged ones, until ResetForTests.
    static void SetForTests(RedeemCodeSettings settings);
    static void ResetForTests();

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("BaseAddress", BaseAddress);
        v("AccessToken", AccessToken);
    }
};

}  // namespace Game
