#pragma once

#include <cstdint>

namespace Platform {
class TypeInfo;
}  // namespace Platform

namespace Game {

// What a hint costs, carried from the button press through the board's answer to the payment: the
// signed change to the paying item (-1 for a hint item, minus the price for coins) and the item
// class that pays (HintItem, MultipleHintItem or CoinItem; the process's TypeInfo, never freed).
struct BaseHintUsageConsumableData {
    std::int32_t Amount = 0;                    // the signed change to apply
    const Platform::TypeInfo* Item = nullptr;   // the paying item class; none until set
};

}  // namespace Game
