/*
 * Boxes a parsed JSON value by its kind; a whole number held as Long stays a 64-bit integer, even
 * a small one such as 5.
 */
#include "sdk/core/json/BoxedValue.h"

#include "sdk/core/json/JsonObject.h"

namespace Lanmere::Corvane::Tools {

BoxedValue ToBoxedValue(const JsonObject& value) {
    switch (value.GetKind()) {
        case JsonObject::Kind::Null: return {};
        case JsonObject::Kind::String: return std::string(*value.AsString());
        case JsonObject::Kind::Long: return *value.AsLong();
        case JsonObject::Kind::Double: return *value.AsDouble();
        case JsonObject::Kind::Bool: return *value.AsBool();
        case JsonObject::Kind::List:
        case JsonObject::Kind::Map: return value.StringValue();
    }
    // Reached only for a value outside the listed kinds, which counts as nothing.
    return {};
}

}  // namespace Lanmere::Corvane::Tools
