#pragma once

#include <string>

#include "sdk/core/json/JsonMarkers.h"

namespace Game {

// An alternative base address for background asset bundles, used when active and not empty. Read
// from "alternative_asset_bundle_URL".
struct AlternativeAssetBundleParameters {
    bool isActive = false;
    std::string alternativeAssetBundleURL;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("isActive", isActive);
        v("alternativeAssetBundleURL", alternativeAssetBundleURL, Lanmere::Corvane::Tools::JsonAlias("URL"));
    }
};

}  // namespace Game
