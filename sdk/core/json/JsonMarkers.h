#pragma once

#include <cstddef>
#include <string_view>
#include <utility>

// The markers a record puts in its Describe list. A record lists its fields once, in declaration
// order, with the names the JSON uses; options ride on the field's entry and the record's own
// serialisable marker stands in the same list:
//
//     template <class V> void Describe(V& v) {
//         v(Lanmere::Corvane::Tools::JsonSerializable());
//         v("_targetProgress", targetProgress_, JsonAlias("Target"));
//         v("Completed", completed_, JsonIgnoreIfDefaultValue(false));
//         v("Day", day_, JsonDate("yyyyMMdd"));
//         v("MaxCount", kMaxCount, JsonIgnore());
//         Base::Describe(v);   // the fields inherited, nearest base first, after the record's own
//     }
//
// Writer, reader and admin panels walk that list. A record without JsonSerializable (on itself or a
// base) is not written member by member: it is written as a JSON string of its text form, and read
// as its default.
namespace Lanmere::Corvane::Tools {

// The record may be written member by member. DeepSerialize is kept for its owners; nothing reads it.
struct JsonSerializable {
    bool DeepSerialize = false;
};

// The field is never written nor read.
struct JsonIgnore {};

// The field is written under the replacement name; the reader takes the field's own name first,
// then the replacement.
struct JsonAlias {
    constexpr explicit JsonAlias(std::string_view replacement) : replacement_(replacement) {}
    constexpr std::string_view GetReplacementName() const { return replacement_; }

private:
    std::string_view replacement_;
};

// The field is left out of the written text when it holds DefaultValue (compared with ==). Given no
// value, the field is left out when it is empty (a null pointer, an empty optional, a null
// JsonObject). The reader ignores it.
template <class T = std::nullptr_t>
struct JsonIgnoreIfDefaultValue {
    constexpr JsonIgnoreIfDefaultValue() = default;
    constexpr explicit JsonIgnoreIfDefaultValue(T value) : DefaultValue(std::move(value)) {}
    T DefaultValue{};
};
template <class T>
JsonIgnoreIfDefaultValue(T) -> JsonIgnoreIfDefaultValue<T>;

// A date field written as text in this custom format (invariant culture) and read back with it;
// an empty format leaves the 64-bit date form.
struct JsonDate {
    constexpr explicit JsonDate(std::string_view format = {}) : format_(format) {}
    constexpr std::string_view GetFormat() const { return format_; }

private:
    std::string_view format_;
};

}  // namespace Lanmere::Corvane::Tools
