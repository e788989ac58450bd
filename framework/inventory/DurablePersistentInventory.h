#pragma once

#include "framework/inventory/PersistentInventory.h"

namespace Lanmere::Tandrel::Inventory {

class DurableItem;

// A persistent inventory that also keeps timed items (DurableItem): such an item stores its end
// time under KeyPrefix(), ".", key, ".Expr" in the 64-bit date form as signed decimal text (local
// times read negative), and every amount added to it is that many minutes more, counted from now
// when it has expired, else from its end time; its amount stays 0. An amount stored under the plain
// key by older versions is turned into minutes from now on first use, and the plain key deleted.
// A consumable paired with a durable item (IDurablePaired) counts as present while that item is
// active, and a decrease of it is ignored then (ForceAdd still applies).
class DurablePersistentInventory : public PersistentInventory {
public:
    using PersistentInventory::PersistentInventory;

    // Whether a durable item is active: its end time lies after now (local time).
    static bool IsActive(const DurableItem& item);

protected:
    void AddInternal(const Platform::TypeInfo& type, std::int32_t diff, Reason reason) override;
    void PostAddToItem(Item& item) override;
    bool HasInternal(const Platform::TypeInfo& type) override;
    void PostCreateItem(Item& item) override;

private:
    // The item is paired with a durable item that is active now.
    bool IsPairActive(Item& item);
};

}  // namespace Lanmere::Tandrel::Inventory
