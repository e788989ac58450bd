#pragma once

#include "platform/engine/Component.h"
#include "sdk/core/engine/BaseMonoManager.h"

namespace Lanmere::Corvane::Core {

// The hub of every platform. It also relays the engine's pause callback, but swallows the "not
// paused" notices that come before the first real pause (the engine reports one at start), so the
// pause listeners always hear a pause before any resume. A new hub starts that filter afresh.
class MonoManagerPlaceholder final : public Platform::Engine::Cloneable<MonoManagerPlaceholder, BaseMonoManager> {
protected:
    void OnApplicationPause(bool pauseStatus) override;

private:
    bool firstPauseCompleted_ = false;
};

}  // namespace Lanmere::Corvane::Core
