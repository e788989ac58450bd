#pragma once

#include "framework/inventory/TemporaryInventory.h"

namespace Lanmere::Tandrel::Inventory {

// Pending amounts on their way from one inventory (the source) to another, made by the source's
// Transfer and TransferAll. The source is not owned: it must outlive the transfer's To.
class TransferInventory final : public TemporaryInventory {
public:
    explicit TransferInventory(Inventory& source) : _source(&source) {}

    // For each pending item, in the order they were added: minus the pending amount to the source,
    // then the pending amount to `destination`, both with `reason` and each bounded on its own side.
    void To(Inventory& destination, Reason reason);

    Inventory& Source() const { return *_source; }

private:
    Inventory* _source;
};

}  // namespace Lanmere::Tandrel::Inventory
