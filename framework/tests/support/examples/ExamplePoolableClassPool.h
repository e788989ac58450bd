#pragma once

#include <memory>

#include "framework/tests/support/examples/ExamplePoolableClass.h"
#include "framework/pools/ClassPool.h"

namespace Lanmere::Tandrel::Example {

// The pool of plain example objects: each made for its model, and given the new model when reused.
class ExamplePoolableClassPool final : public Pool::ClassPool<ExamplePoolableClass, int> {
protected:
    std::unique_ptr<ExamplePoolableClass> CreateInstance(int model) override;
    void ResetInstance(ExamplePoolableClass* item, int model) override;
};

}  // namespace Lanmere::Tandrel::Example
