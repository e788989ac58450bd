/*
 * Implements the storage and conversions of the JSON value types. A list or map owns one block, a
 * small header followed by its elements, and a map with enough room also carries a hash index
 * behind its members. Blocks, long names and long texts each record whether they came from an
 * arena or the heap, and every release follows that mark. The reader's bulk constructors move
 * finished elements into blocks of exact size; later growth and deep copies always go to the heap.
 * Elements change blocks as raw bytes, so an old block is freed without destroying what was in it.
 */
#include "sdk/core/json/JsonObject.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>

#include "sdk/core/json/detail/JsonArena.h"
#include "sdk/core/json/detail/JsonNumbers.h"
#include "sdk/core/json/detail/JsonTextWriter.h"

namespace Lanmere::Corvane::Tools {
namespace {

// Compared with a block's capacity, not its member count: a map reserved for 20 members has an
// index while still empty, and one with room for 8 is scanned.
constexpr std::size_t kIndexFrom = 8;   // members before look-ups are hashed

std::size_t HashKey(std::string_view key) { return std::hash<std::string_view>{}(key); }

// A double truncated toward zero into 64 bits; out-of-range and NaN values give the value the
// system's conversion gives on this platform family (the minimum).
std::int64_t Truncate(double value) {
    // Written as a negated range test so that NaN, which fails both comparisons, lands here too.
    // Casting such values directly would be undefined. -2^63 itself also takes this branch and
    // gets the same result the cast would give.
    if (!(value > -9223372036854775808.0 && value < 9223372036854775808.0)) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(value);
}

}  // namespace

// ---- JsonList ----

namespace {

// Containers count their room in 31 bits (the last bit of the word marks a block in an arena).
constexpr std::size_t kMaxCount = (std::size_t{1} << 31) - 1;

// A block with room for `capacity` elements and `extraBytes` after them: in `arena` when it has room
// for it, else on the heap.
template <class Block, class Element>
Block* AllocateBlock(std::size_t capacity, std::size_t extraBytes = 0, detail::JsonArena* arena = nullptr) {
    // Checked before the capacity is narrowed into its 31-bit field, where a larger count would
    // silently lose bits.
    if (capacity > kMaxCount) throw std::length_error("JSON container too large");
    // A map block for 9 members takes 8 + 9 * 24 + 32 = 256 bytes, the last 32 being its index.
    const std::size_t bytes = sizeof(Block) + capacity * sizeof(Element) + extraBytes;
    void* memory = arena != nullptr ? arena->Allocate(bytes) : nullptr;
    const bool inArena = memory != nullptr;
    if (!inArena) memory = ::operator new(bytes);
    auto* block = static_cast<Block*>(memory);
    // The room after the header is raw memory. Callers raise size as they construct elements,
    // because Release destroys exactly that many.
    block->size = 0;
    block->capacity = static_cast<std::uint32_t>(capacity);
    block->inArena = inArena ? 1 : 0;
    return block;
}

// Frees the memory only. Elements still alive must have been destroyed or relocated before this
// call.
template <class Block>
void FreeBlock(Block* block) noexcept {
    if (block->inArena) detail::JsonArena::Release(block);
    else ::operator delete(block);
}

// Elements move between blocks byte for byte: no kind holds a pointer into itself.
template <class Element>
void Relocate(Element* to, Element* from, std::size_t count) {
    // The ranges may overlap, as when Erase closes a gap, hence memmove. The source must
    // afterwards be treated as raw memory: destroying it as well would release the same texts and
    // blocks twice. The count test keeps null pointers of an empty container away from memmove.
    if (count != 0) std::memmove(static_cast<void*>(to), static_cast<const void*>(from), count * sizeof(Element));
}

}  // namespace

JsonList::JsonList(std::initializer_list<JsonObject> elements) {
    // An empty initializer list reserves nothing, so the list stays without a block.
    reserve(elements.size());
    for (const auto& element : elements) push_back(element);
}

JsonList::JsonList(const JsonList& other) {
    if (other.empty()) return;
    // The local list owns the block while it fills. If copying an element throws, its destructor
    // destroys the elements counted so far and frees the block.
    JsonList copy;
    copy.block_ = AllocateBlock<Block, JsonObject>(other.size());
    for (const auto& element : other) {
        new (copy.Elements() + copy.block_->size) JsonObject(element);
        ++copy.block_->size;
    }
    block_ = std::exchange(copy.block_, nullptr);
}

JsonList& JsonList::operator=(const JsonList& other) {
    // The copy is complete before the old content is released, so an exception while copying
    // leaves this list as it was.
    if (this != &other) *this = JsonList(other);
    return *this;
}

JsonList& JsonList::operator=(JsonList&& other) noexcept {
    // Without this test a self-move would release the block and leave the list empty.
    if (this != &other) {
        Release();
        block_ = std::exchange(other.block_, nullptr);
    }
    return *this;
}

// The sources end up null but are still live objects; destroying them stays with the caller. An
// empty range yields a list without a block.
JsonList JsonList::FromElements(JsonObject* first, JsonObject* last, detail::JsonArena* arena) {
    JsonList list;
    const auto count = static_cast<std::size_t>(last - first);
    if (count == 0) return list;
    list.block_ = AllocateBlock<Block, JsonObject>(count, 0, arena);
    JsonObject* to = list.Elements();
    for (; first != last; ++first, ++to) new (to) JsonObject(std::move(*first));
    list.block_->size = static_cast<std::uint32_t>(count);
    return list;
}

// Needs a capacity of at least size(). No arena is passed, so a list that was read into an arena
// moves to the heap the first time it grows. Allocation comes first: if it throws, the list is
// unchanged.
void JsonList::Grow(std::size_t capacity) {
    Block* grown = AllocateBlock<Block, JsonObject>(capacity);
    grown->size = static_cast<std::uint32_t>(size());
    Relocate(reinterpret_cast<JsonObject*>(grown + 1), Elements(), size());
    if (block_ != nullptr) FreeBlock(block_);
    block_ = grown;
}

void JsonList::push_back(JsonObject value) {
    // Room goes 4, 8, 16 for a list built by pushing; one read with exactly 3 elements grows to 6.
    // The value is a parameter of its own, so pushing a copy of one of this list's elements
    // survives the old block being freed.
    if (block_ == nullptr || block_->size == block_->capacity) Grow(std::max<std::size_t>(4, size() * 2));
    new (Elements() + block_->size) JsonObject(std::move(value));
    ++block_->size;
}

void JsonList::reserve(std::size_t count) {
    if (count > (block_ == nullptr ? 0 : block_->capacity)) Grow(count);
}

// Elements go before the block that holds them. The null block left behind makes a second call
// harmless and lets the list be filled again after clear().
void JsonList::Release() noexcept {
    if (block_ == nullptr) return;
    std::destroy(begin(), end());
    FreeBlock(block_);
    block_ = nullptr;
}

bool JsonList::operator==(const JsonList& other) const { return std::equal(begin(), end(), other.begin(), other.end()); }

// ---- JsonMap ----

namespace {

// The index has at least twice as many slots as the block has room for members; a slot holds a
// member's position in as few bytes as the room needs, all bits set when empty.
std::size_t SlotCount(std::size_t capacity) { return std::bit_ceil(capacity * 2); }
// The width keeps every position distinct from the all-bits-set empty mark: with room for 254
// members positions end at 253, below 0xFF. Room for 300 gives 1024 slots of 2 bytes.
std::size_t SlotWidth(std::size_t capacity) { return capacity < 0xFF ? 1 : capacity < 0xFFFF ? 2 : 4; }
std::size_t IndexBytes(std::size_t capacity) { return capacity > kIndexFrom ? SlotCount(capacity) * SlotWidth(capacity) : 0; }

// Linear probing from the hash's slot, wrapping at the end. The index is at most half full, so an
// empty slot is always met and ends the search. Stopping there is correct because slots are never
// emptied singly; Erase rebuilds the whole index.
template <class Slot>
std::ptrdiff_t Probe(const unsigned char* index, std::size_t mask, std::size_t hash, auto&& same) {
    const Slot* slots = reinterpret_cast<const Slot*>(index);
    for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const Slot at = slots[slot];
        if (at == static_cast<Slot>(-1)) return -1;
        if (same(at)) return at;
    }
}

// Takes the first empty slot without comparing names, so the caller must know that the name is not
// indexed yet.
template <class Slot>
void Occupy(unsigned char* index, std::size_t mask, std::size_t hash, std::size_t position) {
    Slot* slots = reinterpret_cast<Slot*>(index);
    std::size_t slot = hash & mask;
    while (slots[slot] != static_cast<Slot>(-1)) slot = (slot + 1) & mask;
    slots[slot] = static_cast<Slot>(position);
}

}  // namespace

JsonMap::JsonMap(const JsonMap& other) {
    if (other.empty()) return;
    JsonMap copy;
    // The copy has room for its members only, so a map with 8 members in a block for 16 gives a
    // copy without an index.
    copy.block_ = AllocateBlock<Block, JsonMember>(other.size(), IndexBytes(other.size()));
    for (const auto& member : other) {
        new (copy.Members() + copy.block_->size) JsonMember(member);
        ++copy.block_->size;
    }
    // The index area is uninitialised until this call, and it needs the members in place to hash
    // their names.
    copy.Reindex();
    block_ = std::exchange(copy.block_, nullptr);
}

JsonMap& JsonMap::operator=(const JsonMap& other) {
    if (this != &other) *this = JsonMap(other);
    return *this;
}

JsonMap& JsonMap::operator=(JsonMap&& other) noexcept {
    if (this != &other) {
        Release();
        block_ = std::exchange(other.block_, nullptr);
    }
    return *this;
}

// The index starts after the full capacity, not after the last member, so appending does not move
// it. With room for 16 members it begins 8 + 16 * 24 = 392 bytes into the block.
unsigned char* JsonMap::Slots() const {
    if (block_ == nullptr || block_->capacity <= kIndexFrom) return nullptr;
    return reinterpret_cast<unsigned char*>(Members() + block_->capacity);
}

std::size_t JsonMap::HashFor(std::string_view key) const { return Slots() != nullptr ? HashKey(key) : 0; }

// The hash must come from HashFor on the current block. It is unused when the block has no index,
// where a scan in member order finds the name instead.
std::ptrdiff_t JsonMap::IndexOf(std::string_view key, std::size_t hash) const {
    if (block_ == nullptr) return -1;
    const JsonMember* members = Members();
    // A short name is compared in its held-in-place form, a long one only with long names.
    unsigned char shortForm[8];
    const bool isShort = key.size() <= detail::JsonKey::kShortMax;
    if (isShort) detail::JsonKey::Short(key, shortForm);
    const auto same = [&](const JsonMember& member) {
        // The eight compared bytes include the length tag, so "ab" does not match a three-byte
        // name that is "ab" and a zero byte.
        return isShort ? member.key_.SameShort(shortForm) : !member.key_.IsShort() && member.key_.View() == key;
    };
    const unsigned char* slots = Slots();
    if (slots == nullptr) {
        for (std::size_t i = 0; i < block_->size; ++i) {
            if (same(members[i])) return static_cast<std::ptrdiff_t>(i);
        }
        return -1;
    }
    const std::size_t mask = SlotCount(block_->capacity) - 1;
    const auto sameAt = [&](std::size_t index) { return same(members[index]); };
    switch (SlotWidth(block_->capacity)) {
        case 1: return Probe<std::uint8_t>(slots, mask, hash, sameAt);
        case 2: return Probe<std::uint16_t>(slots, mask, hash, sameAt);
        default: return Probe<std::uint32_t>(slots, mask, hash, sameAt);
    }
}

// Requires a block with an index. The slot width chosen here has to agree with the one IndexOf
// reads, so both derive it from the capacity.
void JsonMap::IndexMember(std::size_t index, std::size_t hash) {
    unsigned char* slots = Slots();
    const std::size_t mask = SlotCount(block_->capacity) - 1;
    switch (SlotWidth(block_->capacity)) {
        case 1: Occupy<std::uint8_t>(slots, mask, hash, index); break;
        case 2: Occupy<std::uint16_t>(slots, mask, hash, index); break;
        default: Occupy<std::uint32_t>(slots, mask, hash, index); break;
    }
}

void JsonMap::Reindex() {
    unsigned char* slots = Slots();
    if (slots == nullptr) return;
    // Filling with 0xFF bytes gives the empty mark for all three slot widths.
    std::memset(slots, 0xFF, IndexBytes(block_->capacity));
    for (std::size_t i = 0; i < block_->size; ++i) IndexMember(i, HashKey(Members()[i].Key()));
}

void JsonMap::Grow(std::size_t capacity) {
    Block* grown = AllocateBlock<Block, JsonMember>(capacity, IndexBytes(capacity));
    grown->size = static_cast<std::uint32_t>(size());
    Relocate(reinterpret_cast<JsonMember*>(grown + 1), Members(), size());
    if (block_ != nullptr) FreeBlock(block_);
    block_ = grown;
    // Slot count, slot width and the index's place all depend on the capacity, so the old slots
    // cannot be carried over.
    Reindex();
}

// Does not check for room. With members a:1, b:2, a:3 the third finds the first, giving a:3, b:2.
JsonObject& JsonMap::Place(JsonMember&& member) {
    // The name is hashed once, for the look-up and for the index.
    const std::size_t hash = HashFor(member.Key());
    const auto index = IndexOf(member.Key(), hash);
    if (index >= 0) {
        JsonObject& value = Members()[index].value_;
        value = std::move(member.value_);
        return value;
    }
    return Append(std::move(member), hash);
}

JsonObject& JsonMap::Append(JsonMember&& member, std::size_t hash) {
    JsonMember* placed = new (Members() + block_->size) JsonMember(std::move(member));
    ++block_->size;
    // The position stored is that of the member just added, hence size - 1 after the increment.
    if (Slots() != nullptr) IndexMember(block_->size - 1, hash);
    return placed->value_;
}

JsonMap JsonMap::FromMembers(JsonMember* first, JsonMember* last, detail::JsonArena* arena) {
    JsonMap map;
    const auto count = static_cast<std::size_t>(last - first);
    if (count == 0) return map;
    map.block_ = AllocateBlock<Block, JsonMember>(count, IndexBytes(count), arena);
    // A few members with short names: a repeated name shows as two equal words, so when there is
    // none the members go in as they are, without a look-up each.
    const auto distinct = [&] {
        for (std::size_t i = 0; i < count; ++i) {
            // One long name sends the whole group to the general path below, since SameShort
            // compares only names held in place.
            if (!first[i].key_.IsShort()) return false;
            for (std::size_t j = 0; j < i; ++j) {
                if (first[j].key_.SameShort(first[i].key_)) return false;
            }
        }
        return true;
    };
    // At most 8 members means at most 28 word comparisons, and no index needs filling because a
    // block of that size has none.
    if (count <= kIndexFrom && distinct()) {
        JsonMember* to = map.Members();
        for (; first != last; ++first, ++to) new (to) JsonMember(std::move(*first));
        map.block_->size = static_cast<std::uint32_t>(count);
        return map;
    }
    // With size still 0 this only marks the slots empty. Without it the look-ups in Place would
    // probe uninitialised memory. Repeated names leave spare room in the block.
    map.Reindex();
    for (; first != last; ++first) map.Place(std::move(*first));
    return map;
}

const JsonObject* JsonMap::Find(std::string_view key) const {
    const auto index = IndexOf(key);
    return index < 0 ? nullptr : &Members()[index].value_;
}

JsonObject* JsonMap::Find(std::string_view key) {
    const auto index = IndexOf(key);
    return index < 0 ? nullptr : &Members()[index].value_;
}

// The returned reference points into the block, so a later Set that grows the map, or an Erase,
// may invalidate it.
JsonObject& JsonMap::Set(std::string_view key, JsonObject value) {
    if (JsonObject* present = Find(key)) {
        *present = std::move(value);
        return *present;
    }
    // The name is copied before the block may move: it may be a view of a member's own name.
    JsonMember member(detail::JsonKey(key), std::move(value));
    if (block_ == nullptr || block_->size == block_->capacity) Grow(std::max<std::size_t>(4, size() * 2));
    // Hashed after Grow on purpose: going from room for 8 to room for 16 creates the index, and
    // HashFor would have returned 0 before that.
    return Append(std::move(member), HashFor(member.Key()));
}

bool JsonMap::Erase(std::string_view key) {
    const auto index = IndexOf(key);
    if (index < 0) return false;
    JsonMember* members = Members();
    members[index].~JsonMember();
    // Erasing position 1 of 5 moves 5 - 1 - 1 = 3 members down, preserving their order.
    Relocate(members + index, members + index + 1, size() - static_cast<std::size_t>(index) - 1);
    --block_->size;
    // The later members have new positions, so all slots are rebuilt; each removal costs time
    // linear in the map's size.
    Reindex();
    return true;
}

void JsonMap::Reserve(std::size_t count) {
    if (count > (block_ == nullptr ? 0 : block_->capacity)) Grow(count);
}

void JsonMap::Release() noexcept {
    if (block_ == nullptr) return;
    std::destroy(Members(), Members() + block_->size);
    FreeBlock(block_);
    block_ = nullptr;
}

// Order counts: two maps with the same members in a different order are unequal.
bool JsonMap::operator==(const JsonMap& other) const { return std::equal(begin(), end(), other.begin(), other.end()); }

// ---- detail::JsonKey ----

void detail::JsonKey::MakeLong(std::string_view text, JsonArena* arena) {
    if (text.size() > std::numeric_limits<std::uint32_t>::max()) throw std::length_error("JSON member name too long");
    // One word for the length, then the bytes rounded up to whole words: a 10-byte name takes 1 +
    // 3 = 4 words.
    const std::size_t words = 1 + (text.size() + 3) / 4;
    void* room = arena != nullptr ? arena->Allocate(words * sizeof(std::uint32_t)) : nullptr;
    const std::uintptr_t mark = room != nullptr ? kArenaBit : 0;
    auto* block = room != nullptr ? static_cast<std::uint32_t*>(room) : new std::uint32_t[words];
    block[0] = static_cast<std::uint32_t>(text.size());
    std::memcpy(block + 1, text.data(), text.size());
    // Alignment leaves the low bits of the address clear, so the arena mark fits there and the
    // lowest bit still reads as "not held in place".
    const std::uintptr_t bits = reinterpret_cast<std::uintptr_t>(block) | mark;
    std::memcpy(bytes_, &bits, sizeof bits);
}

void detail::JsonKey::ReleaseLong() noexcept {
    std::uintptr_t bits = 0;
    std::memcpy(&bits, bytes_, sizeof bits);
    // The mark must be masked off first, or the release would get an address two bytes past the
    // block.
    auto* block = reinterpret_cast<std::uint32_t*>(bits & ~kArenaBit);
    if ((bits & kArenaBit) != 0) JsonArena::Release(block);
    else delete[] block;
}

// ---- JsonObject ----

void JsonObject::SetText(std::string_view text, detail::JsonArena* arena) {
    // Any former value is not released here, and bytes_ must be zeroed, as the default constructor
    // leaves it. Should the allocation below throw, the length byte is then still 0 and the
    // destructor sees an empty text held in place.
    kind_ = Kind::String;
    if (text.size() <= kShortMax) {
        if (!text.empty()) std::memcpy(bytes_, text.data(), text.size());
        bytes_[kTextLength] = static_cast<unsigned char>(text.size());
        return;
    }
    if (text.size() > std::numeric_limits<std::uint32_t>::max()) throw std::length_error("JSON text too long");
    char* data = arena != nullptr ? static_cast<char*>(arena->Allocate(text.size())) : nullptr;
    const unsigned char where = data != nullptr ? kInArena : kOnHeap;
    if (data == nullptr) data = new char[text.size()];
    std::memcpy(data, text.data(), text.size());
    new (bytes_) char*(data);
    const auto size = static_cast<std::uint32_t>(text.size());
    std::memcpy(bytes_ + 8, &size, sizeof size);
    // 0xFF and 0xFE both exceed the 14 bytes a text held in place can have, so this one byte tells
    // the forms apart: 14 bytes stay in place, 15 go to a block.
    bytes_[kTextLength] = where;
}

void JsonObject::ReleaseLongText() noexcept {
    char* data = *Get<char*>();
    if (bytes_[kTextLength] == kInArena) detail::JsonArena::Release(data);
    else delete[] data;
}

// Expects a null target. Emplace sets the kind only after the list or map is built, so a copy that
// throws leaves the target null with nothing to destroy.
void JsonObject::CopyFrom(const JsonObject& other) {
    switch (other.kind_) {
        case Kind::String: SetText(other.Text()); break;
        case Kind::List: Emplace<JsonList>(Kind::List, *other.Get<JsonList>()); break;
        case Kind::Map: Emplace<JsonMap>(Kind::Map, *other.Get<JsonMap>()); break;
        default:
            std::memcpy(bytes_, other.bytes_, sizeof bytes_);
            kind_ = other.kind_;
            break;
    }
}

bool JsonObject::operator==(const JsonObject& other) const {
    // Numbers of different kinds are not reconciled: the integer 1 and the float 1.0 are unequal.
    if (kind_ != other.kind_) return false;
    switch (kind_) {
        case Kind::Null: return true;
        case Kind::String: return Text() == other.Text();
        case Kind::Long: return *Get<std::int64_t>() == *other.Get<std::int64_t>();
        case Kind::Double: return *Get<double>() == *other.Get<double>();
        case Kind::Bool: return *Get<bool>() == *other.Get<bool>();
        case Kind::List: return *Get<JsonList>() == *other.Get<JsonList>();
        case Kind::Map: return *Get<JsonMap>() == *other.Get<JsonMap>();
    }
    return false;
}

std::string JsonObject::StringValue() const {
    std::string out;
    switch (GetKind()) {
        case Kind::Null: break;
        case Kind::String: return std::string(Text());
        case Kind::Long: detail::JsonTextWriter::AppendLong(out, *Get<std::int64_t>()); break;
        case Kind::Double: detail::JsonTextWriter::AppendDouble(out, *Get<double>()); break;
        case Kind::Bool: detail::JsonTextWriter::AppendBool(out, *Get<bool>()); break;
        case Kind::List:
        case Kind::Map: detail::JsonTextWriter::AppendJsonObject(out, *this); break;
    }
    return out;
}

std::int64_t JsonObject::LongValue() const {
    switch (GetKind()) {
        case Kind::String: {
            std::int64_t parsed = 0;
            // A failed parse gives 0 whatever the parser left in parsed, so callers cannot tell it
            // from the text "0".
            return detail::ParseInt64(Text(), detail::NumberStyle::Integer, parsed) ? parsed : 0;
        }
        case Kind::Long: return *Get<std::int64_t>();
        case Kind::Double: return Truncate(*Get<double>());
        case Kind::Bool: return *Get<bool>() ? 1 : 0;
        default: return 0;
    }
}

double JsonObject::DoubleValue() const {
    switch (GetKind()) {
        case Kind::String: {
            double parsed = 0;
            return detail::ParseDouble(Text(), detail::NumberStyle::Any, parsed) ? parsed : 0;
        }
        // Integers beyond 2^53 may be rounded: 9007199254740993 becomes 9007199254740992.
        case Kind::Long: return static_cast<double>(*Get<std::int64_t>());
        case Kind::Double: return *Get<double>();
        case Kind::Bool: return *Get<bool>() ? 1 : 0;
        default: return 0;
    }
}

float JsonObject::FloatValue() const {
    const double value = DoubleValue();
    // Narrowing a finite value outside the float range is undefined in C++, so it is settled
    // before the cast: 1e39 gives infinity. Infinities and NaN skip this branch and pass through
    // the cast.
    if (std::isfinite(value) && std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max())) {
        return value > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
    }
    return static_cast<float>(value);
}

bool JsonObject::BoolValue() const {
    switch (GetKind()) {
        case Kind::String: {
            const std::string_view text = Text();
            // The comparison is case-sensitive, so "True", the text StringValue gives for a true
            // boolean, reads back as false.
            return text == "true" || text == "on" || text == "1";
        }
        case Kind::Long: return *Get<std::int64_t>() == 1;
        case Kind::Double: return *Get<double>() == 1.0;
        case Kind::Bool: return *Get<bool>();
        default: return false;
    }
}

const JsonList& JsonObject::ArrayValue() const {
    // One shared empty list that outlives all callers, so a reference can be returned for every
    // kind. For a real list the reference is into this object and lasts only while its value does.
    static const JsonList empty;
    const auto* list = AsList();
    return list != nullptr ? *list : empty;
}

const JsonMap& JsonObject::DictValue() const {
    static const JsonMap empty;
    const auto* map = AsMap();
    return map != nullptr ? *map : empty;
}

// Being no map and lacking the key both give nullptr, so a chain of look-ups must test each result
// before going deeper.
const JsonObject* JsonObject::Find(std::string_view key) const {
    const auto* map = AsMap();
    return map != nullptr ? map->Find(key) : nullptr;
}

}  // namespace Lanmere::Corvane::Tools
