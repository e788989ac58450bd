#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "framework/inventory/ItemLogger.h"

namespace Game {

// Writes each change of a logged player item as one debug line:
// "PlayerItemLogger: <id> <diff> <final amount> <reason>".
class PlayerItemLogger final : public Lanmere::Tandrel::Inventory::ItemLogger {
public:
    void Log(std::string_view id, std::int32_t diff, std::int32_t finalAmount,
             std::optional<std::string_view> reason) override;
};

// The pending coin animation's logger: it writes nothing.
class AnimationItemLogger final : public Lanmere::Tandrel::Inventory::ItemLogger {
public:
    void Log(std::string_view, std::int32_t, std::int32_t, std::optional<std::string_view>) override {}
};

}  // namespace Game
