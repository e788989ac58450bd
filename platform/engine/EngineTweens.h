#pragma once

#include <memory>
#include <string_view>

#include "platform/engine/Material.h"
#include "platform/tween/Tweener.h"

namespace Platform::Engine {

// Tweens of engine values on the process's tween manager (Tween::TweenManager::Default()). Each
// returns the tween (default ease, scaled time) for the caller to set up or place in a sequence.

// The application's time scale from its value at the start to `endValue`. Without a running
// application the tween still runs and writes nothing.
Tween::Tweener TweenTimeScale(float endValue, float seconds);

// A material's float property from its value at the start to `endValue`. The material is the
// tween's target (Tween::KillByTarget(material.get())); the tween ends once the material is gone.
Tween::Tweener TweenFloat(const std::shared_ptr<Material>& material, std::string_view property, float endValue,
                          float seconds);
// The float is set to `from` at once, then tweened to `to`.
Tween::Tweener TweenFloat(const std::shared_ptr<Material>& material, std::string_view property, float from, float to,
                          float seconds);
// A material's colour property ("_Color" when none is named), whole colour or alpha only.
Tween::Tweener TweenColor(const std::shared_ptr<Material>& material, Color endValue, float seconds,
                          std::string_view property = "_Color");
Tween::Tweener TweenAlpha(const std::shared_ptr<Material>& material, float endAlpha, float seconds,
                          std::string_view property = "_Color");

}  // namespace Platform::Engine
