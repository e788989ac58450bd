// Stand-in: decides where the no-ads button shows (comes with the economy)
#pragma once

namespace Game {

// Stand-in of the helper that decides where the no-ads button shows. It shows none here; the no-
// ads offer comes with the economy screens.
class NoAdsButtonHelper final {};

}  // namespace Game
