#pragma once

#include <string_view>

#include "framework/exceptions/TandrelException.h"

namespace Lanmere::Tandrel {

// Thrown for a root context's child placed neither at the top of its scene nor inside the root's object.
class SubcontextImpersistenceException final : public TandrelException {
public:
    explicit SubcontextImpersistenceException(std::string_view subcontextName);

    // Builds the exception and adds its data entries.
    static SubcontextImpersistenceException Create(std::string_view subcontextName);
};

}  // namespace Lanmere::Tandrel
