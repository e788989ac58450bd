#pragma once

namespace Lanmere::Tandrel {

class Context;

// Something that fills a context with registrations: services, pools, factories, child contexts,
// events, streams and timers. The context runs its installers once, when it is registered.
class IInstaller {
public:
    virtual ~IInstaller() = default;
    virtual void Install(Context& context) = 0;
};

}  // namespace Lanmere::Tandrel
