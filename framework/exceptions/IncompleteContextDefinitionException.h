#pragma once

#include "framework/exceptions/TandrelException.h"

namespace Lanmere::Tandrel {

// Thrown for a child-context registration left without FromInstance or FromPrefab.
class IncompleteContextDefinitionException final : public TandrelException {
public:
    IncompleteContextDefinitionException();

    // Builds the exception and adds its data entries.
    static IncompleteContextDefinitionException Create();
};

}  // namespace Lanmere::Tandrel
