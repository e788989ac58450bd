#pragma once

#include <cmath>
#include <concepts>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "sdk/core/data/PersistentDataDomain.h"
#include "sdk/core/json/BoxedValue.h"
#include "sdk/core/json/CorvaneJson.h"

namespace Lanmere::Corvane::Core {

// The SDK's own key-value store, apart from the platform's preference store: named domains of text
// keys to values, each domain in memory and in one enciphered file of its own under
// "CRV.Preferences" in the app's persistent data folder (see PersistentDataDomain). Reads come from
// memory; every change is saved asynchronously, gathered over 100 ms; a pause saves every domain at
// once (Init follows the SDK's pause tracking). An empty domain name means "Default".
//
// Values: booleans, integers of every width, floats and texts are held as they are (so a 32-bit 5
// and a 64-bit 5 differ; `long long` and its kin as the integer of their width and signedness);
// anything else (records, lists, maps, enumerations, dates) as its compact JSON text; setting
// nothing (nullptr, an empty optional or pointer) deletes the key. A float that is not finite is
// refused with a "DATA" error line and changes nothing, since it has no JSON form that would read
// back. After a reload, whole numbers are 64-bit integers and other numbers 64-bit floats; typed
// reads convert (Get<int> of a 64-bit 5 is 5, Get<std::string> of a record its JSON text).
//
// Any thread. Process-wide, as the system has it.
class PersistentData {
public:
    PersistentData() = delete;

    static constexpr std::string_view DEFAULT_DOMAIN = "Default";

    // Start-up step: follows the SDK's pause tracking (a persistent listener), so that every pause
    // saves every domain at once.
    static void Init();
    // The pause hook: paused saves every domain at once; resuming does nothing.
    static void OnApplicationPause(bool paused);

    template <class T>
    static void Set(std::string_view key, const T& value, std::string_view domain = {});
    static void Set(std::string_view key, std::nullptr_t, std::string_view domain = {}) { Delete(key, domain); }
    static void Set(std::string_view key, const char* value, std::string_view domain = {}) {
        if (value == nullptr) Delete(key, domain);   // no text at all is nothing, as null is
        else Set(key, std::string(value), domain);
    }

    // The held value converted to T, or defaultValue when the key is absent.
    template <class T>
    static T Get(std::string_view key, const T& defaultValue, std::string_view domain = {});
    // The same with the default made by the getter, called only when the key is absent.
    template <class T, class Getter>
        requires std::is_invocable_r_v<T, Getter>
    static T Get(std::string_view key, Getter&& defaultValueGetter, std::string_view domain = {});
    // True and the converted value when present; false and T's zero value when absent.
    template <class T>
    static bool TryGet(std::string_view key, T& value, std::string_view domain = {});
    // The held value as it is; std::nullopt when absent.
    static std::optional<Tools::BoxedValue> GetRaw(std::string_view key, std::string_view domain = {});

    static bool Has(std::string_view key, std::string_view domain = {});
    // Removes the key; a save follows when it was present.
    static void Delete(std::string_view key, std::string_view domain = {});
    // Empties the domain, saves it at once (which deletes its file) and drops it.
    static void DeleteDomain(std::string_view domain = {});
    // Empties and saves every domain, drops them all, and deletes the "CRV.Preferences" folder.
    static void DeleteAll();
    static void Save(std::string_view domain = {});
    static void SaveAll();
    // Drops the domain and reads it again from its file.
    static void ReloadDomain(std::string_view domain = {});

    // The folder of the domain files: NativeData.PersistentDataPath plus "CRV.Preferences".
    static std::filesystem::path Folder();
    // The registered domain of that name, created (and read from its file) on first use.
    static std::shared_ptr<PersistentDataDomain> GetDomainData(std::string_view domain);

    // Blocks until every save asked for so far has ended (tests, and a clean shutdown).
    static void WaitForSaves();
    // The shutdown's save: SaveAll and WaitForSaves until every domain is written (a few rounds at
    // most). A change made while its domain was being written is otherwise saved by a follow-up
    // that the write queues for the next frame, which never comes at exit.
    static void SaveAllForExit();
    // The domains in use whose changes are not all written (a save waits or writes, or the last one
    // failed), by name. After SaveAll and WaitForSaves at the end of a run: the data that is lost.
    static std::vector<std::string> UnsavedDomains();
    // The names of the domains in use, sorted.
    static std::vector<std::string> DomainNames();
    // Drops every domain without saving (test fixtures; call WaitForSaves first).
    static void ResetForTests();

private:
    static std::string DomainName(std::string_view domain);
    static void SetValue(std::string_view key, Tools::BoxedValue value, std::string_view domain);
    static void RefuseNonFinite(std::string_view key, std::string_view domain);

    template <class T>
    static T ConvertTo(const Tools::BoxedValue& value);
};

// ---- implementation ----

namespace detail {

template <class T>
inline constexpr bool IsHeldAsItIs = Tools::detail::IsAlternativeOf<T, Tools::BoxedValue>::value &&
                                     !std::is_same_v<T, std::monostate>;

}  // namespace detail

template <class T>
void PersistentData::Set(std::string_view key, const T& value, std::string_view domain) {
    if constexpr (std::is_same_v<T, Tools::BoxedValue>) {
        if (const auto* f = std::get_if<float>(&value); f != nullptr && !std::isfinite(*f)) return RefuseNonFinite(key, domain);
        if (const auto* d = std::get_if<double>(&value); d != nullptr && !std::isfinite(*d)) return RefuseNonFinite(key, domain);
        SetValue(key, value, domain);
    } else if constexpr (Tools::detail::OptionalKind<T>) {
        if (!value) Delete(key, domain);
        else Set(key, *value, domain);
    } else if constexpr (Tools::detail::PointerKind<T>) {
        // A record held through a pointer is stored as its JSON text; no record at all deletes.
        if (!value) Delete(key, domain);
        else SetValue(key, Tools::CorvaneJson::Serialize(value), domain);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view> && !std::is_same_v<T, std::string>) {
        SetValue(key, std::string(std::string_view(value)), domain);
    } else if constexpr (detail::IsHeldAsItIs<T> || Tools::detail::IntegerKind<T>) {
        if constexpr (std::is_floating_point_v<T>) {
            if (!std::isfinite(value)) return RefuseNonFinite(key, domain);
        }
        // `long long` and its kin are held as the integer of their width and signedness.
        SetValue(key, Tools::Box(value), domain);
    } else {
        static_assert(!Tools::detail::CharacterKind<T>, "store a character as a text");
        SetValue(key, Tools::CorvaneJson::Serialize(value), domain);
    }
}

template <class T>
T PersistentData::ConvertTo(const Tools::BoxedValue& value) {
    if constexpr (detail::IsHeldAsItIs<T> || Tools::detail::IntegerKind<T>) {
        return Tools::CorvaneJson::ConvertTo<T>(value);
    } else {
        if (const auto* text = std::get_if<std::string>(&value)) return Tools::CorvaneJson::Deserialize<T>(*text);
        return Tools::CorvaneJson::Deserialize<T>(Tools::CorvaneJson::ConvertTo<std::string>(value));
    }
}

template <class T>
T PersistentData::Get(std::string_view key, const T& defaultValue, std::string_view domain) {
    const auto held = GetRaw(key, domain);
    return held ? ConvertTo<T>(*held) : defaultValue;
}

template <class T, class Getter>
    requires std::is_invocable_r_v<T, Getter>
T PersistentData::Get(std::string_view key, Getter&& defaultValueGetter, std::string_view domain) {
    const auto held = GetRaw(key, domain);
    return held ? ConvertTo<T>(*held) : static_cast<T>(defaultValueGetter());
}

template <class T>
bool PersistentData::TryGet(std::string_view key, T& value, std::string_view domain) {
    const auto held = GetRaw(key, domain);
    value = held ? ConvertTo<T>(*held) : T{};
    return held.has_value();
}

}  // namespace Lanmere::Corvane::Core
