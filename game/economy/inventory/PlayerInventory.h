#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "framework/context/Hooks.h"
#include "framework/inventory/PersistentInventory.h"
#include "game/economy/inventory/ItemLoggers.h"
#include "game/shell/events/ItemType.h"

namespace Game {

// An item kind that has no item class, asked of AddByItemType or GetByItemType: names the
// argument ("itemType") and carries its value.
class ItemTypeOutOfRangeError final : public std::out_of_range {
public:
    ItemTypeOutOfRangeError(std::string paramName, std::int32_t actualValue);

    const std::string& ParamName() const { return paramName_; }
    std::int32_t ActualValue() const { return actualValue_; }

private:
    std::string paramName_;
    std::int32_t actualValue_;
};

// The player's persistent inventory: every item under "SoviPlayer." + its key in the engine's
// preference store, as ten-digit text. An item never stored reads 0, whatever its default, until its
// first change or a Reset stores it; the game's start (Initialize) resets the set number when it
// was never stored. Goods by kind (Hint, Coin, MultipleHint,
// KoiToken, TempleStone) go through the game constants' item map. App-wide, created by the
// composition root.
class PlayerInventory final : public Lanmere::Tandrel::Inventory::PersistentInventory,
                              public Lanmere::Tandrel::IInitializable {
public:
    static constexpr const char* PREFIX = "SoviPlayer";

    using PersistentInventory::PersistentInventory;

    std::string KeyPrefix() const override { return PREFIX; }

    // Adds `amount` of the item of that kind; ItemTypeOutOfRangeError for a kind without an item
    // class, before anything changes.
    void AddByItemType(ItemType itemType, std::int32_t amount, std::string_view reason);
    // The amount held of that kind; the same error for a kind without an item class.
    std::int32_t GetByItemType(ItemType itemType);

    // The game's start: the set number, whose default is 1 and which the sets read from the first
    // frame on, is Reset when it was never stored, which stores that default, so that a fresh
    // install starts on set 1. Every other item loads on first use.
    void Initialize() override;

protected:
    Lanmere::Tandrel::Inventory::ItemLogger* logger() const override { return &logger_; }

private:
    const Platform::TypeInfo& ItemClassOf(ItemType itemType) const;

    mutable PlayerItemLogger logger_;
};

}  // namespace Game
