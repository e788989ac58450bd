#pragma once

namespace Game {

// A view controller's identity as a banner requester: an object with no fields, one per controller.
struct BannerBlocker {
    char unused = 0;   // gives each blocker an address of its own
};

}  // namespace Game
