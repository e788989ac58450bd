#include "framework/inventory/TransferInventory.h"

#include <limits>

namespace Lanmere::Tandrel::Inventory {

void TransferInventory::To(Inventory& destination, Reason reason) {
    for (std::size_t i = 0; i < storeItemDict().size(); ++i) {
        const Platform::TypeInfo& type = *storeItemDict()[i].type;
        const std::int32_t pending = storeItemDict()[i].item->amount;
        // Minus the pending amount; the one amount without a negative counterpart takes the largest.
        const std::int32_t taken =
            pending == std::numeric_limits<std::int32_t>::min() ? std::numeric_limits<std::int32_t>::max() : -pending;
        _source->AddInternal(type, taken, reason);
        destination.AddInternal(type, pending, reason);
    }
}

}  // namespace Lanmere::Tandrel::Inventory
