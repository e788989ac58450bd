/*
 * Paints the portal's glow and swirl as white textures whose alpha holds the shape, and moves
 * small motes up through the portal. Build creates the images, stacks them under the target and
 * gives the portal view pointers to them. From then on Update asks At for each mote's place every
 * frame. At depends only on the time and the mote's index, so no motion state is kept between
 * frames.
 */
#include "game/menu/explore/ExplorePortalArt.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/seasonal/ExploreScrollItemView.h"
#include "game/ui/layout/TemplateLayout.h"
#include "platform/engine/Application.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/ui/DrawnShape.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace Game {
namespace {

using Platform::Engine::Color32;
using Platform::Engine::Image;
using Platform::Engine::Texture2D;

constexpr float kPortalPi = 3.14159265358979323846f;
constexpr float kMoteSize = 10;

// Clamps before scaling, so values above 1 become 255 instead of wrapping; 0.25 gives 63.75,
// rounded to 64.
std::uint8_t PortalArtAlpha(float share) { return static_cast<std::uint8_t>(std::lround(std::clamp(share, 0.0f, 1.0f) * 255.0f)); }

// Calls alphaAt for each pixel, stored row by row: in a texture 10 wide, x 3 and y 2 land at index
// 23. Sizes below 1 are raised to 1. The colour stays white so that the image's own colour can
// tint it.
std::shared_ptr<Texture2D> PortalArtTexture(int width, int height, auto alphaAt) {
    auto texture = std::make_shared<Texture2D>(std::max(width, 1), std::max(height, 1));
    std::vector<Color32>& pixels = texture->EditPixels();
    for (int y = 0; y < texture->Height(); ++y) {
        for (int x = 0; x < texture->Width(); ++x) {
            pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(texture->Width()) + static_cast<std::size_t>(x)] =
                Color32{255, 255, 255, PortalArtAlpha(alphaAt(x, y))};
        }
    }
    texture->SetFilter(Platform::Engine::FilterMode::Bilinear);
    return texture;
}

Image& PortalArtImage(Platform::Engine::GameObject& parent, const std::string& name, Platform::Engine::Vector2 size,
                      std::shared_ptr<Texture2D> picture, Platform::Engine::Color color) {
    Platform::Engine::RectTransform& rect = TemplateLayout::Centred(parent, name, {0, 0}, size);
    Image& image = Platform::Engine::DrawnShape::Mark(rect.GetGameObject().AddComponent<Image>());
    image.SetSprite(Platform::Engine::Sprite::Create(std::move(picture)));
    image.SetColor(color);
    // The art lies over the portal picture, so it must not catch the taps meant for what is
    // beneath.
    image.SetRaycastTarget(false);
    return image;
}

}  // namespace

// Expects seconds of 0 or more. Mote 0 of 14 at time 0 in a 288 × 428 area has phase 0: x is about
// -107, y about -193 and alpha 0. Half a rise later y is 0 and alpha 1. Alpha is 0 at both ends of
// the rise, which hides the jump from top back to bottom.
ExplorePortalMotes::Place ExplorePortalMotes::At(int index, int count, double seconds, float width, float height) const {
    const float share = count > 0 ? static_cast<float>(index) / static_cast<float>(count) : 0.0f;
    // A riseSeconds of 0 or less stops the rise and avoids the division; motes then stand at their
    // own phases, 0.618 for index 1 and 0.236 for index 2.
    const double rise = riseSeconds > 0 ? seconds / riseSeconds : 0.0;
    // Phases spread by a step that is not a simple fraction, so neighbouring lanes do not rise together.
    const float phase = static_cast<float>(std::fmod(rise + std::fmod(index * 0.618034, 1.0), 1.0));
    // The half step centres the lanes: 14 motes run from about -0.464 to 0.464.
    const float lane = (share + 0.5f / static_cast<float>(std::max(count, 1))) - 0.5f;   // −0.5 … 0.5 across
    const float sway = swayUnits * std::sin(2 * kPortalPi * (phase * 1.5f + share));
    return {lane * width * 0.8f + sway, (phase - 0.5f) * height * 0.9f, std::sin(kPortalPi * phase)};
}

// Reads the size each frame, so the motes follow a resized portal. A null entry is skipped but
// still counted, which keeps the other lanes in place.
void ExplorePortalMotes::Update() {
    auto* own = GetGameObject().GetComponent<Platform::Engine::RectTransform>();
    if (own == nullptr) return;
    const Platform::Engine::Rect area = own->GetRect();
    const double now = Platform::Engine::Application::Current().Time();
    const int count = static_cast<int>(motes.size());
    for (int i = 0; i < count; ++i) {
        Image* mote = motes[static_cast<std::size_t>(i)];
        if (mote == nullptr) continue;
        const Place place = At(i, count, now, area.width, area.height);
        if (auto* rect = mote->GetRectTransform()) rect->SetAnchoredPosition({place.x, place.y});
        // Only alpha is replaced, so a tint set elsewhere survives.
        Platform::Engine::Color color = mote->GetColor();
        color.a = place.alpha;
        mote->SetColor(color);
    }
}

// Without this a cloned portal would go on moving the motes of the one it was copied from.
void ExplorePortalMotes::RemapReferences(const Platform::Engine::CloneMap& map) {
    Component::RemapReferences(map);
    for (Image*& mote : motes) map.Remap(mote);
}

namespace ExplorePortalArt {

std::shared_ptr<Texture2D> RimGlow(int width, int height, int edge) {
    // At least 1, so the division below never meets zero.
    const float reach = static_cast<float>(std::max(edge, 1));
    return PortalArtTexture(width, height, [&](int x, int y) {
        // Measures to the pixel's centre. With an edge of 22 the outermost pixel gets a share of
        // 0.977 and alpha 244; from the 23rd pixel inwards it is 0.
        const float fromEdge = static_cast<float>(std::min({x, y, width - 1 - x, height - 1 - y})) + 0.5f;
        const float share = 1 - fromEdge / reach;
        return share > 0 ? share * share : 0.0f;
    });
}

std::shared_ptr<Texture2D> Swirl(int width, int height) {
    return PortalArtTexture(width, height, [&](int x, int y) {
        // Maps both axes to -1 … 1, so on a non-square texture the round shape becomes an ellipse
        // touching the sides.
        const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(width) * 2 - 1;
        const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(height) * 2 - 1;
        const float r = std::sqrt(u * u + v * v);
        if (r >= 1) return 0.0f;
        // Three times the angle makes three arms and 9 * r twists them with distance. The angle's
        // jump of a full turn is a whole number of cosine periods, so no seam shows.
        const float arms = 0.5f + 0.5f * std::cos(3 * std::atan2(v, u) + 9 * r);
        const float fade = (1 - r) * (1 - r);
        // At r 0.5 an arm's crest reaches about 0.38 and the gap between arms 0.03; near the
        // middle the sum can exceed 1 and is capped.
        return std::min(1.0f, arms * arms * fade * 1.4f + fade * fade * 0.5f);
    });
}

void Build(Platform::Engine::GameObject& target, ExploreScrollItemView& portal, float width, float height) {
    // Painted at half size and stretched, so the 22 pixel edge covers about 44 units.
    Image& glow = PortalArtImage(target, "InnerGlow", {width, height}, RimGlow(static_cast<int>(width / 2), static_cast<int>(height / 2), 22),
                                 {1, 1, 1, 0.25f});
    TemplateLayout::Stretch(*glow.GetRectTransform());
    portal.innerGlowImage = &glow;

    Image& swirl = PortalArtImage(target, "PortalSwirl", {width - 12, height - 12}, Swirl(static_cast<int>(width / 3), static_cast<int>(height / 3)),
                                  {1, 1, 1, 1});
    portal.portalMeshGraphic = &swirl;

    Platform::Engine::RectTransform& motesRect = TemplateLayout::Centred(target, "IdleParticles", {0, 0}, {width - 12, height - 12});
    auto& motes = motesRect.GetGameObject().AddComponent<ExplorePortalMotes>();
    // One texture serves all the motes.
    const auto dot = Texture2D::SoftOval(24, 24);
    for (int i = 0; i < ExplorePortalMotes::MOTE_COUNT; ++i) {
        Image& mote = PortalArtImage(motesRect.GetGameObject(), "Mote" + std::to_string(i), {kMoteSize, kMoteSize}, dot, {1, 1, 1, 0});
        // The same image goes into two lists: this one for movement, the portal's for its particle
        // material. Motes start at alpha 0 and appear with Update.
        motes.motes.push_back(&mote);
        portal.portalIdleParticleGraphics.push_back(&mote);
    }
}

}  // namespace ExplorePortalArt

}  // namespace Game
