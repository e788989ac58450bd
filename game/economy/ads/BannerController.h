// Stand-in: lowers and raises the advertising banner around screens (comes with the economy)
#pragma once

namespace Game {

// Stand-in of the game-side control of the advertising banner (lowered and raised around screens).
// It shows and hides nothing here; the banner rules come with the ad layer.
class BannerController final {};

}  // namespace Game
