#include "sdk/core/json/JsonObject.h"

#include <algorithm>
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

JsonMap::JsonMap(const JsonMap& other) : entries_(other.entries_) {
    if (other.slots_ != nullptr) {
        const std::size_t count = static_cast<std::size_t>(other.slots_[0]) + 1;
        slots_ = std::make_unique<std::int32_t[]>(count);
        std::copy(other.slots_.get(), other.slots_.get() + count, slots_.get());
    }
}

JsonMap& JsonMap::operator=(const JsonMap& other) {
    if (this != &other) *this = JsonMap(other);
    return *this;
}

std::ptrdiff_t JsonMap::IndexOf(std::string_view key) const {
    if (slots_ == nullptr) {
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            if (EqualsOrdinal(entries_[i].first, key)) return static_cast<std::ptrdiff_t>(i);
        }
        return -1;
    }
    const std::size_t mask = static_cast<std::size_t>(slots_[0]) - 1;
    const std::int32_t* slots = slots_.get() + 1;
    for (std::size_t slot = HashKey(key) & mask;; slot = (slot + 1) & mask) {
        const std::int32_t index = slots[slot];
        if (index < 0) return -1;
        if (EqualsOrdinal(entries_[static_cast<std::size_t>(index)].first, key)) return index;
    }
}

void JsonMap::IndexEntry(std::size_t index) {
    const std::size_t mask = static_cast<std::size_t>(slots_[0]) - 1;
    std::int32_t* slots = slots_.get() + 1;
    std::size_t slot = HashKey(entries_[index].first) & mask;
    while (slots[slot] >= 0) slot = (slot + 1) & mask;
    slots[slot] = static_cast<std::int32_t>(index);
}

void JsonMap::Rehash(std::size_t slotCount) {
    slots_ = std::make_unique<std::int32_t[]>(slotCount + 1);
    slots_[0] = static_cast<std::int32_t>(slotCount);
    std::fill(slots_.get() + 1, slots_.get() + 1 + slotCount, -1);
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

JsonObject& JsonMap::Append(std::string&& key, JsonObject&& value) {
    entries_.emplace_back(std::move(key), std::move(value));
    if (entries_.size() > kIndexFrom) {
        const std::size_t slotCount = slots_ == nullptr ? 0 : static_cast<std::size_t>(slots_[0]);
        if (entries_.size() * 2 > slotCount) {
            std::size_t grown = 32;
            while (grown < entries_.size() * 4) grown *= 2;
            Rehash(grown);
        } else {
            IndexEntry(entries_.size() - 1);
        }
    }
    return entries_.back().second;
}

JsonObject& JsonMap::Set(std::string key, JsonObject value) {
    const auto index = IndexOf(key);
    if (index >= 0) {
        auto& slot = entries_[static_cast<std::size_t>(index)].second;
        slot = std::move(value);
        return slot;
    }
    return Append(std::move(key), std::move(value));
}

void JsonMap::SetAll(Entry* first, Entry* last) {
    for (; first != last; ++first) {
        const auto index = IndexOf(first->first);
        if (index >= 0) entries_[static_cast<std::size_t>(index)].second = std::move(first->second);
        else Append(std::move(first->first), std::move(first->second));
    }
}

bool JsonMap::Erase(std::string_view key) {
    const auto index = IndexOf(key);
    if (index < 0) return false;
    entries_.erase(entries_.begin() + index);
    if (slots_ != nullptr) Rehash(static_cast<std::size_t>(slots_[0]));
    return true;
}

bool JsonMap::operator==(const JsonMap& other) const { return entries_ == other.entries_; }

// ---- JsonObject ----

void JsonObject::CopyFrom(const JsonObject& other) {
    switch (other.kind_) {
        case Kind::Null: return;
        case Kind::String: new (&string_) std::string(other.string_); break;
        case Kind::Long: long_ = other.long_; break;
        case Kind::Double: double_ = other.double_; break;
        case Kind::Bool: bool_ = other.bool_; break;
        case Kind::List: new (&list_) JsonList(other.list_); break;
        case Kind::Map: new (&map_) JsonMap(other.map_); break;
    }
    kind_ = other.kind_;
}

bool JsonObject::operator==(const JsonObject& other) const {
    if (kind_ != other.kind_) return false;
    switch (kind_) {
        case Kind::Null: return true;
        case Kind::String: return string_ == other.string_;
        case Kind::Long: return long_ == other.long_;
        case Kind::Double: return double_ == other.double_;
        case Kind::Bool: return bool_ == other.bool_;
        case Kind::List: return list_ == other.list_;
        case Kind::Map: return map_ == other.map_;
    }
    return false;
}

std::string JsonObject::StringValue() const {
    std::string out;
    switch (GetKind()) {
        case Kind::Null: break;
        case Kind::String: return string_;
        case Kind::Long: detail::JsonTextWriter::AppendLong(out, long_); break;
        case Kind::Double: detail::JsonTextWriter::AppendDouble(out, double_); break;
        case Kind::Bool: detail::JsonTextWriter::AppendBool(out, bool_); break;
        case Kind::List:
        case Kind::Map: detail::JsonTextWriter::AppendJsonObject(out, *this); break;
    }
    return out;
}

std::int64_t JsonObject::LongValue() const {
    switch (GetKind()) {
        case Kind::String: {
            std::int64_t parsed = 0;
            return detail::ParseInt64(string_, detail::NumberStyle::Integer, parsed) ? parsed : 0;
        }
        case Kind::Long: return long_;
        case Kind::Double: return Truncate(double_);
        case Kind::Bool: return bool_ ? 1 : 0;
        default: return 0;
    }
}

double JsonObject::DoubleValue() const {
    switch (GetKind()) {
        case Kind::String: {
            double parsed = 0;
            return detail::ParseDouble(string_, detail::NumberStyle::Any, parsed) ? parsed : 0;
        }
        case Kind::Long: return static_cast<double>(long_);
        case Kind::Double: return double_;
        case Kind::Bool: return bool_ ? 1 : 0;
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
            const auto& text = string_;
            return text == "true" || text == "on" || text == "1";
        }
        case Kind::Long: return long_ == 1;
        case Kind::Double: return double_ == 1.0;
        case Kind::Bool: return bool_;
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
