#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/runtime/DateTime.h"
#include "sdk/core/json/Describe.h"
#include "sdk/core/json/JsonMarkers.h"
#include "sdk/core/json/JsonObject.h"
#include "sdk/core/json/TextTable.h"
#include "sdk/core/json/UnsafeConverter.h"
#include "sdk/core/json/detail/JsonKinds.h"
#include "sdk/core/json/detail/JsonOptions.h"
#include "sdk/core/json/detail/JsonReader.h"

// The typed read straight from the text: records, their lists and text-keyed maps, and texts are
// filled while the text is read, without the parse tree in between; every other value is read into a
// parse tree of its own and converted as UnsafeConverter does. The reader's tokens and its tolerance
// are the tree parser's own (JsonReader), and each step is the tree converter's step on the value the
// tree would hold, so the result is the same. Where that cannot be shown while reading (a member named
// twice in a record, a record type whose field names collide), Read gives up and the caller reads
// through the tree; it gives up on any exception too.
namespace Lanmere::Corvane::Tools::detail {

// Kinds whose conversion replaces the whole value, whatever it held before: reading a second member
// of the same name over it gives what the tree's last member gives.
template <class T>
concept AssignedKind = TextKind<T> || std::is_arithmetic_v<T> || EnumKind<T> || MathKind<T> ||
                       std::is_same_v<T, Platform::DateTime> || std::is_same_v<T, JsonObject> || VariantKind<T> ||
                       TypeReferenceKind<T>;

// A record the tree converter fills member by member (its other kinds come first in its order).
template <class T>
concept TextRecordKind = Describable<T> && !std::is_same_v<T, JsonObject> && !PointerKind<T> && !OptionalKind<T> &&
                         !VariantKind<T> && !MapKind<T> && !StackKind<T> && !QueueKind<T> && !TupleKind<T>;

// A collection the tree converter makes anew element by element with push_back.
template <class T>
concept TextListKind = SequenceKind<T> && !Describable<T> && !MapKind<T> && !StackKind<T> && !QueueKind<T> &&
                       !TupleKind<T> && !IsStdArray<T>::value && !std::is_same_v<T, JsonObject> && !PointerKind<T> &&
                       !OptionalKind<T> && !VariantKind<T> && !MathKind<T> && PushBackKind<T>;

// A map with text keys whose values are replaced whole.
template <class T>
concept TextMapKind = MapKind<T> && std::is_same_v<typename T::key_type, std::string> && !PointerKind<T> &&
                      !OptionalKind<T> && !VariantKind<T> && !TextTableKind<T> && AssignedKind<typename T::mapped_type>;

// A map that takes its keys as views and copies them into its own storage (TextMap).
template <class T>
concept ViewKeyedMapKind = requires(T& map, std::string_view key) {
    { map[key] } -> std::same_as<typename T::mapped_type&>;
};

// The names a record's fields are read under, each field counted in Describe order (ignored fields
// not counted): its own name and, when it has one, its alias.
struct TextFieldName {
    std::string_view name;
    std::uint32_t field;
    bool plain = false;   // no double quote or backslash: the name can be matched against the text itself
};

template <class T>
struct TextFieldTable {
    std::vector<TextFieldName> names;
    std::uint32_t fields = 0;
    bool usable = true;   // every name denotes one field only, and there are at most 64 fields

    // The field a member's name denotes, or -1.
    int Find(std::string_view key) const {
        for (const auto& entry : names) {
            if (entry.name.size() == key.size() && (key.empty() || entry.name[0] == key[0]) &&
                std::char_traits<char>::compare(entry.name.data(), key.data(), key.size()) == 0) {
                return static_cast<int>(entry.field);
            }
        }
        return -1;
    }
};

struct TextFieldCollector {
    std::vector<TextFieldName>& names;
    std::uint32_t fields = 0;

    void operator()(const JsonSerializable&) {}
    template <class F, class... Options>
    void operator()(std::string_view name, F&, const Options&... options) {
        if constexpr (!HasOption<JsonIgnore, Options...>) {
            Add(name);
            const std::string_view alias = MemberName(name, options...);
            if (alias != name) Add(alias);
            ++fields;
        }
    }
    void Add(std::string_view name) {
        names.push_back({name, fields, name.find_first_of("\"\\") == std::string_view::npos});
    }
};

template <class T>
const TextFieldTable<T>& FieldTableOf(T& instance) {
    static const TextFieldTable<T> table = [&instance] {
        TextFieldTable<T> built;
        TextFieldCollector collector{built.names};
        instance.Describe(collector);
        built.fields = collector.fields;
        built.usable = built.fields <= 64;
        for (std::size_t i = 0; i < built.names.size() && built.usable; ++i) {
            for (std::size_t j = i + 1; j < built.names.size(); ++j) {
                if (built.names[i].name == built.names[j].name) built.usable = false;
            }
        }
        return built;
    }();
    return table;
}

class JsonTextFiller {
public:
    explicit JsonTextFiller(std::string_view text) : reader_(text) {}

    // Fills a fresh target from the text; false when the tree must be read instead (the target is
    // then in no useful state).
    template <class T>
    bool Read(T& target) {
        try {
            return Fill(reader_.NextToken(), target, {});
        } catch (...) {
            return false;
        }
    }

private:
    template <class T>
    class FieldFiller;

    template <class T>
    bool Fill(JsonToken token, T& target, std::string_view dateFormat) {
        if constexpr (std::is_same_v<T, std::string>) {
            if (token == JsonToken::String) {
                // A text without escapes is made in one step (short ones in place) and moved in.
                if (const std::string_view rest = reader_.Remaining(); rest.size() >= 2 && rest[1] == '"') {
                    target.clear();   // the empty text
                    reader_.Advance(2);
                } else if (std::string_view plain; reader_.ReadPlainString(plain)) {
                    target = std::string(plain);
                } else {
                    reader_.ReadString(target);
                }
                return true;
            }
        } else if constexpr (std::is_same_v<T, bool>) {
            // The tree's true and false convert to themselves.
            if (token == JsonToken::True || token == JsonToken::False) {
                target = token == JsonToken::True;
                return true;
            }
        } else if constexpr (IntegerKind<T> || EnumKind<T>) {
            // A plain integer: the tree's integer value, which fits the target or gives its default.
            std::int64_t value = 0;
            if (token == JsonToken::Number && reader_.ReadPlainInteger(value)) {
                target = FitsOrDefault<T>(value);
                return true;
            }
        } else if constexpr (std::is_same_v<T, Platform::Engine::Color>) {
            if (token == JsonToken::String) {
                std::string_view text;
                if (!reader_.ReadPlainString(text)) {
                    reader_.ReadString(text_);
                    text = text_;
                }
                target = TextToColor(text);
                return true;
            }
        } else if constexpr (TextRecordKind<T>) {
            if (token == JsonToken::CurlyOpen) {
                if (const TextFieldTable<T>& table = FieldTableOf(target); table.usable) return FillRecord(target, table);
            }
        } else if constexpr (TextListKind<T>) {
            if (token == JsonToken::SquaredOpen) return FillList(target);
        } else if constexpr (TextTableKind<T>) {
            if (token == JsonToken::CurlyOpen) return FillTable(target);
        } else if constexpr (TextMapKind<T>) {
            if (token == JsonToken::CurlyOpen) return FillMap(target);
        }
        // Any other value: its own tree, converted.
        converter_.Fill(reader_.ParseByToken(token), target, dateFormat);
        return true;
    }

    // What the converter makes of an integer for an integer or enumeration target: the value when it
    // lies in the target's range (an enumeration's underlying type), else the default.
    template <class T>
    static T FitsOrDefault(std::int64_t value) {
        if constexpr (EnumKind<T>) {
            using U = std::underlying_type_t<T>;
            if (value < static_cast<std::int64_t>(std::numeric_limits<U>::min()) ||
                (value > 0 && static_cast<std::uint64_t>(value) > static_cast<std::uint64_t>(std::numeric_limits<U>::max()))) {
                return T{};
            }
            return static_cast<T>(static_cast<U>(value));
        } else if constexpr (std::is_signed_v<T>) {
            if (value < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
                value > static_cast<std::int64_t>(std::numeric_limits<T>::max())) {
                return T{};
            }
            return static_cast<T>(value);
        } else {
            if (value < 0 || static_cast<std::uint64_t>(value) > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return T{};
            return static_cast<T>(value);
        }
    }

    // The tree converter's record step on the object the tree would read here: a record that is not
    // serialisable becomes its default; a malformed object reads as null, which also gives the default.
    //
    // Members usually come in the record's own order, so the names after the last one found are tried
    // first against the text itself; a name that matches there is the text a member name reads as.
    // The structural characters expected next are looked at before the general token step, which
    // reads them alike.
    template <class T>
    bool FillRecord(T& target, const TextFieldTable<T>& table) {
        if (!IsJsonSerializable(target)) {
            reader_.ParseByToken(JsonToken::CurlyOpen);
            target = T{};
            return true;
        }
        reader_.Enter();
        reader_.Skip();
        std::uint64_t seen = 0;
        std::size_t guess = 0;
        bool ok = true;
        for (;;) {
            const JsonToken token = reader_.At('"') ? JsonToken::String : reader_.NextToken();
            if (token == JsonToken::None) {
                target = T{};
                break;
            }
            if (token == JsonToken::Comma) continue;
            if (token == JsonToken::CurlyClose) break;
            int field = MatchName(table, guess);
            if (field < 0) field = table.Find(ReadKey());
            if (reader_.At(':')) {
                reader_.Skip();
            } else if (reader_.NextToken() == JsonToken::Colon) {
                reader_.Skip();
            } else {
                target = T{};
                break;
            }
            const JsonToken valueToken = reader_.At('"') ? JsonToken::String : reader_.NextToken();
            if (field < 0) {
                reader_.ParseByToken(valueToken);
                continue;
            }
            // A second member for the same field: the tree keeps only the last one, which a field filled
            // in place cannot be shown to match.
            const std::uint64_t bit = std::uint64_t{1} << field;
            if ((seen & bit) != 0) {
                ok = false;
                break;
            }
            seen |= bit;
            FieldFiller<T> filler(*this, static_cast<std::uint32_t>(field), valueToken);
            target.Describe(filler);
            if (!filler.ok) {
                ok = false;
                break;
            }
            if (reader_.At(',')) reader_.Skip();
        }
        reader_.Leave();
        return ok;
    }

    // At a member name: when one of the few names after `guess` in the table stands in the text,
    // closed by a double quote, the position moves past it, `guess` to the name after it, and the
    // result is its field; otherwise -1 and nothing moves.
    template <class T>
    int MatchName(const TextFieldTable<T>& table, std::size_t& guess) {
        constexpr std::size_t kTries = 4;
        const std::size_t count = table.names.size();
        const std::string_view rest = reader_.Remaining();
        for (std::size_t i = 0, at = guess; i < kTries && i < count; ++i, at = at + 1 == count ? 0 : at + 1) {
            const TextFieldName& entry = table.names[at];
            const std::size_t size = entry.name.size();
            if (entry.plain && rest.size() > size + 1 && rest[size + 1] == '"' && SameBytes(rest.data() + 1, entry.name)) {
                reader_.Advance(size + 2);
                guess = at + 1 == count ? 0 : at + 1;
                return static_cast<int>(entry.field);
            }
        }
        return -1;
    }

    // Whether the bytes at `text` are the name's (member names are short: a plain loop beats a call).
    static bool SameBytes(const char* text, std::string_view name) {
        for (std::size_t i = 0; i < name.size(); ++i) {
            if (text[i] != name[i]) return false;
        }
        return true;
    }

    // The tree converter's list step: a fresh collection of fresh elements; a malformed array reads as
    // null, an empty collection.
    template <class T>
    bool FillList(T& target) {
        using Element = typename T::value_type;
        // A vector of records that move cheaply is read into the filler's own list for the record type
        // (kept for the next list of that type), then moved into a vector of exactly its size: no
        // growth, no unused room, no counting pass over the text. A list of the same type inside one
        // being read grows on its own.
        if constexpr (std::is_same_v<T, std::vector<Element>> && TextRecordKind<Element> &&
                      std::is_nothrow_move_constructible_v<Element>) {
            if (Scratch<Element>& scratch = ScratchOf<Element>(); !scratch.busy) return FillVector(target, scratch);
        }
        T fresh;
        // Elements that are copied rather than moved when the collection grows get exactly their room
        // first.
        if constexpr (requires { fresh.reserve(std::size_t{}); }) {
            if constexpr (!std::is_nothrow_move_constructible_v<Element>) fresh.reserve(reader_.CountElements());
        }
        reader_.Enter();
        reader_.Skip();
        bool ok = true;
        for (;;) {
            const JsonToken token = reader_.NextToken();
            if (token == JsonToken::None || token == JsonToken::Colon) {
                target = T();
                break;
            }
            if (token == JsonToken::Comma) continue;
            if (token == JsonToken::SquaredClose) {
                target = std::move(fresh);
                break;
            }
            if constexpr (requires { fresh.emplace_back(); }) {
                // The element is made fresh and filled where it stays.
                fresh.emplace_back();
                if (!Fill(token, fresh.back(), {})) {
                    ok = false;
                    break;
                }
            } else {
                typename T::value_type value{};
                if (!Fill(token, value, {})) {
                    ok = false;
                    break;
                }
                fresh.push_back(std::move(value));
            }
        }
        reader_.Leave();
        return ok;
    }

    // Records read for vectors of their type, one list per type for the filler's life.
    struct ScratchBase {
        virtual ~ScratchBase() = default;
    };
    template <class Element>
    struct Scratch final : ScratchBase {
        std::vector<Element> items;
        bool busy = false;
    };
    template <class Element>
    static constexpr char kScratchTag = 0;   // one address per element type

    template <class Element>
    Scratch<Element>& ScratchOf() {
        for (const auto& [tag, scratch] : scratches_) {
            if (tag == &kScratchTag<Element>) return static_cast<Scratch<Element>&>(*scratch);
        }
        auto made = std::make_unique<Scratch<Element>>();
        made->items.reserve(16);
        Scratch<Element>& scratch = *made;
        scratches_.emplace_back(&kScratchTag<Element>, std::move(made));
        return scratch;
    }

    // FillList for a vector of records through the scratch list.
    template <class Element>
    bool FillVector(std::vector<Element>& target, Scratch<Element>& scratch) {
        struct Release {
            Scratch<Element>& scratch;
            ~Release() {
                scratch.items.clear();
                scratch.busy = false;
            }
        };
        scratch.busy = true;
        const Release release{scratch};
        std::vector<Element>& items = scratch.items;
        reader_.Enter();
        reader_.Skip();
        bool ok = true;
        for (;;) {
            const JsonToken token = reader_.At('{') ? JsonToken::CurlyOpen : reader_.NextToken();
            if (token == JsonToken::None || token == JsonToken::Colon) {
                target = std::vector<Element>();
                break;
            }
            if (token == JsonToken::Comma) continue;
            if (token == JsonToken::SquaredClose) {
                target = std::vector<Element>(std::make_move_iterator(items.begin()), std::make_move_iterator(items.end()));
                break;
            }
            // An aggregate's members are made from their own initialisers (what value-initialisation
            // gives them) without clearing the whole record first.
            if constexpr (std::is_aggregate_v<Element>) items.push_back(Element{});
            else items.emplace_back();
            if (!Fill(token, items.back(), {})) {
                ok = false;
                break;
            }
            if (reader_.At(',')) reader_.Skip();
        }
        reader_.Leave();
        return ok;
    }

    // The tree converter's map step, in place: each member's value replaces the one under its key (the
    // values are replaced whole, so a key named twice ends with its last value, as in the tree); a
    // malformed object reads as null, an empty map.
    template <class T>
    bool FillMap(T& target) {
        reader_.Enter();
        reader_.Skip();
        std::string key;
        bool ok = true;
        for (;;) {
            const JsonToken token = reader_.NextToken();
            if (token == JsonToken::None) {
                target = T();
                break;
            }
            if (token == JsonToken::Comma) continue;
            if (token == JsonToken::CurlyClose) break;
            std::string_view keyView;
            if constexpr (ViewKeyedMapKind<T>) {
                keyView = ReadKey();
            } else {
                reader_.ReadString(key);
            }
            if (reader_.NextToken() != JsonToken::Colon) {
                target = T();
                break;
            }
            reader_.Skip();
            const JsonToken valueToken = reader_.NextToken();
            // target[key]; a map of std::string keys moves the key into a new entry.
            typename T::mapped_type* value = nullptr;
            if constexpr (ViewKeyedMapKind<T>) {
                value = &target[keyView];
            } else {
                value = &target.try_emplace(std::move(key)).first->second;
            }
            if (!Fill(valueToken, *value, {})) {
                ok = false;
                break;
            }
        }
        reader_.Leave();
        return ok;
    }

    // The tree converter's step for a table of texts: each member's text replaces the one under its
    // key, as a map of texts does; a malformed object reads as null, an empty table.
    bool FillTable(TextTable& target) {
        reader_.Enter();
        reader_.Skip();
        std::string text;
        bool ok = true;
        for (;;) {
            const JsonToken token = reader_.NextToken();
            if (token == JsonToken::None) {
                target.clear();
                break;
            }
            if (token == JsonToken::Comma) continue;
            if (token == JsonToken::CurlyClose) break;
            const std::string_view key = ReadKey();
            if (reader_.NextToken() != JsonToken::Colon) {
                target.clear();
                break;
            }
            reader_.Skip();
            const JsonToken valueToken = reader_.NextToken();
            std::string_view value;
            if (valueToken != JsonToken::String || !reader_.ReadPlainString(value)) {
                if (!Fill(valueToken, text, {})) {
                    ok = false;
                    break;
                }
                value = text;
            }
            target.insert_or_assign(key, value);
        }
        reader_.Leave();
        return ok;
    }

    // A member's name: a view into the JSON text when it has no escape, else read into key_ (valid
    // until the next escaped name).
    std::string_view ReadKey() {
        std::string_view key;
        if (!reader_.ReadPlainString(key)) {
            reader_.ReadString(key_);
            key = key_;
        }
        return key;
    }

    JsonReader reader_;
    UnsafeConverter converter_;
    std::vector<std::pair<const void*, std::unique_ptr<ScratchBase>>> scratches_;   // by kScratchTag
    std::string key_;    // an escaped member name being looked up
    std::string text_;   // a text read on its way to a conversion
};

// Fills the one field a member named, found by its place among the record's fields.
template <class T>
class JsonTextFiller::FieldFiller {
public:
    FieldFiller(JsonTextFiller& filler, std::uint32_t field, JsonToken token)
        : filler_(filler), field_(field), token_(token) {}
    FieldFiller(const FieldFiller&) = delete;
    FieldFiller& operator=(const FieldFiller&) = delete;

    void operator()(const JsonSerializable&) {}

    template <class F, class... Options>
    void operator()(std::string_view, F& field, const Options&... options) {
        if constexpr (!HasOption<JsonIgnore, Options...>) {
            if (index_++ == field_) ok = filler_.Fill(token_, field, DateFormat(options...));
        }
    }

    bool ok = true;

private:
    JsonTextFiller& filler_;
    std::uint32_t field_;
    JsonToken token_;
    std::uint32_t index_ = 0;
};

}  // namespace Lanmere::Corvane::Tools::detail
