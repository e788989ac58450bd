#pragma once

#include "game/presentation/VFXController.h"
#include "platform/engine/Component.h"
#include "platform/engine/math/Color.h"

namespace Game {

// A pulse effect whose particles take the current set's dark primary colour each time it is
// enabled, unless a caller forced a colour (feature popups force their own), which then stays
// through later disables and enables. Main thread only.
class PulseVFXController final : public Platform::Engine::Cloneable<PulseVFXController, VFXController> {
public:
    // Every particle renderer's material colour becomes the colour provider's DarkPrimary (nothing
    // without a provider).
    void SetColor();
    // From now on the enable hook leaves the colour alone; the first form colours as SetColor does.
    void ForceSetColor();
    void ForceSetColor(Platform::Engine::Color color);

    bool ColorSetDisabled() const { return _disableColorSet; }

protected:
    void OnEnable() override;

private:
    void SetParticleColor(Platform::Engine::Color color);

    bool _disableColorSet = false;
};

}  // namespace Game
