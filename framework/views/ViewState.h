#pragma once

#include <cstdint>

namespace Lanmere::Tandrel::View {

// Where a view operator is in its showing of a view.
enum class ViewState : std::int32_t {
    Opening = 0,
    Opened = 1,
    Closing = 2,
    Closed = 3,
};

}  // namespace Lanmere::Tandrel::View
