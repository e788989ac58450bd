// Stand-in: lists the store catalogue's items and their prices (comes with the economy)
#pragma once

namespace Game {

// Stand-in of the store catalogue's items and their prices. It lists none here; the store comes
// with the economy screens.
class StoreItemService final {};

}  // namespace Game
