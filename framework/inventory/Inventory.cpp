/*
 * Implements the shared machinery of an item store: it finds or makes the single object for an
 * item class, changes its amount and reports the change. Names resolve to a type value, type
 * values are checked, and the generic, type and text forms then meet in the same Internal methods.
 * Bounded and forced changes both end in AfterChange, so storing, logging and notifying happen in
 * one order. Subclasses supply what happens after an item is created and after its amount changes.
 * The table of known item classes is shared by the whole process, while items and listeners belong
 * to one inventory.
 */
#include "framework/inventory/Inventory.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

#include "framework/inventory/ILoggable.h"
#include "framework/inventory/TransferInventory.h"
#include "framework/tools/SafeListenerExtensions.h"
#include "platform/runtime/TypeRegistry.h"

namespace Lanmere::Tandrel::Inventory {
namespace {

using Platform::TypeInfo;

// Narrows a 64-bit result to the nearest 32-bit value, so 2147483647 + 1 gives 2147483647 instead
// of wrapping. Callers must widen an operand before they add or subtract, since a sum already
// taken in 32 bits would have overflowed.
std::int32_t Saturate(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// The item classes used through ItemClass<T>(): how to make each, and their full names.
struct KnownClasses {
    // Keyed by the address of the type value, so a lookup succeeds only with the same TypeInfo
    // object that was registered.
    std::unordered_map<const TypeInfo*, std::unique_ptr<Item> (*)()> factories;
    std::unordered_map<std::string, const TypeInfo*> byName;
};

// The table is built on the first call, so a class can be registered even while other static
// objects are still being initialised.
KnownClasses& Known() {
    static KnownClasses known;
    return known;
}

}  // namespace

Inventory::Inventory() = default;
Inventory::~Inventory() = default;
Inventory::Inventory(Inventory&&) noexcept = default;
Inventory& Inventory::operator=(Inventory&&) noexcept = default;

// emplace keeps an existing entry: registering a class again changes nothing, and the first class
// registered under a full name keeps that name.
void Inventory::RememberItemClass(const TypeInfo& type, Factory factory) {
    Known().factories.emplace(&type, factory);
    Known().byName.emplace(type.FullName(), &type);
}

const TypeInfo* Inventory::FindItemClass(std::string_view typeName) {
    if (const TypeInfo* type = Platform::TypeRegistry::Global().Find(typeName)) return type;
    const auto found = Known().byName.find(std::string(typeName));
    return found != Known().byName.end() ? found->second : nullptr;
}

const TypeInfo& Inventory::ResolveItemClass(std::string_view typeName) {
    const TypeInfo* type = FindItemClass(typeName);
    if (type == nullptr) throw std::runtime_error("Could not load type '" + std::string(typeName) + "'.");
    return *type;
}

// A class with a factory passes at once, because ItemClass has already proved at compile time that
// it derives from Item. Passing does not promise that the class can be constructed; CreateItem
// reports that.
void Inventory::CheckIfInventoryItem(const TypeInfo& type) {
    if (Known().factories.contains(&type) || type.IsSameOrSubclassOf(Platform::TypeOf<Item>())) return;
    throw std::invalid_argument(type.Name() + " is not a inventory item. Derive it from BaseInventoryItem.");
}

void Inventory::CheckIfTypeExists(const TypeInfo* type) {
    if (type == nullptr) throw std::invalid_argument("Couldn't find specified item type");
}

std::unique_ptr<Item> Inventory::CreateItem(const TypeInfo& type) {
    const auto factory = Known().factories.find(&type);
    if (factory != Known().factories.end()) return factory->second();
    if (auto item = Platform::TypeRegistry::Global().Create<Item>(type)) return item;
    throw std::invalid_argument("Cannot create an instance of " + type.FullName() + ".");
}

// The index is the vector's size before the push, so the third item gets index 2. Items live
// behind unique_ptr, which keeps returned references valid when the vector grows.
Item& Inventory::GetItem(const TypeInfo& type) {
    const auto found = itemIndex_.find(&type);
    if (found != itemIndex_.end()) return *storeItemDict_[found->second].item;
    std::unique_ptr<Item> item = CreateItem(type);
    PostCreateItem(*item);  // a failed load throws here, before the item is kept
    Item& kept = *item;
    itemIndex_.emplace(&type, storeItemDict_.size());
    storeItemDict_.push_back({&type, std::move(item)});
    return kept;
}

// Reading also creates: the first Get of a class makes and loads its item, which then takes part
// in TransferAll.
std::int32_t Inventory::GetInternal(const TypeInfo& type) { return GetItem(type).amount; }

void Inventory::AddInternal(const TypeInfo& type, std::int32_t diff, Reason reason) {
    // Returning before GetItem means a change of 0 neither creates the item nor stores, logs or
    // notifies anything.
    if (diff == 0) return;
    Item& item = GetItem(type);
    std::int64_t amount = static_cast<std::int64_t>(item.amount) + diff;
    if (amount < item.minAmount()) {
        amount = item.minAmount();
    } else if (amount > item.maxAmount()) {
        amount = item.maxAmount();
    }
    item.amount = static_cast<std::int32_t>(amount);
    // Passes on the requested change, not the applied one: with amount 5, minimum 0 and diff -8,
    // listeners receive (-8, 0). They are called even when clamping left the amount as it was.
    AfterChange(type, item, diff, reason);
}

void Inventory::ForceAddInternal(const TypeInfo& type, std::int32_t diff, Reason reason) {
    if (diff == 0) return;
    Item& item = GetItem(type);
    // Only the 32-bit range limits the result: 3 with diff -5 becomes -2 even when the item's
    // minimum is 0.
    item.amount = Saturate(static_cast<std::int64_t>(item.amount) + diff);
    AfterChange(type, item, diff, reason);
}

void Inventory::AfterChange(const TypeInfo& type, Item& item, std::int32_t diff, Reason reason) {
    PostAddToItem(item);
    if (ItemLogger* log = logger()) {
        if (const auto* loggable = dynamic_cast<const ILoggable*>(&item)) {
            log->Log(loggable->itemId(), diff, item.amount, reason);
        }
    }
    const auto listeners = _valueChangeListeners.find(&type);
    if (listeners == _valueChangeListeners.end()) return;
    // Removing the last listener erases this map entry, which would destroy the list while it is
    // being called; the copy outlives that.
    const ChangeListeners snapshot = listeners->second;  // a listener may add or remove listeners
    // Both numbers are copied before the first call, so if one listener changes the item again,
    // those after it still receive this change's amount.
    Tools::SafeInvoke(snapshot, static_cast<int>(diff), static_cast<int>(item.amount));
}

void Inventory::ResetInternal(const TypeInfo& type, Reason reason) {
    Item& item = GetItem(type);
    // Works as a bounded add through the virtual AddInternal, so a subclass's rules apply to
    // resets too. With default 3 and amount 10 the diff is -7; an item already at its default
    // gives 0 and nothing is reported.
    AddInternal(type, Saturate(static_cast<std::int64_t>(item.defaultAmount()) - item.amount), reason);
}

bool Inventory::HasInternal(const TypeInfo& type) { return GetItem(type).amount > 0; }

TransferInventory Inventory::TransferSingleInternal(const TypeInfo& type, std::int32_t diff) {
    TransferInventory transfer(*this);
    TransferToInternal(transfer, type, diff);
    return transfer;
}

TransferInventory Inventory::TransferSingleAllInternal(const TypeInfo& type) {
    Item& item = GetItem(type);
    // Takes only what lies above or below the default: amount 12 with default 5 transfers 7.
    return TransferSingleInternal(type, Saturate(static_cast<std::int64_t>(item.amount) - item.defaultAmount()));
}

void Inventory::TransferToInternal(TransferInventory& transfer, const TypeInfo& type, std::int32_t diff) {
    if (diff != 0) transfer.AddInternal(type, diff, std::nullopt);
}

TransferInventory Inventory::TransferAll() {
    TransferInventory transfer(*this);
    for (std::size_t i = 0; i < storeItemDict_.size(); ++i) {
        const StoredItem& stored = storeItemDict_[i];
        // May be negative: amount 2 with default 5 gives -3, which is transferred as a decrease.
        const std::int64_t pending = static_cast<std::int64_t>(stored.item->amount) - stored.item->defaultAmount();
        if (pending != 0) TransferToInternal(transfer, *stored.type, Saturate(pending));
    }
    return transfer;
}

void Inventory::AddListenerInternal(const TypeInfo& type, const ChangeListener& listener) {
    // Creates the listener list on first use but not the item, so listening does not load
    // anything.
    _valueChangeListeners[&type] += listener;
}

void Inventory::RemoveListenerInternal(const TypeInfo& type, const ChangeListener& listener) {
    const auto found = _valueChangeListeners.find(&type);
    if (found == _valueChangeListeners.end()) return;
    found->second -= listener;
    // Dropping an emptied list lets AfterChange return early for this class.
    if (found->second.IsNull()) _valueChangeListeners.erase(found);
}

Inventory::ChangeListeners Inventory::ListenersOf(const TypeInfo& type) const {
    const auto found = _valueChangeListeners.find(&type);
    return found != _valueChangeListeners.end() ? found->second : ChangeListeners();
}

// --- type forms

std::int32_t Inventory::Get(const TypeInfo& type) {
    // The type value comes from the caller at run time, so each type form checks it before an item
    // is looked up or a listener registered.
    CheckIfInventoryItem(type);
    return GetInternal(type);
}

void Inventory::Add(const TypeInfo& type, std::int32_t diff, Reason reason) {
    CheckIfInventoryItem(type);
    AddInternal(type, diff, reason);
}

void Inventory::ForceAdd(const TypeInfo& type, std::int32_t diff, Reason reason) {
    CheckIfInventoryItem(type);
    ForceAddInternal(type, diff, reason);
}

void Inventory::Reset(const TypeInfo& type, Reason reason) {
    CheckIfInventoryItem(type);
    ResetInternal(type, reason);
}

bool Inventory::Has(const TypeInfo& type) {
    CheckIfInventoryItem(type);
    return HasInternal(type);
}

TransferInventory Inventory::Transfer(const TypeInfo& type, std::int32_t diff) {
    CheckIfInventoryItem(type);
    return TransferSingleInternal(type, diff);
}

TransferInventory Inventory::TransferAll(const TypeInfo& type) {
    CheckIfInventoryItem(type);
    return TransferSingleAllInternal(type);
}

void Inventory::AddListener(const TypeInfo& type, const ChangeListener& listener) {
    CheckIfInventoryItem(type);
    AddListenerInternal(type, listener);
}

void Inventory::RemoveListener(const TypeInfo& type, const ChangeListener& listener) {
    CheckIfInventoryItem(type);
    RemoveListenerInternal(type, listener);
}

// --- text forms: Get and Has look the name up quietly and then check; the others resolve it

std::int32_t Inventory::Get(std::string_view typeName) {
    const TypeInfo* type = FindItemClass(typeName);
    CheckIfTypeExists(type);
    // Going through the type form repeats the item check, so a registered name whose class is not
    // an item is still refused.
    return Get(*type);
}

bool Inventory::Has(std::string_view typeName) {
    const TypeInfo* type = FindItemClass(typeName);
    CheckIfTypeExists(type);
    return Has(*type);
}

void Inventory::Add(std::string_view typeName, std::int32_t diff, Reason reason) {
    Add(ResolveItemClass(typeName), diff, reason);
}

void Inventory::ForceAdd(std::string_view typeName, std::int32_t diff, Reason reason) {
    ForceAdd(ResolveItemClass(typeName), diff, reason);
}

void Inventory::Reset(std::string_view typeName, Reason reason) { Reset(ResolveItemClass(typeName), reason); }

TransferInventory Inventory::Transfer(std::string_view typeName, std::int32_t diff) {
    return Transfer(ResolveItemClass(typeName), diff);
}

TransferInventory Inventory::TransferAll(std::string_view typeName) {
    // Naming a class creates its item if needed, unlike the TransferAll without arguments, which
    // visits only existing items.
    return TransferAll(ResolveItemClass(typeName));
}

void Inventory::AddListener(std::string_view typeName, const ChangeListener& listener) {
    AddListener(ResolveItemClass(typeName), listener);
}

void Inventory::RemoveListener(std::string_view typeName, const ChangeListener& listener) {
    // Listeners are keyed by type value, so one added through another form can be removed here
    // when the name resolves to the same TypeInfo object.
    RemoveListener(ResolveItemClass(typeName), listener);
}

}  // namespace Lanmere::Tandrel::Inventory
