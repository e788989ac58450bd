#pragma once

#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

namespace Lanmere::Corvane::Tools {

class JsonObject;
class JsonMember;

namespace detail {
class JsonArena;
class JsonReader;
}  // namespace detail

// A JSON array: the elements in one block of their own, allocated at its exact size when the reader
// makes it, in the parse's arena (detail::JsonArena) unless it is large (push_back grows it by
// doubling, into a heap block). A plain value type: copies are deep (into heap blocks), a move hands
// the block over and leaves the list empty.
class JsonList {
public:
    using value_type = JsonObject;
    using iterator = JsonObject*;
    using const_iterator = const JsonObject*;

    JsonList() noexcept = default;
    JsonList(std::initializer_list<JsonObject> elements);
    JsonList(const JsonList& other);
    JsonList(JsonList&& other) noexcept : block_(std::exchange(other.block_, nullptr)) {}
    JsonList& operator=(const JsonList& other);
    JsonList& operator=(JsonList&& other) noexcept;
    ~JsonList() { Release(); }

    // The list of the values in [first, last), moved from them; exactly their room, in `arena` when
    // it has room for the block.
    static JsonList FromElements(JsonObject* first, JsonObject* last, detail::JsonArena* arena = nullptr);

    std::size_t size() const { return block_ == nullptr ? 0 : block_->size; }
    bool empty() const { return size() == 0; }
    // Defined below JsonObject: they need the complete element type.
    const JsonObject* begin() const;
    const JsonObject* end() const;
    JsonObject* begin();
    JsonObject* end();
    const JsonObject& operator[](std::size_t index) const;
    JsonObject& operator[](std::size_t index);
    const JsonObject& front() const;
    const JsonObject& back() const;

    void push_back(JsonObject value);
    template <class... Args>
    JsonObject& emplace_back(Args&&... args);
    void reserve(std::size_t count);
    void clear() noexcept { Release(); }

    bool operator==(const JsonList& other) const;

private:
    struct Block {
        std::uint32_t size;
        std::uint32_t capacity : 31;
        std::uint32_t inArena : 1;
    };

    JsonObject* Elements() const;
    void Grow(std::size_t capacity);
    void Release() noexcept;

    Block* block_ = nullptr;
};

// A JSON object: members in the order they first appeared, a later member of the same name replacing
// the earlier one's value in its place. The members sit in one block (the reader allocates it at the
// exact size when the object closes, in the parse's arena unless it is large); past a handful of
// them the block also holds a hash index of the names, so large remote documents stay linear to
// read. A plain value type like JsonList.
class JsonMap {
public:
    using const_iterator = const JsonMember*;

    JsonMap() noexcept = default;
    JsonMap(const JsonMap& other);
    JsonMap(JsonMap&& other) noexcept : block_(std::exchange(other.block_, nullptr)) {}
    JsonMap& operator=(const JsonMap& other);
    JsonMap& operator=(JsonMap&& other) noexcept;
    ~JsonMap() { Release(); }

    // The map of the members in [first, last) in order, moved from them (a repeated name keeps its
    // first place and its last value); in `arena` when it has room for the block.
    static JsonMap FromMembers(JsonMember* first, JsonMember* last, detail::JsonArena* arena = nullptr);

    std::size_t size() const { return block_ == nullptr ? 0 : block_->size; }
    bool empty() const { return size() == 0; }
    const JsonMember* begin() const;   // defined below JsonMember
    const JsonMember* end() const;

    // The member's value, or nullptr.
    const JsonObject* Find(std::string_view key) const;
    JsonObject* Find(std::string_view key);
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    // Stores the value under the key: replaces the value of a present key, else appends.
    JsonObject& Set(std::string_view key, JsonObject value);
    // Removes the key; false when it was absent.
    bool Erase(std::string_view key);
    void Reserve(std::size_t count);

    bool operator==(const JsonMap& other) const;

private:
    struct Block {
        std::uint32_t size;
        std::uint32_t capacity : 31;
        std::uint32_t inArena : 1;
    };

    JsonMember* Members() const;
    // The hash index after the members, or nullptr for a small block.
    unsigned char* Slots() const;
    // The name's hash when the block has an index (0 otherwise: nothing looks at it).
    std::size_t HashFor(std::string_view key) const;
    std::ptrdiff_t IndexOf(std::string_view key) const { return IndexOf(key, HashFor(key)); }
    std::ptrdiff_t IndexOf(std::string_view key, std::size_t hash) const;
    // Appends within the capacity, or stores the value over a present member of the same name.
    JsonObject& Place(JsonMember&& member);
    // Appends within the capacity a member whose name is not present (`hash` from HashFor).
    JsonObject& Append(JsonMember&& member, std::size_t hash);
    void IndexMember(std::size_t index, std::size_t hash);
    void Reindex();
    void Grow(std::size_t capacity);
    void Release() noexcept;

    Block* block_ = nullptr;
};

namespace detail {

// A member's name in eight bytes: up to seven bytes held in place (the tag byte says how many), a
// longer name in a block of its own behind a pointer (its length, then its bytes), on the heap or in
// a parse's arena. Blocks are aligned to eight bytes, so the pointer's lowest bit is clear where a
// name held in place has it set; the next bit marks a block in an arena.
class JsonKey {
public:
    JsonKey() noexcept : JsonKey(std::string_view()) {}
    explicit JsonKey(std::string_view text) : JsonKey(text, nullptr) {}
    // A long name's block in `arena` when it has room (nullptr: on the heap).
    JsonKey(std::string_view text, JsonArena* arena) {
        if (text.size() <= kShortMax) Short(text, bytes_);
        else MakeLong(text, arena);
    }
    JsonKey(const JsonKey& other) : JsonKey(other.View()) {}
    JsonKey(JsonKey&& other) noexcept {
        std::memcpy(bytes_, other.bytes_, sizeof bytes_);
        other.MakeEmpty();
    }
    JsonKey& operator=(const JsonKey& other) {
        if (this != &other) *this = JsonKey(other);
        return *this;
    }
    JsonKey& operator=(JsonKey&& other) noexcept {
        if (this != &other) {
            Release();
            std::memcpy(bytes_, other.bytes_, sizeof bytes_);
            other.MakeEmpty();
        }
        return *this;
    }
    ~JsonKey() { Release(); }

    std::string_view View() const {
        if (IsShort()) return {reinterpret_cast<const char*>(bytes_) + kFirstChar, std::size_t{bytes_[kTagByte]} >> 1};
        const std::uint32_t* block = HeapBlock();
        return {reinterpret_cast<const char*>(block + 1), block[0]};
    }
    // Equal to a name of at most seven bytes, given in its held-in-place form (see Short).
    bool SameShort(const unsigned char (&shortForm)[8]) const { return std::memcmp(bytes_, shortForm, 8) == 0; }
    // Both names held in place and equal (their eight bytes alike).
    bool SameShort(const JsonKey& other) const { return IsShort() && std::memcmp(bytes_, other.bytes_, 8) == 0; }
    bool IsShort() const { return (bytes_[kTagByte] & 1u) != 0; }

    static constexpr std::size_t kShortMax = 7;
    // The held-in-place form of a name of at most seven bytes.
    static void Short(std::string_view text, unsigned char (&out)[8]) {
        std::memset(out, 0, 8);
        out[kTagByte] = static_cast<unsigned char>((text.size() << 1) | 1u);
        if (!text.empty()) std::memcpy(out + kFirstChar, text.data(), text.size());
    }

private:
    static constexpr std::size_t kTagByte = std::endian::native == std::endian::little ? 0 : 7;
    static constexpr std::size_t kFirstChar = kTagByte == 0 ? 1 : 0;

    static constexpr std::uintptr_t kArenaBit = 2;

    const std::uint32_t* HeapBlock() const {
        std::uintptr_t bits = 0;
        std::memcpy(&bits, bytes_, sizeof bits);
        return reinterpret_cast<const std::uint32_t*>(bits & ~kArenaBit);
    }
    void MakeEmpty() { Short({}, bytes_); }
    void Release() noexcept {
        if (!IsShort()) ReleaseLong();
    }
    void MakeLong(std::string_view text, JsonArena* arena);
    void ReleaseLong() noexcept;

    alignas(8) unsigned char bytes_[8];
};

}  // namespace detail

// One value of a parsed JSON text. It holds exactly one raw kind: nothing (null), a text, a 64-bit
// integer (numbers without ".", "e", "E"), a 64-bit float, a boolean, a list or a map. The typed
// accessors convert between the kinds the tolerant way the SDK relies on (a failed conversion gives
// 0, false or an empty container, never an error); text to number is always invariant.
// A plain value type in 16 bytes: texts of up to 14 bytes are held in place, longer ones in a block
// of their own (on the heap, or in the arena of the parse that read them); copies are deep; every
// kind can be moved by copying its bytes.
class JsonObject {
public:
    enum class Kind : std::uint8_t { Null, String, Long, Double, Bool, List, Map };

    JsonObject() noexcept { Clear(); }
    JsonObject(std::nullptr_t) noexcept : JsonObject() {}
    JsonObject(bool value) noexcept : JsonObject() { Emplace<bool>(Kind::Bool, value); }
    template <std::integral I>
        requires(!std::same_as<I, bool> && !std::same_as<I, char>)
    JsonObject(I value) noexcept : JsonObject() {
        Emplace<std::int64_t>(Kind::Long, static_cast<std::int64_t>(value));
    }
    JsonObject(double value) noexcept : JsonObject() { Emplace<double>(Kind::Double, value); }
    JsonObject(std::string_view value) : JsonObject() { SetText(value); }
    JsonObject(const std::string& value) : JsonObject(std::string_view(value)) {}
    JsonObject(const char* value) : JsonObject(std::string_view(value)) {}
    JsonObject(JsonList value) noexcept : JsonObject() { Emplace<JsonList>(Kind::List, std::move(value)); }
    JsonObject(JsonMap value) noexcept : JsonObject() { Emplace<JsonMap>(Kind::Map, std::move(value)); }
    JsonObject(const JsonObject& other) : JsonObject() { CopyFrom(other); }
    JsonObject(JsonObject&& other) noexcept { TakeBytes(other); }
    JsonObject& operator=(const JsonObject& other) {
        if (this != &other) {
            JsonObject copy(other);
            Destroy();
            TakeBytes(copy);
        }
        return *this;
    }
    JsonObject& operator=(JsonObject&& other) noexcept {
        if (this != &other) {
            Destroy();
            TakeBytes(other);
        }
        return *this;
    }
    ~JsonObject() { Destroy(); }

    Kind GetKind() const { return kind_; }
    bool IsNull() const { return kind_ == Kind::Null; }

    // The raw value, for callers that switch on the kind.
    std::optional<std::string_view> AsString() const {
        if (kind_ != Kind::String) return std::nullopt;
        return Text();
    }
    const std::int64_t* AsLong() const { return kind_ == Kind::Long ? Get<std::int64_t>() : nullptr; }
    const double* AsDouble() const { return kind_ == Kind::Double ? Get<double>() : nullptr; }
    const bool* AsBool() const { return kind_ == Kind::Bool ? Get<bool>() : nullptr; }
    const JsonList* AsList() const { return kind_ == Kind::List ? Get<JsonList>() : nullptr; }
    const JsonMap* AsMap() const { return kind_ == Kind::Map ? Get<JsonMap>() : nullptr; }
    JsonList* AsList() { return kind_ == Kind::List ? Get<JsonList>() : nullptr; }
    JsonMap* AsMap() { return kind_ == Kind::Map ? Get<JsonMap>() : nullptr; }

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
    friend class detail::JsonReader;

    // bytes_[kTextLength] of a text: its length when held in place; for a text behind the pointer in
    // bytes_[0, 8), with its 32-bit length in bytes_[8, 12), kOnHeap or kInArena.
    static constexpr std::size_t kShortMax = 14;
    static constexpr std::size_t kTextLength = 14;
    static constexpr unsigned char kOnHeap = 0xFF;
    static constexpr unsigned char kInArena = 0xFE;

    // A text read by a parse: a long one in the parse's arena when it has room.
    JsonObject(std::string_view text, detail::JsonArena& arena) : JsonObject() { SetText(text, &arena); }

    template <class T>
    T* Get() const {
        return std::launder(reinterpret_cast<T*>(const_cast<unsigned char*>(bytes_)));
    }
    template <class T, class V>
    void Emplace(Kind kind, V&& value) {
        new (bytes_) T(std::forward<V>(value));
        kind_ = kind;
    }
    void Clear() noexcept {
        std::memset(bytes_, 0, sizeof bytes_);
        kind_ = Kind::Null;
    }
    std::string_view Text() const {
        if (bytes_[kTextLength] <= kShortMax) return {reinterpret_cast<const char*>(bytes_), bytes_[kTextLength]};
        std::uint32_t size = 0;
        std::memcpy(&size, bytes_ + 8, sizeof size);
        return {*Get<const char*>(), size};
    }
    void SetText(std::string_view text, detail::JsonArena* arena = nullptr);
    void ReleaseLongText() noexcept;
    // Takes over the other's value byte for byte (no kind holds a pointer into itself), leaving it null.
    void TakeBytes(JsonObject& other) noexcept {
        std::memcpy(bytes_, other.bytes_, sizeof bytes_);
        kind_ = other.kind_;
        other.kind_ = Kind::Null;
    }
    void CopyFrom(const JsonObject& other);
    void Destroy() noexcept {
        switch (kind_) {
            case Kind::String:
                if (bytes_[kTextLength] > kShortMax) ReleaseLongText();
                break;
            case Kind::List: Get<JsonList>()->~JsonList(); break;
            case Kind::Map: Get<JsonMap>()->~JsonMap(); break;
            default: break;
        }
        kind_ = Kind::Null;
    }

    alignas(8) unsigned char bytes_[15];
    Kind kind_;
};

static_assert(sizeof(JsonObject) == 16);

// One member of a JsonMap: its name and its value. `for (const auto& [key, value] : map)` binds the
// name as a std::string_view.
class JsonMember {
public:
    JsonMember() = default;
    JsonMember(std::string_view key, JsonObject value) : key_(key), value_(std::move(value)) {}
    JsonMember(detail::JsonKey key, JsonObject value) noexcept : key_(std::move(key)), value_(std::move(value)) {}

    std::string_view Key() const { return key_.View(); }
    const JsonObject& Value() const { return value_; }
    JsonObject& Value() { return value_; }

    template <std::size_t I>
    decltype(auto) get() const {
        if constexpr (I == 0) return Key();
        else return (value_);
    }

    bool operator==(const JsonMember& other) const { return Key() == other.Key() && value_ == other.value_; }

private:
    friend class JsonMap;

    detail::JsonKey key_;
    JsonObject value_;
};

static_assert(sizeof(JsonMember) == 24);

// ---- the members that need the complete types ----

inline JsonObject* JsonList::Elements() const {
    return block_ == nullptr ? nullptr : reinterpret_cast<JsonObject*>(block_ + 1);
}

inline const JsonObject* JsonList::begin() const { return Elements(); }
inline const JsonObject* JsonList::end() const { return Elements() + size(); }
inline JsonObject* JsonList::begin() { return Elements(); }
inline JsonObject* JsonList::end() { return Elements() + size(); }
inline const JsonObject& JsonList::operator[](std::size_t index) const { return Elements()[index]; }
inline JsonObject& JsonList::operator[](std::size_t index) { return Elements()[index]; }
inline const JsonObject& JsonList::front() const { return Elements()[0]; }
inline const JsonObject& JsonList::back() const { return Elements()[size() - 1]; }

template <class... Args>
JsonObject& JsonList::emplace_back(Args&&... args) {
    push_back(JsonObject(std::forward<Args>(args)...));
    return Elements()[size() - 1];
}

inline JsonMember* JsonMap::Members() const {
    return block_ == nullptr ? nullptr : reinterpret_cast<JsonMember*>(block_ + 1);
}
inline const JsonMember* JsonMap::begin() const { return Members(); }
inline const JsonMember* JsonMap::end() const { return Members() + size(); }

}  // namespace Lanmere::Corvane::Tools

template <>
struct std::tuple_size<Lanmere::Corvane::Tools::JsonMember> : std::integral_constant<std::size_t, 2> {};
template <>
struct std::tuple_element<0, Lanmere::Corvane::Tools::JsonMember> {
    using type = std::string_view;
};
template <>
struct std::tuple_element<1, Lanmere::Corvane::Tools::JsonMember> {
    using type = const Lanmere::Corvane::Tools::JsonObject;
};
