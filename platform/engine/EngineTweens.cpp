/*
 * Builds tweens from a getter and a setter that look up their target again on each call. Material
 * tweens hold the material weakly and go through Bind, which ties their life to it. The overload
 * with a start value and the alpha tween only prepare values and hand over to the plain float and
 * colour tweens. A null material gives an empty tween.
 */
#include "platform/engine/EngineTweens.h"

#include "platform/engine/Application.h"
#include "platform/tween/TweenManager.h"

namespace Platform::Engine {
namespace {

// The tween's link and target: it ends once the material is gone.
Tween::Tweener& Bind(Tween::Tweener& tween, const std::shared_ptr<Material>& material) {
    // Capturing the shared_ptr itself would keep the material alive and the link would never
    // report it gone.
    std::weak_ptr<Material> weak = material;
    return tween.SetTarget(material.get()).SetLink([weak] { return !weak.expired(); });
}

}  // namespace

Tween::Tweener TweenTimeScale(float endValue, float seconds) {
    return Tween::TweenManager::Default().To<float>(
        [] {
            // Looked up on each call, since the application may end while the tween runs; 1 stands
            // in for the scale then.
            Application* app = Application::TryCurrent();
            return app != nullptr ? static_cast<float>(app->TimeScale()) : 1.0f;
        },
        [](float value) {
            if (Application* app = Application::TryCurrent()) app->SetTimeScale(value);
        },
        endValue, seconds);
}

Tween::Tweener TweenFloat(const std::shared_ptr<Material>& material, std::string_view property, float endValue,
                          float seconds) {
    if (material == nullptr) return {};
    // Resolved once, so the lambdas carry an int and not the string_view, whose text may be gone
    // by the time they run.
    const int id = Material::PropertyToId(property);
    std::weak_ptr<Material> weak = material;
    auto tween = Tween::TweenManager::Default().To<float>(
        [weak, id] {
            auto m = weak.lock();
            return m != nullptr ? m->GetFloat(id) : 0.0f;
        },
        [weak, id](float value) {
            if (auto m = weak.lock()) m->SetFloat(id, value);
        },
        endValue, seconds);
    return Bind(tween, material);
}

Tween::Tweener TweenFloat(const std::shared_ptr<Material>& material, std::string_view property, float from, float to,
                          float seconds) {
    if (material == nullptr) return {};
    // Must come before the tween is made, because that tween starts from the property's current
    // value.
    material->SetFloat(property, from);
    return TweenFloat(material, property, to, seconds);
}

Tween::Tweener TweenColor(const std::shared_ptr<Material>& material, Color endValue, float seconds,
                          std::string_view property) {
    if (material == nullptr) return {};
    const int id = Material::PropertyToId(property);
    std::weak_ptr<Material> weak = material;
    auto tween = Tween::TweenManager::Default().To<Color>(
        [weak, id] {
            auto m = weak.lock();
            return m != nullptr ? m->GetColor(id) : Color{};
        },
        [weak, id](const Color& value) {
            if (auto m = weak.lock()) m->SetColor(id, value);
        },
        endValue, seconds);
    return Bind(tween, material);
}

Tween::Tweener TweenAlpha(const std::shared_ptr<Material>& material, float endAlpha, float seconds,
                          std::string_view property) {
    if (material == nullptr) return {};
    // Red, green and blue of the end colour are fixed at this call: (1, 0, 0, 1) with endAlpha 0
    // gives the end (1, 0, 0, 0). The whole colour is tweened, so a colour change made after this
    // call is pulled back towards these values.
    Color end = material->GetColor(property);
    end.a = endAlpha;
    return TweenColor(material, end, seconds, property);
}

}  // namespace Platform::Engine
