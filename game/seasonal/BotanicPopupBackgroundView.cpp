#include "game/seasonal/BotanicPopupBackgroundView.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "framework/listeners/Listener.h"
#include "framework/ui/Button.h"
#include "game/animations/PlantFeatureController.h"
#include "game/presentation/PresentationTweens.h"
#include "game/seasonal/BotanicConfig.h"
#include "game/seasonal/ui/UIAlphaAdjuster.h"
#include "game/ui/layout/TemplateLayout.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MemoTemplate.h"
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
constexpr const char* BOTANIC_WATER_TITLE_KEYS[] = {"BotanicIntroWaterTitle0", "BotanicIntroWaterTitle1"};

Color32 BotanicPlantRgb(std::uint32_t rgb) {
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb), 255};
}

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
    RectTransform& plant = TemplateLayout::Centred(root, "Plant", {0, -60}, {220, 220});
    view.plantImage = &plant.GetGameObject().AddComponent<Image>();
    view.plantImage->SetRaycastTarget(false);

    // The water gauge under the plant: a track and its fill, from the left.
    RectTransform& gauge = TemplateLayout::Centred(root, "WaterGauge", {0, -200}, {220, 18});
    view.waterGauge = &gauge.GetGameObject();
    Image& track = gauge.GetGameObject().AddComponent<Image>();
    track.SetSprite(Platform::Engine::Sprite::Create(Platform::Engine::Texture2D::RoundedRectangle(64, 18, 9)));
    track.SetColor({0.84f, 0.9f, 0.94f, 1});
    Image& fill = TemplateLayout::AddImage(gauge.GetGameObject(), "Fill", {0, 0}, {1, 1}, {0.27f, 0.56f, 0.86f, 1});
    fill.SetType(Platform::Engine::ImageType::Filled);
    fill.SetFillMethod(Platform::Engine::FillMethod::Horizontal);
    fill.SetFillOrigin(static_cast<int>(Platform::Engine::OriginHorizontal::Left));
    fill.SetFillAmount(0);
    view.fillImage = &fill;
    auto& water = gauge.GetGameObject().AddComponent<UIAlphaAdjuster>();
    water.imagesToAdjust = {&track, &fill};
    view.waterUIAlphaAdjuster = &water;
    view.waterGauge->SetActive(false);

    view.introInfoText = &TemplateLayout::CentredText(root, "IntroInfo", {0, 240}, {320, 60}, 20);
    view.introInfoText->SetColor({0.25f, 0.3f, 0.2f, 1});
    view.introInfoText->GetGameObject().SetActive(false);

    RectTransform& skip = TemplateLayout::Centred(root, "SkipButton", {-140, 370}, {80, 40});
    Image& skipFill = skip.GetGameObject().AddComponent<Image>();
    skipFill.SetColor({0.35f, 0.45f, 0.3f, 0.85f});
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

BotanicPopupBackgroundView::BotanicPopupBackgroundView(const BotanicPopupBackgroundView& other)
    : Cloneable(other),
      waterGauge(other.waterGauge),
      waterUIAlphaAdjuster(other.waterUIAlphaAdjuster),
      skipButtonUIAlphaAdjuster(other.skipButtonUIAlphaAdjuster),
      fillImage(other.fillImage),
      introInfoText(other.introInfoText),
      skipButton(other.skipButton),
      plantImage(other.plantImage),
      sceneTransform(other.sceneTransform) {}

BotanicPopupBackgroundView::~BotanicPopupBackgroundView() {
    StopIntroDelays();
    _secondTextDelay.Kill();
    _gaugeFade.Kill();
    _skipFade.Kill();
}

BotanicPopupBackgroundView& BotanicPopupBackgroundView::MakeTemplate() { return MakeBotanicSceneTemplate(); }

const BotanicPopupBackgroundView& BotanicPopupBackgroundView::Template() {
    return Platform::Engine::MemoTemplate<&MakeBotanicSceneTemplate>();
}

void BotanicPopupBackgroundView::Awake() {
    // The adjusters record the elements' alphas as the template made them.
    if (waterUIAlphaAdjuster != nullptr) waterUIAlphaAdjuster->Initialize();
    if (skipButtonUIAlphaAdjuster != nullptr) skipButtonUIAlphaAdjuster->Initialize();
}

std::shared_ptr<Platform::Engine::Texture2D> BotanicPopupBackgroundView::PaintPlant(const PlantFeatureController& plant, std::int32_t stage,
                                                                                   int size) {
    size = std::max(size, 16);
    const int states = static_cast<int>(plant.growthStates.size());
    const int at = states == 0 ? 0 : std::clamp(stage, 0, states - 1);
    const Color32 leaf = states == 0 ? Color32{110, 160, 80, 255} : BotanicPlantRgb(plant.growthStates[static_cast<std::size_t>(at)].color);
    const Color32 pot{150, 92, 60, 255};
    const Color32 stem{78, 120, 58, 255};
    const float grown = states <= 1 ? 1.0f : static_cast<float>(at) / static_cast<float>(states - 1);
    const float s = static_cast<float>(size);
    const float potTop = 0.3f * s;                     // rows from the bottom
    const float stemTop = potTop + (0.08f + 0.4f * grown) * s;
    const float crown = (0.06f + 0.18f * grown) * s;   // the foliage's radius
    auto texture = std::make_shared<Platform::Engine::Texture2D>(size, size);
    std::vector<Color32> pixels(static_cast<std::size_t>(size * size), Color32{0, 0, 0, 0});
    for (int row = 0; row < size; ++row) {
        const float y = s - 1 - static_cast<float>(row) + 0.5f;   // up from the bottom
        for (int column = 0; column < size; ++column) {
            const float x = static_cast<float>(column) + 0.5f - s / 2;
            Color32& pixel = pixels[static_cast<std::size_t>(row * size + column)];
            // The pot narrows towards its foot.
            const float potHalf = 0.16f * s + 0.06f * s * (y / potTop);
            if (y <= potTop && std::abs(x) <= potHalf) {
                pixel = pot;
            } else if (std::hypot(x, y - stemTop) <= crown) {
                pixel = leaf;
            } else if (y > potTop && y <= stemTop && std::abs(x) <= std::max(1.5f, 0.015f * s)) {
                pixel = stem;
            }
        }
    }
    texture->SetPixels(std::move(pixels));
    return texture;
}

void BotanicPopupBackgroundView::Initialize(const BotanicConfig& config, std::int32_t plantIndex, VFXConfig* vfxConfig,
                                            AnimationConfig* animationConfig, BasePlatformHapticProvider* hapticProvider,
                                            SoundManager* soundManager, std::function<void()> onSkipClicked) {
    const auto plantTemplate = config.GetPlantTemplate(plantIndex);
    if (plantTemplate != nullptr && (_plant == nullptr || _plant->name != plantTemplate->name + CLONE_SUFFIX)) {
        _plant = std::make_shared<PlantFeatureController>(*plantTemplate);
        _plant->name = plantTemplate->name + CLONE_SUFFIX;
        _drawnStage = -1;
    }
    _vfxConfig = vfxConfig;
    _animationConfig = animationConfig;
    _hapticProvider = hapticProvider;
    _soundManager = soundManager;
    _onSkipClicked = std::move(onSkipClicked);
    if (!_skipWired && skipButton != nullptr) {
        _skipWired = true;
        skipButton->ButtonClickEvent += TANDREL_LISTENER(this, &BotanicPopupBackgroundView::OnSkipClicked);
    }
    DrawPlant();
}

void BotanicPopupBackgroundView::OnSkipClicked() {
    StopIntroDelays();
    if (_onSkipClicked) _onSkipClicked();
}

void BotanicPopupBackgroundView::DrawPlant() {
    if (plantImage == nullptr || _plant == nullptr || _drawnStage == _plant->animation.stage) return;
    _drawnStage = _plant->animation.stage;
    plantImage->SetSprite(Platform::Engine::Sprite::Create(PaintPlant(*_plant, _drawnStage, 110)));
}

bool BotanicPopupBackgroundView::IsFillImageActive() const { return waterGauge != nullptr && waterGauge->ActiveSelf(); }

void BotanicPopupBackgroundView::ShowFillImage(bool show) {
    if (waterGauge == nullptr) return;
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
    _gaugeFade = waterUIAlphaAdjuster->FadeOut(-1);
    const Platform::Engine::ObjectRef<GameObject> gauge(waterGauge);
    _gaugeFade.AppendCallback([gauge] {
        if (gauge) gauge.Get()->SetActive(false);
    });
}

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
        _secondTextDelay = Platform::Tween::DelayedCall(0.3f, [text] {
            if (!text) return;
            text.Get()->SetText(Lanmere::Corvane::Tools::Localization::GetText(BOTANIC_WATER_TITLE_KEYS[1]));
            PresentationTweens::GraphicAlpha(text.Get(), 1, 0.25f);
        });
    }
}

void BotanicPopupBackgroundView::SetWaterHoldFillAmount(float fill) {
    if (waterGauge != nullptr && !waterGauge->ActiveSelf()) ShowFillImage(true);
    if (fillImage != nullptr) fillImage->SetFillAmount(fill);
}

void BotanicPopupBackgroundView::HideFillAmount() {
    ShowFillImage(false);
    if (fillImage != nullptr) fillImage->SetFillAmount(0);
}

void BotanicPopupBackgroundView::HideFillImage() {
    _gaugeFade.Kill();
    if (waterGauge != nullptr) waterGauge->SetActive(false);
    if (fillImage != nullptr) fillImage->SetFillAmount(0);
}

void BotanicPopupBackgroundView::ShowIntroInfoText(bool show) {
    _introEnabled = show;
    if (introInfoText == nullptr) return;
    introInfoText->GetGameObject().SetActive(show);
    introInfoText->SetText(Lanmere::Corvane::Tools::Localization::GetText(BOTANIC_INTRO_TITLE_KEY));
    if (show) PresentationTweens::GraphicAlphaFromTo(introInfoText, 0, 1, 0.5f);
}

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
            skipButtonUIAlphaAdjuster->SetAlpha(0);
            _skipFade.Append(skipButtonUIAlphaAdjuster->FadeIn(-1, fadeInDelay));
        }
        return;
    }
    if (skipButtonUIAlphaAdjuster != nullptr) _skipFade.Append(skipButtonUIAlphaAdjuster->FadeOut(-1));
    _skipFade.AppendCallback([object] {
        if (object) object.Get()->SetActive(false);
    });
}

void BotanicPopupBackgroundView::DisableVFXOnComplete() {
    if (_plant != nullptr) _plant->SetPotVFX(false);
}

void BotanicPopupBackgroundView::RemapReferences(const Platform::Engine::CloneMap& map) {
    Cloneable::RemapReferences(map);
    map.Remap(waterGauge);
    map.Remap(waterUIAlphaAdjuster);
    map.Remap(skipButtonUIAlphaAdjuster);
    map.Remap(fillImage);
    map.Remap(introInfoText);
    map.Remap(skipButton);
    map.Remap(plantImage);
    map.Remap(sceneTransform);
}

}  // namespace Game
