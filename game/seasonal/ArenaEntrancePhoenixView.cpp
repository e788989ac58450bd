#include "game/seasonal/ArenaEntrancePhoenixView.h"

#include "game/presentation/SkeletonAsset.h"
#include "game/ui/layout/TemplateLayout.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MemoTemplate.h"
#include "platform/engine/SkeletonAnimation.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/SkeletonGraphic.h"

namespace Game {
namespace {

using Platform::Engine::GameObject;

ArenaEntrancePhoenixView& MakePhoenixTemplate() {
    using namespace TemplateLayout;
    GameObject& root = GameObject::CreateTemplate("ArenaEntrancePhoenix");
    root.AddComponent<Platform::Engine::RectTransform>().SetSizeDelta({240, 240});
    auto& view = root.AddComponent<ArenaEntrancePhoenixView>();
    auto& skeleton = root.AddComponent<Platform::Engine::SkeletonAnimation>();
    // The phoenix's bones, skins and animations are content of our own (tools/make_skeletons.py);
    // without it the track keeps the animations' lengths and nothing is drawn.
    skeleton.SetSkeletonData(SkeletonAsset::Load(ArenaEntrancePhoenixView::SKELETON));
    if (skeleton.Data() == nullptr) {
        skeleton.AddAnimation(ArenaEntrancePhoenixView::INITIAL, 1.0f);
        skeleton.AddAnimation(ArenaEntrancePhoenixView::WINGS_OPEN, 3.8f);
        skeleton.AddAnimation(ArenaEntrancePhoenixView::IDLE, 2.0f);
        skeleton.AddAnimation(ArenaEntrancePhoenixView::FLY_OUT, 1.5f);
    }
    skeleton.UseUnscaledTime = true;
    skeleton.SetAnimation(ArenaEntrancePhoenixView::INITIAL, false);
    auto& graphic = root.AddComponent<Platform::Engine::SkeletonGraphic>();
    graphic.skeleton = &skeleton;
    view.PhoenixSkeletonAnimation = &skeleton;
    auto effect = [&root](const char* name) -> GameObject& {
        GameObject& object = TemplateChild(root, name);
        object.AddComponent<Platform::Engine::RectTransform>();
        object.SetActive(false);
        return object;
    };
    view.GlareVFXObj = &effect("Glare");
    view.EmbersVFXObj = &effect("Embers");
    view.FlyingTrailObj = &effect("FlyingTrail");
    view.PhoenixIdleVfxObj = &effect("IdleEffect");
    Platform::Engine::Image& overlay = AddImage(root, "Overlay", {0, 0}, {1, 1}, {1, 0.6f, 0.2f, 0});   // clear until an effect lights it
    view.OverlayVFXObj = &overlay.GetGameObject();
    view.OverlayVFXTransform = overlay.GetGameObject().GetComponent<Platform::Engine::RectTransform>();
    view.OverlayVFXRenderer = &overlay;
    return view;
}

}  // namespace

float ArenaEntrancePhoenixView::WorldToLocal(const GameObject& phoenix, float units) {
    const GameObject* parent = phoenix.Parent();
    const auto* rect = parent != nullptr ? parent->GetComponent<Platform::Engine::RectTransform>() : nullptr;
    const float height = rect != nullptr ? rect->GetRect().height : 0.0f;
    return units * (height > 0 ? height / 10.0f : 1.0f);
}

const ArenaEntrancePhoenixView& ArenaEntrancePhoenixView::Template() {
    return Platform::Engine::MemoTemplate<&MakePhoenixTemplate>();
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
