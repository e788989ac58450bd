/*
 * Stores timed items as an expiry date, and lets a running timed item stand in for the counted
 * item paired with it. PostCreateItem loads the date and sets the key that PostAddToItem later
 * saves under, so it has to run first. Items that are not timed go on to PersistentInventory in
 * both.
 */
#include "framework/inventory/DurablePersistentInventory.h"

#include <optional>
#include <string>

#include "framework/inventory/DurableItem.h"
#include "framework/inventory/IDurablePaired.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/TimeSpan.h"

namespace Lanmere::Tandrel::Inventory {
namespace {

using Platform::DateTime;

// `from` plus `minutes`, held at the ends of the calendar instead of failing there (only a forced
// negative amount or centuries of extensions get there).
DateTime AddMinutes(DateTime from, std::int32_t minutes) {
    const std::int64_t ticks = static_cast<std::int64_t>(minutes) * Platform::TimeSpan::TicksPerMinute;
    // Compares with the room left instead of adding first, as the sum itself could overflow.
    // SpecifyKind keeps the kind of `from` at both ends.
    if (ticks > DateTime::MaxTicks - from.Ticks()) return DateTime::SpecifyKind(DateTime::MaxValue, from.Kind());
    if (ticks < DateTime::MinTicks - from.Ticks()) return DateTime::SpecifyKind(DateTime::MinValue, from.Kind());
    return from.AddMinutes(minutes);
}

}  // namespace

bool DurablePersistentInventory::IsActive(const DurableItem& item) { return item.expirationDate > DateTime::Now(); }

bool DurablePersistentInventory::IsPairActive(Item& item) {
    const auto* paired = dynamic_cast<const IDurablePaired*>(&item);
    if (paired == nullptr) return false;
    const auto* durable = dynamic_cast<const DurableItem*>(&GetItem(paired->durableItemPair()));
    return durable != nullptr && IsActive(*durable);
}

void DurablePersistentInventory::AddInternal(const Platform::TypeInfo& type, std::int32_t diff, Reason reason) {
    // While the pair runs, a diff of -5 ends here and costs nothing; gains still go through.
    if (diff < 0 && IsPairActive(GetItem(type))) return;
    PersistentInventory::AddInternal(type, diff, reason);
}

bool DurablePersistentInventory::HasInternal(const Platform::TypeInfo& type) {
    Item& item = GetItem(type);
    return item.amount > 0 || IsPairActive(item);
}

void DurablePersistentInventory::PostCreateItem(Item& item) {
    auto* durable = dynamic_cast<DurableItem*>(&item);
    if (durable == nullptr) {
        PersistentInventory::PostCreateItem(item);
        return;
    }
    Platform::Engine::PreferenceStore& store = Store();
    const std::string plainKey = KeyPrefix() + "." + item.key();
    item.finalKey = plainKey + ".Expr";
    // With no stored date the 0 gives the earliest date, so the item starts expired.
    durable->expirationDate = DateTime::FromBinary(ReadInt64(store, item.finalKey).value_or(0));
    // An amount found under the plain key is turned into minutes from now. The date is saved
    // before that key is deleted, so a stop in between repeats the conversion instead of losing
    // it; the deletion keeps later loads from granting it again.
    if (const std::optional<std::int32_t> minutes = ReadAmount(store, plainKey)) {
        durable->expirationDate = AddMinutes(DateTime::Now(), *minutes);
        store.SetString(item.finalKey, std::to_string(durable->expirationDate.ToBinary()));
        store.DeleteKey(plainKey);
    }
}

void DurablePersistentInventory::PostAddToItem(Item& item) {
    auto* durable = dynamic_cast<DurableItem*>(&item);
    if (durable == nullptr) {
        PersistentInventory::PostAddToItem(item);
        return;
    }
    const DateTime now = DateTime::Now();
    // A running item is extended from its end, an expired one from now: at 12:00, adding 30 moves
    // 12:20 to 12:50, but 11:00 to 12:30.
    durable->expirationDate = AddMinutes(durable->expirationDate < now ? now : durable->expirationDate, item.amount);
    // Cleared once it has gone into the date, so the same amount cannot become minutes twice.
    item.amount = 0;
    Store().SetString(item.finalKey, std::to_string(durable->expirationDate.ToBinary()));
}

}  // namespace Lanmere::Tandrel::Inventory
