#pragma once

#include "framework/inventory/ItemLogger.h"

namespace Lanmere::Tandrel::Inventory {

// The analytics item logger's place: it records nothing.
class FirebaseLogger final : public ItemLogger {
public:
    void Log(std::string_view, std::int32_t, std::int32_t, std::optional<std::string_view>) override {}
};

}  // namespace Lanmere::Tandrel::Inventory
