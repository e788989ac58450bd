/*
 * Builds and runs a holder whose icon can be taken away, flown elsewhere and brought back.
 * AddFlightLooks supplies the trail and the reflection looks, Initialize fills in a reward, and
 * the material and particle calls dress the icon for its flight. ResetVisualState ties these
 * together: its first call records where the icon and text rest, so it has to run before anything
 * moves them, and later calls restore that state. It leaves the trail and the icon's material as
 * they are.
 */
#include "game/ui/rewards/KoiRewardHolderView.h"

#include <utility>

#include "game/shell/utilities/GameIconConfig.h"
#include "game/ui/layout/TemplateLayout.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace Game {

using Platform::Engine::Color;
using Platform::Engine::GameObject;
using Platform::Engine::Material;
using Platform::Engine::ParticleSystem;
using Platform::Engine::Texture2D;

namespace {

void HolderSetAlpha(Platform::Engine::Graphic* graphic, float alpha) {
    if (graphic == nullptr) return;
    Color color = graphic->GetColor();
    color.a = alpha;
    graphic->SetColor(color);
}

// The trail a flying token leaves: small additive sparks left behind in the world while it plays.
ParticleSystem& MakeTrail(GameObject& icon) {
    using namespace Platform::Engine;
    // A child of the icon, so the emitter goes along when the icon is moved or given another
    // parent.
    GameObject& object = TemplateLayout::TemplateChild(icon, "Trail");
    object.AddComponent<RectTransform>().SetSizeDelta({8, 8});
    auto& system = object.AddComponent<ParticleSystem>();
    system.main.loop = true;
    system.main.duration = 1;
    // Silent until PlayParticle starts it.
    system.main.playOnAwake = false;
    system.main.startLifetime = 0.35f;
    system.main.startSpeed = 6;
    system.main.startSize = 7;
    system.main.simulationSpace = ParticleSystemSimulationSpace::World;
    // At 60 sparks a second living 0.35 s each, about 21 are alive at a time.
    system.emission.rateOverTime = 60;
    system.shape.radius = 4;
    system.colorOverLifetime.enabled = true;
    system.colorOverLifetime.color = Gradient::TwoColor({1, 0.86f, 0.6f, 0.9f}, {1, 0.6f, 0.3f, 0});
    auto& renderer = object.AddComponent<ParticleSystemRenderer>();
    auto material = std::make_shared<Material>("KoiTokenTrail");
    material->SetBlend(BlendMode::Additive);
    renderer.SetSharedMaterial(std::move(material));
    return system;
}

}  // namespace

KoiRewardHolderView& KoiRewardHolderView::MakeTemplate() {
    using namespace Platform::Engine;
    GameObject& root = GameObject::CreateTemplate("KoiRewardHolder");
    auto& rect = root.AddComponent<Platform::Engine::RectTransform>();
    rect.SetSizeDelta({40, 24});
    auto& view = root.AddComponent<KoiRewardHolderView>();
    view._rectTransform = &rect;
    // The icon is made before the value, which makes it the first child; ResetVisualState relies
    // on this when it puts a returned icon first among its siblings.
    GameObject& icon = TemplateLayout::TemplateChild(root, "Icon");
    auto& iconRect = icon.AddComponent<Platform::Engine::RectTransform>();
    iconRect.SetAnchors({0, 0.5f}, {0, 0.5f});
    iconRect.SetSizeDelta({20, 20});
    // Half the icon's width in from the left edge it is anchored to.
    iconRect.SetAnchoredPosition({10, 0});
    view.rewardImage = &icon.AddComponent<Image>();
    view.rewardImage->SetRaycastTarget(false);
    view.rewardText = &TemplateLayout::AddText(root, "Value", {0.5f, 0}, {1, 1}, "", 12);
    AddFlightLooks(view);
    return view;
}

void KoiRewardHolderView::AddFlightLooks(KoiRewardHolderView& holder) {
    if (holder._rectTransform == nullptr) holder._rectTransform = holder.GetGameObject().GetRectTransform();
    // The emptiness check keeps a second call from adding another trail. The textures and the base
    // material below are replaced at each call, but material instances already made keep what they
    // were given.
    if (holder.rewardImage != nullptr && holder.trailParticles.empty()) {
        holder.trailParticles.push_back(&MakeTrail(holder.rewardImage->GetGameObject()));
    }
    // The bumps the reflection's light runs over: a round coin's rim, a token's softer dome.
    holder.coinBumpTexture = Texture2D::Circle(32);
    holder.tokenBumpTexture = Texture2D::SoftOval(32, 32);
    holder.reflectionMaterial = std::make_shared<Material>("RewardReflection");
}

// Left out on purpose are _defaultsTaken, the two resting positions and the two material
// instances: they start afresh, so the copy's first reset measures its own parts and its first
// material call makes its own instance. The bump textures and the base material are shared with
// the original. The part pointers still name the original's parts until RemapReferences runs. A
// new field must be added to this list by hand, or copies get its default.
KoiRewardHolderView::KoiRewardHolderView(const KoiRewardHolderView& other)
    : Cloneable(other),
      _rectTransform(other._rectTransform),
      rewardImage(other.rewardImage),
      rewardText(other.rewardText),
      trailParticles(other.trailParticles),
      coinBumpTexture(other.coinBumpTexture),
      tokenBumpTexture(other.tokenBumpTexture),
      coinSpecularColor(other.coinSpecularColor),
      tokenSpecularColor(other.tokenSpecularColor),
      reflectionMaterial(other.reflectionMaterial),
      _isCoin(other._isCoin) {}

void KoiRewardHolderView::Initialize(std::shared_ptr<Platform::Engine::Sprite> rewardSprite, const std::string& rewardValue,
                                     bool isCoin, Color imageColor, ItemType itemType) {
    // Comes first so that the resting positions are recorded before the sprite is set and sized,
    // and so that the reward's colour is written after the reset's.
    ResetVisualState();
    // A value of "5" reads "5" for coins and "x5" for the rest.
    const std::string text = isCoin ? rewardValue : "x" + rewardValue;
    if (rewardImage != nullptr) {
        GameIconConfig::SetImageAndAdjustSize(*rewardImage, std::move(rewardSprite), itemType);
        // The caller's alpha is ignored; a transparent colour still gives a visible icon.
        imageColor.a = 1;
        rewardImage->SetColor(imageColor);
    }
    if (rewardText != nullptr) rewardText->SetText(text);
    _isCoin = isCoin;
}

void KoiRewardHolderView::ResetVisualState() {
    if (_rectTransform == nullptr) _rectTransform = GetGameObject().GetRectTransform();
    Platform::Engine::RectTransform* imageRect = rewardImage != nullptr ? rewardImage->GetRectTransform() : nullptr;
    Platform::Engine::RectTransform* textRect = rewardText != nullptr ? rewardText->GetRectTransform() : nullptr;
    // Both positions are taken in one go and never again, so the image and text pointers must be
    // set before the first reset.
    if (!_defaultsTaken) {
        _defaultsTaken = true;
        if (imageRect != nullptr) _defaultImagePosition = imageRect->AnchoredPosition();
        if (textRect != nullptr) _defaultTextPosition = textRect->AnchoredPosition();
    }
    if (imageRect != nullptr) {
        GameObject& image = rewardImage->GetGameObject();
        // The parent is restored before the position, because an anchored position is measured
        // against the parent's rectangle.
        if (_rectTransform != nullptr && image.Parent() != &_rectTransform->GetGameObject()) {
            image.SetParent(&_rectTransform->GetGameObject(), false);
            // Back at its place among the holder's children: below the amount, as built.
            image.SetAsFirstSibling();
        }
        imageRect->SetAnchoredPosition(_defaultImagePosition);
        imageRect->SetLocalScale({1, 1, 1});
        imageRect->SetLocalRotationZ(0);
        rewardImage->SetEnabled(true);
        HolderSetAlpha(rewardImage, 1);
    }
    // Unlike the icon, the text is neither given its parent back nor enabled here.
    if (textRect != nullptr) {
        textRect->SetAnchoredPosition(_defaultTextPosition);
        textRect->SetLocalScale({1, 1, 1});
    }
    HolderSetAlpha(rewardText, 1);
}

// `instance` is the caller's own member, filled at the first call and reused afterwards, so bump
// and specular count only that once; changing the texture or colour fields later does not reach an
// instance already made. Without a base material the icon keeps the material it has.
void KoiRewardHolderView::SetReflectionMaterial(std::shared_ptr<Material>& instance, const std::shared_ptr<Texture2D>& bump,
                                                Color specular) {
    if (rewardImage == nullptr) return;
    if (instance == nullptr) {
        if (reflectionMaterial == nullptr) return;
        instance = Material::Instance(*reflectionMaterial);
        // Written to the instance and not to reflectionMaterial, which copies of the holder share
        // and which serves both kinds.
        instance->SetTexture(BUMP_TEXTURE, bump);
        instance->SetColor(SPECULAR_COLOR, specular);
    }
    rewardImage->SetMaterial(instance);
}

// Neither this nor SetCoinMaterial looks at _isCoin; the caller picks the kind.
void KoiRewardHolderView::SetTokenMaterial() { SetReflectionMaterial(_tokenMaterial, tokenBumpTexture, tokenSpecularColor); }

void KoiRewardHolderView::SetCoinMaterial() { SetReflectionMaterial(_coinMaterial, coinBumpTexture, coinSpecularColor); }

void KoiRewardHolderView::PlayParticle(bool play) {
    for (ParticleSystem* particles : trailParticles) {
        if (particles == nullptr) continue;
        if (play) {
            particles->Play();
        } else {
            particles->Stop();
        }
    }
}

void KoiRewardHolderView::ClearParticles() {
    for (ParticleSystem* particles : trailParticles) {
        if (particles == nullptr) continue;
        // Stopped before it is cleared, so that the system is not still emitting when its sparks
        // are removed.
        particles->Stop();
        particles->Clear();
    }
}

void KoiRewardHolderView::RemapReferences(const Platform::Engine::CloneMap& map) {
    map.Remap(_rectTransform);
    map.Remap(rewardImage);
    map.Remap(rewardText);
    // Taken by reference to the pointer, so that the vector's own entries are rewritten; with a
    // plain copy the holder would go on playing the original's trails.
    for (ParticleSystem*& particles : trailParticles) map.Remap(particles);
}

}  // namespace Game
