#include "sdk/core/json/JsonObject.h"

#include <cmath>
#include <functional>
#include <limits>

#include "sdk/core/json/detail/JsonNumbers.h"
#include "sdk/core/json/detail/JsonTextWriter.h"

namespace Lanmere::Corvane::Tools {
namespace {

constexpr std::size_t kIndexFrom = 8;   // members before look-ups are hashed

std::size_t HashKey(std::string_view key) { return std::hash<std::string_view>{}(key); }

// A double truncated toward zero into 64 bits; out-of-range and NaN values give the value the
// system's conversion gives on this platform family (the minimum).
std::int64_t Truncate(double value) {
    if (!(value > -9223372036854775808.0 && value < 9223372036854775808.0)) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(value);
}

bool EqualsOrdinal(const std::string& a, std::string_view b) { return a == b; }

}  // namespace

// ---- JsonMap ----

std::ptrdiff_t JsonMap::IndexOf(std::string_view key) const {
    if (slots_.empty()) {
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            if (EqualsOrdinal(entries_[i].first, key)) return static_cast<std::ptrdiff_t>(i);
        }
        return -1;
    }
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t slot = HashKey(key) & mask;; slot = (slot + 1) & mask) {
        const std::int32_t index = slots_[slot];
        if (index < 0) return -1;
        if (EqualsOrdinal(entries_[static_cast<std::size_t>(index)].first, key)) return index;
    }
}

void JsonMap::IndexEntry(std::size_t index) {
    const std::size_t mask = slots_.size() - 1;
    std::size_t slot = HashKey(entries_[index].first) & mask;
    while (slots_[slot] >= 0) slot = (slot + 1) & mask;
    slots_[slot] = static_cast<std::int32_t>(index);
}

void JsonMap::Rehash(std::size_t slotCount) {
    slots_.assign(slotCount, -1);
    for (std::size_t i = 0; i < entries_.size(); ++i) IndexEntry(i);
}

const JsonObject* JsonMap::Find(std::string_view key) const {
    const auto index = IndexOf(key);
    return index < 0 ? nullptr : &entries_[static_cast<std::size_t>(index)].second;
}

JsonObject* JsonMap::Find(std::string_view key) {
    const auto index = IndexOf(key);
    return index < 0 ? nullptr : &entries_[static_cast<std::size_t>(index)].second;
}

JsonObject& JsonMap::Set(std::string key, JsonObject value) {
    const auto index = IndexOf(key);
    if (index >= 0) {
        auto& slot = entries_[static_cast<std::size_t>(index)].second;
        slot = std::move(value);
        return slot;
    }
    entries_.emplace_back(std::move(key), std::move(value));
    if (entries_.size() > kIndexFrom) {
        if (entries_.size() * 2 > slots_.size()) {
            std::size_t slotCount = 32;
            while (slotCount < entries_.size() * 4) slotCount *= 2;
            Rehash(slotCount);
        } else {
            IndexEntry(entries_.size() - 1);
        }
    }
    return entries_.back().second;
}

bool JsonMap::Erase(std::string_view key) {
    const auto index = IndexOf(key);
    if (index < 0) return false;
    entries_.erase(entries_.begin() + index);
    if (!slots_.empty()) Rehash(slots_.size());
    return true;
}

bool JsonMap::operator==(const JsonMap& other) const { return entries_ == other.entries_; }

// ---- JsonObject ----

std::string JsonObject::StringValue() const {
    std::string out;
    switch (GetKind()) {
        case Kind::Null: break;
        case Kind::String: return std::get<std::string>(value_);
        case Kind::Long: detail::JsonTextWriter::AppendLong(out, std::get<std::int64_t>(value_)); break;
        case Kind::Double: detail::JsonTextWriter::AppendDouble(out, std::get<double>(value_)); break;
        case Kind::Bool: detail::JsonTextWriter::AppendBool(out, std::get<bool>(value_)); break;
        case Kind::List:
        case Kind::Map: detail::JsonTextWriter::AppendJsonObject(out, *this); break;
    }
    return out;
}

std::int64_t JsonObject::LongValue() const {
    switch (GetKind()) {
        case Kind::String: {
            std::int64_t parsed = 0;
            return detail::ParseInt64(std::get<std::string>(value_), detail::NumberStyle::Integer, parsed) ? parsed : 0;
        }
        case Kind::Long: return std::get<std::int64_t>(value_);
        case Kind::Double: return Truncate(std::get<double>(value_));
        case Kind::Bool: return std::get<bool>(value_) ? 1 : 0;
        default: return 0;
    }
}

double JsonObject::DoubleValue() const {
    switch (GetKind()) {
        case Kind::String: {
            double parsed = 0;
            return detail::ParseDouble(std::get<std::string>(value_), detail::NumberStyle::Any, parsed) ? parsed : 0;
        }
        case Kind::Long: return static_cast<double>(std::get<std::int64_t>(value_));
        case Kind::Double: return std::get<double>(value_);
        case Kind::Bool: return std::get<bool>(value_) ? 1 : 0;
        default: return 0;
    }
}

float JsonObject::FloatValue() const {
    const double value = DoubleValue();
    if (std::isfinite(value) && std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max())) {
        return value > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
    }
    return static_cast<float>(value);
}

bool JsonObject::BoolValue() const {
    switch (GetKind()) {
        case Kind::String: {
            const auto& text = std::get<std::string>(value_);
            return text == "true" || text == "on" || text == "1";
        }
        case Kind::Long: return std::get<std::int64_t>(value_) == 1;
        case Kind::Double: return std::get<double>(value_) == 1.0;
        case Kind::Bool: return std::get<bool>(value_);
        default: return false;
    }
}

const JsonList& JsonObject::ArrayValue() const {
    static const JsonList empty;
    const auto* list = AsList();
    return list != nullptr ? *list : empty;
}

const JsonMap& JsonObject::DictValue() const {
    static const JsonMap empty;
    const auto* map = AsMap();
    return map != nullptr ? *map : empty;
}

const JsonObject* JsonObject::Find(std::string_view key) const {
    const auto* map = AsMap();
    return map != nullptr ? map->Find(key) : nullptr;
}

}  // namespace Lanmere::Corvane::Tools
