#pragma once

#include <vector>

#include "framework/context/Hooks.h"
#include "game/shell/input/InputBlockerState.h"
#include "platform/engine/ObjectRef.h"

namespace Lanmere::Tandrel { class Injector; }
namespace Platform::Engine {
class EventSystem;
class Routine;
}  // namespace Platform::Engine

namespace Game {

class MonoActionService;

// Holds all pointer and touch input of the UI off while at least one requester wants it off, so
// that independent popups and animations can overlap their blocks without unblocking each other.
// Requesters are any objects, compared by identity; one requester may block several times and then
// needs as many unblocks. Blocking switches the scene's event system off and the last unblock
// switches it on again; the event system is remembered between the two (a disabled one is no
// longer the scene's current one), and looked up again when it was destroyed.
//
// Every scene-load request empties the requester list, forgets the event system and returns the
// state to Unblocked, so the next scene starts with input on and its first block really blocks;
// pending timed unblocks are scene-local routines that stop in the same request. App-wide and
// eager; lives for the process. Main thread only.
class InputBlockerService final : public Lanmere::Tandrel::IInitializable {
public:
    void Inject(Lanmere::Tandrel::Injector& in);
    void Initialize() override;

    void BlockRequest(const void* requester);
    // Blocks, and unblocks this requester after `blockTime` seconds of scaled game time unless the
    // scene changes first.
    void BlockRequest(const void* requester, float blockTime);
    // Takes out the first occurrence of the requester (nothing when it is not there); input comes
    // back when no block is left.
    void UnblockRequest(const void* requester);

    InputBlockerState BlockState() const { return _blockState; }
    std::size_t RequesterCount() const { return _blockRequesters.size(); }

private:
    void OnSceneLoadRequest();
    Platform::Engine::EventSystem* EventSystem();
    Platform::Engine::Routine UnblockAfter(const void* requester, float seconds);

    std::vector<const void*> _blockRequesters;
    InputBlockerState _blockState = InputBlockerState::Unblocked;
    Platform::Engine::ObjectRef<Platform::Engine::EventSystem> _eventSystem;
    MonoActionService* _monoActionService = nullptr;
};

}  // namespace Game
