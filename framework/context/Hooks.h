#pragma once

namespace Lanmere::Tandrel {

// Service hooks. A service implements any of them; the context that owns it calls them.

// Initialize() runs once, right after the object's dependencies were injected.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

// Refresh() runs every frame from the owning context's per-frame callback, once the service exists.
class IRefreshable {
public:
    virtual ~IRefreshable() = default;
    virtual void Refresh() = 0;
};

// Dismiss() runs when the owning context is destroyed, in the order the services were created.
class IDismissible {
public:
    virtual ~IDismissible() = default;
    virtual void Dismiss() = 0;
};

}  // namespace Lanmere::Tandrel
