#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>

#include "sdk/monetization/ads/AdType.h"

namespace Lanmere::Corvane::Monetization::Internal {

// Every call the primary mediation adapter makes into the header-bidding add-on, which prices an ad
// slot before the mediation loads it: the platform's implementation forwards them, the placeholder
// drops them. A request's answer reaches the callback with the request's ad unit, the key
// AMAZON_RESPONSE_KEY and the add-on's response object, or AMAZON_ERROR_KEY and its error object;
// the objects are opaque and handed on to the mediation SDK unchanged. Main thread.
class BaseAmazonInterpreter {
public:
    using Callback = std::function<void(const std::string& adUnit, const std::string& key, const std::any& value)>;

    static constexpr std::string_view AMAZON_RESPONSE_KEY = "amazon_ad_response";
    static constexpr std::string_view AMAZON_ERROR_KEY = "amazon_ad_error";

    virtual ~BaseAmazonInterpreter() = default;

    // Starts the add-on with the application key.
    virtual void Initialize(std::string_view key) = 0;
    virtual bool IsInitialized() = 0;
    // adUnit: the mediation's ad unit id; uuid: the add-on's slot id.
    virtual void RequestBanner(std::string_view adUnit, std::string_view uuid, Callback callback, bool isLeader,
                               Mediations mediation) = 0;
    virtual void RequestVideoAd(std::string_view adUnit, std::string_view uuid, Callback callback,
                                Mediations mediation) = 0;
};

}  // namespace Lanmere::Corvane::Monetization::Internal
