#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"

namespace Platform::Engine {
class CloneMap;
class GameObject;
class Material;
class RectTransform;
}  // namespace Platform::Engine

namespace Game {

class BasePlatformHapticProvider;
class ButtonBorderGlowVFX;
class CardUI;
class SoundManager;
struct MinigameCardData;

// The bowl of the mini-game popup: one flat tile per temple stone, up to the number of tile slots,
// each a copy of the tile template under its slot. Earning adds a tile with a pop (a full bowl only
// counts). Paying a stage's fee flies up to maxAnimatedTiles of the spent tiles along quadratic
// Bézier curves (start, the middle raised by curveOffset, the target) to the play button, where
// they shrink, turn, glow and vanish with a Soft haptic while the button's border glows; stones
// paid beyond those leave first from the hidden overflow and then from the bowl's end at once. The
// count drops at once; the completion runs after the last flight, or at once when nothing can fly
// (no stones, no cost, no tile slots or no template). Main thread only.
class MinigamePopupAnimationController final : public Platform::Engine::Cloneable<MinigamePopupAnimationController> {
public:
    static constexpr const char* GLOW_COLOR = "_GlowColor";
    static constexpr const char* GLOW_POWER = "_GlowPower";
    static constexpr std::int32_t DEFAULT_TILE_COUNT = 20;
    static constexpr int FLYING_SORTING_ORDER = 15;

    MinigamePopupAnimationController() = default;
    // A copy holds no tiles of its own until it is rebuilt.
    MinigamePopupAnimationController(const MinigamePopupAnimationController& other);

    void SetSoundManager(SoundManager* soundManager) { _soundManager = soundManager; }
    void SetHapticProvider(BasePlatformHapticProvider* hapticProvider) { _hapticProvider = hapticProvider; }
    void RefreshTiles(std::int32_t count);
    void ResetAnimation();
    void EarnTile();
    void SpendTiles(std::int32_t cost, std::function<void()> onComplete);
    void SpendTiles(std::function<void()> onComplete);
    void SpendTiles();
    void HideTiles();
    void ShowTiles();
    static Platform::Tween::Sequence AnimateCardGlow(const std::vector<std::shared_ptr<Platform::Engine::Material>>& materials, float delay);

    std::int32_t TileCount() const { return tileCount; }
    const std::vector<CardUI*>& Tiles() const { return _tiles; }
    // The tiles on their way to the play button.
    const std::vector<CardUI*>& FlyingTiles() const { return _flying; }

    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::GameObject* targetTransform = nullptr;
    const CardUI* tileTemplate = nullptr;                    // not owned
    const ButtonBorderGlowVFX* playButtonParticle = nullptr;   // not owned
    Platform::Engine::RectTransform* playButtonRt = nullptr;
    std::vector<Platform::Engine::GameObject*> tileSlots;
    Platform::Engine::GameObject* miniGamePopupView = nullptr;
    std::vector<std::shared_ptr<const MinigameCardData>> basketCardData;
    float tileScale = 30;
    float targetScale = 5;
    std::int32_t tileToSpend = 3;
    std::int32_t maxAnimatedTiles = 5;
    float tileMoveDuration = 0.5f;
    float delayBetweenTiles = 0.08f;
    float tileEarnDuration = 0.4f;
    Platform::Tween::Ease tileMoveEase = Platform::Tween::Ease::OutSine;
    Platform::Engine::Vector3 curveOffset{0, 50, 0};
    float zDepthStepPerTile = 0.01f;
    Platform::Engine::Vector3 targetRotationMin{-30, 0, -45};
    Platform::Engine::Vector3 targetRotationMax{30, 360, 45};
    std::int32_t tileCount = DEFAULT_TILE_COUNT;

private:
    void Rebuild();
    CardUI* NewTile(std::size_t slot, float scale, const MinigameCardData* face);
    const MinigameCardData* FaceFor(std::size_t index) const;
    void Fly(CardUI& tile, std::size_t index, std::size_t count, const std::shared_ptr<std::function<void()>>& onComplete);

    std::vector<CardUI*> _tiles;
    std::vector<CardUI*> _flying;
    SoundManager* _soundManager = nullptr;
    BasePlatformHapticProvider* _hapticProvider = nullptr;
    std::vector<Platform::Tween::Sequence> _running;
};

}  // namespace Game
