#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sdk/core/base/EventParam.h"

namespace Lanmere::Corvane::GameData {

// A number as invariant text: the shortest text that reads back as the same value ("0.0025", "3").
std::string InvariantNumber(double value);
std::string InvariantNumber(float value);

// The parameter's value as the SDK's JSON writer writes it: numbers as numbers, a text quoted,
// nothing as null.
std::string ValueJson(const EventParam::ParamValue& value);
// key + ": " + the value's JSON text.
std::string ToString(const EventParam& parameter);
// The parameter's value as the attribution service takes it: integers in decimal, floats as
// invariant text, a text as it is, none for nothing.
std::optional<std::string> ToAppsflyerParameter(const EventParam& parameter);
// The value as text for the parameter sampling test: as ToAppsflyerParameter, nothing as "".
std::string ValueText(const EventParam::ParamValue& value);
// The JSON text of a parameter list: [{"key":…,"value":…},…].
std::string ParametersJson(const std::vector<EventParam>& parameters);

}  // namespace Lanmere::Corvane::GameData
