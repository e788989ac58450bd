/*
 * Builds an off-screen rig of one camera and two canvases, and switches that camera between two
 * render textures. BuildRig fills the service's pointers on the template; on a copy,
 * RemapReferences turns them to the copy's own objects and BindCanvases does the same for the
 * canvases at the next play. Both ways of playing aim the camera at their texture, enable it and
 * then bind the canvases. Both ways of stopping disable that one shared camera, whichever picture
 * it was drawing.
 */
#include "game/profile/AvatarRenderTextureService.h"

#include <string>

#include "game/core/constants/GameConstants.h"
#include "game/presentation/SkeletonAsset.h"
#include "game/ui/layout/TemplateLayout.h"
#include "platform/engine/Camera.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SkeletonAnimation.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/SkeletonGraphic.h"

namespace Game {
namespace {

using Platform::Engine::GameObject;

// Far from every screen and world object, so that nothing else falls in the rig camera's view.
constexpr Platform::Engine::Vector3 RIG_POSITION{20000, 20000, 0};
constexpr float AVATAR_FIGURE = 200;   // the avatars' skeletons span this many of their units

// A world canvas of the figure's size in front of the camera, drawn only through it.
Platform::Engine::RectTransform& RigCanvas(GameObject& parent, const char* name, Platform::Engine::Camera& camera) {
    GameObject& object = TemplateLayout::TemplateChild(parent, name);
    auto& rect = object.AddComponent<Platform::Engine::RectTransform>();
    rect.SetSizeDelta({AVATAR_FIGURE, AVATAR_FIGURE});
    auto& canvas = object.AddComponent<Platform::Engine::Canvas>();
    canvas.SetRenderMode(Platform::Engine::RenderMode::WorldSpace);
    canvas.SetWorldCamera(&camera);
    object.SetLocalPosition({0, 0, 1});
    return rect;
}

// The dash event's background: two soft glows drifting over a deep green, a template until played.
GameObject& MakeDashBackgroundTemplate() {
    GameObject& root = GameObject::CreateTemplate("MatchaDashBgRenderTextureAnimation");
    auto& rect = root.AddComponent<Platform::Engine::RectTransform>();
    rect.SetSizeDelta({AVATAR_FIGURE, AVATAR_FIGURE});
    TemplateLayout::AddImage(root, "Base", {0, 0}, {1, 1}, {0.16f, 0.32f, 0.22f, 1});
    // One sprite serves both glows; only box, tint and alpha differ. The boxes overlap from 0.35
    // to 0.7 across and from 0.45 to 0.6 up, and since both alphas are below 1 the tints blend
    // there.
    auto glow = Platform::Engine::Sprite::Create(Platform::Engine::Texture2D::SoftOval(64, 64));
    TemplateLayout::AddImage(root, "GlowA", {0.05f, 0.45f}, {0.7f, 1.0f}, {0.72f, 0.88f, 0.5f, 0.55f}).SetSprite(glow);
    TemplateLayout::AddImage(root, "GlowB", {0.35f, 0.0f}, {1.0f, 0.6f}, {0.9f, 0.96f, 0.7f, 0.4f}).SetSprite(glow);
    return root;
}

}  // namespace

// An index outside the name table gives an empty path instead of reading past the table. The size
// is cast to int so that the comparison stays signed.
std::string AvatarRenderTextureService::AvatarSkeletonPath(int index) {
    if (index < 0 || index >= static_cast<int>(GameConstants::AvatarSubtitleLocalizationMap.size())) return {};
    return "Skeletons/Avatar" + std::string(GameConstants::AvatarSubtitleLocalizationMap[static_cast<std::size_t>(index)]);
}

AvatarRenderTextureService& AvatarRenderTextureService::BuildRig(GameObject& root) {
    GameObject& rig = TemplateLayout::TemplateChild(root, "AvatarRenderTexture");
    rig.SetLocalPosition(RIG_POSITION);
    auto& service = root.AddComponent<AvatarRenderTextureService>();
    GameObject& cameraObject = TemplateLayout::TemplateChild(rig, "AvatarCamera");
    auto& camera = cameraObject.AddComponent<Platform::Engine::Camera>();
    camera.SetMainCamera(false);
    // The orthographic size is half the height in view: 200 / 2 = 100 shows exactly the 200 units
    // of a canvas, and the square texture makes the width match.
    camera.SetOrthographicSize(AVATAR_FIGURE / 2);
    // Alpha 0 keeps the texture transparent around the figure.
    camera.SetBackgroundColor({0, 0, 0, 0});
    service.cam = &camera;
    service.avatarRenderTexture = std::make_shared<Platform::Engine::RenderTexture>(TEXTURE_SIZE, TEXTURE_SIZE);
    service.matchaDashBgRenderTexture = std::make_shared<Platform::Engine::RenderTexture>(TEXTURE_SIZE, TEXTURE_SIZE);
    camera.SetTargetTexture(service.avatarRenderTexture);

    auto& avatars = RigCanvas(rig, "Avatars", camera);
    for (std::size_t i = 0; i < GameConstants::AvatarSubtitleLocalizationMap.size(); ++i) {
        auto& rect = TemplateLayout::Centred(avatars.GetGameObject(), "Avatar" + std::string(GameConstants::AvatarSubtitleLocalizationMap[i]),
                                             {0, 0}, {AVATAR_FIGURE, AVATAR_FIGURE});
        GameObject& object = rect.GetGameObject();
        auto& skeleton = object.AddComponent<Platform::Engine::SkeletonAnimation>();
        // Gives the skeleton its animation name before any data is read; LoadAvatar puts the real
        // data in at the first play.
        skeleton.AddAnimation(AVATAR_ANIMATION, 2.4f);
        auto& graphic = object.AddComponent<Platform::Engine::SkeletonGraphic>();
        graphic.skeleton = &skeleton;
        object.SetActive(false);
        // Pushed in the order of the name table, so entry i is avatar i; LoadAvatar relies on this
        // when it uses one index for both the object and the path.
        service.renderTextureAnimations.push_back(&object);
    }
    service.renderTextureParent = &RigCanvas(rig, "DashBackground", camera).GetGameObject();
    service.matchaDashBgRenderTextureAnimation = &MakeDashBackgroundTemplate();
    return service;
}

void AvatarRenderTextureService::Initialize() {
    // An enabled camera would go on drawing into its texture while no picture is wanted.
    if (cam != nullptr) cam->SetEnabled(false);
}

void AvatarRenderTextureService::BindCanvases() {
    // A copy of the rig keeps its canvases pointed at the template's camera: point them at ours.
    if (cam == nullptr) return;
    // No field holds the avatars' canvas, so it is reached as the parent of the first animation.
    // An empty list or a null first entry gives null, which the loop passes over.
    GameObject* avatars = !renderTextureAnimations.empty() && renderTextureAnimations[0] != nullptr ? renderTextureAnimations[0]->Parent() : nullptr;
    for (GameObject* holder : {avatars, renderTextureParent}) {
        auto* canvas = holder != nullptr ? holder->GetComponent<Platform::Engine::Canvas>() : nullptr;
        if (canvas != nullptr && canvas->WorldCamera() != cam) canvas->SetWorldCamera(cam);
    }
}

// The index must lie inside the list: it is used unchecked here, after PlayRenderTextureAnimation
// has tested it.
void AvatarRenderTextureService::LoadAvatar(int index) {
    GameObject* object = renderTextureAnimations[static_cast<std::size_t>(index)];
    auto* skeleton = object != nullptr ? object->GetComponent<Platform::Engine::SkeletonAnimation>() : nullptr;
    // Data already present means an earlier play read it. A failed read leaves it null, so the
    // next play of that avatar tries again.
    if (skeleton == nullptr || skeleton->Data() != nullptr) return;
    auto data = SkeletonAsset::Load(AvatarSkeletonPath(index));
    if (data == nullptr) return;   // the placeholder animation stays, drawing nothing
    // The data goes in before the animation starts, and the graphic, which draws from this
    // skeleton, is rebuilt last.
    skeleton->SetSkeletonData(std::move(data));
    skeleton->SetAnimation(AVATAR_ANIMATION, true);
    if (auto* graphic = object->GetComponent<Platform::Engine::SkeletonGraphic>()) graphic->Rebuild();
}

void AvatarRenderTextureService::PlayRenderTextureAnimation(int index) {
    if (index < 0 || index >= static_cast<int>(renderTextureAnimations.size())) return;
    // All go off before one goes on, so at most one avatar is active and ActiveAvatarIndex can
    // stop at the first it finds.
    for (GameObject* animation : renderTextureAnimations) {
        if (animation != nullptr) animation->SetActive(false);
    }
    if (cam != nullptr && cam->TargetTexture() != avatarRenderTexture) cam->SetTargetTexture(avatarRenderTexture);
    if (cam != nullptr) cam->SetEnabled(true);
    BindCanvases();
    // Read while the object is still inactive, so the avatar appears with its skeleton already in
    // place.
    LoadAvatar(index);
    if (GameObject* animation = renderTextureAnimations[static_cast<std::size_t>(index)]) animation->SetActive(true);
}

// Leaves a dash background instance standing; only the unload destroys that.
void AvatarRenderTextureService::StopAllAnimations() {
    if (cam != nullptr) cam->SetEnabled(false);
    for (GameObject* animation : renderTextureAnimations) {
        if (animation != nullptr) animation->SetActive(false);
    }
}

void AvatarRenderTextureService::InstantiateandPlayMatchaDashBgRenderTextureAnimation() {
    if (matchaDashBgRenderTextureAnimation != nullptr) {
        // The parent is the rig's second canvas, so the copy lands in the camera's view. The
        // pointer is kept for the unload.
        _instantiatedMatchaDashBgAnimation = &GameObject::Instantiate(*matchaDashBgRenderTextureAnimation, renderTextureParent);
    }
    if (cam != nullptr && cam->TargetTexture() != matchaDashBgRenderTexture) cam->SetTargetTexture(matchaDashBgRenderTexture);
    if (cam != nullptr) cam->SetEnabled(true);
    BindCanvases();
}

// Without an instance this only turns the camera off. Clearing the pointer afterwards keeps a
// second call from destroying the same object again.
void AvatarRenderTextureService::UnloadMatchaDashBgRenderTextureAnimation() {
    if (cam != nullptr) cam->SetEnabled(false);
    if (_instantiatedMatchaDashBgAnimation != nullptr) GameObject::Destroy(*_instantiatedMatchaDashBgAnimation);
    _instantiatedMatchaDashBgAnimation = nullptr;
}

int AvatarRenderTextureService::ActiveAvatarIndex() const {
    for (std::size_t i = 0; i < renderTextureAnimations.size(); ++i) {
        // Looks at the object's own flag, so the chosen avatar is reported even while a parent is
        // inactive.
        if (renderTextureAnimations[i] != nullptr && renderTextureAnimations[i]->ActiveSelf()) return static_cast<int>(i);
    }
    return -1;
}

void AvatarRenderTextureService::RemapReferences(const Platform::Engine::CloneMap& map) {
    Cloneable::RemapReferences(map);
    // Taken by reference to the pointer, so the list's entries are rewritten and not loop copies.
    // The dash template is left out, as it is made outside the rig.
    for (GameObject*& animation : renderTextureAnimations) map.Remap(animation);
    map.Remap(cam);
    map.Remap(renderTextureParent);
    // An instance belongs to the service that made it; the copy starts without one, so its unload
    // cannot destroy another's.
    _instantiatedMatchaDashBgAnimation = nullptr;
}

}  // namespace Game
