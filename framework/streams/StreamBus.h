#pragma once

#include <memory>
#include <type_traits>
#include <unordered_map>

#include "framework/events/Bus.h"
#include "framework/streams/Stream.h"

namespace Lanmere::Tandrel {

// The stream bus of one context. Each follower of a stream type is one step; Play runs the steps
// one at a time in ascending order key, each until End() is called on the stream. Every step picks
// the smallest key not yet played from the current followers, so a follower added during a run is
// played later in the same run and one removed before its turn is skipped. At most one stream per
// type plays at a time; Play while one plays is ignored. When the steps run out the stream is
// Finished and, unless it is multiple-use, the type's followers are removed. A failing step is
// logged and reported through safe invocation (it propagates in debug builds) and the stream waits.
// Main thread only (asserted in debug builds).
class StreamBus : public Bus<Stream, IStream> {
public:
    StreamBus();
    ~StreamBus();

    // Starts a run of the stream unless one of TStream is playing. TStream must be registered on
    // this bus (std::logic_error otherwise).
    template <class TStream>
    void Play(std::shared_ptr<TStream> payload) {
        static_assert(std::is_base_of_v<Stream, TStream>, "streams derive from Lanmere::Tandrel::Stream");
        void* asType = static_cast<void*>(static_cast<TStream*>(payload.get()));
        Play(Platform::TypeOf<TStream>(), std::shared_ptr<Stream>(std::move(payload)), asType);
    }
    // From Playing: the running step goes on and its End() parks the stream (PendingPause → Paused).
    template <class TStream>
    void Pause() { Pause(Platform::TypeOf<TStream>()); }
    // From Paused: plays the next step at once; from PendingPause: the running step ends normally.
    template <class TStream>
    void Unpause() { Unpause(Platform::TypeOf<TStream>()); }
    // Forgets the playing stream (its state stays) and, unless multiple-use, its followers.
    template <class TStream>
    void Stop() { Stop(Platform::TypeOf<TStream>()); }
    // What End() calls: the next step, a park, nothing, or StreamStateException.
    template <class TStream>
    void ContinueWithNext() { ContinueWithNext(Platform::TypeOf<TStream>()); }
    template <class TStream>
    void PlayNext() { PlayNext(Platform::TypeOf<TStream>()); }

    void Play(const Platform::TypeInfo& type, std::shared_ptr<Stream> payload, void* asType);
    void Pause(const Platform::TypeInfo& type);
    void Unpause(const Platform::TypeInfo& type);
    void Stop(const Platform::TypeInfo& type);
    void ContinueWithNext(const Platform::TypeInfo& type);
    void PlayNext(const Platform::TypeInfo& type);

    // The playing stream of the type, or nullptr.
    Stream* GetPayload(const Platform::TypeInfo& type) const;

private:
    struct Playing {
        std::shared_ptr<Stream> stream;
        void* asType;  // the same object as a pointer to its registered type, for the followers
    };

    std::unordered_map<const Platform::TypeInfo*, Playing> _streamPayloads;
    std::shared_ptr<StreamBus*> self_;  // lets a stream's end action see whether this bus still exists
};

}  // namespace Lanmere::Tandrel
