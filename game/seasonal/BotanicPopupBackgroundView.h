#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "game/animations/BotanicBackgroundAnimation.h"
#include "platform/engine/Component.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

namespace Lanmere::Tandrel::View { class Button; }

namespace Platform::Engine {
class CloneMap;
class GameObject;
class Image;
class Mesh;
class ParticleSystem;
class RectTransform;
class Text;
class Texture2D;
}  // namespace Platform::Engine

namespace Game {

struct AnimationConfig;
class BasePlatformHapticProvider;
class SoundManager;
class UIAlphaAdjuster;
struct BotanicConfig;
struct PlantFeatureController;
struct VFXConfig;

// The scene behind the plant-growing popup: the week's plant in its pot, drawn and grown by its
// animation controller (Initialize binds the scene's layers, overlay and glows to a new plant and
// paints its stages' pictures and outlines from its growth states),
// the water gauge that fills while the player holds the tap button, the intro's info text and the
// skip button. Initialize keeps the spawned plant while the week's template stays the same (its
// name is the template's with "(Clone)"), else spawns the new one; the skip button's handler (stop
// the intro's delays, then the stored skip action) is wired once per scene, later openings replacing
// only the action. During the intro the gauge's fill shows "BotanicIntroWaterTitle0" from 0.15 and,
// in a later call, "BotanicIntroWaterTitle1" from 0.45. The gauge and the skip button fade through
// their alpha adjusters. The intro's orb flies into the pot and the completed plant's orb out of
// it over the plant, one flight unit being ORB_UNIT_LENGTH of the scene's units. Main thread only.
class BotanicPopupBackgroundView final : public Platform::Engine::Cloneable<BotanicPopupBackgroundView, Platform::Engine::Component> {
public:
    static constexpr const char* CLONE_SUFFIX = "(Clone)";
    static constexpr float FIRST_WATER_TEXT_FILL = 0.15f;
    static constexpr float SECOND_WATER_TEXT_FILL = 0.45f;
    static constexpr int PLANT_PICTURE_SIZE = 110;
    static constexpr float ORB_UNIT_LENGTH = 24;

    BotanicPopupBackgroundView() = default;
    BotanicPopupBackgroundView(const BotanicPopupBackgroundView& other);
    ~BotanicPopupBackgroundView() override;

    // The scene's template, built in code, kept out of every scene.
    static BotanicPopupBackgroundView& MakeTemplate();
    static const BotanicPopupBackgroundView& Template();
    // The picture of the plant in its pot at a growth stage (0 the seed), `size` pixels square.
    static std::shared_ptr<Platform::Engine::Texture2D> PaintPlant(const PlantFeatureController& plant, std::int32_t stage, int size);

    void Initialize(const BotanicConfig& config, std::int32_t plantIndex, VFXConfig* vfxConfig, AnimationConfig* animationConfig,
                    BasePlatformHapticProvider* hapticProvider, SoundManager* soundManager, std::function<void()> onSkipClicked);

    bool IsFillImageActive() const;
    PlantFeatureController* CurrentPlant() const { return _plant.get(); }
    void ShowFillImage(bool show);
    void SetWaterFillAmount(float fill);
    void SetWaterHoldFillAmount(float fill);
    void HideFillAmount();
    void HideFillImage();
    void ShowIntroInfoText(bool show);
    void FadeOutIntroText(std::function<void()> onComplete);
    void StopIntroDelays();
    void ShowSkipButton(bool show, float fadeInDelay);
    // The outline of the plant's foliage and stem at a growth stage, in its picture's unit square:
    // the mesh its silhouette particles emit from.
    static std::shared_ptr<const Platform::Engine::Mesh> PlantOutline(const PlantFeatureController& plant, std::int32_t stage);
    void DisableVFXOnComplete();
    // The orb flights: into the pot as the intro opens (running by itself), and out of it once the
    // plant is complete (the caller's sequence, or one that runs by itself).
    void BackgroundIntroOpeningAnimation();
    Platform::Tween::Sequence BackgroundOutroAnimation(float delay);
    void BackgroundOutroClosingAnimation();
    // The scene's particles drawn over the canvas it stands in (once it stands in one).
    void LiftParticles();

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::GameObject* waterGauge = nullptr;
    UIAlphaAdjuster* waterUIAlphaAdjuster = nullptr;
    UIAlphaAdjuster* skipButtonUIAlphaAdjuster = nullptr;
    Platform::Engine::Image* fillImage = nullptr;
    Platform::Engine::Text* introInfoText = nullptr;
    Lanmere::Tandrel::View::Button* skipButton = nullptr;
    // The plant's two layers: the stage reached and the next stage growing over it.
    Platform::Engine::Image* plantImage = nullptr;
    Platform::Engine::Image* nextPlantImage = nullptr;
    // What the plant's animations drive: the overlay darkening the scene while the player waters,
    // the god rays and their pivot, the glow behind a growing stage, the pot's glow and effects, the
    // object that zooms (the plant's parent), the pot and the orb's landing point.
    Platform::Engine::Image* darkeningImage = nullptr;
    Platform::Engine::Image* godRayImage = nullptr;
    Platform::Engine::RectTransform* godRayPivot = nullptr;
    Platform::Engine::Image* revealGlowImage = nullptr;
    Platform::Engine::Image* potGlowImage = nullptr;
    Platform::Engine::GameObject* potVfx = nullptr;
    Platform::Engine::RectTransform* potTransform = nullptr;
    Platform::Engine::RectTransform* orbEndTransform = nullptr;
    Platform::Engine::RectTransform* orbHolder = nullptr;
    Platform::Engine::ParticleSystem* rainParticles = nullptr;
    Platform::Engine::ParticleSystem* leafParticles = nullptr;
    Platform::Engine::ParticleSystem* potSparkParticles = nullptr;
    // The growth's light: motes rising in the god rays, and the sparks that trace the coming
    // stage's silhouette (emitted from its outline) until its reveal.
    Platform::Engine::ParticleSystem* godRayParticles = nullptr;
    Platform::Engine::ParticleSystem* silhouetteParticles = nullptr;
    Platform::Engine::RectTransform* plantHolder = nullptr;
    Platform::Engine::RectTransform* sceneTransform = nullptr;

protected:
    void Awake() override;

private:
    void OnSkipClicked();
    void SpawnPlant(PlantFeatureController& plant);
    std::shared_ptr<BotanicBackgrounAnimationModel> OrbModel() const;
    // The orb just made, drawn over the scene.
    void LiftNewOrb();
    // The renderers below `part` drawn over the canvas the scene stands in: just over it, or (a
    // part lifted once) in their own orders above it.
    static void Lift(Platform::Engine::GameObject& part, bool keepOwnOrders);

    std::shared_ptr<PlantFeatureController> _plant;
    SoundManager* _soundManager = nullptr;
    BasePlatformHapticProvider* _hapticProvider = nullptr;
    VFXConfig* _vfxConfig = nullptr;
    AnimationConfig* _animationConfig = nullptr;
    BotanicBackgroundAnimation _orbAnimation;
    std::function<void()> _onSkipClicked;
    bool _skipWired = false;
    bool _introEnabled = false;
    bool _isWaterText1Shown = false;
    bool _isWaterText2Shown = false;
    Platform::Tween::Tween _introFadeDelay;
    Platform::Tween::Tween _introDoneDelay;
    Platform::Tween::Tween _secondTextDelay;
    Platform::Tween::Sequence _gaugeFade;
    Platform::Tween::Sequence _skipFade;
};

}  // namespace Game
