#include "game/animations/KoiView.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Application.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MemoTemplate.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Texture2D.h"

namespace Game {
namespace {

using Platform::Engine::Vector2;

constexpr float kTwoPi = 6.28318530717958647692f;
constexpr float kPixelsPerUnit = 100;

std::shared_ptr<Platform::Engine::Sprite> SkinPicture(const std::string& skin) {
    auto texture = Platform::Engine::Texture2D::Load(KoiView::SKIN_FOLDER + skin);
    if (texture == nullptr) texture = Platform::Engine::Texture2D::SoftOval(32, 80, {0.98f, 0.6f, 0.3f, 1});
    return Platform::Engine::Sprite::Create(texture, Platform::Engine::Rect{0, 0, static_cast<float>(texture->Width()),
                                                                            static_cast<float>(texture->Height())},
                                            {0.5f, 0.5f}, kPixelsPerUnit);
}

}  // namespace

KoiView& KoiView::MakeTemplate() { return MakeKoi(); }

const KoiView& KoiView::Template() { return Platform::Engine::MemoTemplate<&MakeKoi>(); }

KoiView& KoiView::MakeKoi() {
    Platform::Engine::GameObject& root = Platform::Engine::GameObject::CreateTemplate("Koi");
    auto& koi = root.AddComponent<KoiView>();
    koi.bodyRenderer = &root.AddComponent<Platform::Engine::SpriteRenderer>();
    koi.bodyCollider = &root.AddComponent<Platform::Engine::BoxCollider2D>();
    koi.bodyCollider->size = {0.32f, 0.8f};
    return koi;
}

void KoiView::SetFish(std::int32_t fishId, const std::string& skinName) {
    _fishId = fishId;
    if (skinName == _skinName && bodyRenderer != nullptr && bodyRenderer->GetSprite() != nullptr) return;
    _skinName = skinName;
    if (bodyRenderer != nullptr) bodyRenderer->SetSprite(SkinPicture(skinName));
}

void KoiView::SetLane(Vector2 centre, Vector2 radii, float phase) {
    _centre = centre;
    _radii = radii;
    _phase = phase - std::floor(phase);
    Place();
}

void KoiView::SetShown(bool shown) {
    if (bodyRenderer != nullptr) bodyRenderer->SetEnabled(shown);
    if (bodyCollider != nullptr) bodyCollider->SetEnabled(shown);
}

bool KoiView::IsShown() const { return bodyRenderer != nullptr && bodyRenderer->Enabled(); }

void KoiView::StartNewSwim() {
    _phase = 0;
    Place();
}

void KoiView::Glow() { _glowLeft = GLOW_SECONDS; }

bool KoiView::TryHandlePointerUp(Vector2 worldPoint) {
    if (!IsShown() || bodyCollider == nullptr) return false;
    if (Platform::Engine::Physics2D::OverlapPoint(worldPoint, 1 << GetGameObject().Layer()) != bodyCollider) return false;
    _dartLeft = DART_SECONDS;
    return true;
}

void KoiView::Update() {
    const auto* app = Platform::Engine::Application::TryCurrent();
    const float dt = app != nullptr ? static_cast<float>(app->DeltaTime()) : 0.0f;
    const float pace = _dartLeft > 0 ? DART_SPEED : 1.0f;
    _dartLeft = std::max(0.0f, _dartLeft - dt);
    if (lapSeconds > 0) _phase += dt * pace / lapSeconds;
    _phase -= std::floor(_phase);
    if (_glowLeft > 0) _glowLeft = std::max(0.0f, _glowLeft - dt);
    if (bodyRenderer != nullptr) {
        const float glow = _glowLeft > 0 ? std::sin(kTwoPi * 0.5f * _glowLeft / GLOW_SECONDS) : 0.0f;
        bodyRenderer->SetColor({1 + 0.6f * glow, 1 + 0.6f * glow, 1 + 0.4f * glow, 1});
    }
    Place();
}

void KoiView::Place() {
    const float angle = kTwoPi * _phase;
    auto& object = GetGameObject();
    const float z = object.LocalPosition().z;
    object.SetLocalPosition({_centre.x + _radii.x * std::cos(angle), _centre.y + _radii.y * std::sin(angle), z});
    // Head first: the tangent of the ellipse, the picture's head pointing up.
    const float dx = -_radii.x * std::sin(angle), dy = _radii.y * std::cos(angle);
    object.SetLocalRotationZ(std::atan2(dy, dx) * 180.0f / 3.14159265358979323846f - 90.0f);
}

void KoiView::RemapReferences(const Platform::Engine::CloneMap& map) {
    Component::RemapReferences(map);
    map.Remap(bodyRenderer);
    map.Remap(bodyCollider);
}

}  // namespace Game
