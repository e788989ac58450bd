#pragma once

#include <string>
#include <string_view>

#include "sdk/core/config/detail/ConfigurationAsset.h"
#include "sdk/core/json/JsonMarkers.h"

namespace Lanmere::Corvane::IAP {

// The regional payment provider's settings: the shop id, the shop's secret key and the API's base
// address, read from the configuration resource "PaymentProviderSettings" on first use (nullptr
// while it is missing). The repository's copy holds no values; a build that sells through the
// provider gets its own at packaging time. The key is a secret: it is never logged, shown nor
// stored anywhere else, and neither is the authorization header made from it.
//
// The provider's API wants the key in every request, so the app has to carry it: the sound form (a
// server of the maker's that holds the key and speaks to the provider) is out of reach for a client
// that must speak the provider's own API. Main thread.
class PaymentProviderSettings final : public Core::detail::ConfigurationAsset<PaymentProviderSettings> {
public:
    static constexpr std::string_view RESOURCE_PATH = "PaymentProviderSettings";

    std::string ShopID;
    std::string SecretKey;
    std::string BaseAddress;

    // Both credentials are set.
    bool HasCredentials() const { return !ShopID.empty() && !SecretKey.empty(); }
    // The base address is https, or plain http to a loopback host (the provider's test server).
    bool HasAllowedBaseAddress() const;
    // "Basic " + Base64 of the ISO-8859-1 bytes of ShopID + ":" + SecretKey.
    std::string AuthorizationHeader() const;
    // The loaded settings when they are complete and the address is allowed; otherwise nullptr.
    static const PaymentProviderSettings* Usable();

    template <class V>
    void Describe(V& v) {
        v(Tools::JsonSerializable());
        v("ShopID", ShopID);
        v("SecretKey", SecretKey);
        v("BaseAddress", BaseAddress);
    }
};

}  // namespace Lanmere::Corvane::IAP
