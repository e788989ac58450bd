#pragma once

#include <string>

#include "framework/context/Hooks.h"
#include "framework/tests/support/examples/IExampleInterface.h"

namespace Lanmere::Tandrel::Example {

class ExampleMonoClass;

// A plain service built with constructor arguments and found through IExampleInterface under
// several ids; it resolves the example component and the float service when it initialises.
class ExampleInitializableClass final : public IExampleInterface, public IInitializable {
public:
    ExampleInitializableClass(std::string a, int b);

    void Initialize() override;
    void Log(const std::string& additional) override;

    const std::string& A() const { return a_; }
    int B() const { return b_; }

private:
    float _value = 0;
    ExampleMonoClass* _monoClass = nullptr;
    std::string a_;
    int b_ = 0;
};

}  // namespace Lanmere::Tandrel::Example
