#pragma once

#include "framework/tests/support/examples/ExampleMonoPoolableClass.h"
#include "framework/pools/ObjectPool.h"

namespace Lanmere::Tandrel::Example {

// The pool of copies of the pooled example component's template.
class ExampleMonoPoolableClassPool final : public Pool::ObjectPool<ExampleMonoPoolableClass> {};

}  // namespace Lanmere::Tandrel::Example
