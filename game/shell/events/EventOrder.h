#pragma once

#include <limits>

namespace Game::EventOrder {

// Invocation orders for followers that must run before, or after, every other follower of an event
// (followers with equal orders run in the order they followed).
inline constexpr int First = std::numeric_limits<int>::min();
inline constexpr int Last = std::numeric_limits<int>::max();

}  // namespace Game::EventOrder
