/*
 * Builds the greenhouse scene behind the plant popup in code and runs its plant, water gauge,
 * intro texts, skip button and orb flights. The scene is made once as a template whose view points
 * at its parts; a clone copies those pointers and then remaps them to its own parts. Initialize
 * must come before the orb animations: it copies the chosen plant, paints its stages and connects
 * the plant's animation to the scene. The fades and delays are kept in members, so a newer request
 * can stop an older one, and their callbacks hold object references that are tested before use
 * where they touch a scene object.
 */
#include "game/seasonal/BotanicPopupBackgroundView.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "framework/listeners/Listener.h"
#include "framework/ui/Button.h"
#include "game/animations/PlantFeatureController.h"
#include "game/presentation/AnimationConfig.h"
#include "game/presentation/VFXConfig.h"
#include "game/presentation/PresentationTweens.h"
#include "game/seasonal/BotanicConfig.h"
#include "game/seasonal/WeeklyEventPopupParts.h"
#include "game/seasonal/ui/UIAlphaAdjuster.h"
#include "game/ui/layout/TemplateLayout.h"
#include "platform/engine/BaseRenderer.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/MemoTemplate.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tweens.h"
#include "sdk/core/localization/Localization.h"

namespace Game {
namespace {

using Platform::Engine::Color32;
using Platform::Engine::GameObject;
using Platform::Engine::Image;
using Platform::Engine::RectTransform;

constexpr const char* BOTANIC_INTRO_TITLE_KEY = "BotanicIntroTitle2";
// The order matters: SetWaterFillAmount shows entry 0 at the first fill mark and entry 1 at the
// second.
constexpr const char* BOTANIC_WATER_TITLE_KEYS[] = {"BotanicIntroWaterTitle0", "BotanicIntroWaterTitle1"};

// Splits a 0xRRGGBB number into opaque bytes; each cast keeps the low eight bits. For example
// 0x6EA050 gives 110, 160, 80. Bits above the lowest 24 are dropped, so an alpha in the number has
// no effect.
Color32 BotanicPlantRgb(std::uint32_t rgb) {
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb), 255};
}

// Makes a new material on each call, so raising the alpha of one overlay or glow leaves the others
// as they are.
std::shared_ptr<Platform::Engine::Material> SceneMaterial(const char* name, Platform::Engine::Color colour, Platform::Engine::BlendMode blend) {
    auto material = std::make_shared<Platform::Engine::Material>(name);
    material->SetMainColor(colour);
    material->SetBlend(blend);
    return material;
}

// A particle system of the scene, drawn with a soft disc: born in a circle of `radius` (none:
// from the object), moving with `speed` away from it and with `velocityY` (a range) downwards or up.
Platform::Engine::ParticleSystem& SceneParticles(GameObject& parent, const char* name, Platform::Engine::Vector2 at, float radius,
                                                 float size, float lifetime, float rate, Platform::Engine::Color colour) {
    RectTransform& rect = TemplateLayout::Centred(parent, name, at, {10, 10});
    auto& system = rect.GetGameObject().AddComponent<Platform::Engine::ParticleSystem>();
    // The system does not start by itself when the scene appears; the plant's animation, which
    // receives it in SpawnPlant, is in charge of that. With a start speed of 0 the particles move
    // only by the velocity over lifetime, unless the caller sets a speed afterwards.
    system.main.playOnAwake = false;
    system.main.startSpeed = 0;
    system.main.startSize = size;
    system.main.startLifetime = lifetime;
    system.main.startColor = colour;
    system.emission.rateOverTime = rate;
    system.shape.radius = radius;
    auto& renderer = rect.GetGameObject().AddComponent<Platform::Engine::ParticleSystemRenderer>();
    renderer.SetSharedMaterial(SceneMaterial(name, {1, 1, 1, 1}, Platform::Engine::BlendMode::Alpha));
    return system;
}

// Creates the whole object tree and stores each part the view needs later in a field. The order of
// creation counts, since later siblings lie over earlier ones: the rays and glows come before the
// plant's pictures, and the orbs come after them. Parts that must not show at first are made
// inactive or given a material with alpha 0.
BotanicPopupBackgroundView& MakeBotanicSceneTemplate() {
    GameObject& root = GameObject::CreateTemplate("BotanicPopupBackground");
    auto& rootRect = root.AddComponent<RectTransform>();
    TemplateLayout::Stretch(rootRect);
    root.AddComponent<Platform::Engine::Canvas>();
    auto& view = root.AddComponent<BotanicPopupBackgroundView>();
    view.sceneTransform = &rootRect;
    // A greenhouse's wall and its floor, the plant standing on the floor's edge.
    TemplateLayout::AddImage(root, "Background", {0, 0}, {1, 1}, {0.9f, 0.95f, 0.88f, 1});
    TemplateLayout::AddImage(root, "Floor", {0, 0}, {1, 0.3f}, {0.78f, 0.7f, 0.58f, 1});
    // The overlay that darkens the greenhouse while the player waters: clear until its material's
    // alpha rises.
    view.darkeningImage = &TemplateLayout::AddImage(root, "Darkening", {0, 0}, {1, 1}, {0.05f, 0.08f, 0.12f, 1});
    view.darkeningImage->SetMaterial(SceneMaterial("PlantDarkening", {1, 1, 1, 0}, Platform::Engine::BlendMode::Alpha));
    view.darkeningImage->SetRaycastTarget(false);
    // The plant, its gauge, the intro's line and the skip button keep the phone's layout, shrunk with
    // the popup's parts on a shorter window.
    GameObject& layout = WeeklyEventPopupParts::FittedLayout(root, {372, 800});
    // The plant: a holder that the share screen moves, the pivot that zooms inside it, and in it the
    // god rays, the reveal glow, the pot's glow and effects, and the plant's two layers, sized so
    // that the layers' resting scale (1.85) fills the holder.
    RectTransform& holder = TemplateLayout::Centred(layout, "Plant", {0, -60}, {220, 220});
    // The holder and the pivot have the same size but different jobs: the holder can be moved as a
    // whole while the pivot zooms, without either change disturbing the other.
    view.plantHolder = &holder;
    RectTransform& pivot = TemplateLayout::Centred(holder.GetGameObject(), "Pivot", {0, 0}, {220, 220});
    RectTransform& rays = TemplateLayout::Centred(pivot.GetGameObject(), "GodRayPivot", {0, 40}, {150, 190});
    view.godRayPivot = &rays;
    view.godRayImage = &TemplateLayout::AddImage(rays.GetGameObject(), "GodRays", {0, 0}, {1, 1}, {1, 0.95f, 0.7f, 0.8f});
    view.godRayImage->SetSprite(Platform::Engine::Sprite::Create(Platform::Engine::Texture2D::Circle(48)));
    view.godRayImage->SetMaterial(SceneMaterial("PlantGodRays", {1, 1, 1, 1}, Platform::Engine::BlendMode::Additive));
    RectTransform& glow = TemplateLayout::Centred(pivot.GetGameObject(), "RevealGlow", {0, 20}, {70, 70});
    view.revealGlowImage = &glow.GetGameObject().AddComponent<Image>();
    view.revealGlowImage->SetSprite(Platform::Engine::Sprite::Create(Platform::Engine::Texture2D::Circle(48)));
    view.revealGlowImage->SetColor({1, 0.97f, 0.8f, 1});
    // The image itself is opaque and the material's alpha of 0 keeps the glow unseen, so the glow
    // is brought up through the material and not through the image's colour. The pot's glow works
    // the same way, while the god rays' material starts at alpha 1.
    view.revealGlowImage->SetMaterial(SceneMaterial("PlantRevealGlow", {1, 1, 1, 0}, Platform::Engine::BlendMode::Additive));
    RectTransform& potGlow = TemplateLayout::Centred(pivot.GetGameObject(), "PotGlow", {0, -78}, {200, 36});
    view.potGlowImage = &potGlow.GetGameObject().AddComponent<Image>();
    view.potGlowImage->SetSprite(Platform::Engine::Sprite::Create(Platform::Engine::Texture2D::Circle(48)));
    view.potGlowImage->SetColor({1, 0.9f, 0.6f, 1});
    view.potGlowImage->SetMaterial(SceneMaterial("PlantPotGlow", {1, 1, 1, 0}, Platform::Engine::BlendMode::Additive));
    // The glow's object also serves as the pot's effect, which SpawnPlant passes to the plant.
    view.potVfx = &potGlow.GetGameObject();
    // These pictures are only decoration and must not catch taps meant for the controls.
    for (Image* graphic : {view.godRayImage, view.revealGlowImage, view.potGlowImage}) graphic->SetRaycastTarget(false);
    // Both plant layers share one place and size so that one stage can change into the next
    // without a jump. At the resting scale of 1.85 their side of 120 becomes 222, about the
    // holder's 220.
    RectTransform& plant = TemplateLayout::Centred(pivot.GetGameObject(), "PreviousPlant", {0, 0}, {120, 120});
    view.plantImage = &plant.GetGameObject().AddComponent<Image>();
    view.plantImage->SetRaycastTarget(false);
    RectTransform& next = TemplateLayout::Centred(pivot.GetGameObject(), "NextPlant", {0, 0}, {120, 120});
    view.nextPlantImage = &next.GetGameObject().AddComponent<Image>();
    view.nextPlantImage->SetRaycastTarget(false);
    view.potTransform = &TemplateLayout::Centred(pivot.GetGameObject(), "Pot", {0, -72}, {70, 60});
    view.orbEndTransform = &TemplateLayout::Centred(pivot.GetGameObject(), "OrbEnd", {0, -40}, {10, 10});
    // The scene's particles: the rain over the plant while the player waters, the leaves the
    // growth throws off, and the pot's sparks.
    view.rainParticles = &SceneParticles(pivot.GetGameObject(), "Rain", {0, 150}, 90, 7, 1.1f, 70, {0.55f, 0.75f, 0.95f, 0.85f});
    // The drops fall at 220 to 260 units a second for 1.1 s, which is 242 to 286 units. One born
    // at the circle's centre, y 150, ends between -92 and -136, below the pot's place at -72.
    view.rainParticles->velocityOverLifetime = {true, -6, 6, -260, -220};
    view.leafParticles = &SceneParticles(pivot.GetGameObject(), "Leaves", {0, 20}, 40, 10, 1.4f, 0, {0.35f, 0.6f, 0.25f, 1});
    view.leafParticles->main.loop = false;
    view.leafParticles->main.duration = 1.5f;
    view.leafParticles->main.startSpeed = 90;
    // The rate given above is 0 and looping is off, so each play throws the leaves out in this one
    // burst.
    view.leafParticles->emission.bursts = {{0, 18}};
    view.leafParticles->velocityOverLifetime = {true, -20, 20, -70, -40};
    view.potSparkParticles = &SceneParticles(pivot.GetGameObject(), "PotSparks", {0, -50}, 28, 5, 1.8f, 8, {1, 0.92f, 0.6f, 0.9f});
    view.potSparkParticles->velocityOverLifetime = {true, -4, 4, 18, 36};
    // These hang under the god rays' pivot rather than the plant's, so they follow the rays when
    // those turn or scale.
    view.godRayParticles = &SceneParticles(rays.GetGameObject(), "GodRayMotes", {0, -30}, 55, 5, 2.4f, 14, {1, 0.95f, 0.72f, 0.9f});
    view.godRayParticles->velocityOverLifetime = {true, -6, 6, 24, 48};
    // The silhouette's sparks lie over the next stage's picture: the outline's unit square is the
    // picture's box, and the plant's scale reaches them through their object's scale.
    view.silhouetteParticles = &SceneParticles(pivot.GetGameObject(), "SilhouetteSparks", {0, 0}, 0, 4, 1.2f, 60, {0.92f, 1, 0.8f, 0.95f});
    // The 120 repeats the size of the next plant's picture, so the two must be changed together or
    // the sparks leave the outline.
    view.silhouetteParticles->shape.scale = {120, 120, 1};
    view.silhouetteParticles->main.startSpeed = 6;
    // The orbs fly over the plant, zooming with it.
    view.orbHolder = &TemplateLayout::Centred(pivot.GetGameObject(), "Orbs", {0, 0}, {220, 220});

    // The water gauge under the plant: a track and its fill, from the left.
    RectTransform& gauge = TemplateLayout::Centred(layout, "WaterGauge", {0, -200}, {220, 18});
    view.waterGauge = &gauge.GetGameObject();
    Image& track = gauge.GetGameObject().AddComponent<Image>();
    track.SetSprite(Platform::Engine::Sprite::Create(Platform::Engine::Texture2D::RoundedRectangle(64, 18, 9)));
    track.SetColor({0.84f, 0.9f, 0.94f, 1});
    Image& fill = TemplateLayout::AddImage(gauge.GetGameObject(), "Fill", {0, 0}, {1, 1}, {0.27f, 0.56f, 0.86f, 1});
    // The fill covers the whole track and is cut off from the right by its fill amount, so showing
    // a level needs no resizing.
    fill.SetType(Platform::Engine::ImageType::Filled);
    fill.SetFillMethod(Platform::Engine::FillMethod::Horizontal);
    fill.SetFillOrigin(static_cast<int>(Platform::Engine::OriginHorizontal::Left));
    fill.SetFillAmount(0);
    view.fillImage = &fill;
    auto& water = gauge.GetGameObject().AddComponent<UIAlphaAdjuster>();
    // Track and fill are listed together so that the gauge fades as one piece.
    water.imagesToAdjust = {&track, &fill};
    view.waterUIAlphaAdjuster = &water;
    view.waterGauge->SetActive(false);

    view.introInfoText = &TemplateLayout::CentredText(layout, "IntroInfo", {0, 240}, {320, 60}, 20);
    view.introInfoText->SetColor({0.25f, 0.3f, 0.2f, 1});
    view.introInfoText->GetGameObject().SetActive(false);

    RectTransform& skip = TemplateLayout::Centred(layout, "SkipButton", {-140, 370}, {80, 40});
    Image& skipFill = skip.GetGameObject().AddComponent<Image>();
    skipFill.SetColor({0.35f, 0.45f, 0.3f, 0.85f});
    // The image is what receives the tap for the button, so it must stay a raycast target; the
    // label over it is not one and lets the tap through.
    skipFill.SetRaycastTarget(true);
    view.skipButton = &skip.GetGameObject().AddComponent<Lanmere::Tandrel::View::Button>();
    Platform::Engine::Text& skipLabel = TemplateLayout::AddText(skip.GetGameObject(), "Label", {0, 0}, {1, 1}, ">>", 18);
    skipLabel.SetRaycastTarget(false);
    auto& skipFade = skip.GetGameObject().AddComponent<UIAlphaAdjuster>();
    skipFade.imagesToAdjust = {&skipFill};
    skipFade.textsToAdjust = {&skipLabel};
    view.skipButtonUIAlphaAdjuster = &skipFade;
    skip.GetGameObject().SetActive(false);
    return view;
}

}  // namespace

// Copies only the pointers to the scene's parts. The spawned plant, the running tweens, the skip
// callback and the text flags are not copied, so a clone starts without them. Until
// RemapReferences has run, the pointers still lead to the parts of the source.
BotanicPopupBackgroundView::BotanicPopupBackgroundView(const BotanicPopupBackgroundView& other)
    : Cloneable(other),
      waterGauge(other.waterGauge),
      waterUIAlphaAdjuster(other.waterUIAlphaAdjuster),
      skipButtonUIAlphaAdjuster(other.skipButtonUIAlphaAdjuster),
      fillImage(other.fillImage),
      introInfoText(other.introInfoText),
      skipButton(other.skipButton),
      plantImage(other.plantImage),
      nextPlantImage(other.nextPlantImage),
      darkeningImage(other.darkeningImage),
      godRayImage(other.godRayImage),
      godRayPivot(other.godRayPivot),
      revealGlowImage(other.revealGlowImage),
      potGlowImage(other.potGlowImage),
      potVfx(other.potVfx),
      potTransform(other.potTransform),
      orbEndTransform(other.orbEndTransform),
      orbHolder(other.orbHolder),
      rainParticles(other.rainParticles),
      leafParticles(other.leafParticles),
      potSparkParticles(other.potSparkParticles),
      godRayParticles(other.godRayParticles),
      silhouetteParticles(other.silhouetteParticles),
      plantHolder(other.plantHolder),
      sceneTransform(other.sceneTransform) {}

// Stops the delays and fades that this view keeps. The callback given to FadeOutIntroText has no
// object reference to test, so without the kill it could still run after the view is gone.
BotanicPopupBackgroundView::~BotanicPopupBackgroundView() {
    StopIntroDelays();
    _secondTextDelay.Kill();
    _gaugeFade.Kill();
    _skipFade.Kill();
}

// Runs the whole builder again on each call and gives back a template that may be changed, while
// Template passes the same builder through MemoTemplate and gives read-only access.
BotanicPopupBackgroundView& BotanicPopupBackgroundView::MakeTemplate() { return MakeBotanicSceneTemplate(); }

const BotanicPopupBackgroundView& BotanicPopupBackgroundView::Template() {
    return Platform::Engine::MemoTemplate<&MakeBotanicSceneTemplate>();
}

void BotanicPopupBackgroundView::Awake() {
    // The adjusters record the elements' alphas as the template made them.
    if (waterUIAlphaAdjuster != nullptr) waterUIAlphaAdjuster->Initialize();
    if (skipButtonUIAlphaAdjuster != nullptr) skipButtonUIAlphaAdjuster->Initialize();
}

// Paints one growth stage as a pot, a stem and a disc of foliage, all in shares of the picture's
// side. The stage is clamped to the plant's states, and a plant without states gets a default
// green at full growth. With five states, stage 2 gives a growth of 0.5: at size 100 the pot ends
// at 30, the stem at 58 and the foliage has a radius of 15.
std::shared_ptr<Platform::Engine::Texture2D> BotanicPopupBackgroundView::PaintPlant(const PlantFeatureController& plant, std::int32_t stage,
                                                                                   int size) {
    // Also keeps zero and negative sizes from reaching the pixel count below.
    size = std::max(size, 16);
    const int states = static_cast<int>(plant.growthStates.size());
    const int at = states == 0 ? 0 : std::clamp(stage, 0, states - 1);
    const Color32 leaf = states == 0 ? Color32{110, 160, 80, 255} : BotanicPlantRgb(plant.growthStates[static_cast<std::size_t>(at)].color);
    const Color32 pot{150, 92, 60, 255};
    const Color32 stem{78, 120, 58, 255};
    // Runs from 0 at the first state to 1 at the last; a single state counts as fully grown, which
    // also avoids a division by zero.
    const float grown = states <= 1 ? 1.0f : static_cast<float>(at) / static_cast<float>(states - 1);
    const float s = static_cast<float>(size);
    const float potTop = 0.3f * s;                     // rows from the bottom
    const float stemTop = potTop + (0.08f + 0.4f * grown) * s;
    const float crown = (0.06f + 0.18f * grown) * s;   // the foliage's radius
    auto texture = std::make_shared<Platform::Engine::Texture2D>(size, size);
    std::vector<Color32> pixels(static_cast<std::size_t>(size * size), Color32{0, 0, 0, 0});
    for (int row = 0; row < size; ++row) {
        // Rows are stored from the top while the shapes are measured from the bottom, so the first
        // row gets the greatest height. The half added here and to the column samples each pixel
        // at its centre.
        const float y = s - 1 - static_cast<float>(row) + 0.5f;   // up from the bottom
        for (int column = 0; column < size; ++column) {
            const float x = static_cast<float>(column) + 0.5f - s / 2;
            Color32& pixel = pixels[static_cast<std::size_t>(row * size + column)];
            // The pot narrows towards its foot.
            const float potHalf = 0.16f * s + 0.06f * s * (y / potTop);
            // The first shape that matches wins, so the pot covers the foliage and the foliage
            // covers the stem. Pixels that match nothing stay clear.
            if (y <= potTop && std::abs(x) <= potHalf) {
                pixel = pot;
            } else if (std::hypot(x, y - stemTop) <= crown) {
                pixel = leaf;
            } else if (y > potTop && y <= stemTop && std::abs(x) <= std::max(1.5f, 0.015f * s)) {
                // The minimum of 1.5 keeps the stem visible in small pictures: at size 16 the
                // share alone would be 0.24, less than the 0.5 between the middle and the nearest
                // pixel centre.
                pixel = stem;
            }
        }
    }
    texture->SetPixels(std::move(pixels));
    return texture;
}

std::shared_ptr<const Platform::Engine::Mesh> BotanicPopupBackgroundView::PlantOutline(const PlantFeatureController& plant, std::int32_t stage) {
    // The foliage's disc over the stem, as PaintPlant draws them (in shares of the picture's side).
    const int states = static_cast<int>(plant.growthStates.size());
    // The clamping and the shares below repeat those of PaintPlant and must change with them, or
    // the sparks would no longer follow the picture's edge. Heights count from the bottom here as
    // well.
    const int at = states == 0 ? 0 : std::clamp(stage, 0, states - 1);
    const float grown = states <= 1 ? 1.0f : static_cast<float>(at) / static_cast<float>(states - 1);
    const float stemTop = 0.3f + 0.08f + 0.4f * grown;
    const float crown = 0.06f + 0.18f * grown;
    constexpr int kPoints = 16;
    std::vector<Platform::Engine::Vector2> outline;
    outline.push_back({0.49f, 0.3f});
    outline.push_back({0.51f, 0.3f});
    for (int i = 0; i <= kPoints; ++i) {
        // The 17 points run counter-clockwise from -1.4 to 4.48 radians, just short of a full
        // turn. The gap left at the bottom is where the stem's two foot points, added first, join
        // the disc into one closed shape.
        const float angle = -1.4f + 5.88f * static_cast<float>(i) / kPoints;   // round the disc from below its right side
        outline.push_back({0.5f + crown * std::cos(angle), stemTop + crown * std::sin(angle)});
    }
    return std::make_shared<Platform::Engine::Mesh>(plant.name + " stage " + std::to_string(at), std::move(outline));
}

// May be called again on the same view: the services and the skip callback are replaced each time,
// while the plant is replaced only if another one is asked for. Without a template the plant
// already there stays.
void BotanicPopupBackgroundView::Initialize(const BotanicConfig& config, std::int32_t plantIndex, VFXConfig* vfxConfig,
                                            AnimationConfig* animationConfig, BasePlatformHapticProvider* hapticProvider,
                                            SoundManager* soundManager, std::function<void()> onSkipClicked) {
    const auto plantTemplate = config.GetPlantTemplate(plantIndex);
    // The copy's name is the template's name plus the suffix, so comparing names tells whether
    // this plant is already spawned. Two templates with the same name would count as one plant.
    if (plantTemplate != nullptr && (_plant == nullptr || _plant->name != plantTemplate->name + CLONE_SUFFIX)) {
        _plant = std::make_shared<PlantFeatureController>(*plantTemplate);
        _plant->name = plantTemplate->name + CLONE_SUFFIX;
        SpawnPlant(*_plant);
    }
    _vfxConfig = vfxConfig;
    _animationConfig = animationConfig;
    _hapticProvider = hapticProvider;
    _soundManager = soundManager;
    _onSkipClicked = std::move(onSkipClicked);
    // Wired once only, since a second Initialize would otherwise add the listener again and one
    // tap would count twice. A new callback still takes effect, because the listener reads the
    // stored one at each tap.
    if (!_skipWired && skipButton != nullptr) {
        _skipWired = true;
        skipButton->ButtonClickEvent += TANDREL_LISTENER(this, &BotanicPopupBackgroundView::OnSkipClicked);
    }
    if (_plant != nullptr) {
        // Set on every call and not only after spawning, so a plant that was kept also gets the
        // new services.
        _plant->AnimationController().SetSoundManager(soundManager);
        _plant->AnimationController().SetHapticProvider(hapticProvider);
    }
}

void BotanicPopupBackgroundView::OnSkipClicked() {
    // Comes first so that the completion still pending from FadeOutIntroText does not follow the
    // skip.
    StopIntroDelays();
    if (_onSkipClicked) _onSkipClicked();
}

// Fills the plant's animation with the stage pictures and outlines and with this scene's parts.
// Pictures and outlines are added in the order of the growth states, so their index is the stage;
// each list is painted only if it is empty, independently of the other.
void BotanicPopupBackgroundView::SpawnPlant(PlantFeatureController& plant) {
    PlantAnimationController& animation = plant.AnimationController();
    // The stages' pictures and outlines, painted from the growth states unless the template has its own.
    const auto stages = static_cast<std::int32_t>(plant.growthStates.size());
    if (animation.plantStageTextures.empty()) {
        for (std::int32_t stage = 0; stage < stages; ++stage) animation.plantStageTextures.push_back(PaintPlant(plant, stage, PLANT_PICTURE_SIZE));
    }
    if (animation.plantStageMeshes.empty()) {
        for (std::int32_t stage = 0; stage < stages; ++stage) animation.plantStageMeshes.push_back(PlantOutline(plant, stage));
    }
    animation.previousPlantRenderer = plantImage;
    animation.nextPlantRenderer = nextPlantImage;
    animation.darkeningOverlay = darkeningImage;
    animation.godRayRenderer = godRayImage;
    animation.godRayPivot = godRayPivot;
    animation.revealGlowSprite = revealGlowImage;
    animation.potHorizontalGlow = potGlowImage;
    animation.plantTransform = plantImage != nullptr ? plantImage->GetRectTransform() : nullptr;
    animation.rainParticles = rainParticles;
    animation.mainLeafParticles = leafParticles;
    animation.potIdleParticles = potSparkParticles;
    animation.godRayParticles = godRayParticles;
    animation.silhouetteParticles = silhouetteParticles;
    plant.PotVFX = potVfx;
    plant.potTransform = potTransform;
    plant.orbEndTransform = orbEndTransform;
    // Comes last, when the pictures, outlines and scene parts are all in place.
    animation.Create();
}

// Tells whether the gauge's object is switched on, so it stays true during a fade-out until the
// fade's end switches the object off.
bool BotanicPopupBackgroundView::IsFillImageActive() const { return waterGauge != nullptr && waterGauge->ActiveSelf(); }

void BotanicPopupBackgroundView::ShowFillImage(bool show) {
    if (waterGauge == nullptr) return;
    // An earlier fade-out ends by switching the gauge off; left running, it would hide a gauge
    // that has just been shown.
    _gaugeFade.Kill();
    if (show) {
        waterGauge->SetActive(true);
        if (waterUIAlphaAdjuster != nullptr) _gaugeFade = waterUIAlphaAdjuster->FadeIn(-1, 0);
        return;
    }
    if (waterUIAlphaAdjuster == nullptr) {
        waterGauge->SetActive(false);
        return;
    }
    // The gauge has to stay active while it fades, so it is switched off by a callback behind the
    // fade. The callback holds a reference to the object, which may be gone by then.
    _gaugeFade = waterUIAlphaAdjuster->FadeOut(-1);
    const Platform::Engine::ObjectRef<GameObject> gauge(waterGauge);
    _gaugeFade.AppendCallback([gauge] {
        if (gauge) gauge.Get()->SetActive(false);
    });
}

// Sets the gauge's level and, while the intro is on, moves its text forward as the level rises.
// Each text is shown once, guarded by its flag, and the second needs the first to have been shown,
// so a jump straight to a high level still starts with the first.
void BotanicPopupBackgroundView::SetWaterFillAmount(float fill) {
    if (fillImage != nullptr) fillImage->SetFillAmount(fill);
    if (!_introEnabled || introInfoText == nullptr) return;
    if (fill >= FIRST_WATER_TEXT_FILL && !_isWaterText1Shown) {
        // The first text shows in this call; the second waits for a later one.
        _isWaterText1Shown = true;
        introInfoText->SetText(Lanmere::Corvane::Tools::Localization::GetText(BOTANIC_WATER_TITLE_KEYS[0]));
        return;
    }
    if (fill >= SECOND_WATER_TEXT_FILL && _isWaterText1Shown && !_isWaterText2Shown) {
        _isWaterText2Shown = true;
        PresentationTweens::GraphicAlpha(introInfoText, 0, 0.25f);
        const Platform::Engine::ObjectRef<Platform::Engine::Text> text(introInfoText);
        // The old text fades out in 0.25 s and the words change at 0.3 s, when nothing is visible;
        // the new text is fully there at 0.55 s.
        _secondTextDelay = Platform::Tween::DelayedCall(0.3f, [text] {
            if (!text) return;
            text.Get()->SetText(Lanmere::Corvane::Tools::Localization::GetText(BOTANIC_WATER_TITLE_KEYS[1]));
            PresentationTweens::GraphicAlpha(text.Get(), 1, 0.25f);
        });
    }
}

// Unlike SetWaterFillAmount, this brings up a hidden gauge by itself and leaves the intro's texts
// alone.
void BotanicPopupBackgroundView::SetWaterHoldFillAmount(float fill) {
    if (waterGauge != nullptr && !waterGauge->ActiveSelf()) ShowFillImage(true);
    if (fillImage != nullptr) fillImage->SetFillAmount(fill);
}

// The level drops to 0 at once while the gauge is still fading, so it is the empty track that
// fades away.
void BotanicPopupBackgroundView::HideFillAmount() {
    ShowFillImage(false);
    if (fillImage != nullptr) fillImage->SetFillAmount(0);
}

// Hides the gauge without a fade; the kill keeps a running fade from working on it afterwards.
void BotanicPopupBackgroundView::HideFillImage() {
    _gaugeFade.Kill();
    if (waterGauge != nullptr) waterGauge->SetActive(false);
    if (fillImage != nullptr) fillImage->SetFillAmount(0);
}

void BotanicPopupBackgroundView::ShowIntroInfoText(bool show) {
    // Set before the null test, because SetWaterFillAmount reads it to decide whether the water
    // texts may follow.
    _introEnabled = show;
    if (introInfoText == nullptr) return;
    introInfoText->GetGameObject().SetActive(show);
    // Also done when hiding, so a water text left from before gives way to the title.
    introInfoText->SetText(Lanmere::Corvane::Tools::Localization::GetText(BOTANIC_INTRO_TITLE_KEY));
    if (show) PresentationTweens::GraphicAlphaFromTo(introInfoText, 0, 1, 0.5f);
}

// Fades the intro's text after a pause and then reports back. The text waits 2 s and is gone at
// 2.5 s; the callback runs at 3 s, half a second later. A second call stops the delays of the
// first, so only the newer callback runs.
void BotanicPopupBackgroundView::FadeOutIntroText(std::function<void()> onComplete) {
    StopIntroDelays();
    const Platform::Engine::ObjectRef<Platform::Engine::Text> text(introInfoText);
    _introFadeDelay = Platform::Tween::DelayedCall(2.0f, [text] {
        if (text) PresentationTweens::GraphicAlpha(text.Get(), 0, 0.5f);
    });
    _introDoneDelay = Platform::Tween::DelayedCall(3.0f, [onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
    });
}

void BotanicPopupBackgroundView::StopIntroDelays() {
    _introFadeDelay.Kill();
    _introDoneDelay.Kill();
}

// Shows or hides the skip button through one sequence that replaces the previous one, so quick
// changes end in the state asked for last. When showing, the object is switched on after half the
// delay: with a delay of 2 it becomes active at 1 s.
void BotanicPopupBackgroundView::ShowSkipButton(bool show, float fadeInDelay) {
    if (skipButton == nullptr) return;
    GameObject& button = skipButton->GetGameObject();
    const Platform::Engine::ObjectRef<GameObject> object(&button);
    _skipFade.Kill();
    _skipFade = Platform::Tween::NewSequence();
    if (show) {
        _skipFade.AppendInterval(fadeInDelay * 0.5f);
        _skipFade.AppendCallback([object] {
            if (object) object.Get()->SetActive(true);
        });
        if (skipButtonUIAlphaAdjuster != nullptr) {
            // Applied at once and not as a step of the sequence, so the button is already clear
            // when its object is switched on.
            skipButtonUIAlphaAdjuster->SetAlpha(0);
            _skipFade.Append(skipButtonUIAlphaAdjuster->FadeIn(-1, fadeInDelay));
        }
        return;
    }
    // Without an adjuster the sequence holds only the callback, and the button goes without a
    // fade.
    if (skipButtonUIAlphaAdjuster != nullptr) _skipFade.Append(skipButtonUIAlphaAdjuster->FadeOut(-1));
    _skipFade.AppendCallback([object] {
        if (object) object.Get()->SetActive(false);
    });
}

void BotanicPopupBackgroundView::DisableVFXOnComplete() {
    if (_plant != nullptr) _plant->SetPotVFX(false);
}

// Collects what an orb flight needs from the last Initialize, anew for each flight. Parts whose
// config or holder is absent are left null or at their defaults. The plant is passed as a plain
// pointer and stays owned by this view, so the model must not outlast it.
std::shared_ptr<BotanicBackgrounAnimationModel> BotanicPopupBackgroundView::OrbModel() const {
    auto model = std::make_shared<BotanicBackgrounAnimationModel>();
    model->plantOrbVFXController = _vfxConfig != nullptr ? _vfxConfig->PlantOrbVFXController() : nullptr;
    if (_animationConfig != nullptr) {
        model->orbAnimationPreset = _animationConfig->BotanicIntroOrbMovementPreset();
        model->orbAnimationEndPreset = _animationConfig->BotanicOutroOrbMovementPreset();
    }
    model->spawnedPlant = _plant.get();
    model->soundManager = _soundManager;
    model->hapticProvider = _hapticProvider;
    model->orbParent = orbHolder != nullptr ? &orbHolder->GetGameObject() : nullptr;
    model->unitLength = ORB_UNIT_LENGTH;
    return model;
}

// Takes the holder's last child as the new orb, so it has to run right after the animation that
// adds one. Nothing happens when the holder is empty.
void BotanicPopupBackgroundView::LiftNewOrb() {
    if (orbHolder == nullptr) return;
    const std::vector<GameObject*> orbs = orbHolder->GetGameObject().Children();
    if (!orbs.empty()) Lift(*orbs.back(), true);
}

// Passes false so that the systems all get the same order, however often this is called.
void BotanicPopupBackgroundView::LiftParticles() {
    for (Platform::Engine::ParticleSystem* system : {rainParticles, leafParticles, potSparkParticles, godRayParticles, silhouetteParticles}) {
        if (system != nullptr) Lift(system->GetGameObject(), false);
    }
}

void BotanicPopupBackgroundView::Lift(GameObject& part, bool keepOwnOrders) {
    auto* canvas = part.GetComponentInParent<Platform::Engine::Canvas>();
    if (canvas == nullptr) return;
    // Scene renderers are drawn by their own sorting: over the canvas that sorts the scene (the
    // nearest that is a root or overrides its sorting), in their own order among themselves.
    while (!canvas->IsRootCanvas() && !canvas->OverrideSorting()) {
        // The search goes on from the parent, since starting at the canvas's own object could find
        // the same canvas again and never end.
        GameObject* above = canvas->GetGameObject().Parent();
        Platform::Engine::Canvas* next = above != nullptr ? above->GetComponentInParent<Platform::Engine::Canvas>() : nullptr;
        if (next == nullptr) break;
        canvas = next;
    }
    const int order = canvas->EffectiveSortingOrder();
    for (auto* renderer : part.GetComponentsInChildren<Platform::Engine::BaseRenderer>(true)) {
        renderer->SetSortingLayerId(canvas->SortingLayerId());
        // Over a canvas of order 10, a renderer of order 2 gets 13 if its own order is kept and 11
        // if not. Keeping it adds to the current value, so that mode suits only objects just
        // spawned, while the other can be repeated without change.
        renderer->SetSortingOrder(order + 1 + (keepOwnOrders ? renderer->SortingOrder() : 0));
    }
}

void BotanicPopupBackgroundView::BackgroundIntroOpeningAnimation() {
    _orbAnimation.AnimateBotanicBackgroundIntro(OrbModel());
    // Follows the animation's call because the orb has to exist before it can be lifted above the
    // canvas.
    LiftNewOrb();
}

// Returns the sequence so that the caller can wait for the flight or add to it;
// BackgroundOutroClosingAnimation starts the same flight without a delay and drops the sequence.
Platform::Tween::Sequence BotanicPopupBackgroundView::BackgroundOutroAnimation(float delay) {
    Platform::Tween::Sequence outro = _orbAnimation.AnimateBotanicBackgroundOutro(OrbModel(), delay);
    LiftNewOrb();
    return outro;
}

void BotanicPopupBackgroundView::BackgroundOutroClosingAnimation() { BackgroundOutroAnimation(0); }

// Turns the copied pointers from the source's parts to the clone's own. The list must match the
// copy constructor: a pointer copied there but left out here would let a clone change the parts of
// its source.
void BotanicPopupBackgroundView::RemapReferences(const Platform::Engine::CloneMap& map) {
    Cloneable::RemapReferences(map);
    map.Remap(waterGauge);
    map.Remap(waterUIAlphaAdjuster);
    map.Remap(skipButtonUIAlphaAdjuster);
    map.Remap(fillImage);
    map.Remap(introInfoText);
    map.Remap(skipButton);
    map.Remap(plantImage);
    map.Remap(nextPlantImage);
    map.Remap(darkeningImage);
    map.Remap(godRayImage);
    map.Remap(godRayPivot);
    map.Remap(revealGlowImage);
    map.Remap(potGlowImage);
    map.Remap(potVfx);
    map.Remap(potTransform);
    map.Remap(orbEndTransform);
    map.Remap(orbHolder);
    map.Remap(rainParticles);
    map.Remap(leafParticles);
    map.Remap(godRayParticles);
    map.Remap(silhouetteParticles);
    map.Remap(potSparkParticles);
    map.Remap(plantHolder);
    map.Remap(sceneTransform);
}

}  // namespace Game
