/*
 * Builds the phoenix as a template in two variants, one for the UI and one for the scene, and
 * moves its ember sparks. Both builders take the skeleton from the same helper, hang the effects
 * on the root as inactive children and fill the view's pointers, which RemapReferences redirects
 * when a template is cloned. The entrance animation later works through those pointers, so an
 * effect is shown by activating its object. Once the embers are active, Update advances their
 * clock and Pose works out the sparks from that time alone, in whichever units the variant uses.
 */
#include "game/seasonal/ArenaEntrancePhoenixView.h"

#include <cmath>

#include "game/presentation/SkeletonAsset.h"
#include "game/presentation/VFXSortData.h"
#include "game/ui/layout/TemplateIcons.h"
#include "game/ui/layout/TemplateLayout.h"
#include "platform/engine/Application.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MemoTemplate.h"
#include "platform/engine/SkeletonAnimation.h"
#include "platform/engine/SkeletonRenderer.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/SkeletonGraphic.h"

namespace Game {
namespace {

using Platform::Engine::GameObject;

// Spread evenly over one LIFETIME of 1.6 s, 14 sparks start about 0.11 s apart.
constexpr int EMBER_COUNT = 14;
constexpr const char* GLARE_PICTURE = "Effects/PhoenixGlare";
constexpr const char* EMBER_PICTURE = "Effects/PhoenixEmber";
constexpr const char* TRAIL_PICTURE = "Effects/PhoenixTrail";

// The phoenix's skeleton on `root`: its bones, skins and animations are content of our own
// (tools/make_skeletons.py); without it the track keeps the animations' lengths and nothing is drawn.
Platform::Engine::SkeletonAnimation& PhoenixSkeleton(GameObject& root) {
    auto& skeleton = root.AddComponent<Platform::Engine::SkeletonAnimation>();
    // The phoenix's bones, skins and animations are content of our own (tools/make_skeletons.py);
    // without it the track keeps the animations' lengths and nothing is drawn.
    skeleton.SetSkeletonData(SkeletonAsset::Load(ArenaEntrancePhoenixView::SKELETON));
    if (skeleton.Data() == nullptr) {
        skeleton.AddAnimation(ArenaEntrancePhoenixView::INITIAL, 1.0f);
        // The entrance goes over to the idle animation 3.8 s after the opening starts, so this
        // length and that moment have to stay equal.
        skeleton.AddAnimation(ArenaEntrancePhoenixView::WINGS_OPEN, 3.8f);
        skeleton.AddAnimation(ArenaEntrancePhoenixView::IDLE, 2.0f);
        skeleton.AddAnimation(ArenaEntrancePhoenixView::FLY_OUT, 1.5f);
    }
    // The entrance takes the engine's time scale down to 0.075; on unscaled time the wings keep
    // their own speed through the slow motion.
    skeleton.UseUnscaledTime = true;
    skeleton.SetAnimation(ArenaEntrancePhoenixView::INITIAL, false);
    return skeleton;
}

ArenaEntrancePhoenixView& MakePhoenixTemplate() {
    using namespace TemplateLayout;
    GameObject& root = GameObject::CreateTemplate("ArenaEntrancePhoenix");
    root.AddComponent<Platform::Engine::RectTransform>().SetSizeDelta({240, 240});
    auto& view = root.AddComponent<ArenaEntrancePhoenixView>();
    auto& skeleton = PhoenixSkeleton(root);
    auto& graphic = root.AddComponent<Platform::Engine::SkeletonGraphic>();
    graphic.skeleton = &skeleton;
    view.PhoenixSkeletonAnimation = &skeleton;
    // The effects lie behind the phoenix (the skeleton graphic's slot images come after them), each
    // a picture on anchors of the phoenix's rectangle, hidden until the animations show them.
    auto effect = [&root](const char* name, const char* picture, Platform::Engine::Vector2 min, Platform::Engine::Vector2 max,
                          float alpha) -> GameObject& {
        Platform::Engine::Image& image = AddImage(root, name, min, max, {1, 1, 1, alpha});
        image.SetSprite(TemplateIcons::Picture(picture));
        image.SetRaycastTarget(false);
        image.GetGameObject().SetActive(false);
        return image.GetGameObject();
    };
    // Anchors outside 0 to 1 let an effect reach past the bird: -0.35 to 1.35 is 1.7 times the
    // rectangle, 408 units on a side of 240. As shares, they follow the size the popup gives the
    // phoenix.
    view.GlareVFXObj = &effect("Glare", GLARE_PICTURE, {-0.35f, -0.35f}, {1.35f, 1.35f}, 0.9f);
    view.PhoenixIdleVfxObj = &effect("IdleEffect", GLARE_PICTURE, {-0.05f, -0.05f}, {1.05f, 1.05f}, 0.45f);
    view.FlyingTrailObj = &effect("FlyingTrail", TRAIL_PICTURE, {0.36f, -0.75f}, {0.64f, 0.3f}, 0.9f);
    GameObject& embers = TemplateChild(root, "Embers");
    TemplateLayout::Stretch(embers.AddComponent<Platform::Engine::RectTransform>());
    auto& sparks = embers.AddComponent<PhoenixEmbers>();
    for (int i = 0; i < EMBER_COUNT; ++i) {
        // Both anchors are the same point, so the size delta alone gives the spark's size and
        // Pose's positions count from 0.3 up the rectangle. Alpha 0 keeps it unseen until the
        // first Pose.
        Platform::Engine::Image& spark = AddImage(embers, "Ember", {0.5f, 0.3f}, {0.5f, 0.3f}, {1, 1, 1, 0});
        spark.GetGameObject().GetComponent<Platform::Engine::RectTransform>()->SetSizeDelta({10, 10});
        spark.SetSprite(TemplateIcons::Picture(EMBER_PICTURE));
        spark.SetRaycastTarget(false);
        sparks.sparks.push_back(&spark.GetGameObject());
    }
    // While inactive the embers get no Update, so their clock still stands at zero when they are
    // first shown.
    embers.SetActive(false);
    view.EmbersVFXObj = &embers;
    Platform::Engine::Image& overlay = AddImage(root, "Overlay", {0, 0}, {1, 1}, {1, 0.6f, 0.2f, 0});   // clear until an effect lights it
    view.OverlayVFXObj = &overlay.GetGameObject();
    view.OverlayVFXTransform = overlay.GetGameObject().GetComponent<Platform::Engine::RectTransform>();
    view.OverlayVFXRenderer = &overlay;
    return view;
}

// The scene's phoenix: WORLD_HEIGHT world units high, its effects sprite renderers of the same
// pictures (sized by their objects' scales), sorted by the popup that places it (SetSorting).
ArenaEntrancePhoenixView& MakeWorldPhoenixTemplate() {
    using TemplateLayout::TemplateChild;
    GameObject& root = GameObject::CreateTemplate("ArenaPhoenix");
    auto& view = root.AddComponent<ArenaEntrancePhoenixView>();
    auto& skeleton = PhoenixSkeleton(root);
    auto& renderer = root.AddComponent<Platform::Engine::SkeletonRenderer>();
    renderer.skeleton = &skeleton;
    // Without skeleton data, or with a height of zero, the UI rectangle's 240 stands in, which
    // gives 240 / 3.2 = 75 pixels a unit. The division below keeps the bird 3.2 units high
    // whatever the skeleton's own height.
    const float height = skeleton.Data() != nullptr && skeleton.Data()->height > 0 ? skeleton.Data()->height : 240.0f;
    renderer.pixelsPerUnit = height / ArenaEntrancePhoenixView::WORLD_HEIGHT;
    view.PhoenixSkeletonAnimation = &skeleton;
    // A picture of `units` world units across (its sprite's 100 pixels a unit).
    auto effect = [&root](const char* name, const char* picture, Platform::Engine::Vector3 at, float unitsWide, float unitsHigh,
                          float alpha) -> GameObject& {
        GameObject& object = TemplateChild(root, name);
        auto& sprite = object.AddComponent<Platform::Engine::SpriteRenderer>();
        sprite.SetSprite(TemplateIcons::Picture(picture));
        sprite.SetColor({1, 1, 1, alpha});
        // The scale turns the picture's pixel size into the wanted one: a glare of 1.7 * 3.2 =
        // 5.44 units from a picture 256 pixels wide needs 544 / 256 = 2.125. Without a sprite
        // there is no size to divide by and the scale is left alone.
        if (const auto& shown = sprite.GetSprite()) {
            object.SetLocalScale({unitsWide * 100 / shown->GetRect().width, unitsHigh * 100 / shown->GetRect().height, 1});
        }
        object.SetLocalPosition(at);
        object.SetActive(false);
        return object;
    };
    const float h = ArenaEntrancePhoenixView::WORLD_HEIGHT;
    // The factors of h repeat the spans of the UI variant's anchors (1.7, 1.1, and 0.28 by 1.05),
    // so a size changed in one builder belongs in the other too.
    view.GlareVFXObj = &effect("Glare", GLARE_PICTURE, {0, 0, 0}, 1.7f * h, 1.7f * h, 0.9f);
    view.PhoenixIdleVfxObj = &effect("IdleEffect", GLARE_PICTURE, {0, 0, 0}, 1.1f * h, 1.1f * h, 0.45f);
    view.FlyingTrailObj = &effect("FlyingTrail", TRAIL_PICTURE, {0, -0.45f * h, 0}, 0.28f * h, 1.05f * h, 0.9f);
    GameObject& embers = TemplateChild(root, "Embers");
    // 0.2 of the height below the middle is the same spot as the UI variant's anchor at 0.3.
    embers.SetLocalPosition({0, -0.2f * h, 0});
    auto& sparks = embers.AddComponent<PhoenixEmbers>();
    // The defaults of 160 and 150 are for a rectangle of 240; about the same shares of
    // WORLD_HEIGHT are used here, since world units would make them enormous.
    sparks.width = 0.66f * h;
    sparks.rise = 0.62f * h;
    for (int i = 0; i < EMBER_COUNT; ++i) {
        GameObject& spark = TemplateChild(embers, "Ember");
        auto& sprite = spark.AddComponent<Platform::Engine::SpriteRenderer>();
        sprite.SetSprite(TemplateIcons::Picture(EMBER_PICTURE));
        sprite.SetColor({1, 1, 1, 0});
        sparks.sparks.push_back(&spark);
    }
    embers.SetActive(false);
    view.EmbersVFXObj = &embers;
    return view;
}

// A number in [0, 1) of the spark's index, the same every run.
float SparkHash(std::size_t index, float salt) {
    // The large factor leaves digits after the point that look random; subtracting the floor keeps
    // them, also below zero (-2.3 gives 0.7). Another salt gives the same spark an unrelated
    // number.
    const float x = std::sin(static_cast<float>(index) * 12.9898f + salt * 78.233f) * 43758.547f;
    return x - std::floor(x);
}

}  // namespace

// Runs on real time, so the embers keep rising at full speed while the game is slowed.
void PhoenixEmbers::Update() {
    _time += static_cast<float>(Platform::Engine::Application::Current().UnscaledDeltaTime());
    Pose(_time);
}

// Keeps no state between calls: the same `seconds` gives the same picture, whatever was posed
// before.
void PhoenixEmbers::Pose(float seconds) {
    const std::size_t count = sparks.size();
    for (std::size_t i = 0; i < count; ++i) {
        GameObject* spark = sparks[i];
        if (spark == nullptr) continue;
        // The spark's head start as a share of a life. Spark 7 of 14 has 0.5, so at 0 s it is
        // already halfway, at full alpha and size 0.725. Null entries still count, so the others
        // keep their spacing.
        const float offset = static_cast<float>(i) / static_cast<float>(count);
        const float cycle = seconds / LIFETIME + offset;
        const float phase = cycle - std::floor(cycle);
        // A fixed place across the width plus one full sway per life. The sway is equal at phase 0
        // and 1, and the second hash keeps the sparks from swaying in step.
        const float x = width * (SparkHash(i, 1) - 0.5f) + width * 0.12f * std::sin(6.2831853f * (phase + SparkHash(i, 2)));
        // Starts 0.15 of `rise` below the origin and climbs 0.7 to 1 of it: with 150, from -22.5
        // to between 82.5 and 127.5.
        const float y = rise * (phase * (0.7f + 0.3f * SparkHash(i, 3)) - 0.15f);
        // Zero at both ends of a life, which hides the jump from the top back to the bottom.
        const float alpha = std::sin(3.14159265f * phase);
        const float size = 1.0f - 0.55f * phase;
        // Sparks with a RectTransform belong to the UI variant; the scene's have none and are
        // placed by their transform.
        if (auto* rect = spark->GetComponent<Platform::Engine::RectTransform>()) {
            rect->SetAnchoredPosition({x, y});
        } else {
            spark->SetLocalPosition({x, y, 0});
        }
        spark->SetLocalScale({size, size, 1});
        if (auto* image = spark->GetComponent<Platform::Engine::Image>()) {
            image->SetColor({1, 1, 1, alpha});
        } else if (auto* sprite = spark->GetComponent<Platform::Engine::SpriteRenderer>()) {
            sprite->SetColor({1, 1, 1, alpha});
        }
    }
}

void PhoenixEmbers::RemapReferences(const Platform::Engine::CloneMap& map) {
    Cloneable::RemapReferences(map);
    // Taken by reference, so that the list itself ends up holding the clone's sparks and not the
    // template's.
    for (GameObject*& spark : sparks) map.Remap(spark);
}

float ArenaEntrancePhoenixView::WorldToLocal(const GameObject& phoenix, float units) {
    const GameObject* parent = phoenix.Parent();
    const auto* rect = parent != nullptr ? parent->GetComponent<Platform::Engine::RectTransform>() : nullptr;
    // A parent without a rectangle, or one of height zero, leaves the units as they are, as at the
    // scene's root. In a rectangle 844 high, 0.22 units become 0.22 * 84.4, about 18.6.
    const float height = rect != nullptr ? rect->GetRect().height : 0.0f;
    return units * (height > 0 ? height / 10.0f : 1.0f);
}

const ArenaEntrancePhoenixView& ArenaEntrancePhoenixView::Template() {
    return Platform::Engine::MemoTemplate<&MakePhoenixTemplate>();
}

const ArenaEntrancePhoenixView& ArenaEntrancePhoenixView::WorldTemplate() {
    return Platform::Engine::MemoTemplate<&MakeWorldPhoenixTemplate>();
}

void ArenaEntrancePhoenixView::SetSorting(const VFXSortData& sort) {
    // Behind the phoenix: glare, halo and trail; the phoenix; the embers in front of it.
    const auto place = [&sort](GameObject* object, int order) {
        if (object == nullptr) return;
        // The effects start inactive, so the search has to include inactive objects or they would
        // keep their old layer.
        for (auto* sprite : object->GetComponentsInChildren<Platform::Engine::SpriteRenderer>(true)) {
            sprite->SetSortingLayerName(sort.SortingLayerName);
            sprite->SetSortingOrder(sort.SortingOrder + order);
        }
    };
    place(GlareVFXObj, 0);
    place(PhoenixIdleVfxObj, 1);
    place(FlyingTrailObj, 1);
    place(EmbersVFXObj, 3);
    // Takes order 2, the gap left between the trail's 1 and the embers' 3. With a base order of 10
    // the glare draws at 10, the halo and trail at 11, the bird at 12 and the embers at 13.
    if (auto* renderer = GetGameObject().GetComponent<Platform::Engine::SkeletonRenderer>()) {
        renderer->SetSortingLayerName(sort.SortingLayerName);
        renderer->SetSortingOrder(sort.SortingOrder + 2);
    }
}

void ArenaEntrancePhoenixView::RemapReferences(const Platform::Engine::CloneMap& map) {
    Cloneable::RemapReferences(map);
    map.Remap(PhoenixSkeletonAnimation);
    map.Remap(GlareVFXObj);
    map.Remap(EmbersVFXObj);
    map.Remap(OverlayVFXObj);
    map.Remap(FlyingTrailObj);
    map.Remap(PhoenixIdleVfxObj);
    map.Remap(OverlayVFXTransform);
    map.Remap(OverlayVFXRenderer);
}

}  // namespace Game
