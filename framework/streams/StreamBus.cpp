/*
 * Runs streams as callbacks rather than a loop, with one entry per stream type. Play stores the
 * stream and calls PlayNext, which invokes one follower and returns; that follower's End() comes
 * back through EndAction to ContinueWithNext, which plays the next one or parks the run. Progress
 * lives in the stream itself, as its State and the keys already played. A follower that calls
 * End() before returning nests the next step inside its own call.
 */
#include "framework/streams/StreamBus.h"

#include <limits>

#include "framework/exceptions/StreamStateException.h"
#include "framework/tools/SafeListenerExtensions.h"

namespace Lanmere::Tandrel {

StreamBus::StreamBus() : Bus("StreamBus"), self_(std::make_shared<StreamBus*>(this)) {}

StreamBus::~StreamBus() = default;

void StreamBus::Play(const Platform::TypeInfo& type, std::shared_ptr<Stream> payload, void* asType) {
    CheckThread();
    CheckRegistered("Stream", type);
    // Checked before the payload is touched, so an ignored stream keeps its State and EndAction. A
    // paused run still has its entry and blocks too.
    if (_streamPayloads.contains(&type)) return;
    payload->State = StreamState::Playing;
    payload->EndAction = [bus = std::weak_ptr<StreamBus*>(self_), type = &type] {
        if (auto alive = bus.lock()) (*alive)->ContinueWithNext(*type);
    };
    // Without this, a replayed multiple-use stream would find its old keys, skip those followers
    // and finish early.
    payload->StreamedPositions.clear();
    _streamPayloads[&type] = Playing{std::move(payload), asType};
    PlayNext(type);
}

void StreamBus::PlayNext(const Platform::TypeInfo& type) {
    auto found = _streamPayloads.find(&type);
    if (found == _streamPayloads.end()) return;
    const Playing playing = found->second;  // keeps the stream alive through its step
    Stream& stream = *playing.stream;

    // The smallest key of the current followers that this run has not played yet.
    const CallbackMap* callbacks = GetCallbackMap(type);
    // With followers at 2, 5 and 9 and 2 already played, the scan ends on 5.
    std::int64_t best = std::numeric_limits<std::int64_t>::max();
    const BusListener* next = nullptr;
    if (callbacks != nullptr) {
        for (const auto& [key, listener] : *callbacks) {
            if (key < best && !stream.StreamedPositions.contains(key)) {
                best = key;
                next = &listener;
            }
        }
    }
    if (next != nullptr) {
        // Marked before the call: a step that calls End() at once re-enters here and would
        // otherwise pick itself again.
        stream.StreamedPositions.insert(best);
        const BusListener step = *next;  // the table may change during the step
        Tools::SafeInvoke(ListenerList<void(void*)>(step), playing.asType);
        return;
    }
    stream.State = StreamState::Finished;
    _streamPayloads.erase(&type);
    if (!stream.IsMultipleUse()) RemoveAllListeners(type);
}

void StreamBus::ContinueWithNext(const Platform::TypeInfo& type) {
    CheckThread();
    auto found = _streamPayloads.find(&type);
    if (found == _streamPayloads.end()) return;
    Stream& stream = *found->second.stream;
    switch (stream.State) {
        case StreamState::Playing:
            PlayNext(type);
            return;
        case StreamState::PendingPause:
            // The next key is not marked as played yet, so Unpause picks up exactly there.
            stream.State = StreamState::Paused;
            return;
        case StreamState::Paused:
            return;
        default:
            throw StreamStateException::Create(&type, stream.State);
    }
}

void StreamBus::Pause(const Platform::TypeInfo& type) {
    CheckThread();
    auto found = _streamPayloads.find(&type);
    if (found != _streamPayloads.end() && found->second.stream->State == StreamState::Playing) {
        found->second.stream->State = StreamState::PendingPause;
    }
}

void StreamBus::Unpause(const Platform::TypeInfo& type) {
    CheckThread();
    auto found = _streamPayloads.find(&type);
    if (found == _streamPayloads.end()) return;
    Stream& stream = *found->second.stream;
    if (stream.State == StreamState::Paused) {
        stream.State = StreamState::Playing;
        PlayNext(type);
    } else if (stream.State == StreamState::PendingPause) {
        // The step is still running, so only the flag is reset; calling PlayNext here would
        // overlap two steps.
        stream.State = StreamState::Playing;
    }
}

void StreamBus::Stop(const Platform::TypeInfo& type) {
    CheckThread();
    auto found = _streamPayloads.find(&type);
    if (found == _streamPayloads.end()) return;
    // Read before the erase, which may release the last reference to the stream.
    const bool multipleUse = found->second.stream->IsMultipleUse();
    _streamPayloads.erase(found);
    if (!multipleUse) RemoveAllListeners(type);
}

Stream* StreamBus::GetPayload(const Platform::TypeInfo& type) const {
    CheckThread();
    auto found = _streamPayloads.find(&type);
    return found == _streamPayloads.end() ? nullptr : found->second.stream.get();
}

}  // namespace Lanmere::Tandrel
