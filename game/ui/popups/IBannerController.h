#pragma once

namespace Game {

// The advertising banner's control as the view-controller bases see it: a view that hides the
// banner lowers it when it starts opening and raises it when it has closed, each controller as its
// own requester, so the banner comes back only once no requester is left. The economy's
// BannerController implements it and the project context binds it.
class IBannerController {
public:
    virtual ~IBannerController() = default;
    virtual void LowerBanner(const void* requester) = 0;
    virtual void RaiseBanner(const void* requester) = 0;
};

}  // namespace Game
