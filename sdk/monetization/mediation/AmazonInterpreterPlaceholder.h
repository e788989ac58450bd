#pragma once

#include "sdk/monetization/mediation/BaseAmazonInterpreter.h"

namespace Lanmere::Corvane::Monetization::Internal {

// The header-bidding interpreter where the platform has none: the add-on counts as initialised, so
// that nobody waits for it, and every bid request is dropped without an answer.
class AmazonInterpreterPlaceholder final : public BaseAmazonInterpreter {
public:
    void Initialize(std::string_view) override {}
    bool IsInitialized() override { return true; }
    void RequestBanner(std::string_view, std::string_view, Callback, bool, Mediations) override {}
    void RequestVideoAd(std::string_view, std::string_view, Callback, Mediations) override {}
};

}  // namespace Lanmere::Corvane::Monetization::Internal
