#pragma once

namespace Lanmere::Tandrel::Pool {

// A pooled object that wants to know when a pool hands it out (a new object after its injection,
// and every reused one).
class ISpawnable {
public:
    virtual ~ISpawnable() = default;
    virtual void OnSpawn() = 0;
};

}  // namespace Lanmere::Tandrel::Pool
