#pragma once

#include <initializer_list>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <typeinfo>
#include <utility>
#include <vector>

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
#include "sdk/core/json/Describe.h"
#include "sdk/core/json/JsonException.h"
#include "sdk/core/json/JsonMarkers.h"
#include "sdk/core/json/JsonObject.h"
#include "sdk/core/json/detail/JsonKinds.h"
#include "sdk/core/json/detail/JsonOptions.h"
#include "sdk/core/json/detail/JsonTextWriter.h"
#include "sdk/core/json/detail/JsonTypeTable.h"

namespace Lanmere::Corvane::Tools {

// The writing half of the SDK JSON: a value to compact JSON text. Not a general JSON writer: booleans
// are "True"/"False", enumerations numbers, dates the quoted 64-bit date form (or the field's
// JsonDate format, as an escaped string), colours "#RRGGBBAA", vectors arrays of floats. A record is
// written member by member only when it carries JsonSerializable; any other value with a Describe or
// a ToString() is written as a JSON string of its text form. An element or member held through a
// pointer whose object is of a type other than the declared one starts with
// "__type":{"n":"<full name>"}; such types must be registered with JsonTypes::Add. The top-level
// value never carries "__type".
//
// Each call builds its text in its own Serializer; any thread. Errors (JsonException) reach the
// caller: "Only dictionaries with string keys are supported." and "Field name already in use: …".
class Serializer {
public:
    template <class T>
    static std::string Execute(const T& value) {
        Serializer serializer;
        serializer.Write(value, false);
        return serializer.out_.Take();
    }

    // Writes one value; `declared` marks a member or element slot, where a pointer to an object of
    // another type than the slot's gets "__type".
    template <class T>
    void Write(const T& value, bool declared);

    // Writes a record member by member ({"__type":…,"A":…}) when it is serialisable, else as the
    // JSON string of its text form.
    template <class T>
    void WriteRecord(const T& record, const Platform::TypeInfo* overridingType);

    void WriteDate(const Platform::DateTime& value, std::string_view format);

    std::string_view Text() const { return out_.View(); }

private:
    template <class T>
    class RecordWriter;

    template <class T>
    void WritePointer(const T& pointer, bool declared);
    template <class Range>
    void WriteSequence(const Range& range);
    template <class Map>
    void WriteMap(const Map& map);
    template <class T>
    void WriteTextForm(const T& value);
    void WriteMath(const Platform::Engine::Vector2& v);
    void WriteMath(const Platform::Engine::Vector3& v);
    void WriteMath(const Platform::Engine::Vector4& v);
    void WriteMath(const Platform::Engine::Vector2Int& v);
    void WriteMath(const Platform::Engine::Vector3Int& v);
    void WriteMath(const Platform::Engine::Rect& v);
    void WriteMath(const Platform::Engine::Quaternion& v);
    void WriteMath(const Platform::Engine::Color& v);
    void WriteFloats(std::initializer_list<float> components);

    detail::JsonTextBuffer out_;
};

// ---- implementation ----


// Walks a record's Describe list and writes its members.
namespace detail {

// Collects the names a record's fields are written under (ignored fields have none).
struct WrittenNameCollector {
    std::vector<std::string_view> names;

    void operator()(const JsonSerializable&) {}
    template <class F, class... Options>
    void operator()(std::string_view name, F&, const Options&... options) {
        if constexpr (!HasOption<JsonIgnore, Options...>) names.push_back(MemberName(name, options...));
    }
};

// Whether two fields of the record type, or a field and "__type", can be written under one name; only
// then does the writer have to watch the names it writes.
template <class T>
bool WrittenNamesCanCollide(T& instance) {
    static const bool collide = [&instance] {
        WrittenNameCollector collector;
        instance.Describe(collector);
        auto& names = collector.names;
        names.push_back("__type");
        for (std::size_t i = 0; i < names.size(); ++i) {
            for (std::size_t j = i + 1; j < names.size(); ++j) {
                if (names[i] == names[j]) return true;
            }
        }
        return false;
    }();
    return collide;
}

}  // namespace detail

template <class T>
class Serializer::RecordWriter {
public:
    RecordWriter(Serializer& serializer, bool first, bool watchNames)
        : serializer_(serializer), first_(first), watchNames_(watchNames) {}
    RecordWriter(const RecordWriter&) = delete;
    RecordWriter& operator=(const RecordWriter&) = delete;

    void operator()(const JsonSerializable&) {}

    template <class F, class... Options>
    void operator()(std::string_view name, F& field, const Options&... options) {
        if constexpr (detail::HasOption<JsonIgnore, Options...>) {
            return;
        } else {
            static_assert(!detail::HasOption<JsonDate, Options...> || std::is_same_v<F, Platform::DateTime>,
                          "JsonDate belongs on a Platform::DateTime field");
            if (detail::SkipAsDefault(field, options...)) return;
            const std::string_view memberName = detail::MemberName(name, options...);
            if (watchNames_) Claim(memberName);
            auto& out = serializer_.out_;
            if (!first_) out.Put(',');
            first_ = false;
            out.String(memberName);
            out.Put(':');
            if constexpr (std::is_same_v<F, Platform::DateTime>) {
                serializer_.WriteDate(field, detail::DateFormat(options...));
            } else {
                serializer_.Write(static_cast<const F&>(field), true);
            }
        }
    }

    void Claim(std::string_view name) {
        for (const auto used : used_) {
            if (used == name) {
                throw JsonException("Field name already in use: " + Platform::TypeOf<T>().FullName() + "/" +
                                    std::string(name));
            }
        }
        used_.push_back(name);
    }

private:
    Serializer& serializer_;
    bool first_;
    bool watchNames_;
    std::vector<std::string_view> used_;
};

template <class T>
void Serializer::Write(const T& value, bool declared) {
    if constexpr (std::is_class_v<T>) detail::CheckDescribeShape<T>();
    using detail::JsonTextWriter;
    if constexpr (detail::TextKind<T>) {
        out_.String(value);
    } else if constexpr (std::is_same_v<T, bool>) {
        out_.Bool(value);
    } else if constexpr (detail::IntegerKind<T>) {
        if constexpr (std::is_signed_v<T>) out_.Long(value);
        else out_.ULong(value);
    } else if constexpr (std::is_same_v<T, float>) {
        out_.Float(value);
    } else if constexpr (std::is_same_v<T, double>) {
        out_.Double(value);
    } else if constexpr (detail::EnumKind<T>) {
        // The value as a 32-bit integer, never the member's name.
        out_.Long(static_cast<std::int32_t>(static_cast<std::int64_t>(value)));
    } else if constexpr (std::is_same_v<T, Platform::DateTime>) {
        WriteDate(value, {});
    } else if constexpr (detail::MathKind<T>) {
        WriteMath(value);
    } else if constexpr (std::is_same_v<T, JsonObject>) {
        out_.Tree(value);
    } else if constexpr (detail::TypeReferenceKind<T>) {
        if (value == nullptr) out_.Put("null");
        else out_.String(value->FullName());
    } else if constexpr (std::is_same_v<T, std::monostate> || std::is_same_v<T, std::nullptr_t>) {
        out_.Put("null");
    } else if constexpr (detail::VariantKind<T>) {
        std::visit([this, declared](const auto& alternative) { this->Write(alternative, declared); }, value);
    } else if constexpr (detail::OptionalKind<T>) {
        if (!value) out_.Put("null");
        else Write(*value, declared);
    } else if constexpr (detail::PointerKind<T>) {
        WritePointer(value, declared);
    } else if constexpr (detail::MapKind<T>) {
        WriteMap(value);
    } else if constexpr (detail::StackKind<T>) {
        // A stack enumerates from its top.
        const auto& container = detail::AdaptorAccess<T>::Container(value);
        out_.Put('[');
        bool first = true;
        for (auto it = container.rbegin(); it != container.rend(); ++it) {
            if (!first) out_.Put(',');
            first = false;
            Write(*it, true);
        }
        out_.Put(']');
    } else if constexpr (detail::QueueKind<T>) {
        WriteSequence(detail::AdaptorAccess<T>::Container(value));
    } else if constexpr (detail::TupleKind<T>) {
        out_.Put('[');
        std::apply(
            [this](const auto&... items) {
                bool first = true;
                ((first ? void() : out_.Put(','), first = false, Write(items, true)), ...);
            },
            value);
        out_.Put(']');
    } else if constexpr (detail::Describable<T>) {
        WriteRecord(value, nullptr);
    } else if constexpr (detail::SequenceKind<T>) {
        WriteSequence(value);
    } else if constexpr (detail::HasToString<T>) {
        WriteTextForm(value);
    } else {
        detail::CheckDescribeShape<T>();
        static_assert(detail::DeclaresDescribe<T>,
                      "not a kind the SDK JSON writes: give the type template <class V> void Describe(V& v)");
    }
}

template <class T>
void Serializer::WriteRecord(const T& record, const Platform::TypeInfo* overridingType) {
    detail::CheckDescribeShape<T>();
    // Describe is the one list for reading and writing, so it is not const; the writer only reads.
    T& mutableRecord = const_cast<T&>(record);
    if (!detail::IsJsonSerializable(mutableRecord)) {
        WriteTextForm(record);
        return;
    }
    out_.Put('{');
    RecordWriter<T> writer(*this, overridingType == nullptr, detail::WrittenNamesCanCollide(mutableRecord));
    if (overridingType != nullptr) {
        writer.Claim("__type");
        out_.Put("\"__type\":{\"n\":");
        out_.String(overridingType->FullName());
        out_.Put('}');
    }
    mutableRecord.Describe(writer);
    out_.Put('}');
}

template <class T>
void Serializer::WritePointer(const T& pointer, bool declared) {
    using Element = typename T::element_type;
    if (!pointer) {
        out_.Put("null");
        return;
    }
    if constexpr (std::is_polymorphic_v<Element>) {
        const std::type_info& dynamicType = typeid(*pointer);
        if (dynamicType != typeid(Element)) {
            const detail::JsonTypeEntry* entry = detail::JsonTypeTable::Find(std::type_index(dynamicType));
            if (entry == nullptr) {
                throw JsonException(std::string("Type not registered for JSON: ") + dynamicType.name());
            }
            entry->write(*this, dynamic_cast<const void*>(pointer.get()), declared);
            return;
        }
    }
    Write(*pointer, declared);
}

template <class Range>
void Serializer::WriteSequence(const Range& range) {
    out_.Put('[');
    bool first = true;
    for (const auto& element : range) {
        if (!first) out_.Put(',');
        first = false;
        Write(element, true);
    }
    out_.Put(']');
}

template <class Map>
void Serializer::WriteMap(const Map& map) {
    if constexpr (!detail::TextKind<typename Map::key_type>) {
        throw JsonException("Only dictionaries with string keys are supported.");
    } else {
        out_.Put('{');
        bool first = true;
        for (const auto& [key, value] : map) {
            if (!first) out_.Put(',');
            first = false;
            out_.String(key);
            out_.Put(':');
            Write(value, true);
        }
        out_.Put('}');
    }
}

template <class T>
void Serializer::WriteTextForm(const T& value) {
    if constexpr (detail::HasToString<T>) {
        out_.String(std::string(value.ToString()));
    } else {
        // The text form of an object that has none of its own: its type's full name.
        out_.String(Platform::TypeOf<T>().FullName());
    }
}

}  // namespace Lanmere::Corvane::Tools
