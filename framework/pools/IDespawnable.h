#pragma once

namespace Lanmere::Tandrel::Pool {

// A pooled object that wants to know when it is given back to its pool.
class IDespawnable {
public:
    virtual ~IDespawnable() = default;
    virtual void OnDespawn() = 0;
};

}  // namespace Lanmere::Tandrel::Pool
