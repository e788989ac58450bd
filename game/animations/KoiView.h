#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/engine/math/Vector2.h"
#include "platform/tween/Sequence.h"

namespace Platform::Engine {
class BoxCollider2D;
class CloneMap;
class SpriteRenderer;
}  // namespace Platform::Engine

namespace Game {

// One koi swimming in the daily quest's pond: a picture of its skin ("Koi/Fish/" + skin) on a sprite
// renderer, a flat collider a touch can end on, and a slow swim along an ellipse about its lane's
// centre (in the pond's own units), head first. A touch ending on its collider makes it dart: it
// swims three times as fast for a moment. SetShown hides or shows it at once; Glow brightens it for
// a while (a claimed koi's entry, the first-koi tutorial). The pond owns it; main thread only.
class KoiView final : public Platform::Engine::Cloneable<KoiView> {
public:
    static constexpr const char* SKIN_FOLDER = "Koi/Fish/";
    static constexpr float DART_SECONDS = 1.2f;
    static constexpr float DART_SPEED = 3;
    static constexpr float GLOW_SECONDS = 1.5f;

    // A koi template: the renderer, its collider and this view.
    static KoiView& MakeTemplate();
    static const KoiView& Template();

    KoiView() = default;
    KoiView(const KoiView& other) = default;

    std::int32_t FishId() const { return _fishId; }
    const std::string& SkinName() const { return _skinName; }
    void SetFish(std::int32_t fishId, const std::string& skinName);
    // The lane: the ellipse's centre and radii (pond units) and where on it the koi starts (0..1).
    void SetLane(Platform::Engine::Vector2 centre, Platform::Engine::Vector2 radii, float phase);
    void SetShown(bool shown);
    bool IsShown() const;
    // A new swim from the lane's start.
    void StartNewSwim();
    // The koi glows (its colour brightened, then back) over GLOW_SECONDS.
    void Glow();
    bool IsGlowing() const { return _glowLeft > 0; }
    bool IsDarting() const { return _dartLeft > 0; }

    // A touch ended at the world point: true (and the koi darts) when it lies on this koi's collider.
    bool TryHandlePointerUp(Platform::Engine::Vector2 worldPoint);

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::SpriteRenderer* bodyRenderer = nullptr;
    Platform::Engine::BoxCollider2D* bodyCollider = nullptr;
    float lapSeconds = 24;   // one lap at the normal pace

protected:
    void Update() override;

private:
    static KoiView& MakeKoi();
    void Place();

    std::int32_t _fishId = -1;
    std::string _skinName;
    Platform::Engine::Vector2 _centre;
    Platform::Engine::Vector2 _radii{1, 1};
    float _phase = 0;
    float _dartLeft = 0;
    float _glowLeft = 0;
};

}  // namespace Game
