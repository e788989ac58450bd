#pragma once

#include <string>
#include <utility>

namespace Lanmere::Corvane::Tools::Support {

// One labelled row of a support contact: "label: value" in the mail body.
class MailInfo {
public:
    MailInfo(std::string label, std::string value) : _label(std::move(label)), _value(std::move(value)) {}

    const std::string& Label() const { return _label; }
    const std::string& Value() const { return _value; }
    std::string ToString() const { return _label + ": " + _value; }

private:
    std::string _label;
    std::string _value;
};

}  // namespace Lanmere::Corvane::Tools::Support
