/*
 * Recolours a pulse's particle materials: enabling and both forced forms all end in
 * SetParticleColor, and one flag decides whether enabling may do so.
 */
#include "game/presentation/PulseVFXController.h"

#include "game/ui/colors/ColorProvider.h"
#include "platform/engine/BaseRenderer.h"
#include "platform/engine/Material.h"
#include "platform/engine/ParticleSystem.h"

namespace Game {

void PulseVFXController::OnEnable() {
    VFXController::OnEnable();
    // The flag is checked only here, so a direct SetColor call still recolours after a forced
    // colour.
    if (!_disableColorSet) SetColor();
}

void PulseVFXController::SetColor() {
    if (const ColorProvider* provider = ColorProvider::Instance()) SetParticleColor(provider->GetColor(ColorType::DarkPrimary));
}

void PulseVFXController::ForceSetColor() {
    _disableColorSet = true;
    SetColor();
}

void PulseVFXController::ForceSetColor(Platform::Engine::Color color) {
    _disableColorSet = true;
    SetParticleColor(color);
}

void PulseVFXController::SetParticleColor(Platform::Engine::Color color) {
    for (Platform::Engine::ParticleSystemRenderer* renderer : particleSystemRenderers) {
        // Renderers that are missing or have no material are skipped.
        if (renderer != nullptr && renderer->GetMaterial() != nullptr) renderer->GetMaterial()->SetMainColor(color);
    }
}

}  // namespace Game
