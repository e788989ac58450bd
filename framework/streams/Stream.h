#pragma once

#include <cstdint>
#include <functional>
#include <unordered_set>

#include "framework/core/StreamState.h"
#include "framework/streams/IStream.h"

namespace Lanmere::Tandrel {

// The base of every stream type: an ordered run of steps, one per follower of the stream type on
// the stream bus, each lasting until End() is called. End() acts on whatever stream of this type is
// playing on the bus at that moment. A stream type that answers true to IsMultipleUse keeps its
// followers after a run. Streams are shared (std::shared_ptr) between their player and the bus.
class Stream : public IStream {
public:
    // Set by the bus when the stream starts playing; End() calls it.
    std::function<void()> EndAction;
    StreamState State = StreamState::PendingPlay;
    // The order keys already played in the current run.
    std::unordered_set<std::int64_t> StreamedPositions;

    // Ends the running step. Ending a stream that was never played throws std::logic_error.
    void End() override;
    virtual bool IsMultipleUse() const { return false; }
};

}  // namespace Lanmere::Tandrel
