/*
 * Moves one koi around an ellipse, plays its idles one at a time and hands its colour and speed
 * effects to a KoiAnimation. Awake builds that helper and a model pointing at this koi's
 * components; the enable, disable and tap paths all pass the same model. Each Update advances the
 * lap and the fade, then writes the opacity and the pose. The skeleton's TimeScale ties the parts
 * together: it sets the pace of the lap as well as that of the body.
 */
#include "game/animations/KoiView.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "game/animations/KoiAnimation.h"
#include "game/presentation/SkeletonAsset.h"
#include "platform/engine/Application.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/MaterialPropertyBlock.h"
#include "platform/engine/MemoTemplate.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/SkeletonAnimation.h"
#include "platform/engine/SkeletonRenderer.h"

namespace Game {
namespace {

using Platform::Engine::Vector2;

constexpr float kKoiTwoPi = 6.28318530717958647692f;
// The skeleton's 80 units of length make 0.8 pond units, as the collider.
constexpr float kKoiUnitsPerPondUnit = 100;

}  // namespace

// These members are defined here because the header only forward-declares KoiAnimation, and
// unique_ptr needs the full type to destroy it.
KoiView::Animated::Animated() = default;

// Copies nothing on purpose: the source's model points at the source's components, so a copied koi
// must wait for its own Awake.
KoiView::Animated::Animated(const Animated&) {}

KoiView::Animated& KoiView::Animated::operator=(const Animated&) { return *this; }

KoiView::Animated::~Animated() = default;

KoiView& KoiView::MakeTemplate() { return MakeKoi(); }

const KoiView& KoiView::Template() { return Platform::Engine::MemoTemplate<&MakeKoi>(); }

std::string KoiView::IdleName(int n) { return "Idle_" + std::to_string(n); }

KoiView& KoiView::MakeKoi() {
    Platform::Engine::GameObject& root = Platform::Engine::GameObject::CreateTemplate("Koi");
    auto& koi = root.AddComponent<KoiView>();
    auto& skeleton = root.AddComponent<Platform::Engine::SkeletonAnimation>();
    // The koi's bones, skins and idles are content of our own (tools/make_skeletons.py); without it
    // the track keeps the idles' lengths and nothing is drawn.
    skeleton.SetSkeletonData(SkeletonAsset::Load(SKELETON));
    if (skeleton.Data() == nullptr) {
        for (int n = 1; n <= IDLE_COUNT; ++n) skeleton.AddAnimation(IdleName(n), 6.0f);
    }
    koi.skeleton = &skeleton;
    koi.bodyRenderer = &root.AddComponent<Platform::Engine::SkeletonRenderer>();
    koi.bodyRenderer->skeleton = &skeleton;
    koi.bodyRenderer->pixelsPerUnit = kKoiUnitsPerPondUnit;
    // The koi shader: its dark patches take "_Black" (transparent black: as painted).
    auto material = std::make_shared<Platform::Engine::Material>("Koi");
    material->SetColor(KoiAnimation::BLACK_PROPERTY, KoiAnimation::_koiDefaultColor);
    koi.bodyRenderer->SetSharedMaterial(material);
    koi.bodyCollider = &root.AddComponent<Platform::Engine::BoxCollider2D>();
    koi.bodyCollider->size = {0.32f, 0.8f};
    return koi;
}

void KoiView::SetFish(std::int32_t fishId, const std::string& skinName) {
    _fishId = fishId;
    _skinName = skinName;
    // _skinName keeps the requested name even when the fallback is worn, so SkinName() may differ
    // from the skin drawn.
    if (skeleton != nullptr && !skeleton->SetSkin(skinName)) skeleton->SetSkin(FALLBACK_SKIN);
}

void KoiView::SetLane(Vector2 centre, Vector2 radii, float phase) {
    _centre = centre;
    _radii = radii;
    // Keeps the phase in one lap: 1.25 becomes 0.25 and -0.25 becomes 0.75.
    _phase = phase - std::floor(phase);
    Place();
}

// The view itself stays enabled, so the lap and a running fade go on while the koi is hidden.
void KoiView::SetShown(bool shown) {
    if (bodyRenderer != nullptr) bodyRenderer->SetEnabled(shown);
    if (bodyCollider != nullptr) bodyCollider->SetEnabled(shown);
}

// Writes the whole local scale, so another size set on this object would be lost.
void KoiView::SetMirrored(bool mirrored) { GetGameObject().SetLocalScale({mirrored ? -1.0f : 1.0f, 1, 1}); }

bool KoiView::IsMirrored() const { return GetGameObject().LocalScale().x < 0; }

bool KoiView::IsGlowing() const { return _koi.animation != nullptr && _koi.animation->IsColorChanging(); }

bool KoiView::IsDarting() const { return _koi.animation != nullptr && _koi.animation->IsSpeedChanging(); }

bool KoiView::IsShown() const { return bodyRenderer != nullptr && bodyRenderer->Enabled(); }

void KoiView::StartNewSwim() {
    _phase = 0;
    Place();
}

// A queued idle's rest counts from the time of this call, so call it when the running idle ends,
// as from onAnimationFinished.
void KoiView::PlayIdle(const std::string& name, bool now, float startTime, float rest) {
    if (skeleton == nullptr) return;
    const Platform::Engine::ObjectRef<KoiView> self(this);
    skeleton->SetCompleteListener([self](const std::string&) {
        if (self && self.Get()->onAnimationFinished) self.Get()->onAnimationFinished(*self.Get());
    });
    if (now || skeleton->CurrentAnimation().empty()) {
        skeleton->SetAnimation(name, false);
        // Advance works in time before scaling, hence the division: at TimeScale 2, starting 3 s
        // in takes Advance(1.5). The cap at 99.9% of the length (5.994 s of a 6 s idle) keeps the
        // idle from ending within this call.
        if (startTime > 0) skeleton->Advance(std::min(startTime, IdleDuration(name) * 0.999f) / std::max(skeleton->TimeScale, 1e-6f));
        return;
    }
    // The ended idle holds its last pose until the queued one's time comes.
    skeleton->QueueAnimation(name, false, skeleton->ElapsedTime() + std::max(0.0f, rest));
}

const std::string& KoiView::CurrentIdle() const {
    static const std::string none;
    return skeleton != nullptr ? skeleton->CurrentAnimation() : none;
}

float KoiView::IdleDuration(const std::string& name) const {
    if (skeleton == nullptr) return 0;
    if (const auto& data = skeleton->Data()) {
        const auto found = data->animations.find(name);
        if (found != data->animations.end()) return found->second.duration;
    }
    // The 6 s matches the length MakeKoi gives the idles when there is no skeleton data; change
    // both together.
    return skeleton->HasAnimation(name) ? 6.0f : 0.0f;
}

// A new fade starts from the present alpha and replaces the one running, whose onDone is then
// dropped without being called.
void KoiView::FadeTo(float alpha, float seconds, std::function<void()> onDone) {
    _fadeFrom = _alpha;
    _fadeTarget = alpha;
    _fadeSeconds = std::max(0.0f, seconds);
    _fadeElapsed = 0;
    _fadeDone = std::move(onDone);
    if (_fadeSeconds <= 0) {
        _alpha = alpha;
        Tint();
        // The callback is moved out before it runs, so it can start another FadeTo without its new
        // onDone being wiped.
        if (auto done = std::exchange(_fadeDone, {})) done();
    }
}

std::optional<Platform::Engine::Vector3> KoiView::BoneWorldPosition(const std::string& boneName) const {
    if (skeleton == nullptr) return std::nullopt;
    const auto local = skeleton->BonePosition(boneName);
    if (!local.has_value()) return std::nullopt;
    // Bone positions are in skeleton units: at 100 per pond unit, a bone at y 40 lies 0.4 from the
    // koi's origin before the object's transform.
    const float unitsPerPondUnit = bodyRenderer != nullptr && bodyRenderer->pixelsPerUnit > 0 ? bodyRenderer->pixelsPerUnit : kKoiUnitsPerPondUnit;
    const Vector2 world = GetGameObject().TransformPoint({local->x / unitsPerPondUnit, local->y / unitsPerPondUnit});
    return Platform::Engine::Vector3{world.x, world.y, GetGameObject().Position().z};
}

void KoiView::Awake() {
    _koi.mpb = std::make_unique<Platform::Engine::MaterialPropertyBlock>();
    _koi.animation = std::make_unique<KoiAnimation>();
    _koi.model = std::make_shared<KoiAnimationModel>();
    // The pointers are copied once, here, so the component fields must be set before the koi
    // wakes; later changes to them don't reach the model.
    KoiAnimationModel& model = *_koi.model;
    model.koiSkeleton = skeleton;
    model.koiShadowSkeleton = koiShadowSkeleton;
    model.koiMpb = _koi.mpb.get();
    model.koiMesh = bodyRenderer;
    model.boxCollider2D = bodyCollider;
    model.koiTransform = &GetGameObject();
    model.bodyBoneName = BodyBoneName;
}

void KoiView::OnEnable() {
    if (_koi.animation != nullptr) _koi.animation->StartBoxColliderTracking(_koi.model);
}

void KoiView::OnDisable() {
    if (_koi.animation != nullptr) _koi.animation->DisableKoiAnimations(_koi.model);
}

void KoiView::AnimateKoiTickle() {
    if (_koi.animation != nullptr) _koi.animation->AnimateKoiTickle(_koi.model);
}

void KoiView::AnimateKoiGlowMaterial() {
    if (_koi.animation != nullptr) _koi.animation->AnimateKoiGlowMaterial(_koi.model);
}

bool KoiView::IsHitByCollider(const Platform::Engine::BoxCollider2D* hitCollider) const {
    if (hitCollider == nullptr || bodyCollider == nullptr) return false;
    if (hitCollider == bodyCollider) return true;
    const Platform::Engine::GameObject& hit = hitCollider->GetGameObject();
    return &hit == &GetGameObject() || hit.IsChildOf(GetGameObject());
}

bool KoiView::TryHandlePointerUp(const Platform::Engine::BoxCollider2D* hitCollider) {
    if (!playGlowOnPointerUp || !IsHitByCollider(hitCollider)) return false;
    AnimateKoiTickle();
    return true;
}

void KoiView::Update() {
    const auto* app = Platform::Engine::Application::TryCurrent();
    const float dt = app != nullptr ? static_cast<float>(app->DeltaTime()) : 0.0f;
    // The lane is swum at the body's pace: a tickle's burst of speed hurries it along.
    const float pace = skeleton != nullptr ? skeleton->TimeScale : 1.0f;
    // At the default 24 s a frame of 0.024 s moves the koi 0.001 of a lap, and three times that at
    // TimeScale 3. A lapSeconds of 0 or less holds it in place.
    if (lapSeconds > 0) _phase += dt * pace / lapSeconds;
    _phase -= std::floor(_phase);
    // A pending callback keeps the fade running even when the alpha is already at its target, so
    // onDone still comes after the full time.
    if (_fadeDone || _alpha != _fadeTarget) {
        _fadeElapsed += dt;
        const float t = _fadeSeconds > 0 ? std::min(1.0f, _fadeElapsed / _fadeSeconds) : 1.0f;
        _alpha = _fadeFrom + (_fadeTarget - _fadeFrom) * t;
        if (t >= 1) {
            _alpha = _fadeTarget;
            if (auto done = std::exchange(_fadeDone, {})) done();
        }
    }
    // Comes after the fade's callback, so an alpha that callback sets shows in this same frame.
    Tint();
    Place();
}

void KoiView::Tint() {
    if (skeleton != nullptr) skeleton->color = {1, 1, 1, _alpha};
}

void KoiView::Place() {
    const float angle = kKoiTwoPi * _phase;
    auto& object = GetGameObject();
    const float z = object.LocalPosition().z;
    object.SetLocalPosition({_centre.x + _radii.x * std::cos(angle), _centre.y + _radii.y * std::sin(angle), z});
    // Head first: the tangent of the ellipse, the skeleton's head pointing up.
    const float dx = -_radii.x * std::sin(angle), dy = _radii.y * std::cos(angle);
    // The head points up at rotation 0, hence the 90 degrees taken off. With radii (1, 1), phase 0
    // has tangent (0, 1) and gives 90 - 90 = 0; a quarter lap later the koi heads left.
    object.SetLocalRotationZ(std::atan2(dy, dx) * 180.0f / 3.14159265358979323846f - 90.0f);
}

// A copied view still holds the source's component pointers until they are remapped, so a new
// pointer field needs its line here too.
void KoiView::RemapReferences(const Platform::Engine::CloneMap& map) {
    Component::RemapReferences(map);
    map.Remap(skeleton);
    map.Remap(bodyRenderer);
    map.Remap(bodyCollider);
    map.Remap(koiShadowSkeleton);
    map.Remap(koiShadowMesh);
}

}  // namespace Game
