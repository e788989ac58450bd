// Stand-in: registers the store catalogue's products with the SDK's purchaser once (comes with the economy)
#pragma once

namespace Game {

// Stand-in of the start of the store: it would register the store catalogue's products with the
// SDK's purchaser once. No product is registered here; the store comes with the economy screens.
class CorvaneIAPInit final {};

}  // namespace Game
