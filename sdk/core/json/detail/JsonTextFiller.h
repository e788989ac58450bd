#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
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
            names.push_back({name, fields});
            const std::string_view alias = MemberName(name, options...);
            if (alias != name) names.push_back({alias, fields});
            ++fields;
        }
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
                reader_.ReadString(target);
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
            if (token == JsonToken::CurlyOpen && FieldTableOf(target).usable) return FillRecord(target);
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
    template <class T>
    bool FillRecord(T& target) {
        if (!IsJsonSerializable(target)) {
            reader_.ParseByToken(JsonToken::CurlyOpen);
            target = T{};
            return true;
        }
        const TextFieldTable<T>& table = FieldTableOf(target);
        reader_.Enter();
        reader_.Skip();
        std::uint64_t seen = 0;
        bool ok = true;
        for (;;) {
            const JsonToken token = reader_.NextToken();
            if (token == JsonToken::None) {
                target = T{};
                break;
            }
            if (token == JsonToken::Comma) continue;
            if (token == JsonToken::CurlyClose) break;
            const std::string_view key = ReadKey();
            if (reader_.NextToken() != JsonToken::Colon) {
                target = T{};
                break;
            }
            reader_.Skip();
            const int field = table.Find(key);
            const JsonToken valueToken = reader_.NextToken();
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
        }
        reader_.Leave();
        return ok;
    }

    // The tree converter's list step: a fresh collection of fresh elements; a malformed array reads as
    // null, an empty collection.
    template <class T>
    bool FillList(T& target) {
        T fresh;
        // Elements that are copied rather than moved when the collection grows, and records, get
        // exactly their room first: no growth to move them through, no unused room left. Records of
        // a list longer than a few kilobytes of text grow instead, which costs less than counting.
        if constexpr (requires { fresh.reserve(std::size_t{}); }) {
            if constexpr (!std::is_nothrow_move_constructible_v<typename T::value_type>) {
                fresh.reserve(reader_.CountElements());
            } else if constexpr (TextRecordKind<typename T::value_type>) {
                fresh.reserve(reader_.CountElements(4096));
            }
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
