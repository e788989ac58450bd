#pragma once

namespace Platform { class TypeInfo; }

namespace Lanmere::Tandrel::Inventory {

// Implemented by a consumable item paired with a durable item: while the durable item is active the
// consumable counts as present and cannot be decreased (in a durable persistent inventory). Answer
// the durable class with Inventory::ItemClass<TheDurableItem>(), so that it can be made.
class IDurablePaired {
public:
    virtual ~IDurablePaired() = default;
    virtual const Platform::TypeInfo& durableItemPair() const = 0;
};

}  // namespace Lanmere::Tandrel::Inventory
