#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/shell/events/ItemType.h"
#include "platform/engine/Component.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"

namespace Platform::Engine {
class CloneMap;
class GameObject;
class Image;
class Material;
class ParticleSystem;
class RectTransform;
class Sprite;
class Text;
class Texture2D;
}  // namespace Platform::Engine

namespace Game {

// One reward of a daily quest row, a gift box or a reward tooltip: its icon and amount, and for
// coins and koi tokens a reflective look the quest popup sweeps a glow across. Initialize resets
// the holder (ResetVisualState), gives the icon its sprite (sized for the item type) and colour at
// full alpha and writes the value, with "x" before it unless it is a coin amount. ResetVisualState
// takes the icon's and the text's resting positions at its first call and from then on puts the
// icon back under the holder (a token flown to the koi bar returns here), at rest, unscaled,
// unrotated, enabled and opaque. SetTokenMaterial /
// SetCoinMaterial give the icon its own instance of the reflection material with the kind's bump
// texture ("_BumpTexture") and specular colour ("_SpecularColor"), made once per kind and dropped
// with the holder. PlayParticle plays or stops the trail that follows a flying token;
// ClearParticles also clears it. Main thread only.
class KoiRewardHolderView final : public Platform::Engine::Cloneable<KoiRewardHolderView> {
public:
    static constexpr const char* BUMP_TEXTURE = "_BumpTexture";
    static constexpr const char* SPECULAR_COLOR = "_SpecularColor";

    // A 40 x 24 holder template: a 20-unit icon at the left, the value at the right, the trail and
    // the reflection looks.
    static KoiRewardHolderView& MakeTemplate();
    // Gives a holder built elsewhere (the quest rows' templates) its trail under the icon and its
    // reflection material, bump textures and specular colours.
    static void AddFlightLooks(KoiRewardHolderView& holder);

    KoiRewardHolderView() = default;
    // A copy keeps the parts and the looks but makes its own material instances and resting positions.
    KoiRewardHolderView(const KoiRewardHolderView& other);

    void Initialize(std::shared_ptr<Platform::Engine::Sprite> rewardSprite, const std::string& rewardValue, bool isCoin,
                    Platform::Engine::Color imageColor, ItemType itemType);
    void ResetVisualState();
    void SetTokenMaterial();
    void SetCoinMaterial();
    void PlayParticle(bool play);
    void ClearParticles();

    bool IsCoin() const { return _isCoin; }
    Platform::Engine::Image* GetRewardImage() const { return rewardImage; }
    Platform::Engine::Text* GetRewardText() const { return rewardText; }
    Platform::Engine::RectTransform* RectTransform() const { return _rectTransform; }
    const std::shared_ptr<Platform::Engine::Material>& TokenMaterial() const { return _tokenMaterial; }
    const std::shared_ptr<Platform::Engine::Material>& CoinMaterial() const { return _coinMaterial; }

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::RectTransform* _rectTransform = nullptr;
    Platform::Engine::Image* rewardImage = nullptr;
    Platform::Engine::Text* rewardText = nullptr;
    std::vector<Platform::Engine::ParticleSystem*> trailParticles;
    std::shared_ptr<Platform::Engine::Texture2D> coinBumpTexture;
    std::shared_ptr<Platform::Engine::Texture2D> tokenBumpTexture;
    Platform::Engine::Color coinSpecularColor{1, 0.93f, 0.6f, 1};
    Platform::Engine::Color tokenSpecularColor{1, 0.8f, 0.62f, 1};
    std::shared_ptr<Platform::Engine::Material> reflectionMaterial;

private:
    void SetReflectionMaterial(std::shared_ptr<Platform::Engine::Material>& instance,
                               const std::shared_ptr<Platform::Engine::Texture2D>& bump, Platform::Engine::Color specular);

    bool _isCoin = false;
    bool _defaultsTaken = false;
    Platform::Engine::Vector2 _defaultImagePosition;
    Platform::Engine::Vector2 _defaultTextPosition;
    std::shared_ptr<Platform::Engine::Material> _coinMaterial;
    std::shared_ptr<Platform::Engine::Material> _tokenMaterial;
};

}  // namespace Game
