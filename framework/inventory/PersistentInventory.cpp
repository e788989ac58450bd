#include "framework/inventory/PersistentInventory.h"

#include <cstdlib>
#include <exception>
#include <limits>
#include <stdexcept>
#include <string>

#include "framework/facades/Log.h"
#include "platform/engine/Application.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/runtime/AsciiText.h"

namespace Lanmere::Tandrel::Inventory {
namespace {

// A decimal integer within [min, max], as the runtime's integer parsing reads it.
std::int64_t ParseInteger(std::string_view text, std::int64_t min, std::int64_t max, const char* typeName) {
    text = Platform::TrimAsciiSpace(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) throw std::invalid_argument("Input string was not in a correct format.");
    // Accumulate as a negative number, which reaches the minimum of the type.
    std::int64_t value = 0;
    bool overflow = false;
    for (char c : text) {
        if (c < '0' || c > '9') throw std::invalid_argument("Input string was not in a correct format.");
        const int digit = c - '0';
        if (value < (std::numeric_limits<std::int64_t>::min() + digit) / 10) overflow = true;
        if (!overflow) value = value * 10 - digit;
    }
    if (!negative) {
        if (!overflow && value == std::numeric_limits<std::int64_t>::min()) overflow = true;
        value = overflow ? 0 : -value;
    }
    if (overflow || value < min || value > max) {
        throw std::out_of_range(std::string("Value was either too large or too small for an ") + typeName + ".");
    }
    return value;
}

// The stored text of the key read by `parse`. A text that does not read is logged as an error
// (a level every build keeps) and read from the preference store's last good copy, which is written
// back; when no good copy holds one, the spoilt text is removed and the key reads as never stored.
template <class Parse>
auto ReadStored(Platform::Engine::PreferenceStore& store, const std::string& key, Parse parse)
    -> std::optional<decltype(parse(std::string_view()))> {
    if (!store.HasKey(key)) return std::nullopt;
    const std::string text = store.GetString(key);
    try {
        return parse(text);
    } catch (const std::exception& error) {
        const std::string problem = key + " does not hold a stored amount (\"" + text + "\": " + error.what() + ")";
        if (const std::optional<std::string> good = store.BackupString(key)) {
            try {
                auto value = parse(*good);
                Corvane::Log::Severe("CTX", problem + "; it reads " + *good + " from the last good copy");
                store.SetString(key, *good);
                return value;
            } catch (const std::exception&) {
                // the copy is spoilt too
            }
        }
        Corvane::Log::Severe("CTX", problem + "; no good copy holds it, it is reset");
        store.DeleteKey(key);
        return std::nullopt;
    }
}

}  // namespace

PersistentInventory::PersistentInventory(Platform::Engine::PreferenceStore* store) : store_(store) {}

Platform::Engine::PreferenceStore& PersistentInventory::Store() const {
    if (store_ != nullptr) return *store_;
    if (Platform::Engine::Application* app = Platform::Engine::Application::TryCurrent()) return app->Preferences();
    throw std::logic_error("A persistent inventory needs a preference store: none was given and no application lives");
}

std::string PersistentInventory::FormatAmount(std::int32_t amount) {
    const std::int64_t value = amount;
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (digits.size() < 10) digits.insert(0, 10 - digits.size(), '0');
    return value < 0 ? "-" + digits : digits;
}

std::int32_t PersistentInventory::ParseAmount(std::string_view text) {
    return static_cast<std::int32_t>(ParseInteger(text, std::numeric_limits<std::int32_t>::min(),
                                                  std::numeric_limits<std::int32_t>::max(), "Int32"));
}

std::int64_t PersistentInventory::ParseInt64(std::string_view text) {
    return ParseInteger(text, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max(),
                        "Int64");
}

void PersistentInventory::PostCreateItem(Item& item) {
    item.finalKey = KeyPrefix() + "." + item.key();
    Platform::Engine::PreferenceStore& store = Store();
    item.amount = ReadAmount(store, item.finalKey).value_or(0);
    if (item.amount < item.minAmount() || item.amount > item.maxAmount()) {
        // Kept as stored until the next change clamps it; said, as a sign of a spoilt value.
        Corvane::Log::Severe("CTX", item.finalKey + " holds " + std::to_string(item.amount) + ", outside its range " +
                                       std::to_string(item.minAmount()) + ".." + std::to_string(item.maxAmount()) +
                                       "; it stays until the next change");
    }
}

std::optional<std::int32_t> PersistentInventory::ReadAmount(Platform::Engine::PreferenceStore& store, const std::string& key) {
    return ReadStored(store, key, &ParseAmount);
}

std::optional<std::int64_t> PersistentInventory::ReadInt64(Platform::Engine::PreferenceStore& store, const std::string& key) {
    return ReadStored(store, key, &ParseInt64);
}

void PersistentInventory::PostAddToItem(Item& item) { Store().SetString(item.finalKey, FormatAmount(item.amount)); }

}  // namespace Lanmere::Tandrel::Inventory
