#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "framework/inventory/Item.h"
#include "framework/inventory/ItemLogger.h"
#include "framework/listeners/Listener.h"
#include "platform/runtime/TypeInfo.h"

namespace Lanmere::Tandrel::Inventory {

class TransferInventory;

// Why an amount changed ("level_passed", "cloud_login"); none for the pending amounts of a
// transfer.
using Reason = std::optional<std::string_view>;

// A store of items keyed by item class: each class gets one item object, made on the first request
// that names it and kept for the inventory's life. Every change takes one path: the amount is
// bounded by the item's minimum and maximum (the minimum tested first; the sum is taken in 64 bits,
// so a change past the 32-bit range ends at a bound instead of wrapping), handed to PostAddToItem
// (which persists it in a persistent inventory), to the logger (for ILoggable items) and then to
// the listeners of the item class, called through SafeInvoke with (the requested change, the
// amount after it). A listener may change the inventory again; that change runs in full first.
//
// Every operation comes in three forms: generic (`Get<Coin>()`), with the item class as a type
// value (`Get(Inventory::ItemClass<Coin>())`, checked: a class that is not an item throws
// std::invalid_argument "<Name> is not a inventory item. Derive it from BaseInventoryItem."), and
// with the class's full name (`Get("Game.Coin")`, resolved through the process's type registry or
// the classes already used generically; Get and Has throw std::invalid_argument "Couldn't find
// specified item type" for an unknown name, the other operations throw std::runtime_error "Could
// not load type '<name>'."). Transfers answer a TransferInventory (include
// framework/inventory/TransferInventory.h to use them).
//
// Main thread only. Listeners are held as given (strong references).
class Inventory {
public:
    using ChangeListener = Listener<void(int, int)>;
    using ChangeListeners = ListenerList<void(int, int)>;

    // One created item, in storeItemDict's order of creation.
    struct StoredItem {
        const Platform::TypeInfo* type = nullptr;
        std::unique_ptr<Item> item;
    };

    Inventory();
    virtual ~Inventory();
    Inventory(Inventory&&) noexcept;
    Inventory& operator=(Inventory&&) noexcept;

    // The item class T as the type forms take it; also lets the inventory make T by its type value
    // and find it by its full name.
    template <class T>
    static const Platform::TypeInfo& ItemClass() {
        static_assert(std::is_base_of_v<Item, T>, "inventory operations take item classes (derived from Item)");
        static_assert(!std::is_abstract_v<T> && std::is_default_constructible_v<T>,
                      "an item class is made with its parameterless constructor");
        static const bool remembered =
            (RememberItemClass(Platform::TypeOf<T>(), [] { return std::unique_ptr<Item>(new T()); }), true);
        (void)remembered;
        return Platform::TypeOf<T>();
    }

    // --- generic forms
    template <class T>
    std::int32_t Get() { return GetInternal(ItemClass<T>()); }
    template <class T>
    void Add(std::int32_t diff, Reason reason) { AddInternal(ItemClass<T>(), diff, reason); }
    // The change without bounds and without the durable-pair guard.
    template <class T>
    void ForceAdd(std::int32_t diff, Reason reason) { ForceAddInternal(ItemClass<T>(), diff, reason); }
    // Back to the item's default amount.
    template <class T>
    void Reset(Reason reason) { ResetInternal(ItemClass<T>(), reason); }
    template <class T>
    bool Has() { return HasInternal(ItemClass<T>()); }
    // A new transfer inventory from this one holding `diff` of the item (bounded like any amount).
    template <class T>
    auto Transfer(std::int32_t diff) { return TransferSingleInternal(ItemClass<T>(), diff); }
    // The same with the item's amount minus its default.
    template <class T>
    auto TransferAll() { return TransferSingleAllInternal(ItemClass<T>()); }
    template <class T>
    void AddListener(const ChangeListener& listener) { AddListenerInternal(ItemClass<T>(), listener); }
    template <class T>
    void RemoveListener(const ChangeListener& listener) { RemoveListenerInternal(ItemClass<T>(), listener); }

    // --- type forms
    std::int32_t Get(const Platform::TypeInfo& type);
    void Add(const Platform::TypeInfo& type, std::int32_t diff, Reason reason);
    void ForceAdd(const Platform::TypeInfo& type, std::int32_t diff, Reason reason);
    void Reset(const Platform::TypeInfo& type, Reason reason);
    bool Has(const Platform::TypeInfo& type);
    TransferInventory Transfer(const Platform::TypeInfo& type, std::int32_t diff);
    TransferInventory TransferAll(const Platform::TypeInfo& type);
    void AddListener(const Platform::TypeInfo& type, const ChangeListener& listener);
    void RemoveListener(const Platform::TypeInfo& type, const ChangeListener& listener);

    // --- text forms (the item class's full name)
    std::int32_t Get(std::string_view typeName);
    void Add(std::string_view typeName, std::int32_t diff, Reason reason);
    void ForceAdd(std::string_view typeName, std::int32_t diff, Reason reason);
    void Reset(std::string_view typeName, Reason reason);
    bool Has(std::string_view typeName);
    TransferInventory Transfer(std::string_view typeName, std::int32_t diff);
    TransferInventory TransferAll(std::string_view typeName);
    void AddListener(std::string_view typeName, const ChangeListener& listener);
    void RemoveListener(std::string_view typeName, const ChangeListener& listener);

    // Every item created so far whose amount differs from its default, with the amount minus the
    // default; items never requested are not included.
    TransferInventory TransferAll();

    // --- further members
    // The cached item, made and loaded on first use (a failed load throws and caches nothing).
    Item& GetItem(const Platform::TypeInfo& type);
    std::unique_ptr<Item> CreateItem(const Platform::TypeInfo& type);
    std::int32_t GetInternal(const Platform::TypeInfo& type);
    TransferInventory TransferSingleInternal(const Platform::TypeInfo& type, std::int32_t diff);
    TransferInventory TransferSingleAllInternal(const Platform::TypeInfo& type);
    // Adds `diff` of the item to the transfer inventory when `diff` is not 0.
    void TransferToInternal(TransferInventory& transfer, const Platform::TypeInfo& type, std::int32_t diff);
    static void CheckIfInventoryItem(const Platform::TypeInfo& type);
    static void CheckIfTypeExists(const Platform::TypeInfo* type);

    // storeItemDict: the items in order of creation.
    const std::vector<StoredItem>& storeItemDict() const { return storeItemDict_; }
    // The listeners of an item class (the null list when none).
    ChangeListeners ListenersOf(const Platform::TypeInfo& type) const;

protected:
    friend class TransferInventory;

    // The logger for loggable items, read anew on every change; none by default.
    virtual ItemLogger* logger() const { return nullptr; }
    virtual void AddInternal(const Platform::TypeInfo& type, std::int32_t diff, Reason reason);
    virtual void PostAddToItem(Item& item) = 0;
    virtual void ResetInternal(const Platform::TypeInfo& type, Reason reason);
    virtual bool HasInternal(const Platform::TypeInfo& type);
    virtual void PostCreateItem(Item& item) = 0;

    // AddInternal's steps without the bounds (not virtual: no guard of a subclass applies).
    void ForceAddInternal(const Platform::TypeInfo& type, std::int32_t diff, Reason reason);
    void AddListenerInternal(const Platform::TypeInfo& type, const ChangeListener& listener);
    void RemoveListenerInternal(const Platform::TypeInfo& type, const ChangeListener& listener);

private:
    using Factory = std::unique_ptr<Item> (*)();
    static void RememberItemClass(const Platform::TypeInfo& type, Factory factory);
    // The name resolved without failing (null when unknown).
    static const Platform::TypeInfo* FindItemClass(std::string_view typeName);
    // The name resolved, or std::runtime_error.
    static const Platform::TypeInfo& ResolveItemClass(std::string_view typeName);
    // PostAddToItem, the logger and the listeners of one change.
    void AfterChange(const Platform::TypeInfo& type, Item& item, std::int32_t diff, Reason reason);

    std::vector<StoredItem> storeItemDict_;
    std::unordered_map<const Platform::TypeInfo*, std::size_t> itemIndex_;
    std::unordered_map<const Platform::TypeInfo*, ChangeListeners> _valueChangeListeners;
};

}  // namespace Lanmere::Tandrel::Inventory
