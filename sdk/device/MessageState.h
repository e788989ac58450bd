#pragma once

#include <cstdint>

namespace Lanmere::Corvane::Tools::Internal {

// The outcome of a native dialog.
enum class MessageState : std::int32_t {
    Accepted = 0,
    Declined = 1,
    Remind = 2,
};

}  // namespace Lanmere::Corvane::Tools::Internal
