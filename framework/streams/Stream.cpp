#include "framework/streams/Stream.h"

#include <stdexcept>

namespace Lanmere::Tandrel {

void Stream::End() {
    if (!EndAction) throw std::logic_error("The stream has not been played: it has no end action.");
    const std::function<void()> action = EndAction;  // the call may replace EndAction or end this object's run
    action();
}

}  // namespace Lanmere::Tandrel
