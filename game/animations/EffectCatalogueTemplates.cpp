/*
 * Points the effect config's ripple and koi bubble entries at templates made in code, the bubble's
 * from looks parsed out of a JSON resource.
 */
#include "game/animations/EffectCatalogueTemplates.h"

#include "game/animations/ButtonAnimation.h"
#include "game/animations/KoiBubbleVFXController.h"
#include "game/presentation/VFXConfig.h"
#include "platform/engine/Resources.h"

namespace Game {

void AddAnimationTemplates(VFXConfig& config, const Platform::Engine::Resources& resources) {
    // Set before the load, so the ripple is there even when the resource is missing.
    config.buttonRippleVFXController = &VFXConfig::AsEffectTemplate(ButtonAnimation::MakeRippleTemplate());
    const auto text = resources.LoadText(VFXConfig::RESOURCE_PATH);
    if (!text) return;
    for (const auto& [name, look] : VFXConfig::LooksFromJson(*text)) {
        // With several looks of this kind, the last one read wins.
        if (look.kind == VFXKind::KoiBubble) config.koiBubbleVFXController = &KoiBubbleVFXController::MakeTemplate(name, look);
    }
}

}  // namespace Game
