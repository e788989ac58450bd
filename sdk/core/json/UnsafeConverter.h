#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <typeindex>
#include <utility>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector2Int.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/Vector3Int.h"
#include "platform/engine/math/Vector4.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/TypeRegistry.h"
#include "sdk/core/json/Describe.h"
#include "sdk/core/json/JsonException.h"
#include "sdk/core/json/JsonMarkers.h"
#include "sdk/core/json/JsonObject.h"
#include "sdk/core/json/detail/JsonKinds.h"
#include "sdk/core/json/detail/JsonOptions.h"
#include "sdk/core/json/detail/JsonTypeTable.h"

namespace Lanmere::Corvane::Tools {

namespace detail {

// Conversions of one raw value to a primitive target, in the invariant culture. False means the
// conversion failed (the caller then uses the target's default).
bool ToBoolean(const JsonObject& raw, bool& out);
bool ToSigned(const JsonObject& raw, std::int64_t min, std::int64_t max, std::int64_t& out);
bool ToUnsigned(const JsonObject& raw, std::uint64_t max, std::uint64_t& out);
bool ToDouble(const JsonObject& raw, double& out);
bool ToSingle(const JsonObject& raw, float& out);
// An enumeration's text: a number, or names (ignoring case, "A, B" combining flags) found in `names`.
struct EnumName {
    std::int64_t value;
    std::string_view name;
};
bool ParseEnum(std::string_view text, const EnumName* names, std::size_t count, std::int64_t& out);
Platform::DateTime ToDate(const JsonObject& raw, std::string_view format);
// "#" and 3, 4, 6 or 8 hex digits, or a colour name; tried again with "#" in front.
Platform::Engine::Color ToColor(const JsonObject& raw);
Platform::Engine::Color TextToColor(std::string_view text);   // ToColor of a text value
Platform::Engine::Quaternion ToQuaternion(const JsonObject& raw);
const Platform::TypeInfo* ToTypeReference(const JsonObject& raw);

// A record type for "__type": the registered type the name denotes when it is the declared type or
// derives from it and can be filled; nullptr when the name is unknown (the declared type is used).
// A registered type unrelated to the declared one throws JsonException before anything is made.
const JsonTypeEntry* ResolveRecordType(std::string_view name, const Platform::TypeInfo& declared);

// ADL hook through which an enumeration names its members, for reading them by name:
//     constexpr auto EnumMembers(Color) { return std::array{std::pair{Color::Red, std::string_view("Red")}, …}; }
template <class E>
concept HasEnumMembers = requires(E e) { EnumMembers(e); };

}  // namespace detail

// The typed half of the reader: a parsed value (JsonObject) into a C++ value. Records are filled in
// place from their Describe list: a field takes the member under its own name, else under its alias;
// fields the JSON does not name keep their values, so nested records, maps and optionals are filled
// in place too, while lists, sets, stacks and queues are always made anew (a stack therefore comes
// back reversed). Conversions follow the system's table (2.5 → 2 and 3.5 → 4 for an integer, "7" → 7,
// an out-of-range number → 0, 1 → true, "yes" → false, [1] → "[1]" for a text); failures give the
// target's default, never an error. A pointer to a polymorphic record follows "__type" to a
// registered record type derived from the declared one (JsonTypes::Add), checked before it is made;
// the module part is ignored.
class UnsafeConverter {
public:
    // Converts `raw` into `target`, whose current value is the existing instance. `dateFormat` is the
    // JsonDate format of the field being filled.
    template <class T>
    void Fill(const JsonObject& raw, T& target, std::string_view dateFormat = {});

    // Fills a serialisable record from a JSON object's members.
    template <class T>
    void FillRecord(const JsonMap& members, T& record);

private:
    template <class T>
    class RecordFiller;

    template <class T>
    void FillPointer(const JsonObject& raw, T& target);
    template <class T>
    void FillSequence(const JsonObject& raw, T& target);
    template <class T>
    void FillVariant(const JsonObject& raw, T& target);
    template <class E>
    static E ToEnum(const JsonObject& raw);
};

// ---- implementation ----

template <class T>
class UnsafeConverter::RecordFiller {
public:
    RecordFiller(UnsafeConverter& converter, const JsonMap& members) : converter_(converter), members_(members) {}
    RecordFiller(const RecordFiller&) = delete;
    RecordFiller& operator=(const RecordFiller&) = delete;

    void operator()(const JsonSerializable&) {}

    template <class F, class... Options>
    void operator()(std::string_view name, F& field, const Options&... options) {
        if constexpr (!(std::is_same_v<Options, JsonIgnore> || ...)) {
            // The walk ends once as many fields were filled as the object has members.
            if (filled_ >= members_.size()) return;
            const JsonObject* member = members_.Find(name);
            if (member == nullptr) {
                const std::string_view alias = detail::MemberName(name, options...);
                if (alias != name) member = members_.Find(alias);
            }
            const std::string_view dateFormat = detail::DateFormat(options...);
            if (member == nullptr) return;
            converter_.Fill(*member, field, dateFormat);
            ++filled_;
        }
    }

private:
    UnsafeConverter& converter_;
    const JsonMap& members_;
    std::size_t filled_ = 0;
};

template <class T>
void UnsafeConverter::FillRecord(const JsonMap& members, T& record) {
    RecordFiller<T> filler(*this, members);
    record.Describe(filler);
}

template <class T>
void UnsafeConverter::Fill(const JsonObject& raw, T& target, std::string_view dateFormat) {
    if constexpr (std::is_class_v<T>) detail::CheckDescribeShape<T>();
    if constexpr (std::is_same_v<T, JsonObject>) {
        target = raw;
    } else if constexpr (detail::PointerKind<T>) {
        FillPointer(raw, target);
    } else if constexpr (detail::OptionalKind<T>) {
        if (raw.IsNull()) {
            target.reset();
        } else {
            if (!target) target.emplace();
            Fill(raw, *target, dateFormat);
        }
    } else if constexpr (detail::VariantKind<T>) {
        FillVariant(raw, target);
    } else if constexpr (std::is_same_v<T, Platform::Engine::Quaternion>) {
        target = raw.IsNull() ? Platform::Engine::Quaternion{0, 0, 0, 0} : detail::ToQuaternion(raw);
    } else if (raw.IsNull()) {
        if constexpr (detail::MapKind<T> || detail::SequenceKind<T> || detail::StackKind<T> || detail::QueueKind<T>) {
            target = T();
        } else if constexpr (std::is_same_v<T, Platform::Engine::Color>) {
            target = Platform::Engine::Color{};
        } else if constexpr (detail::TypeReferenceKind<T>) {
            target = nullptr;
        } else {
            target = T{};
        }
    } else if constexpr (std::is_same_v<T, std::string>) {
        target = raw.StringValue();
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!detail::ToBoolean(raw, target)) target = false;
    } else if constexpr (detail::IntegerKind<T>) {
        if constexpr (std::is_signed_v<T>) {
            std::int64_t value = 0;
            if (!detail::ToSigned(raw, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), value)) value = 0;
            target = static_cast<T>(value);
        } else {
            std::uint64_t value = 0;
            if (!detail::ToUnsigned(raw, std::numeric_limits<T>::max(), value)) value = 0;
            target = static_cast<T>(value);
        }
    } else if constexpr (std::is_same_v<T, double>) {
        if (!detail::ToDouble(raw, target)) target = 0;
    } else if constexpr (std::is_same_v<T, float>) {
        if (!detail::ToSingle(raw, target)) target = 0;
    } else if constexpr (detail::EnumKind<T>) {
        target = ToEnum<T>(raw);
    } else if constexpr (detail::TypeReferenceKind<T>) {
        target = detail::ToTypeReference(raw);
    } else if constexpr (std::is_same_v<T, Platform::DateTime>) {
        target = detail::ToDate(raw, dateFormat);
    } else if constexpr (detail::TextTableKind<T>) {
        // As a map of texts: each named key's text replaced, keys the JSON does not name kept.
        for (const auto& [key, member] : raw.DictValue()) {
            target.insert_or_assign(key, member.IsNull() ? std::string() : member.StringValue());
        }
    } else if constexpr (detail::MapKind<T>) {
        if constexpr (!std::is_same_v<typename T::key_type, std::string>) {
            throw JsonException("Only dictionaries with string keys are supported.");
        } else {
            // Filled in place: a present key's value is the existing instance of its conversion;
            // keys the JSON does not name stay.
            for (const auto& [key, member] : raw.DictValue()) {
                Fill(member, target[std::string(key)]);
            }
        }
    } else if constexpr (detail::StackKind<T> || detail::QueueKind<T>) {
        T fresh;
        for (const auto& element : raw.ArrayValue()) {
            typename T::value_type value{};
            Fill(element, value);
            fresh.push(std::move(value));
        }
        target = std::move(fresh);
    } else if constexpr (detail::TupleKind<T>) {
        // A new tuple from the first array elements; items beyond the array's end get their defaults.
        const JsonList& list = raw.ArrayValue();
        T fresh{};
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            ((I < list.size() ? Fill(list[I], std::get<I>(fresh)) : void()), ...);
        }(std::make_index_sequence<std::tuple_size_v<T>>());
        target = std::move(fresh);
    } else if constexpr (detail::Describable<T>) {
        detail::CheckDescribeShape<T>();
        if (!detail::IsJsonSerializable(target)) {
            target = T{};
            return;
        }
        FillRecord(raw.DictValue(), target);
    } else if constexpr (detail::SequenceKind<T>) {
        FillSequence(raw, target);
    } else if constexpr (std::is_same_v<T, Platform::Engine::Vector2>) {
        const auto& list = raw.ArrayValue();
        target = list.size() == 2 ? T{list[0].FloatValue(), list[1].FloatValue()} : T{};
    } else if constexpr (std::is_same_v<T, Platform::Engine::Vector3>) {
        const auto& list = raw.ArrayValue();
        if (list.size() == 3) target = {list[0].FloatValue(), list[1].FloatValue(), list[2].FloatValue()};
        else if (list.size() == 2) target = {list[0].FloatValue(), list[1].FloatValue(), 0};
        else target = {};
    } else if constexpr (std::is_same_v<T, Platform::Engine::Vector4>) {
        const auto& list = raw.ArrayValue();
        if (list.size() >= 2 && list.size() <= 4) {
            target = {list[0].FloatValue(), list[1].FloatValue(), list.size() > 2 ? list[2].FloatValue() : 0.0f,
                      list.size() > 3 ? list[3].FloatValue() : 0.0f};
        } else {
            target = {};
        }
    } else if constexpr (std::is_same_v<T, Platform::Engine::Rect>) {
        const auto& list = raw.ArrayValue();
        target = list.size() == 4
                     ? T{list[0].FloatValue(), list[1].FloatValue(), list[2].FloatValue(), list[3].FloatValue()}
                     : T{};
    } else if constexpr (std::is_same_v<T, Platform::Engine::Vector2Int>) {
        const auto& list = raw.ArrayValue();
        target = list.size() == 2 ? T{list[0].IntValue(), list[1].IntValue()} : T{};
    } else if constexpr (std::is_same_v<T, Platform::Engine::Vector3Int>) {
        const auto& list = raw.ArrayValue();
        target = list.size() == 3 ? T{list[0].IntValue(), list[1].IntValue(), list[2].IntValue()} : T{};
    } else if constexpr (std::is_same_v<T, Platform::Engine::Color>) {
        target = detail::ToColor(raw);
    } else {
        detail::CheckDescribeShape<T>();
        static_assert(detail::DeclaresDescribe<T>,
                      "not a kind the SDK JSON reads: give the type template <class V> void Describe(V& v)");
    }
}

template <class T>
void UnsafeConverter::FillSequence(const JsonObject& raw, T& target) {
    const JsonList& list = raw.ArrayValue();
    if constexpr (detail::IsStdArray<T>::value) {
        for (std::size_t i = 0; i < target.size(); ++i) {
            target[i] = typename T::value_type{};
            if (i < list.size()) Fill(list[i], target[i]);
        }
    } else {
        // A collection is always made anew; its elements are made fresh too.
        T fresh;
        if constexpr (requires { fresh.reserve(list.size()); }) fresh.reserve(list.size());
        for (const auto& element : list) {
            typename T::value_type value{};
            Fill(element, value);
            if constexpr (detail::PushBackKind<T>) fresh.push_back(std::move(value));
            else fresh.insert(std::move(value));
        }
        target = std::move(fresh);
    }
}

template <class T>
void UnsafeConverter::FillPointer(const JsonObject& raw, T& target) {
    using Element = typename T::element_type;
    if (raw.IsNull()) {
        target.reset();
        return;
    }
    const JsonMap* members = raw.AsMap();
    [[maybe_unused]] const JsonObject* typeMember = members != nullptr ? members->Find("__type") : nullptr;
    if constexpr (std::is_polymorphic_v<Element>) {
        if (typeMember != nullptr) {
            // "n" or "Name" holds the full name; "a" (the module) is not needed to find it.
            const JsonObject* name = typeMember->Find("n");
            if (name == nullptr) name = typeMember->Find("Name");
            const std::string typeName = name != nullptr ? name->StringValue() : std::string();
            if (typeName.empty()) {
                target.reset();
                return;
            }
            const detail::JsonTypeEntry* entry = detail::ResolveRecordType(typeName, Platform::TypeOf<Element>());
            if (entry != nullptr && entry->type->Index() != std::type_index(typeid(Element))) {
                if (!target || std::type_index(typeid(*target)) != entry->type->Index()) {
                    auto made = Platform::TypeRegistry::Global().template Create<Element>(*entry->type);
                    if (!made) {
                        target.reset();
                        return;
                    }
                    target = T(std::move(made));
                }
                entry->fill(*this, raw, dynamic_cast<void*>(target.get()));
                return;
            }
        }
    }
    if (!target) {
        if constexpr (std::is_abstract_v<Element> || !std::is_default_constructible_v<Element>) {
            return;   // nothing to make: the declared type cannot be created
        } else {
            target = T(new Element());
        }
    }
    Fill(raw, *target);
}

template <class T>
void UnsafeConverter::FillVariant(const JsonObject& raw, T& target) {
    // A general value: the raw kind itself when the variant can hold it; lists and maps as their JSON
    // text; null, or a kind the variant cannot hold, as its first alternative's default.
    const auto assign = [&target](auto&& value) {
        using V = std::decay_t<decltype(value)>;
        if constexpr (std::is_constructible_v<T, std::in_place_type_t<V>, V>) {
            target.template emplace<V>(std::forward<decltype(value)>(value));
        } else {
            target = T{};
        }
    };
    switch (raw.GetKind()) {
        case JsonObject::Kind::Null: target = T{}; break;
        case JsonObject::Kind::String: assign(std::string(*raw.AsString())); break;
        case JsonObject::Kind::Long: assign(*raw.AsLong()); break;
        case JsonObject::Kind::Double: assign(*raw.AsDouble()); break;
        case JsonObject::Kind::Bool: assign(*raw.AsBool()); break;
        case JsonObject::Kind::List:
        case JsonObject::Kind::Map: assign(raw.StringValue()); break;
    }
}

template <class E>
E UnsafeConverter::ToEnum(const JsonObject& raw) {
    using U = std::underlying_type_t<E>;
    std::int64_t value = 0;
    bool parsed = false;
    if (const std::int64_t* number = raw.AsLong()) {
        // An integer's decimal text reads back as itself.
        value = *number;
        parsed = true;
    } else if constexpr (detail::HasEnumMembers<E>) {
        const std::string text = raw.StringValue();
        constexpr auto members = EnumMembers(E{});
        detail::EnumName names[members.size() > 0 ? members.size() : 1] = {};
        std::size_t i = 0;
        for (const auto& [member, name] : members) names[i++] = {static_cast<std::int64_t>(member), name};
        parsed = detail::ParseEnum(text, names, members.size(), value);
    } else {
        parsed = detail::ParseEnum(raw.StringValue(), nullptr, 0, value);
    }
    if (!parsed) return E{};
    if (value < static_cast<std::int64_t>(std::numeric_limits<U>::min()) ||
        (value > 0 && static_cast<std::uint64_t>(value) > static_cast<std::uint64_t>(std::numeric_limits<U>::max()))) {
        return E{};
    }
    return static_cast<E>(static_cast<U>(value));
}

}  // namespace Lanmere::Corvane::Tools
