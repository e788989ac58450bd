/*
 * Builds the koi bubble's template and plays its effects: the reveal, the fade-in and the koi's
 * colour fill on collection. MakeTemplate puts the disc, the koi and the touch target under one
 * root and stores pointers to them in the controller, and RemapReferences later turns such
 * pointers to a clone's own objects. The effects test the parts they use for null, so a bubble
 * without a glow or a koi skips that share of the effect. The fade-in returns its sequence to the
 * caller, while the other two start their tweens themselves.
 */
#include "game/animations/KoiBubbleVFXController.h"

#include "game/animations/ShaderTimeScroller.h"
#include "game/presentation/SkeletonAsset.h"
#include "game/presentation/BaseAnimation.h"
#include "game/presentation/PresentationTweens.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tween/Tweens.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/BaseRenderer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Material.h"
#include "platform/engine/SkeletonAnimation.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/SkeletonGraphic.h"

namespace Game {

std::shared_ptr<Platform::Engine::Material> KoiBubbleVFXController::GetMaterialInstance() const {
    return bubbleRenderer != nullptr ? bubbleRenderer->GetMaterial() : nullptr;
}

void KoiBubbleVFXController::SetKoiSkin(const std::string& skinName) {
    // A skin the skeleton does not accept is replaced by the fallback skin, whose own result is
    // not checked.
    if (koiSkeleton != nullptr && !koiSkeleton->SetSkin(skinName)) koiSkeleton->SetSkin(FALLBACK_SKIN);
}

const std::string& KoiBubbleVFXController::KoiSkin() const {
    // The method returns a reference, so the empty string has to outlive the call.
    static const std::string none;
    return koiSkeleton != nullptr ? koiSkeleton->Skin() : none;
}

void KoiBubbleVFXController::SetRaycastTargets(bool isEnabled) {
    _raycastTargetsEnabled = isEnabled;
    for (Platform::Engine::Graphic* target : raycastTargets) {
        if (target != nullptr) target->SetRaycastTarget(isEnabled);
    }
}

void KoiBubbleVFXController::AnimateBubbleReveal() {
    ++reveals;
    auto* rect = GetGameObject().GetComponent<Platform::Engine::RectTransform>();
    // Played before the rectangle is tested, so a bubble without one still shows its particles.
    for (auto* particles : ParticleSystems()) {
        if (particles != nullptr) particles->Play();
    }
    if (rect == nullptr) return;
    // Set back to 0.75 first, so a repeated reveal grows from the same size. OutBack passes 1 a
    // little before settling on it.
    rect->SetLocalScale({0.75f, 0.75f, 1});
    PresentationTweens::LocalScale(rect, {1, 1, 1}, 1.0f).SetEase(Platform::Tween::Ease::OutBack);
}

Platform::Tween::Sequence KoiBubbleVFXController::AnimateBubbleAndKoiFadeIn() {
    using Platform::Tween::Ease;
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    if (const auto material = GetMaterialInstance()) {
        // Written at once rather than left to the tween, so the bubble does not show before the
        // sequence's first step.
        material->SetFloat("_Visibility", 0);
        sequence.Insert(0, BaseAnimation::TweenMaterialProperty(material, "_Visibility", 0, FADE_IN_VISIBILITY, 0.5f, Ease::Linear));
    }
    if (bubbleGlowImage != nullptr) {
        // The fade ends at the alpha found now: a glow at 0.6 returns to 0.6. The glow must
        // therefore have its full alpha when this is called.
        const float alpha = bubbleGlowImage->GetColor().a;
        sequence.Insert(0, PresentationTweens::GraphicAlphaFromTo(bubbleGlowImage, 0, alpha, 0.5f).SetEase(Ease::Linear));
    }
    if (koiSkeleton != nullptr) {
        const Platform::Engine::ObjectRef<Platform::Engine::SkeletonAnimation> koi(koiSkeleton);
        const Platform::Engine::Color color = koiSkeleton->color;
        // The koi's tween starts only at 0.5 s; without this line the koi would be visible until
        // then. It ends at 0.9 s with an alpha of 1, whatever alpha the koi had before, and keeps
        // its red, green and blue.
        koiSkeleton->color = {color.r, color.g, color.b, 0};
        sequence.Insert(0.5f, Platform::Tween::Value<float>(0, 1, 0.4f, [koi, color](const float& alpha) {
                                  if (koi) koi.Get()->color = {color.r, color.g, color.b, alpha};
                              }).SetEase(Ease::OutSine));
    }
    return sequence;
}

void KoiBubbleVFXController::AnimateKoiCollectColor(float disappearDuration) {
    if (bubbleGlowImage != nullptr) {
        // Hides the glow by its scale and leaves its colour alone, since the fade-in reads its
        // target alpha from there.
        if (auto* glow = bubbleGlowImage->GetGameObject().GetComponent<Platform::Engine::RectTransform>()) glow->SetLocalScale({0, 0, 0});
    }
    // The graphic's material takes precedence and is remembered; without one, the material already
    // stored is used, and with neither the method ends here.
    if (koiSkeletonGraphic != nullptr && koiSkeletonGraphic->material != nullptr) koiSkeletonMaterial = koiSkeletonGraphic->material;
    if (koiSkeletonMaterial == nullptr) return;
    koiSkeletonMaterial->SetColor("_Color", {1, 1, 1, 1});
    // Continues from the present fill instead of jumping to 0. The fill takes a quarter of the
    // time given: 2 s of disappearing means 0.5 s of filling.
    const float from = koiSkeletonMaterial->GetFloat("_FillPhase");
    BaseAnimation::TweenMaterialProperty(koiSkeletonMaterial, "_FillPhase", from, 1, 0.25f * disappearDuration, Platform::Tween::Ease::OutQuad);
}

Platform::Engine::GameObject& KoiBubbleVFXController::MakeTemplate(const std::string& name, const VFXLook& look) {
    using namespace Platform::Engine;
    GameObject& root = GameObject::CreateTemplate(name);
    auto& rootRect = root.AddComponent<RectTransform>();
    rootRect.SetSizeDelta({look.size, look.size});
    auto& bubble = root.AddComponent<KoiBubbleVFXController>();
    bubble.bubbleRt = &rootRect;
    // A clear image over the whole bubble: the bubble's own touch target.
    auto& hit = root.AddComponent<Image>();
    hit.SetColor({1, 1, 1, 0});
    bubble.raycastTargets.push_back(&hit);
    GameObject& picture = GameObject::CreateTemplate("Bubble");
    picture.SetParent(&root, false);
    auto& pictureRect = picture.AddComponent<RectTransform>();
    pictureRect.SetSizeDelta({look.size, look.size});
    bubble.bubbleImageRt = &pictureRect;
    // The disc: a unit quad at the bubble's size.
    GameObject& surface = GameObject::CreateTemplate("Disc");
    surface.AddComponent<RectTransform>().SetLocalScale({look.size, look.size, 1});
    surface.SetParent(&picture, false);
    auto& mesh = surface.AddComponent<MeshRenderer>();
    auto material = std::make_shared<Material>("KoiBubble");
    material->SetBlend(BlendMode::Additive);
    material->SetMainColor(look.color);
    material->SetFloat("_CustomTime", 0);
    mesh.SetSharedMaterial(material);
    bubble.bubbleRenderer = &mesh;
    // The koi inside: its skeleton drawn in the bubble's rectangle, idling; our own content
    // (tools/make_skeletons.py), nothing drawn without it.
    GameObject& koi = GameObject::CreateTemplate("Koi");
    koi.SetParent(&root, false);
    auto& koiRect = koi.AddComponent<RectTransform>();
    // Drawn 0.6 of the bubble across.
    koiRect.SetSizeDelta({0.6f * look.size / KOI_SCALE, 0.6f * look.size / KOI_SCALE});
    // The scale cancels the division in the size above. With a bubble of 200 and a scale of 0.5,
    // the size is 0.6 * 200 / 0.5 = 240, drawn at 240 * 0.5 = 120, which is 0.6 of the bubble.
    koiRect.SetLocalScale({KOI_SCALE, KOI_SCALE, 1});
    auto& skeleton = koi.AddComponent<SkeletonAnimation>();
    skeleton.SetSkeletonData(SkeletonAsset::Load(KOI_SKELETON));
    // Tested first, so a skeleton that lacks the idle animation is simply left without one.
    if (skeleton.HasAnimation(KOI_IDLE)) skeleton.SetAnimation(KOI_IDLE, true);
    auto& graphic = koi.AddComponent<SkeletonGraphic>();
    graphic.skeleton = &skeleton;
    bubble.koiSkeleton = &skeleton;
    bubble.koiSkeletonGraphic = &graphic;
    root.AddComponent<ShaderTimeScroller>().koiBubbleVFXController = &bubble;
    return root;
}

// Each pointer to an object inside the template needs a line here; one left out would keep a clone
// working on the template's object.
void KoiBubbleVFXController::RemapReferences(const Platform::Engine::CloneMap& map) {
    VFXController::RemapReferences(map);
    map.Remap(bubbleRenderer);
    map.Remap(bubbleRt);
    map.Remap(bubbleImageRt);
    map.Remap(koiSkeletonGraphic);
    map.Remap(koiSkeleton);
    map.Remap(bubbleGlowImage);
    map.Remap(koiBubbleBackground);
    map.Remap(wispVFX);
    map.Remap(rippleVFX);
    // Taken by reference so that the list's own entries are rewritten; a copy of the pointer would
    // be remapped and then lost.
    for (auto*& target : raycastTargets) map.Remap(target);
}

}  // namespace Game
