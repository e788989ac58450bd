#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Lanmere::Corvane::Tools {

class JsonObject;

// A JSON array as the reader makes it.
using JsonList = std::vector<JsonObject>;

// A JSON object as the reader makes it: members in the order they first appeared, a later member of
// the same name replacing the earlier one's value in its place. Look-ups by name are hashed once the
// object has more than a handful of members, so large remote documents stay linear to read.
class JsonMap {
public:
    using Entry = std::pair<std::string, JsonObject>;
    using const_iterator = std::vector<Entry>::const_iterator;

    JsonMap() = default;

    // Defined below JsonObject: they need the complete entry type.
    std::size_t size() const;
    bool empty() const;
    const_iterator begin() const;
    const_iterator end() const;

    // The member's value, or nullptr.
    const JsonObject* Find(std::string_view key) const;
    JsonObject* Find(std::string_view key);
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    // Stores the value under the key: replaces the value of a present key, else appends.
    JsonObject& Set(std::string key, JsonObject value);
    // Removes the key; false when it was absent.
    bool Erase(std::string_view key);
    void Reserve(std::size_t count);

    bool operator==(const JsonMap& other) const;

private:
    std::ptrdiff_t IndexOf(std::string_view key) const;
    void Rehash(std::size_t slotCount);
    void IndexEntry(std::size_t index);

    std::vector<Entry> entries_;
    std::vector<std::int32_t> slots_;   // open addressing over entries_ indices, -1 empty; unused while small
};

// One value of a parsed JSON text. It holds exactly one raw kind: nothing (null), a text, a 64-bit
// integer (numbers without ".", "e", "E"), a 64-bit float, a boolean, a list or a map. The typed
// accessors convert between the kinds the tolerant way the SDK relies on (a failed conversion gives
// 0, false or an empty container, never an error); text to number is always invariant.
// A plain value type: copies are deep.
class JsonObject {
public:
    enum class Kind : std::uint8_t { Null, String, Long, Double, Bool, List, Map };

    JsonObject() = default;
    JsonObject(std::nullptr_t) {}
    JsonObject(bool value) : value_(value) {}
    template <std::integral I>
        requires(!std::same_as<I, bool> && !std::same_as<I, char>)
    JsonObject(I value) : value_(static_cast<std::int64_t>(value)) {}
    JsonObject(double value) : value_(value) {}
    JsonObject(std::string value) : value_(std::move(value)) {}
    JsonObject(std::string_view value) : value_(std::string(value)) {}
    JsonObject(const char* value) : value_(std::string(value)) {}
    JsonObject(JsonList value) : value_(std::move(value)) {}
    JsonObject(JsonMap value) : value_(std::move(value)) {}

    Kind GetKind() const { return static_cast<Kind>(value_.index()); }
    bool IsNull() const { return value_.index() == 0; }

    // The raw value, for callers that switch on the kind.
    const std::string* AsString() const { return std::get_if<std::string>(&value_); }
    const std::int64_t* AsLong() const { return std::get_if<std::int64_t>(&value_); }
    const double* AsDouble() const { return std::get_if<double>(&value_); }
    const bool* AsBool() const { return std::get_if<bool>(&value_); }
    const JsonList* AsList() const { return std::get_if<JsonList>(&value_); }
    const JsonMap* AsMap() const { return std::get_if<JsonMap>(&value_); }
    JsonList* AsList() { return std::get_if<JsonList>(&value_); }
    JsonMap* AsMap() { return std::get_if<JsonMap>(&value_); }

    // Text: itself; integer: decimal; float: 15 significant digits; boolean: "True"/"False";
    // list or map: its compact JSON text; null: the empty text (see IsNull).
    std::string StringValue() const;
    // Text: an invariant integer parse with optional sign and surrounding blanks, 0 when it fails;
    // float: truncated toward zero; boolean: 1 or 0; anything else 0.
    std::int64_t LongValue() const;
    // LongValue's low 32 bits.
    std::int32_t IntValue() const { return static_cast<std::int32_t>(static_cast<std::uint64_t>(LongValue())); }
    // Text: an invariant float parse in any number style, 0 when it fails; numbers converted;
    // boolean 1 or 0; anything else 0.
    double DoubleValue() const;
    // DoubleValue narrowed to 32 bits (beyond the float range: infinity).
    float FloatValue() const;
    // True only for the texts "true", "on", "1", the integer 1, the float 1.0 and true itself.
    bool BoolValue() const;
    // The list, or an empty list for every other kind (a map included).
    const JsonList& ArrayValue() const;
    // The map, or an empty map for every other kind (a list included).
    const JsonMap& DictValue() const;

    // Member access on a map (nullptr when this is no map or the key is absent).
    const JsonObject* Find(std::string_view key) const;

    bool operator==(const JsonObject& other) const { return value_ == other.value_; }

private:
    std::variant<std::monostate, std::string, std::int64_t, double, bool, JsonList, JsonMap> value_;
};

inline std::size_t JsonMap::size() const { return entries_.size(); }
inline bool JsonMap::empty() const { return entries_.empty(); }
inline JsonMap::const_iterator JsonMap::begin() const { return entries_.cbegin(); }
inline JsonMap::const_iterator JsonMap::end() const { return entries_.cend(); }
inline void JsonMap::Reserve(std::size_t count) { entries_.reserve(count); }

}  // namespace Lanmere::Corvane::Tools
