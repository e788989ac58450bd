#pragma once

#include "framework/exceptions/TandrelException.h"

namespace Lanmere::Tandrel {

// Thrown for registering an event, stream or timer type that the bus already knows.
class BusAlreadyRegisteredException final : public TandrelException {
public:
    explicit BusAlreadyRegisteredException(const Platform::TypeInfo* type);

    // Builds the exception and adds its data entries.
    static BusAlreadyRegisteredException Create(const Platform::TypeInfo* type);
};

}  // namespace Lanmere::Tandrel
