#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Component.h"

namespace Platform::Engine {
class CloneMap;
class GameObject;
class Image;
class RectTransform;
class Texture2D;
}  // namespace Platform::Engine

namespace Game {

class ExploreScrollItemView;

// The portal's idle particles in the form the gallery's canvas draws: small soft motes that rise
// through the portal from its lower edge to its upper one in `riseSeconds`, each on a lane and at a
// phase of its own, swaying sideways and brightening then fading over the rise (the image's alpha is
// sin(π · phase); the particle material the portal gives them scales it). Main thread only.
class ExplorePortalMotes final : public Platform::Engine::Cloneable<ExplorePortalMotes> {
public:
    static constexpr int MOTE_COUNT = 14;
    float riseSeconds = 4.5f;
    float swayUnits = 10;
    std::vector<Platform::Engine::Image*> motes;

    void Update() override;
    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    // Where mote `index` of `count` stands at `seconds` in a width × height portal (from its middle)
    // and its alpha.
    struct Place {
        float x;
        float y;
        float alpha;
    };
    Place At(int index, int count, double seconds, float width, float height) const;
};

// The portal art of the gallery's portal template, built on the canvas in place of the portal's
// mesh and idle particle renderers (scene renderers, which the gallery's screen-space canvas would
// cover): over the picture, a soft rim glow as the inner glow, then the swirl (a spiral of light
// fading to the rim, drawn with the portal's idle material, so "_portalAlpha" shows it) and the rising
// motes (drawn with the particle material, so its colour's alpha shows them).
namespace ExplorePortalArt {

// Adds the rim glow, the swirl and the motes to the portal's scaled part and names them to the view.
void Build(Platform::Engine::GameObject& target, ExploreScrollItemView& portal, float width, float height);

// The pictures, white with the shape in their alpha: a rim glow fading inwards over `edge` pixels,
// and the swirl (three arms turning about the middle, fading to the rim).
std::shared_ptr<Platform::Engine::Texture2D> RimGlow(int width, int height, int edge);
std::shared_ptr<Platform::Engine::Texture2D> Swirl(int width, int height);

}  // namespace ExplorePortalArt

}  // namespace Game
