#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "framework/inventory/Inventory.h"

namespace Platform::Engine { class PreferenceStore; }

namespace Lanmere::Tandrel::Inventory {

// An inventory kept in the engine's preference store, one text value per item: the key is
// KeyPrefix(), ".", the item's key (SoviPlayer.SoviCoin); the value the amount as decimal text
// zero-padded to ten digits, "-" first when negative ("0000000250", "-0000000001"). An item is read
// once, when it is first requested (0 when never stored, whatever its default; a stored amount
// outside the bounds stays as it is until the next bounded change, and is logged as an error) and
// written at every change. A stored text that is not a decimal integer of the range (cut short,
// another kind of value, a number beyond 32 bits) is written to the log as an error ("CTX") and read
// from the preference store's last good copy (PreferenceStore::BackupString), which is written back;
// when no copy holds a readable one it is removed and the item starts as one never stored, instead
// of failing every request for it and whatever asks for it.
//
// The store is the one given, else the live engine application's (Application::Preferences), read
// at every use; the store must outlive the inventory.
class PersistentInventory : public Inventory {
public:
    explicit PersistentInventory(Platform::Engine::PreferenceStore* store = nullptr);

    virtual std::string KeyPrefix() const = 0;

    // The store in use; std::logic_error when none was given and no application lives.
    Platform::Engine::PreferenceStore& Store() const;

    // "0000000250", "-0000000001".
    static std::string FormatAmount(std::int32_t amount);
    // A decimal integer (white space around it and a sign allowed); std::invalid_argument for
    // another text, std::out_of_range beyond 32 bits.
    static std::int32_t ParseAmount(std::string_view text);
    // The same for 64 bits (the stored date form).
    static std::int64_t ParseInt64(std::string_view text);
    // The amount (or 64-bit number) stored under the key; none when there is none or its text does
    // not read, which is logged and removed as said above.
    static std::optional<std::int32_t> ReadAmount(Platform::Engine::PreferenceStore& store, const std::string& key);
    static std::optional<std::int64_t> ReadInt64(Platform::Engine::PreferenceStore& store, const std::string& key);

protected:
    void PostAddToItem(Item& item) override;
    void PostCreateItem(Item& item) override;

private:
    Platform::Engine::PreferenceStore* store_;
};

}  // namespace Lanmere::Tandrel::Inventory
