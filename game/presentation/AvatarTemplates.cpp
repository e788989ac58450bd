/*
 * Builds the two avatar objects in code. Each maker creates a root, hangs its discs under it, then
 * adds the effect component and points that component's fields at the discs. The public getters go
 * through MemoTemplate instead of calling the makers themselves. Sorting orders stack the discs
 * upwards from the background at 0.
 */
#include "game/presentation/AvatarTemplates.h"

#include <memory>
#include <string>

#include "game/presentation/KoiAnim.h"
#include "game/presentation/LotusAnim.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/MemoTemplate.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Texture2D.h"

namespace Game {
namespace {

using Platform::Engine::Color;
using Platform::Engine::GameObject;
using Platform::Engine::Material;
using Platform::Engine::SpriteRenderer;

constexpr float AVATAR_UNITS = 1.0f;   // the avatar's disc is one unit across

// A round sprite renderer `units` across under `parent`, drawn with a material of its own.
SpriteRenderer& AvatarDisc(GameObject& parent, const std::string& name, float units, Color color, int order,
                           Platform::Engine::BlendMode blend = Platform::Engine::BlendMode::Alpha) {
    GameObject& object = GameObject::CreateTemplate(name);
    object.SetParent(&parent, false);
    auto& sprite = object.AddComponent<SpriteRenderer>();
    constexpr int PIXELS = 128;
    // The last argument, pixels per unit, sets the size: for 0.5 units, 128 / 0.5 = 256 pixels per
    // unit, so the 128-pixel circle spans half a unit. units must therefore not be zero.
    sprite.SetSprite(Platform::Engine::Sprite::Create(Platform::Engine::Texture2D::Circle(PIXELS),
                                                      Platform::Engine::Rect{0, 0, PIXELS, PIXELS}, {0.5f, 0.5f},
                                                      static_cast<float>(PIXELS) / units));
    sprite.SetColor(color);
    sprite.SetSortingOrder(order);
    // One material per disc, because the effect animates these floats on the material; discs
    // sharing one would change together.
    auto material = std::make_shared<Material>(name);
    material->SetBlend(blend);
    material->SetFloat("_Glow_Power", 0);
    material->SetFloat("_Distortion_Power", 0);
    sprite.SetSharedMaterial(std::move(material));
    return sprite;
}

KoiAnim& MakeKoi() {
    GameObject& root = GameObject::CreateTemplate("KoiAvatar");
    SpriteRenderer& pond = AvatarDisc(root, "Background", AVATAR_UNITS, {0.16f, 0.36f, 0.52f, 1}, 0);
    // The fish: a long orange body off the disc's middle, so that its turn shows.
    SpriteRenderer& fish = AvatarDisc(root, "Front", AVATAR_UNITS * 0.35f, {0.98f, 0.52f, 0.22f, 1}, 1);
    // Doubling y makes the 0.35-unit disc 0.35 by 0.7, still shorter than the one-unit pond.
    fish.GetGameObject().SetLocalScale({1, 2, 1});
    auto& koi = root.AddComponent<KoiAnim>();
    // These point at the template's own children; AvatarVFXBase::RemapReferences redirects them in
    // a copy.
    koi.BackgroundMesh = &pond;
    koi.frontMesh = &fish;
    return koi;
}

LotusAnim& MakeLotus() {
    GameObject& root = GameObject::CreateTemplate("LotusAvatar");
    SpriteRenderer& water = AvatarDisc(root, "Background", AVATAR_UNITS, {0.2f, 0.3f, 0.42f, 1}, 0);
    // Wider than the flower (0.8 against 0.5 units), so a rim of 0.15 shows all round it.
    SpriteRenderer& glow =
        AvatarDisc(root, "Glow", AVATAR_UNITS * 0.8f, {1, 0.8f, 0.9f, 0.6f}, 1, Platform::Engine::BlendMode::Additive);
    SpriteRenderer& flower = AvatarDisc(root, "Front", AVATAR_UNITS * 0.5f, {0.96f, 0.6f, 0.76f, 1}, 2);
    auto& lotus = root.AddComponent<LotusAnim>();
    lotus.BackgroundMesh = &water;
    lotus.frontMesh = &flower;
    lotus.glow = &glow;
    // The glow swells by a fifth and back once; its alpha breathes between 0.6 and 0.25 without end.
    lotus.glowScaleX.endValue = lotus.glowScaleY.endValue = 1.2f;
    // At 1.2 times its 0.8 units the glow reaches 0.96, just inside the one-unit water disc.
    lotus.glowScaleX.duration = lotus.glowScaleY.duration = 1.5f;
    lotus.glowAlpha.endValue = 0.25f;
    lotus.glowAlpha.duration = 2.0f;
    return lotus;
}

}  // namespace

const KoiAnim& AvatarTemplates::Koi() {
    return Platform::Engine::MemoTemplate<&MakeKoi>();
}

const LotusAnim& AvatarTemplates::Lotus() {
    return Platform::Engine::MemoTemplate<&MakeLotus>();
}

}  // namespace Game
