/*
 * Turns overlapping block requests into a single on/off switch of the UI's event system. A block
 * appends its requester and an unblock removes one entry; only the first block and the last
 * unblock reach the event system. Timed blocks run the same pair through a coroutine. A scene-load
 * request, followed from Initialize on, resets everything.
 */
#include "game/shell/input/InputBlockerService.h"

#include <algorithm>

#include "framework/injection/Injector.h"
#include "game/shell/MonoActionService.h"
#include "game/shell/scenes/SceneController.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ui/EventSystem.h"

namespace Game {

void InputBlockerService::Inject(Lanmere::Tandrel::Injector& in) { in(_monoActionService); }

void InputBlockerService::Initialize() {
    SceneController::OnSceneLoadRequest().Add(TANDREL_LISTENER(this, &InputBlockerService::OnSceneLoadRequest));
}

void InputBlockerService::BlockRequest(const void* requester) {
    // Recorded before the state check, so a block made while input is already off still counts.
    // After blocks by A, A and B, input returns only once all three entries are gone.
    _blockRequesters.push_back(requester);
    if (_blockState != InputBlockerState::Unblocked) return;
    _blockState = InputBlockerState::Blocked;
    if (auto* system = EventSystem()) system->SetEnabled(false);
}

void InputBlockerService::BlockRequest(const void* requester, float blockTime) {
    BlockRequest(requester);
    _monoActionService->AddCoroutine(UnblockAfter(requester, blockTime), true);
}

void InputBlockerService::UnblockRequest(const void* requester) {
    if (auto it = std::find(_blockRequesters.begin(), _blockRequesters.end(), requester); it != _blockRequesters.end()) {
        _blockRequesters.erase(it);
    }
    // The state check makes a stray unblock harmless: with an empty list and state Unblocked,
    // nothing is switched.
    if (!_blockRequesters.empty() || _blockState != InputBlockerState::Blocked) return;
    _blockState = InputBlockerState::Unblocked;
    if (auto* system = EventSystem()) system->SetEnabled(true);
}

void InputBlockerService::OnSceneLoadRequest() {
    _blockRequesters.clear();
    _eventSystem.Reset();
    // The next scene's event system starts enabled: a state left at Blocked would make its first
    // block change nothing.
    _blockState = InputBlockerState::Unblocked;
}

Platform::Engine::EventSystem* InputBlockerService::EventSystem() {
    if (_eventSystem == nullptr) _eventSystem = Platform::Engine::EventSystem::Current();
    return _eventSystem.Get();
}

Platform::Engine::Routine InputBlockerService::UnblockAfter(const void* requester, float seconds) {
    co_await Platform::Engine::WaitSeconds{seconds};
    // The pointer is only compared, never dereferenced, so the requester may be gone by now.
    UnblockRequest(requester);
}

}  // namespace Game
