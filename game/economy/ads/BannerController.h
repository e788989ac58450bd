// Stand-in: lowers and raises the advertising banner around screens (comes with the economy)
#pragma once

#include <algorithm>
#include <vector>

#include "game/ui/popups/IBannerController.h"

namespace Game {

// Stand-in of the game-side control of the advertising banner, as far as the popups use it: while
// banner control is active (always here), LowerBanner adds the requester to the list of lowerers (a
// list: the same requester may be in it several times) and hides the banner; RaiseBanner removes
// one occurrence and shows the banner again once no lowerer is left and the banner's own state is
// Showing. No SDK banner is shown or hidden here: `bannerVisible` records what it would be. The
// banner rules and the SDK calls come with the ad layer.
class BannerController final : public IBannerController {
public:
    void LowerBanner(const void* requester) override {
        if (!isActive) return;
        lowerers.push_back(requester);
        bannerVisible = false;
    }
    void RaiseBanner(const void* requester) override {
        if (!isActive) return;
        const auto found = std::find(lowerers.begin(), lowerers.end(), requester);
        if (found != lowerers.end()) lowerers.erase(found);
        if (lowerers.empty() && bannerShowing) bannerVisible = true;
    }

    bool isActive = true;        // banner control is on
    bool bannerShowing = true;   // the banner's own state is Showing
    bool bannerVisible = true;   // what the SDK banner would show
    std::vector<const void*> lowerers;
};

}  // namespace Game
