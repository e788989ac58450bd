/*
 * Turns a JSON text into effect template objects and hands out their controllers. Load reads the
 * text and passes it to FromJson, which has LooksFromJson parse it into name and look pairs, picks
 * a builder by the look's kind and stores the built root in the member that Entries() ties to that
 * name. The accessors then look up the typed controller on the stored root and give null where
 * nothing was built. A bad entry is logged and skipped, so a config can come out partly filled.
 */
#include "game/presentation/VFXConfig.h"

#include <exception>
#include <memory>
#include <optional>
#include <string_view>

#include "game/presentation/BackgroundGlowVFXController.h"
#include "game/presentation/MoonVFXController.h"
#include "game/presentation/OrbVFXController.h"
#include "game/presentation/SmoothLineTrailController.h"
#include "game/presentation/VFXController.h"
#include "platform/engine/BaseRenderer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Gradient.h"
#include "platform/engine/LineRenderer.h"
#include "platform/engine/Material.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SortingGroup.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "sdk/core/json/CorvaneJson.h"
#include "sdk/core/json/JsonMarkers.h"
#include "sdk/core/json/TextMap.h"
#include "sdk/core/logging/Log.h"

namespace Game {
namespace {

using namespace Platform::Engine;
using Lanmere::Corvane::Tools::TextMap;

// The stored form of a look; colours are [red, green, blue, alpha].
struct StoredLook {
    // A record starts as a white one-shot burst of ten particles. The text must match a name in
    // KindOf exactly, or LooksFromJson drops the entry.
    std::string kind = "Particles";
    std::vector<float> color{1, 1, 1, 1};
    std::vector<float> glowColor{1, 1, 1, 1};
    // The base length of the look: the builders derive the sizes of glows, trails and highlights
    // from it, so changing it scales the whole effect.
    float size = 10;
    // From here to `loop` the values matter only to the Particles builder; the other kinds ignore
    // them.
    int count = 10;
    float lifetime = 1;
    float speed = 50;
    float radius = 10;
    float rate = 0;
    bool loop = false;
    // From here on the values matter only to the orb kinds. The trail is "Line", "Trail" or
    // "Image"; with other text the orb is built without a trail.
    std::string trail = "Line";
    int glowLayers = 0;
    bool adOrb = false;
    bool tutorial = false;
    template <class V>
    void Describe(V& v) {
        // The keys below are the stored format: renaming one means changing the configuration text
        // with it. A new member needs a line here as well as a copy in LooksFromJson, or it never
        // reaches a builder.
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("kind", kind);
        v("color", color);
        v("glowColor", glowColor);
        v("size", size);
        v("count", count);
        v("lifetime", lifetime);
        v("speed", speed);
        v("radius", radius);
        v("rate", rate);
        v("loop", loop);
        v("trail", trail);
        v("glowLayers", glowLayers);
        v("adOrb", adOrb);
        v("tutorial", tutorial);
    }
};

struct StoredVFXConfig {
    // Keyed by effect name. FromJson accepts only names that occur in Entries().
    TextMap<StoredLook> entries;
    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("entries", entries);
    }
};

// Channels that are missing become 1 and those past the fourth are ignored: [0.2, 0.4] gives red
// 0.2, green 0.4, blue 1, alpha 1, and an empty list gives opaque white. Values are not clamped.
Color ColorOf(const std::vector<float>& c) {
    return {c.size() > 0 ? c[0] : 1.0f, c.size() > 1 ? c[1] : 1.0f, c.size() > 2 ? c[2] : 1.0f, c.size() > 3 ? c[3] : 1.0f};
}

// Matches the whole name with its case, so "Orb" is found and "orb" is not. The empty result lets
// the caller report the entry instead of falling back to some kind.
std::optional<VFXKind> KindOf(std::string_view name) {
    static const std::pair<const char*, VFXKind> kinds[] = {
        {"Particles", VFXKind::Particles}, {"Ripple", VFXKind::Ripple},   {"Orb", VFXKind::Orb},
        {"GlowOrb", VFXKind::GlowOrb},     {"CardOrb", VFXKind::CardOrb}, {"BackgroundGlow", VFXKind::BackgroundGlow},
        {"Moon", VFXKind::Moon},           {"KoiBubble", VFXKind::KoiBubble},
    };
    for (const auto& [text, kind] : kinds) {
        // The string_view on the left makes this a comparison of characters, not of pointers.
        if (name == text) return kind;
    }
    return std::nullopt;
}

// Makes a child object with a RectTransform under the parent and returns the transform; callers
// reach the object itself through GetGameObject. The builders hang every nested part on their
// roots this way.
RectTransform& UiChild(GameObject& parent, const char* name, Vector2 size) {
    GameObject& child = GameObject::CreateTemplate(name);
    auto& rect = child.AddComponent<RectTransform>();
    child.SetParent(&parent, false);
    rect.SetSizeDelta(size);
    return rect;
}

// Each call makes a new material, even for the same name and colour, so a value set on one part's
// material does not show on another part.
std::shared_ptr<Material> Additive(const char* name, Color color) {
    auto material = std::make_shared<Material>(name);
    material->SetBlend(BlendMode::Additive);
    material->SetMainColor(color);
    return material;
}

// A particle effect: one system on the root, a burst of `count` (and a steady rate when given)
// spreading from a circle, fading out over each particle's life.
GameObject& Particles(const std::string& name, const VFXLook& look) {
    GameObject& root = GameObject::CreateTemplate(name);
    root.AddComponent<RectTransform>().SetSizeDelta({look.size, look.size});
    // The controller goes on first, but its lists can be filled only at the end, once the system
    // and the renderer exist.
    auto& controller = root.AddComponent<VFXController>();
    auto& system = root.AddComponent<ParticleSystem>();
    system.main.loop = look.loop;
    // A looping system runs in cycles of 1 whatever its particles' lifetime. A one-shot system
    // lasts as long as one particle lives: a lifetime of 2.5 gives a duration of 2.5.
    system.main.duration = look.loop ? 1.0f : look.lifetime;
    system.main.startLifetime = look.lifetime;
    system.main.startSpeed = look.speed;
    system.main.startSize = look.size;
    system.emission.rateOverTime = look.rate;
    // The burst comes at time 0. With a count of 0 or less no burst is set and only the steady
    // rate emits, so a look with both at 0 has nothing set to emit.
    if (look.count > 0) system.emission.bursts = {{0, look.count}};
    system.shape.radius = look.radius;
    system.colorOverLifetime.enabled = true;
    // White at both ends with alpha going from 1 to 0: the gradient only fades, while the look's
    // colour comes from the material below.
    system.colorOverLifetime.color = Gradient::TwoColor({1, 1, 1, 1}, {1, 1, 1, 0});
    auto& renderer = root.AddComponent<ParticleSystemRenderer>();
    renderer.SetSharedMaterial(Additive(name.c_str(), look.color));
    // The controller points at components of its own root, so these pointers are good only as long
    // as that object keeps them.
    controller.particleSystems = {&system};
    controller.particleSystemRenderers = {&renderer};
    return root;
}

// Adds one mesh layer of an orb. The size goes into the rect and also into the scale, because a
// mesh is drawn by its transform's scale and not by the rect's size: 24 gives a scale of (24, 24,
// 1). Layers with a higher order are drawn over those with a lower one.
MeshRenderer& Mesh(RectTransform& parent, const char* name, float size, const std::shared_ptr<Material>& material,
                   int order) {
    RectTransform& rect = UiChild(parent.GetGameObject(), name, {size, size});
    rect.SetLocalScale({size, size, 1});
    auto& mesh = rect.GetGameObject().AddComponent<MeshRenderer>();
    mesh.SetSharedMaterial(material);
    mesh.SetSortingOrder(order);
    return mesh;
}

// Builds the body shared by the orb kinds and puts a controller of type T on the root. T must have
// the fields filled below; GlowOrb and CardOrb pass their own controller type and then add one
// more part under OrbLocal.
template <class T>
GameObject& Orb(const std::string& name, const VFXLook& look) {
    GameObject& root = GameObject::CreateTemplate(name);
    auto& parentRt = root.AddComponent<RectTransform>();
    parentRt.SetSizeDelta({look.size, look.size});
    auto& orb = root.AddComponent<T>();
    // Three transforms are nested: root, Orb, OrbLocal. Moving an outer one carries the inner ones
    // along, while an inner one can move or scale without touching those outside it.
    orb.orbParentRt = &parentRt;
    orb.orbRt = &UiChild(root, "Orb", {look.size, look.size});
    orb.orbLocalRt = &UiChild(orb.orbRt->GetGameObject(), "OrbLocal", {look.size, look.size});
    // Sits on the root, above all the renderers added below, so that their orders 0 to 4 (and 5
    // for a card orb) rank them within this orb.
    orb.sortingGroup = &root.AddComponent<SortingGroup>();
    orb.orbColor = look.color;
    orb.circleColor = look.color;
    // Only red, green and blue come from the look; the alpha is fixed. A stored glow colour of [1,
    // 0.8, 0.2, 1] becomes (1, 0.8, 0.2, 0.55).
    orb.glowColor = {look.glowColor.r, look.glowColor.g, look.glowColor.b, 0.55f};
    orb.sharpGlowColor = {1, 1, 1, 0.9f};
    orb.IsAdOrb = look.adOrb;
    orb.isTutorialOrb = look.tutorial;

    // The core and the ring have the same colour but a material each, so their _Visibility can be
    // changed separately. Both start at 1.
    auto core = Additive("OrbCore", look.color);
    core->SetFloat("_Visibility", 1);
    auto ring = Additive("OrbRing", look.color);
    ring->SetFloat("_Visibility", 1);
    // The larger the layer, the further back it lies. For a size of 100 the glow is 240 wide at
    // order 1, the ring 135 at order 2, the core 100 at order 3 and the sharp glow 55 at order 4.
    // Keep sizes and orders in step, or a large layer covers a small one.
    orb.glowMR = &Mesh(*orb.orbLocalRt, "Glow", look.size * 2.4f, Additive("OrbGlow", orb.glowColor), 1);
    orb.glowRingMR = &Mesh(*orb.orbLocalRt, "GlowRing", look.size * 1.35f, ring, 2);
    orb.orbMR = &Mesh(*orb.orbLocalRt, "Core", look.size, core, 3);
    orb.sharpGlowMR = &Mesh(*orb.orbLocalRt, "SharpGlow", look.size * 0.55f, Additive("OrbSharpGlow", orb.sharpGlowColor), 4);
    // Extra halos behind everything else, each one orb size wider than the last: with a size of
    // 100 and two layers they are 300 and 400 wide. A count of 0 or less adds none.
    for (int i = 0; i < look.glowLayers; ++i) {
        MeshRenderer& layer = Mesh(*orb.orbLocalRt, "GlowLayer", look.size * (3.0f + static_cast<float>(i)),
                                   Additive("OrbGlow", orb.glowColor), 0);
        // The halos start switched off and stay hidden until something activates them; the
        // controller finds them in `glowImages`.
        layer.GetGameObject().SetActive(false);
        orb.glowImages.push_back(&layer);
    }
    // Shared by the three trail styles. As with the glow, the look's own alpha is replaced, here
    // by 0.8.
    const Color trailColor{look.glowColor.r, look.glowColor.g, look.glowColor.b, 0.8f};
    // At most one style is built, and only that style's pointers on the controller are set here.
    // Code that uses a trail must therefore check which pointer it has.
    if (look.trail == "Line") {
        RectTransform& trailRt = UiChild(orb.orbLocalRt->GetGameObject(), "Trail", {1, 1});
        auto& line = trailRt.GetGameObject().AddComponent<LineRenderer>();
        // The line tapers from 0.6 of the orb's size to a point, and its colour keeps the same
        // red, green and blue while the alpha falls to 0, so the tail fades without changing hue.
        line.startWidth = look.size * 0.6f;
        line.endWidth = 0;
        line.startColor = trailColor;
        line.endColor = {trailColor.r, trailColor.g, trailColor.b, 0};
        // White, so that the line's own start and end colours decide the tint instead of being
        // multiplied by a second colour.
        line.SetSharedMaterial(Additive("OrbTrail", {1, 1, 1, 1}));
        auto& smooth = trailRt.GetGameObject().AddComponent<SmoothLineTrailController>();
        // Scales with the orb, so a large orb does not gather needlessly dense points: a size of
        // 100 asks for 15 units between points.
        smooth.minPointDistance = look.size * 0.15f;
        smooth.trailLifetime = 0.5f;
        // Late in the frame, after the tweens have moved the orb: the line's head is where the orb is
        // drawn, not where it was a frame before (a whole orb behind it at a flight's speed).
        smooth.updateType = 1;
        orb.lineRenderer = &line;
        orb.smoothLineTrail = &smooth;
    } else if (look.trail == "Trail") {
        // The trail renderer sits on OrbLocal itself, not on a child, and so follows all three
        // transforms. The word `template` is required because the type of `orb` depends on T;
        // without it the `<` would be read as a comparison.
        auto& trail = orb.orbLocalRt->GetGameObject().template AddComponent<TrailRenderer>();
        trail.time = 0.45f;
        trail.minVertexDistance = look.size * 0.15f;
        trail.startWidth = look.size * 0.6f;
        trail.endWidth = 0;
        trail.startColor = trailColor;
        trail.endColor = {trailColor.r, trailColor.g, trailColor.b, 0};
        trail.SetSharedMaterial(Additive("OrbTrail", {1, 1, 1, 1}));
        orb.trailRenderer = &trail;
    } else if (look.trail == "Image") {
        // This trail hangs on the root, beside Orb and not inside it, so it does not inherit the
        // movement of Orb or OrbLocal. It is three times as long as it is high: 300 by 100 for a
        // size of 100.
        RectTransform& trailRt = UiChild(root, "TrailImage", {look.size * 3, look.size});
        auto& image = trailRt.GetGameObject().AddComponent<Image>();
        image.SetColor(trailColor);
        // Keeps this purely visual image from catching touches meant for the controls beneath it;
        // the other glow images do the same.
        image.SetRaycastTarget(false);
        orb.trailImage = &image;
        // The material is handed to the controller only; the image is not given it here.
        orb.trailMaterialRef = Additive("OrbTrailImage", {1, 1, 1, 1});
    }
    return root;
}

// An orb with one more soft disc, twice the orb's size, that the controller can move and tint
// apart from the mesh layers.
GameObject& GlowOrb(const std::string& name, const VFXLook& look) {
    GameObject& root = Orb<GlowOrbVFXController>(name, look);
    // Never null here, since Orb has just added a controller of exactly this type to the root.
    auto* orb = root.GetComponent<GlowOrbVFXController>();
    RectTransform& glowRt = UiChild(orb->orbLocalRt->GetGameObject(), "OrbGlowImage", {look.size * 2, look.size * 2});
    auto& image = glowRt.GetGameObject().AddComponent<Image>();
    image.SetSprite(Sprite::Create(Texture2D::Circle(64)));
    // The disc is tinted with the look's glow colour at a fixed alpha of 0.35, fainter than the
    // 0.55 of the glow mesh.
    image.SetColor({look.glowColor.r, look.glowColor.g, look.glowColor.b, 0.35f});
    image.SetRaycastTarget(false);
    orb->orbGlowRt = &glowRt;
    orb->orbGlowImage = &image;
    return root;
}

// An orb with a round sprite in front of its mesh layers, held by the controller as
// `slicedOrbImage`.
GameObject& CardOrb(const std::string& name, const VFXLook& look) {
    GameObject& root = Orb<CardOrbVFXController>(name, look);
    auto* orb = root.GetComponent<CardOrbVFXController>();
    RectTransform& slicedRt = UiChild(orb->orbLocalRt->GetGameObject(), "SlicedOrb", {look.size, look.size});
    // Size in both the rect and the scale, as in Mesh, so that the sprite's measure follows the
    // same rule as the layers it covers.
    slicedRt.SetLocalScale({look.size, look.size, 1});
    auto& sprite = slicedRt.GetGameObject().AddComponent<SpriteRenderer>();
    sprite.SetSprite(Sprite::Create(Texture2D::Circle(64)));
    sprite.SetColor(look.color);
    auto material = Additive("SlicedOrb", {1, 1, 1, 1});
    // Same starting value as for the core and the ring, so the sprite's material begins in the
    // same state as theirs.
    material->SetFloat("_Visibility", 1);
    sprite.SetSharedMaterial(material);
    // One above the sharp glow's 4, the highest order used in Orb. A new layer there must stay
    // below 5 to remain behind the sprite.
    sprite.SetSortingOrder(5);
    orb->slicedOrbImage = &sprite;
    return root;
}

// A round, additively blended image for the background and moon effects. The material is white, so
// the image's colour alone sets the tint and animating that colour is enough to fade it.
Image& GlowImage(RectTransform& parent, const char* name, Vector2 size, Color color) {
    RectTransform& rect = UiChild(parent.GetGameObject(), name, size);
    auto& image = rect.GetGameObject().AddComponent<Image>();
    image.SetSprite(Sprite::Create(Texture2D::Circle(128)));
    image.SetColor(color);
    image.SetMaterial(Additive(name, {1, 1, 1, 1}));
    image.SetRaycastTarget(false);
    return image;
}

// Builds two side glows and one behind them, all under a common parent, so that moving or scaling
// the parent affects the three together.
GameObject& BackgroundGlow(const std::string& name, const VFXLook& look) {
    GameObject& root = GameObject::CreateTemplate(name);
    root.AddComponent<RectTransform>().SetSizeDelta({look.size, look.size});
    auto& glow = root.AddComponent<BackgroundGlowVFXController>();
    glow.parentRt = &UiChild(root, "GlowParent", {look.size, look.size});
    glow.leftGlowImage = &GlowImage(*glow.parentRt, "LeftGlow", {look.size * 0.7f, look.size}, look.color);
    glow.rightGlowImage = &GlowImage(*glow.parentRt, "RightGlow", {look.size * 0.7f, look.size}, look.color);
    glow.backGlowImage = &GlowImage(*glow.parentRt, "BackGlow", {look.size, look.size}, look.color);
    // The controller keeps both the image, for colour, and its transform, for movement. These are
    // the transforms UiChild made, and they must be set before the positions below use them.
    glow.leftGlowRt = glow.leftGlowImage->GetGameObject().GetRectTransform();
    glow.rightGlowRt = glow.rightGlowImage->GetGameObject().GetRectTransform();
    glow.backGlowRt = glow.backGlowImage->GetGameObject().GetRectTransform();
    // The side glows overlap in the middle. For a size of 400 each is 280 wide and they are
    // shifted by 100 to the left and to the right, so their centres are 200 apart and 80 units are
    // shared.
    glow.leftGlowRt->SetAnchoredPosition({-look.size * 0.25f, 0});
    glow.rightGlowRt->SetAnchoredPosition({look.size * 0.25f, 0});
    return root;
}

// A disc the animation colours, widens and fades: the image carries the ring's material.
GameObject& Ripple(const std::string& name, const VFXLook& look) {
    GameObject& root = GameObject::CreateTemplate(name);
    root.AddComponent<RectTransform>().SetSizeDelta({look.size, look.size});
    // Has no particle lists to fill, but must be present: ButtonRippleVFX finds the effect through
    // this component.
    root.AddComponent<VFXController>();
    auto& image = root.AddComponent<Image>();
    image.SetSprite(Sprite::Create(Texture2D::Circle(128)));
    image.SetColor(look.color);
    // Named after the effect, and with no blend mode or colour set, unlike the materials from
    // Additive. The tint comes from the image's colour.
    image.SetMaterial(std::make_shared<Material>(name));
    image.SetRaycastTarget(false);
    return root;
}

// Builds a full-screen scene on its own canvas: a tinted backdrop, a fade image, and the moon with
// its glow and highlights. The moon and its glow start at alpha 0, so the controller has to bring
// them in.
GameObject& Moon(const std::string& name, const VFXLook& look) {
    GameObject& root = GameObject::CreateTemplate(name);
    auto& rootRt = root.AddComponent<RectTransform>();
    // Anchored to all four corners with no extra size, the root takes its parent's size whatever
    // that is. The look's size applies only to the moon.
    rootRt.SetAnchors({0, 0}, {1, 1});
    rootRt.SetSizeDelta({0, 0});
    auto& moon = root.AddComponent<MoonVFXController>();
    moon.moonCanvas = &root.AddComponent<Canvas>();
    // Lets the canvas sort by its own order instead of taking its place from the canvas above it.
    moon.moonCanvas->SetOverrideSorting(true);
    // Makes a child that fills the root. The return type is written out because a lambda would
    // otherwise return the transform by value and the component would be added through a copy.
    auto stretch = [&root](const char* part) -> RectTransform& {
        RectTransform& rect = UiChild(root, part, {0, 0});
        rect.SetAnchors({0, 0}, {1, 1});
        return rect;
    };
    // Siblings are drawn in the order they are created, so the backdrop comes first, then the
    // fade, then the moon. Reordering these blocks changes what covers what.
    moon.moonHintBg = &stretch("MoonHintBg").GetGameObject().AddComponent<Image>();
    moon.moonHintBg->SetColor({0.05f, 0.07f, 0.16f, 0.55f});
    moon.moonHintBg->SetRaycastTarget(false);
    moon.moonFadeImage = &stretch("MoonFade").GetGameObject().AddComponent<Image>();
    // Black and fully transparent, so it hides nothing until its alpha is raised. Its raycast
    // setting is left at the component's default, unlike that of the backdrop.
    moon.moonFadeImage->SetColor({0, 0, 0, 0});
    // The anchor holds the moon, and the moon's transform holds the glow, image and highlights;
    // moving `moonRt` carries all of these while the anchor stays in place.
    RectTransform& anchor = UiChild(root, "MoonAnimationParent", {look.size, look.size});
    moon.moonAnimationParent = &anchor.GetGameObject();
    moon.moonRt = &UiChild(anchor.GetGameObject(), "Moon", {look.size, look.size});
    // Created before the moon image so that it lies behind it. It is 1.8 times the moon's size:
    // 540 for a moon of 300.
    moon.moonGlow = &GlowImage(*moon.moonRt, "MoonGlow", {look.size * 1.8f, look.size * 1.8f},
                               {look.glowColor.r, look.glowColor.g, look.glowColor.b, 0});
    RectTransform& imageRt = UiChild(moon.moonRt->GetGameObject(), "MoonImage", {look.size, look.size});
    moon.moonImage = &imageRt.GetGameObject().AddComponent<Image>();
    moon.moonImage->SetSprite(Sprite::Create(Texture2D::Circle(256)));
    // The look gives the hue only; its alpha is dropped for 0. A colour of [1, 0.9, 0.8, 1] starts
    // as (1, 0.9, 0.8, 0).
    moon.moonImage->SetColor({look.color.r, look.color.g, look.color.b, 0});
    moon.moonImage->SetRaycastTarget(false);
    // The moon gets a material of its own without additive blending, so its disc covers what is
    // behind it instead of adding light to it.
    auto specular = std::make_shared<Material>("Moon");
    specular->SetFloat("_Specular_Offset", 1.5f);
    moon.moonImage->SetMaterial(specular);
    // The highlights are children of the moon and not of its image, so they do not take on the
    // image's alpha: they start at 0.2 while the moon itself is still at 0.
    moon.highlight1 = &GlowImage(*moon.moonRt, "Highlight1", {look.size * 0.5f, look.size * 0.5f}, {1, 1, 1, 0.2f});
    moon.highlight2 = &GlowImage(*moon.moonRt, "Highlight2", {look.size * 0.3f, look.size * 0.3f}, {1, 1, 1, 0.2f});
    // Each key is time, value, incoming slope, outgoing slope. The curve leaves 0 with slope 2 and
    // arrives at 1 with slope 0, so the movement starts fast and settles: halfway through the time
    // it has already reached 0.75.
    moon.moonDisplacementCurve = AnimationCurve({{0, 0, 0, 2}, {1, 1, 0, 0}});
    // Slow at both ends and at 0.5 halfway, so the rotation lags behind the displacement above,
    // which is at 0.75 by then.
    moon.moonRotationCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    moon.glowCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    return root;
}

// Behind every accessor below. It gives null when the effect was not built and also when its root
// lacks a T, for instance when the configuration gave an orb effect the kind "Particles". Callers
// must check for null.
template <class T>
T* Controller(const GameObject* root) {
    return root != nullptr ? root->GetComponent<T>() : nullptr;
}

}  // namespace

::Game::VFXController* VFXConfig::CellRevealVFX() const { return Controller<::Game::VFXController>(cellRevealVFXController); }
::Game::VFXController* VFXConfig::CellHintVFX() const { return Controller<::Game::VFXController>(CellHintVFXController); }
::Game::VFXController* VFXConfig::ButtonRevealVFX() const { return Controller<::Game::VFXController>(buttonRevealVFXController); }
::Game::VFXController* VFXConfig::ButtonRippleVFX() const { return Controller<::Game::VFXController>(buttonRippleVFXController); }
::Game::VFXController* VFXConfig::HintButtonNotificationPulseVFX() const { return Controller<::Game::VFXController>(hintButtonNotificationPulseVFXController); }
::Game::VFXController* VFXConfig::ExtraWordsButtonNotificationPulseVFX() const { return Controller<::Game::VFXController>(extraWordsButtonNotificationPulseVFXController); }
::Game::VFXController* VFXConfig::ExtraWordsButtonNotificationPulseVFXProgressive() const { return Controller<::Game::VFXController>(extraWordsButtonNotificationPulseVFXControllerProgressive); }
::Game::VFXController* VFXConfig::ExtraWordsButtonNotificationSinglePulseVFXController() const { return Controller<::Game::VFXController>(extraWordsButtonNotificationSinglePulseVFXController); }
::Game::VFXController* VFXConfig::ExtraWordsButtonNotificationSinglePulseVFXControllerProgressive() const { return Controller<::Game::VFXController>(extraWordsButtonNotificationSinglePulseVFXControllerProgressive); }
::Game::VFXController* VFXConfig::ShuffleButtonNotificationPulseVFX() const { return Controller<::Game::VFXController>(shuffleButtonNotificationPulseVFXController); }
::Game::VFXController* VFXConfig::OrbIconHitExtraWords() const { return Controller<::Game::VFXController>(orbExtraWordsIconHit); }
::Game::VFXController* VFXConfig::OrbIconHitExtraWordsProgressive() const { return Controller<::Game::VFXController>(orbExtraWordsIconHitProgressive); }
::Game::VFXController* VFXConfig::MoonTrailVFXController() const { return Controller<::Game::VFXController>(moonTrailVFXController); }
::Game::VFXController* VFXConfig::ScoreUpVFXController() const { return Controller<::Game::VFXController>(scoreUpVFXController); }
::Game::VFXController* VFXConfig::PortalOpeningWaveVFX() const { return Controller<::Game::VFXController>(portalOpeningWaveVFXController); }
::Game::VFXController* VFXConfig::PortalCompletionOrbAbsorbVFX() const { return Controller<::Game::VFXController>(portalCompletionOrbAbsorbVFXController); }
::Game::VFXController* VFXConfig::PortalCompletionIdleVFX() const { return Controller<::Game::VFXController>(portalCompletionIdleVFXController); }
::Game::VFXController* VFXConfig::PortalCompletionAbsorbGlow() const { return Controller<::Game::VFXController>(portalCompletionAbsorbGlowVFXController); }
::Game::VFXController* VFXConfig::OrbPortalHitVFX() const { return Controller<::Game::VFXController>(orbPortalHitVFXController); }
::Game::VFXController* VFXConfig::IntroWavePatternVFX() const { return Controller<::Game::VFXController>(introWavePatternVFXController); }
::Game::VFXController* VFXConfig::CalmerWaveVFX() const { return Controller<::Game::VFXController>(calmerWaveVFXController); }
::Game::VFXController* VFXConfig::TapPulseVFX() const { return Controller<::Game::VFXController>(tapPulseVFXController); }
::Game::VFXController* VFXConfig::MenuButtonPulseVFXController() const { return Controller<::Game::VFXController>(menuButtonPulseVFXController); }
::Game::VFXController* VFXConfig::FeatureButtonRevealVFX() const { return Controller<::Game::VFXController>(featureButtonRevealVFXController); }
::Game::VFXController* VFXConfig::HolderHighlightHaloVFX() const { return Controller<::Game::VFXController>(holderHighlightHaloVFX); }
::Game::VFXController* VFXConfig::HolderHighligtStarsVFX() const { return Controller<::Game::VFXController>(holderHighligtStarsVFX); }
::Game::VFXController* VFXConfig::HolderHighligtGlowyStarsVFX() const { return Controller<::Game::VFXController>(holderHighligtGlowyStarsVFX); }
::Game::VFXController* VFXConfig::KintsugiPieceDissolveVFXController() const { return Controller<::Game::VFXController>(kintsugiPieceDissolveVFXController); }
::Game::VFXController* VFXConfig::OrbStoneHitVFXController() const { return Controller<::Game::VFXController>(orbStoneHitVFXController); }
::Game::VFXController* VFXConfig::CollectionIconHitVFXController() const { return Controller<::Game::VFXController>(collectionIconHitVFXController); }
::Game::VFXController* VFXConfig::CardRevealVFXController() const { return Controller<::Game::VFXController>(cardRevealVFXController); }
::Game::VFXController* VFXConfig::CardClaimOrbTrailVFXController() const { return Controller<::Game::VFXController>(cardClaimOrbTrailVFXController); }
::Game::VFXController* VFXConfig::CardClaimVFXController() const { return Controller<::Game::VFXController>(cardClaimVFXController); }
::Game::VFXController* VFXConfig::KoiPondClaimGlowVFXController() const { return Controller<::Game::VFXController>(koiPondClaimGlowVFXController); }
::Game::VFXController* VFXConfig::KoiPondClaimTrailVFXController() const { return Controller<::Game::VFXController>(koiPondClaimTrailVFXController); }
::Game::OrbVFXController* VFXConfig::OrbLoadingVFXController() const { return Controller<::Game::OrbVFXController>(orbLoadingVFXController); }
::Game::OrbVFXController* VFXConfig::GameplayOrb() const { return Controller<::Game::OrbVFXController>(gameplayOrbVFXController); }
::Game::OrbVFXController* VFXConfig::GameplayHintOrbVFXController() const { return Controller<::Game::OrbVFXController>(gameplayHintOrbVFXController); }
::Game::OrbVFXController* VFXConfig::GameplayCoinOrbVFXController() const { return Controller<::Game::OrbVFXController>(gameplayCoinOrbVFXController); }
::Game::OrbVFXController* VFXConfig::ScoreOrb() const { return Controller<::Game::OrbVFXController>(scoreOrbVFXController); }
::Game::OrbVFXController* VFXConfig::MaskedOrbVFXController() const { return Controller<::Game::OrbVFXController>(maskedOrbVFXController); }
::Game::GlowOrbVFXController* VFXConfig::GlowOrbVFX() const { return Controller<::Game::GlowOrbVFXController>(glowOrbVFX); }
::Game::OrbVFXController* VFXConfig::BonusTutorialOrb() const { return Controller<::Game::OrbVFXController>(bonusTutorialOrbVFXController); }
::Game::OrbVFXController* VFXConfig::GoldOrbVFXController() const { return Controller<::Game::OrbVFXController>(goldOrbVFXController); }
::Game::OrbVFXController* VFXConfig::PlantOrbVFXController() const { return Controller<::Game::OrbVFXController>(plantOrbVFXController); }
::Game::OrbVFXController* VFXConfig::MoonTrailOrbVFXController() const { return Controller<::Game::OrbVFXController>(moonTrailOrbVFXController); }
::Game::OrbVFXController* VFXConfig::DailyPuzzleRewardOrbVFXController() const { return Controller<::Game::OrbVFXController>(dailyPuzzleRewardOrbVFXController); }
::Game::CardOrbVFXController* VFXConfig::CardOrbVFXController() const { return Controller<::Game::CardOrbVFXController>(cardOrbVFXController); }
::Game::BackgroundGlowVFXController* VFXConfig::BackgroundGlowVFX() const { return Controller<::Game::BackgroundGlowVFXController>(backgroundGlowVFXController); }
::Game::BackgroundGlowVFXController* VFXConfig::BackgroundClaimVFXController() const { return Controller<::Game::BackgroundGlowVFXController>(backgroundClaimVFXController); }
::Game::BackgroundGlowVFXController* VFXConfig::BackgroundHorizontalGlowVFX() const { return Controller<::Game::BackgroundGlowVFXController>(backgroundHorizontalGlowVFXController); }
::Game::BackgroundGlowVFXController* VFXConfig::BackgroundDailyPuzzleGlowVFXController() const { return Controller<::Game::BackgroundGlowVFXController>(backgroundDailyPuzzleGlowVFXController); }
::Game::BackgroundGlowVFXController* VFXConfig::BackgroundEndgameGlowVFXController() const { return Controller<::Game::BackgroundGlowVFXController>(backgroundEndgameGlowVFXController); }
::Game::BackgroundGlowVFXController* VFXConfig::BackgroundMilestoneGlowVFXController() const { return Controller<::Game::BackgroundGlowVFXController>(backgroundMilestoneGlowVFXController); }
::Game::MoonVFXController* VFXConfig::MoonVFXController() const { return Controller<::Game::MoonVFXController>(moonVFXController); }
::Game::VFXController* VFXConfig::KoiBubbleVFXController() const { return Controller<::Game::VFXController>(koiBubbleVFXController); }

// The one list that ties a configuration name to its member. A new effect needs its member and a
// row here, or FromJson reports its name as unknown. The table is built on the first call and kept
// for the life of the program.
const std::vector<VFXConfig::Entry>& VFXConfig::Entries() {
    // Rows hold pointers to members, not to objects, so the same table serves every VFXConfig. The
    // kind in a row does not steer FromJson, which goes by the kind in the configuration text.
    static const std::vector<Entry> entries{
        {"cellRevealVFXController", &VFXConfig::cellRevealVFXController, VFXKind::Particles},
        {"CellHintVFXController", &VFXConfig::CellHintVFXController, VFXKind::Particles},
        {"buttonRevealVFXController", &VFXConfig::buttonRevealVFXController, VFXKind::Particles},
        {"buttonRippleVFXController", &VFXConfig::buttonRippleVFXController, VFXKind::Ripple},
        {"hintButtonNotificationPulseVFXController", &VFXConfig::hintButtonNotificationPulseVFXController, VFXKind::Particles},
        {"extraWordsButtonNotificationPulseVFXController", &VFXConfig::extraWordsButtonNotificationPulseVFXController, VFXKind::Particles},
        {"extraWordsButtonNotificationPulseVFXControllerProgressive", &VFXConfig::extraWordsButtonNotificationPulseVFXControllerProgressive, VFXKind::Particles},
        {"extraWordsButtonNotificationSinglePulseVFXController", &VFXConfig::extraWordsButtonNotificationSinglePulseVFXController, VFXKind::Particles},
        {"extraWordsButtonNotificationSinglePulseVFXControllerProgressive", &VFXConfig::extraWordsButtonNotificationSinglePulseVFXControllerProgressive, VFXKind::Particles},
        {"shuffleButtonNotificationPulseVFXController", &VFXConfig::shuffleButtonNotificationPulseVFXController, VFXKind::Particles},
        {"orbExtraWordsIconHit", &VFXConfig::orbExtraWordsIconHit, VFXKind::Particles},
        {"orbExtraWordsIconHitProgressive", &VFXConfig::orbExtraWordsIconHitProgressive, VFXKind::Particles},
        {"moonTrailVFXController", &VFXConfig::moonTrailVFXController, VFXKind::Particles},
        {"scoreUpVFXController", &VFXConfig::scoreUpVFXController, VFXKind::Particles},
        {"portalOpeningWaveVFXController", &VFXConfig::portalOpeningWaveVFXController, VFXKind::Particles},
        {"portalCompletionOrbAbsorbVFXController", &VFXConfig::portalCompletionOrbAbsorbVFXController, VFXKind::Particles},
        {"portalCompletionIdleVFXController", &VFXConfig::portalCompletionIdleVFXController, VFXKind::Particles},
        {"portalCompletionAbsorbGlowVFXController", &VFXConfig::portalCompletionAbsorbGlowVFXController, VFXKind::Particles},
        {"orbPortalHitVFXController", &VFXConfig::orbPortalHitVFXController, VFXKind::Particles},
        {"introWavePatternVFXController", &VFXConfig::introWavePatternVFXController, VFXKind::Particles},
        {"calmerWaveVFXController", &VFXConfig::calmerWaveVFXController, VFXKind::Particles},
        {"tapPulseVFXController", &VFXConfig::tapPulseVFXController, VFXKind::Particles},
        {"menuButtonPulseVFXController", &VFXConfig::menuButtonPulseVFXController, VFXKind::Particles},
        {"featureButtonRevealVFXController", &VFXConfig::featureButtonRevealVFXController, VFXKind::Particles},
        {"holderHighlightHaloVFX", &VFXConfig::holderHighlightHaloVFX, VFXKind::Particles},
        {"holderHighligtStarsVFX", &VFXConfig::holderHighligtStarsVFX, VFXKind::Particles},
        {"holderHighligtGlowyStarsVFX", &VFXConfig::holderHighligtGlowyStarsVFX, VFXKind::Particles},
        {"kintsugiPieceDissolveVFXController", &VFXConfig::kintsugiPieceDissolveVFXController, VFXKind::Particles},
        {"orbStoneHitVFXController", &VFXConfig::orbStoneHitVFXController, VFXKind::Particles},
        {"collectionIconHitVFXController", &VFXConfig::collectionIconHitVFXController, VFXKind::Particles},
        {"cardRevealVFXController", &VFXConfig::cardRevealVFXController, VFXKind::Particles},
        {"cardClaimOrbTrailVFXController", &VFXConfig::cardClaimOrbTrailVFXController, VFXKind::Particles},
        {"cardClaimVFXController", &VFXConfig::cardClaimVFXController, VFXKind::Particles},
        {"koiPondClaimGlowVFXController", &VFXConfig::koiPondClaimGlowVFXController, VFXKind::Particles},
        {"koiPondClaimTrailVFXController", &VFXConfig::koiPondClaimTrailVFXController, VFXKind::Particles},
        {"orbLoadingVFXController", &VFXConfig::orbLoadingVFXController, VFXKind::Orb},
        {"gameplayOrbVFXController", &VFXConfig::gameplayOrbVFXController, VFXKind::Orb},
        {"gameplayHintOrbVFXController", &VFXConfig::gameplayHintOrbVFXController, VFXKind::Orb},
        {"gameplayCoinOrbVFXController", &VFXConfig::gameplayCoinOrbVFXController, VFXKind::Orb},
        {"scoreOrbVFXController", &VFXConfig::scoreOrbVFXController, VFXKind::Orb},
        {"maskedOrbVFXController", &VFXConfig::maskedOrbVFXController, VFXKind::Orb},
        {"glowOrbVFX", &VFXConfig::glowOrbVFX, VFXKind::GlowOrb},
        {"bonusTutorialOrbVFXController", &VFXConfig::bonusTutorialOrbVFXController, VFXKind::Orb},
        {"goldOrbVFXController", &VFXConfig::goldOrbVFXController, VFXKind::Orb},
        {"plantOrbVFXController", &VFXConfig::plantOrbVFXController, VFXKind::Orb},
        {"moonTrailOrbVFXController", &VFXConfig::moonTrailOrbVFXController, VFXKind::Orb},
        {"dailyPuzzleRewardOrbVFXController", &VFXConfig::dailyPuzzleRewardOrbVFXController, VFXKind::Orb},
        {"cardOrbVFXController", &VFXConfig::cardOrbVFXController, VFXKind::CardOrb},
        {"backgroundGlowVFXController", &VFXConfig::backgroundGlowVFXController, VFXKind::BackgroundGlow},
        {"backgroundClaimVFXController", &VFXConfig::backgroundClaimVFXController, VFXKind::BackgroundGlow},
        {"backgroundHorizontalGlowVFXController", &VFXConfig::backgroundHorizontalGlowVFXController, VFXKind::BackgroundGlow},
        {"backgroundDailyPuzzleGlowVFXController", &VFXConfig::backgroundDailyPuzzleGlowVFXController, VFXKind::BackgroundGlow},
        {"backgroundEndgameGlowVFXController", &VFXConfig::backgroundEndgameGlowVFXController, VFXKind::BackgroundGlow},
        {"backgroundMilestoneGlowVFXController", &VFXConfig::backgroundMilestoneGlowVFXController, VFXKind::BackgroundGlow},
        {"moonVFXController", &VFXConfig::moonVFXController, VFXKind::Moon},
        {"koiBubbleVFXController", &VFXConfig::koiBubbleVFXController, VFXKind::KoiBubble},
    };
    return entries;
}

// Null has two meanings here: the name is not in the table, or it is but no template was built for
// it. The search compares name by name, so it is better done once than in every frame.
const GameObject* VFXConfig::Find(const std::string& name) const {
    for (const Entry& entry : Entries()) {
        // Reads the member the row points to, on this config.
        if (name == entry.name) return this->*entry.field;
    }
    return nullptr;
}

// Checks the kinds but not the names; a look with an unknown name is still returned, and FromJson
// is what rejects it. An unreadable text gives an empty list, the same as a text without entries,
// and only the log tells them apart.
std::vector<std::pair<std::string, VFXLook>> VFXConfig::LooksFromJson(const std::string& text) {
    StoredVFXConfig stored;
    std::vector<std::pair<std::string, VFXLook>> looks;
    try {
        // If this throws, the function returns before any entry is converted, so a text that
        // cannot be read yields no looks at all rather than the first few.
        stored = Lanmere::Corvane::Tools::CorvaneJson::Deserialize<StoredVFXConfig>(text);
    } catch (const std::exception& error) {
        Lanmere::Corvane::Core::Log::Error(LOG_TAG, std::string("The effect configuration cannot be read: ") + error.what());
        return looks;
    }
    for (const auto& [name, record] : stored.entries) {
        const auto kind = KindOf(record.kind);
        // Costs only this entry: with three records of which one has an unknown kind, the other
        // two are still returned.
        if (!kind) {
            Lanmere::Corvane::Core::Log::Error(LOG_TAG, "Unknown effect kind " + record.kind + " of " + std::string(name));
            continue;
        }
        // From the stored record to the form the builders take: the kind becomes an enum value and
        // the colour lists get exactly four channels. The numbers are copied unchecked, so a
        // negative size or lifetime passes through.
        VFXLook look;
        look.kind = *kind;
        look.color = ColorOf(record.color);
        look.glowColor = ColorOf(record.glowColor);
        look.size = record.size;
        look.count = record.count;
        look.lifetime = record.lifetime;
        look.speed = record.speed;
        look.radius = record.radius;
        look.rate = record.rate;
        look.loop = record.loop;
        look.trail = record.trail;
        look.glowLayers = record.glowLayers;
        look.adOrb = record.adOrb;
        look.tutorial = record.tutorial;
        looks.emplace_back(std::string(name), look);
    }
    return looks;
}

// Builds one template per usable entry. Effects absent from the text keep their member as it was
// in a new config. The config holds plain pointers, so copies of it refer to the same template
// objects.
VFXConfig VFXConfig::FromJson(const std::string& text) {
    VFXConfig config;
    for (const auto& [name, look] : LooksFromJson(text)) {
        const Entry* entry = nullptr;
        // Runs to the end of the table without stopping at a match, which makes no difference
        // because each name occurs there once.
        for (const Entry& candidate : Entries()) {
            if (name == candidate.name) entry = &candidate;
        }
        // Checked before the switch, so no template object is created for a name that has no
        // member to hold it.
        if (entry == nullptr) {
            Lanmere::Corvane::Core::Log::Error(LOG_TAG, "Unknown effect in the effect configuration: " + name);
            continue;
        }
        GameObject* root = nullptr;
        // The kind stored with the look decides what is built, even if the table lists another for
        // that name. There is no default case, so a new kind needs its own line here, or its root
        // stays null.
        switch (look.kind) {
            case VFXKind::Particles: root = &Particles(name, look); break;
            case VFXKind::Orb: root = &Orb<OrbVFXController>(name, look); break;
            case VFXKind::GlowOrb: root = &GlowOrb(name, look); break;
            case VFXKind::CardOrb: root = &CardOrb(name, look); break;
            case VFXKind::BackgroundGlow: root = &BackgroundGlow(name, look); break;
            case VFXKind::Moon: root = &Moon(name, look); break;
            case VFXKind::Ripple: root = &Ripple(name, look); break;
            case VFXKind::KoiBubble: break;  // built by its owner
        }
        // The root is still null for a KoiBubble entry: its member is not touched and
        // KoiBubbleVFXController() finds no template from here, though LooksFromJson does return
        // its look.
        if (root != nullptr) config.*(entry->field) = root;
    }
    return config;
}

// Never fails outright: a missing resource and an unreadable text both end in an error in the log
// and a config without effects, so callers see the problem as null controllers.
VFXConfig VFXConfig::Load(const Platform::Engine::Resources& resources) {
    const auto text = resources.LoadText(RESOURCE_PATH);
    if (!text) {
        Lanmere::Corvane::Core::Log::Error(LOG_TAG, std::string("No effect configuration at ") + RESOURCE_PATH);
        return {};
    }
    return FromJson(*text);
}

// Gives an object built elsewhere the VFXController that the effect accessors look for. A second
// call changes nothing, since a controller already there is kept, and the object returned is the
// one passed in, not a copy.
GameObject& VFXConfig::AsEffectTemplate(GameObject& root) {
    if (root.GetComponent<VFXController>() == nullptr) root.AddComponent<VFXController>();
    return root;
}

}  // namespace Game
