#pragma once

#include <string>

namespace Lanmere::Tandrel::Example {

// The interface the example services are resolved through.
class IExampleInterface {
public:
    virtual ~IExampleInterface() = default;
    virtual void Log(const std::string& additional) = 0;
};

}  // namespace Lanmere::Tandrel::Example
