#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <memory>
#include <new>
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

    // Defined below JsonObject: they need the complete entry type.
    JsonMap();
    JsonMap(const JsonMap& other);
    JsonMap(JsonMap&& other) noexcept;
    JsonMap& operator=(const JsonMap& other);
    JsonMap& operator=(JsonMap&& other) noexcept;
    ~JsonMap();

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
    // Set for each entry in order, moving from them.
    void SetAll(Entry* first, Entry* last);
    // Removes the key; false when it was absent.
    bool Erase(std::string_view key);
    void Reserve(std::size_t count);

    bool operator==(const JsonMap& other) const;

private:
    std::ptrdiff_t IndexOf(std::string_view key) const;
    JsonObject& Append(std::string&& key, JsonObject&& value);
    void Rehash(std::size_t slotCount);
    void IndexEntry(std::size_t index);

    std::vector<Entry> entries_;
    // Open addressing over entries_ indices, -1 empty, after the slot count in the first element;
    // none while the map is small.
    std::unique_ptr<std::int32_t[]> slots_;
};

// One value of a parsed JSON text. It holds exactly one raw kind: nothing (null), a text, a 64-bit
// integer (numbers without ".", "e", "E"), a 64-bit float, a boolean, a list or a map. The typed
// accessors convert between the kinds the tolerant way the SDK relies on (a failed conversion gives
// 0, false or an empty container, never an error); text to number is always invariant.
// A plain value type: copies are deep.
class JsonObject {
public:
    enum class Kind : std::uint8_t { Null, String, Long, Double, Bool, List, Map };

    JsonObject() noexcept : long_(0) {}
    JsonObject(std::nullptr_t) noexcept : long_(0) {}
    JsonObject(bool value) noexcept : bool_(value), kind_(Kind::Bool) {}
    template <std::integral I>
        requires(!std::same_as<I, bool> && !std::same_as<I, char>)
    JsonObject(I value) noexcept : long_(static_cast<std::int64_t>(value)), kind_(Kind::Long) {}
    JsonObject(double value) noexcept : double_(value), kind_(Kind::Double) {}
    JsonObject(std::string value) noexcept : string_(std::move(value)), kind_(Kind::String) {}
    JsonObject(std::string_view value) : string_(value), kind_(Kind::String) {}
    JsonObject(const char* value) : string_(value), kind_(Kind::String) {}
    // Defined below: they need the complete type.
    JsonObject(JsonList value) noexcept;
    JsonObject(JsonMap value) noexcept;
    JsonObject(const JsonObject& other);
    JsonObject(JsonObject&& other) noexcept;
    JsonObject& operator=(const JsonObject& other);
    JsonObject& operator=(JsonObject&& other) noexcept;
    ~JsonObject();

    Kind GetKind() const { return kind_; }
    bool IsNull() const { return kind_ == Kind::Null; }

    // The raw value, for callers that switch on the kind.
    const std::string* AsString() const { return kind_ == Kind::String ? &string_ : nullptr; }
    const std::int64_t* AsLong() const { return kind_ == Kind::Long ? &long_ : nullptr; }
    const double* AsDouble() const { return kind_ == Kind::Double ? &double_ : nullptr; }
    const bool* AsBool() const { return kind_ == Kind::Bool ? &bool_ : nullptr; }
    const JsonList* AsList() const { return kind_ == Kind::List ? &list_ : nullptr; }
    const JsonMap* AsMap() const { return kind_ == Kind::Map ? &map_ : nullptr; }
    JsonList* AsList() { return kind_ == Kind::List ? &list_ : nullptr; }
    JsonMap* AsMap() { return kind_ == Kind::Map ? &map_ : nullptr; }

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

    // Same kind and same value (a NaN float equals nothing).
    bool operator==(const JsonObject& other) const;

private:
    // Takes over the other's value, leaving it null.
    void MoveFrom(JsonObject& other) noexcept;
    void CopyFrom(const JsonObject& other);
    void Destroy() noexcept;

    // A tagged union rather than a std::variant: values are moved many times while a text is read,
    // and a move here is one switch on the kind.
    union {
        std::int64_t long_;
        double double_;
        bool bool_;
        std::string string_;
        JsonList list_;
        JsonMap map_;
    };
    Kind kind_ = Kind::Null;
};

// ---- JsonObject: the members that need the complete type ----

inline JsonObject::JsonObject(JsonList value) noexcept : list_(std::move(value)), kind_(Kind::List) {}
inline JsonObject::JsonObject(JsonMap value) noexcept : map_(std::move(value)), kind_(Kind::Map) {}
inline JsonObject::JsonObject(const JsonObject& other) : long_(0) { CopyFrom(other); }
inline JsonObject::JsonObject(JsonObject&& other) noexcept : long_(0) { MoveFrom(other); }
inline JsonObject::~JsonObject() { Destroy(); }

inline JsonObject& JsonObject::operator=(const JsonObject& other) {
    if (this != &other) {
        JsonObject copy(other);
        Destroy();
        MoveFrom(copy);
    }
    return *this;
}

inline JsonObject& JsonObject::operator=(JsonObject&& other) noexcept {
    if (this != &other) {
        Destroy();
        MoveFrom(other);
    }
    return *this;
}

inline void JsonObject::Destroy() noexcept {
    switch (kind_) {
        case Kind::String: string_.~basic_string(); break;
        case Kind::List: list_.~JsonList(); break;
        case Kind::Map: map_.~JsonMap(); break;
        default: break;
    }
    kind_ = Kind::Null;
}

inline void JsonObject::MoveFrom(JsonObject& other) noexcept {
    switch (other.kind_) {
        case Kind::Null: return;
        case Kind::String: new (&string_) std::string(std::move(other.string_)); break;
        case Kind::Long: long_ = other.long_; break;
        case Kind::Double: double_ = other.double_; break;
        case Kind::Bool: bool_ = other.bool_; break;
        case Kind::List: new (&list_) JsonList(std::move(other.list_)); break;
        case Kind::Map: new (&map_) JsonMap(std::move(other.map_)); break;
    }
    kind_ = other.kind_;
    other.Destroy();
}

// ---- JsonMap: the members that need the complete entry type ----

inline JsonMap::JsonMap() = default;
inline JsonMap::JsonMap(JsonMap&& other) noexcept = default;
inline JsonMap& JsonMap::operator=(JsonMap&& other) noexcept = default;
inline JsonMap::~JsonMap() = default;
inline std::size_t JsonMap::size() const { return entries_.size(); }
inline bool JsonMap::empty() const { return entries_.empty(); }
inline JsonMap::const_iterator JsonMap::begin() const { return entries_.cbegin(); }
inline JsonMap::const_iterator JsonMap::end() const { return entries_.cend(); }
inline void JsonMap::Reserve(std::size_t count) { entries_.reserve(count); }

}  // namespace Lanmere::Corvane::Tools
