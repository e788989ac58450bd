#pragma once

namespace Lanmere::Tandrel { class Context; }

namespace Lanmere::Tandrel::Models {

// What every pool is built from (filled by its registration).
class CollectorModel {
public:
    int MinimumCount = 0;               // objects made when the pool is built; kept by Clear(false)
    int AutoShrinkPeriod = 60;          // recorded; nothing shrinks a pool
    Context* OwnerContext = nullptr;    // the registering context, which injects the objects
};

}  // namespace Lanmere::Tandrel::Models
