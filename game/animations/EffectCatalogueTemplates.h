#pragma once

namespace Platform::Engine {
class Resources;
}

namespace Game {

struct VFXConfig;

// The effect catalogue's templates that the feature animations build themselves: the button
// ripple (the button animations' disc, given an effect controller) and the koi bubble (from its
// packaged look). Run once after VFXConfig::Load.
void AddAnimationTemplates(VFXConfig& config, const Platform::Engine::Resources& resources);

}  // namespace Game
