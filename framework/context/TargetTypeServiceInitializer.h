#pragma once

#include "framework/context/ServiceInitializer.h"
#include "framework/context/ServiceInstance.h"

namespace Lanmere::Tandrel {

// The forwarding record of one target key: it looks the registration's main record up at the
// moment it is asked, so a target added before the completion verb reaches the final record.
class TargetTypeServiceInitializer final : public ServiceInitializer {
public:
    explicit TargetTypeServiceInitializer(const ServiceInitializer& main) { TakeOver(main); isLazy = true; }

    bool IsInitialized() const override;
    bool IsLazy() const override;
    ServiceInstance CreateInstance() override;

private:
    ServiceInitializer* Main() const;
};

}  // namespace Lanmere::Tandrel
