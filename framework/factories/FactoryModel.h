#pragma once

namespace Lanmere::Tandrel { class Context; }

namespace Lanmere::Tandrel::Models {

// What every factory is built from: the registering context, which injects what the factory makes.
class FactoryModel {
public:
    Context* OwnerContext = nullptr;
};

}  // namespace Lanmere::Tandrel::Models
