#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "sdk/core/json/BoxedValue.h"
#include "sdk/core/json/JsonObject.h"
#include "sdk/core/json/Prettifier.h"
#include "sdk/core/json/SafeParser.h"
#include "sdk/core/json/Serializer.h"
#include "sdk/core/json/Uglifier.h"
#include "sdk/core/json/UnsafeConverter.h"
#include "sdk/core/json/detail/JsonTextFiller.h"

namespace Lanmere::Corvane::Tools {

// The SDK's own JSON: every JSON text the system stores or sends is written and read here. Records
// describe their fields once (Describe, see JsonMarkers.h); Serializer writes, SafeParser reads text
// into JsonObject values and UnsafeConverter turns those into typed values. Any thread.
//
// The member-selection flags of the system's entry points are accepted for the callers' sake; a
// record's members are exactly what its Describe lists, so they change nothing.
class CorvaneJson {
public:
    static constexpr int BINDING_FLAGS = 60;
    static constexpr std::string_view TYPE_FIELD_NAME = "__type";

    // Compact JSON of the value; with `prettify`, re-indented.
    template <class T>
    static std::string Serialize(const T& value, int bindingFlags = BINDING_FLAGS, bool prettify = false) {
        (void)bindingFlags;
        std::string text;
        if constexpr (std::is_convertible_v<const T&, std::string_view> && !std::is_same_v<T, std::string>) {
            text = Serializer::Execute(std::string_view(value));
        } else {
            text = Serializer::Execute(value);
        }
        // Returned as it stands, not copied.
        if (prettify) return Prettifier::Execute(text);
        return text;
    }

    static std::string Prettify(std::string_view text) { return Prettifier::Execute(text); }
    static std::string Uglify(std::string_view text) { return Uglifier::Execute(text); }

    // The parse tree of the text (null for an empty text). Throws JsonException where the reader
    // needs a token and the text has ended.
    static JsonObject Deserialize(std::string_view text) { return SafeParser::Execute(text); }

    // The text parsed and converted to a fresh T.
    template <class T>
    static T Deserialize(std::string_view text, int bindingFlags = BINDING_FLAGS) {
        (void)bindingFlags;
        return FromText<T>(text);
    }

    // The text parsed and converted into the existing target; returns it.
    template <class T>
    static T& PartialFill(T& target, std::string_view text, int bindingFlags = BINDING_FLAGS) {
        (void)bindingFlags;
        UnsafeConverter converter;
        converter.Fill(SafeParser::Execute(text), target);
        return target;
    }

    // A value of exactly type T is returned as it is (for a general value: when it holds a T, or for an
    // integer type the integer kind of its width and signedness); a text target gets the value's JSON
    // text; anything else goes through JSON: a JsonObject as it is, a text parsed, any other value
    // written and parsed back. An empty value gives T's default.
    template <class T, class S>
    static T ConvertTo(const S& value, int bindingFlags = BINDING_FLAGS) {
        (void)bindingFlags;
        if constexpr (std::is_same_v<T, S>) {
            return value;
        } else if constexpr (detail::VariantKind<S>) {
            if (value.index() == 0 && std::is_same_v<std::variant_alternative_t<0, S>, std::monostate>) return T{};
            if constexpr (detail::IsAlternativeOf<T, S>::value) {
                if (std::holds_alternative<T>(value)) return std::get<T>(value);
            } else if constexpr (detail::IntegerKind<T> && std::is_same_v<S, BoxedValue>) {
                // `long long` and its kin: a value of the same width and signedness is the same number.
                if (const auto* same = std::get_if<BoxedInteger<T>>(&value)) return static_cast<T>(*same);
            }
            if constexpr (std::is_same_v<T, std::string>) {
                return Serializer::Execute(value);
            } else {
                if (const auto* text = std::get_if<std::string>(&value)) return FromTree<T>(SafeParser::Execute(*text));
                return FromTree<T>(SafeParser::Execute(Serializer::Execute(value)));
            }
        } else if constexpr (std::is_same_v<S, JsonObject>) {
            if (value.IsNull()) return T{};
            if constexpr (std::is_same_v<T, std::string>) return Serializer::Execute(value);
            else return FromTree<T>(value);
        } else if constexpr (std::is_same_v<T, std::string>) {
            return Serializer::Execute(value);
        } else if constexpr (std::is_convertible_v<const S&, std::string_view>) {
            return FromText<T>(std::string_view(value));
        } else {
            return FromTree<T>(SafeParser::Execute(Serializer::Execute(value)));
        }
    }

private:
    // Read straight from the text where that gives the tree's result, else through the tree.
    template <class T>
    static T FromText(std::string_view text) {
        if (!text.empty()) {
            T result{};
            if (detail::JsonTextFiller(text).Read(result)) return result;
        }
        return FromTree<T>(SafeParser::Execute(text));
    }

    template <class T>
    static T FromTree(const JsonObject& tree) {
        T result{};
        UnsafeConverter converter;
        converter.Fill(tree, result);
        return result;
    }
};

}  // namespace Lanmere::Corvane::Tools
