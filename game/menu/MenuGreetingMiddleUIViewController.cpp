/*
 * Fills the middle of the menu with the current message (logo, greeting, arena or milestone) and
 * keeps its colours readable on the background. InitializeView takes a model from the public
 * relations service, then sets colours, texts and positions, and a milestone also starts its
 * opening animation. Fade events then refresh the colours and animate a milestone in or out. The
 * first fade event received merely sets _isInitialized, which closes InitializeView, so the view
 * has to be set up before it. The animations share one material and one text animation, both kept
 * here.
 */
#include "game/menu/MenuGreetingMiddleUIViewController.h"

#include <cmath>
#include <stdexcept>

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "game/animations/MilestoneAnimation.h"
#include "game/menu/PublicRelationsService.h"
#include "game/presentation/AnimationConfig.h"
#include "game/presentation/BackgroundService.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/TextAnimation.h"
#include "game/shell/MonoActionService.h"
#include "game/shell/events/FadeUIEvent.h"
#include "game/ui/colors/ColorProvider.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/EngineTweens.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"

namespace Game {

namespace {

constexpr Platform::Engine::Color MILESTONE_ICON_COLOR{0.97647f, 0.9451f, 0.6157f, 1};

// A pixel's relative luminance (0 black to 1 white), as the contrast of texts is measured.
double RelativeLuminance(Platform::Engine::Color32 pixel) {
    // Undoes the screen encoding of one channel: bytes 0 to 10 take the straight part, 11 and up
    // the power curve. The weights below add up to 1, so white gives 1, while a grey of 128 gives
    // only about 0.22. Alpha is not counted.
    auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(pixel.r / 255.0) + 0.7152 * channel(pixel.g / 255.0) + 0.0722 * channel(pixel.b / 255.0);
}

void SetY(Platform::Engine::Text* text, float y) {
    if (text == nullptr) return;
    auto* rect = text->GetGameObject().GetComponent<Platform::Engine::RectTransform>();
    if (rect == nullptr) return;
    // Changes y alone and keeps the x already set.
    auto position = rect->AnchoredPosition();
    position.y = y;
    rect->SetAnchoredPosition(position);
}

void Show(Platform::Engine::Image* image) {
    if (image != nullptr) image->GetGameObject().SetActive(true);
}

}  // namespace

void MenuGreetingMiddleUIViewController::Inject(Lanmere::Tandrel::Injector& in) {
    in(_colorProvider, false);
    in(_backgroundService, false);
    in(_publicRelationsService, false);
    in(_animationConfig, false);
    in(_monoActionService, false);
    in(_soundManager, false);
}

void MenuGreetingMiddleUIViewController::Initialize() {
    FollowEvent<FadeUIEvent>(this, TANDREL_LISTENER(this, &MenuGreetingMiddleUIViewController::OnFadeMenuUI));
    _following = true;
}

void MenuGreetingMiddleUIViewController::Dismiss() {
    if (!_following) return;
    // Cleared before unsubscribing, so a second Dismiss, or one without Initialize, does nothing.
    _following = false;
    UnfollowEvent<FadeUIEvent>(this, TANDREL_LISTENER(this, &MenuGreetingMiddleUIViewController::OnFadeMenuUI));
}

// May run again until the first fade event arrives, and each run then fetches a new model and
// redoes the set-up. After that event it returns at once.
void MenuGreetingMiddleUIViewController::InitializeView() {
    if (_isInitialized || _publicRelationsService == nullptr) return;
    if (milestoneView != nullptr && safeArea != nullptr) {
        // With a safe area whose top anchor is 0.95, the view's top anchor becomes 0.05 plus
        // SAFE_AREA_OFFSET.
        milestoneView->SetAnchorMax({1, 1 - safeArea->AnchorMax().y + SAFE_AREA_OFFSET});
    }
    // Has to come before SetPositions: a milestone starts its animation there, with the material
    // that SetColors creates.
    SetColors();
    const MenuCommunicationModel model = _publicRelationsService->GetMenuCommunicationModel();
    // Kept because OnFadeMenuUI has no model and must know later whether a milestone is on show.
    _currentCommunicationType = model.CommunicationType;
    SetTexts(model);
    SetPositions(model);
}

// Averages the luminance of a band of the background's pixels and compares it with
// LIGHT_SKY_LUMINANCE. Without a background or a usable texture the sky counts as dark. Nothing is
// cached, so a changed background is noticed at the next SetColors, at the price of reading the
// band again: a 400 by 1000 texture means rows 200 to 499 and columns 100 to 299, 60000 pixels.
bool MenuGreetingMiddleUIViewController::StandsOnLightSky() const {
    if (_backgroundService == nullptr || _backgroundService->CurrentBackground() == nullptr) return false;
    const auto& texture = _backgroundService->CurrentBackground()->Texture();
    if (texture == nullptr || texture->Width() <= 0 || texture->Height() <= 0) return false;
    // The greeting's band of the picture: the middle half of its width, from a fifth to a half of
    // its height down from the top.
    double sum = 0;
    int count = 0;
    for (int y = texture->Height() / 5; y < texture->Height() / 2; ++y) {
        for (int x = texture->Width() / 4; x < texture->Width() * 3 / 4; ++x) {
            sum += RelativeLuminance(texture->GetPixel(x, y));
            ++count;
        }
    }
    // A texture one pixel wide or high gives an empty band, since the integer divisions make both
    // bounds 0; the count check then prevents a division by zero.
    return count > 0 && sum / count > LIGHT_SKY_LUMINANCE;
}

void MenuGreetingMiddleUIViewController::SetColors() {
    // Without a provider nothing is coloured and no material is made either, so AnimateOut has
    // nothing to fade.
    if (_colorProvider == nullptr) return;
    if (logoImage != nullptr) logoImage->SetColor(_colorProvider->GetColor(ColorType::LogoColor));
    if (milestoneIcon != nullptr) milestoneIcon->SetColor(MILESTONE_ICON_COLOR);
    // White and pale yellow on a night or dusk sky; on a pale day sky they would not read, so the
    // texts take the set's darkest colours there.
    if (StandsOnLightSky()) {
        if (menuText != nullptr) menuText->SetColor(_colorProvider->GetColor(ColorType::DarkHighContrastPrimary));
        if (titleText != nullptr) titleText->SetColor(_colorProvider->GetColor(ColorType::DarkHighContrastPrimary));
        if (descriptionText != nullptr) {
            descriptionText->SetColor(_colorProvider->GetColor(ColorType::DarkHighContrastPrimary, Alpha::Alpha90));
        }
    } else {
        if (menuText != nullptr) menuText->SetColor(MILESTONE_ICON_COLOR);
        if (titleText != nullptr) titleText->SetColor(_colorProvider->GetColor(ColorType::SetStartTitle));
        if (descriptionText != nullptr) {
            descriptionText->SetColor(_colorProvider->GetColor(ColorType::SetStartTitle, Alpha::Alpha90));
        }
    }
    // Created once and then kept, although SetColors runs again on later fades. A new material
    // here would part a running tween from the one the milestone's images were given.
    if (_milestoneMaterialInstance == nullptr) _milestoneMaterialInstance = std::make_shared<Platform::Engine::Material>();
}

void MenuGreetingMiddleUIViewController::SetTexts(const MenuCommunicationModel& model) {
    if (menuText != nullptr) menuText->SetText(model.MenuTitle);
    if (titleText != nullptr) titleText->SetText(model.MenuSubtitle);
    if (descriptionText != nullptr) {
        descriptionText->SetText(model.MenuDescription);
        // The model holds the milestone kind as an int, hence the cast.
        descriptionText->SetFontSize(model.MilestoneType == static_cast<int>(MilestoneType::MilestoneLevel) ? LEVEL_MILESTONE_FONT_SIZE
                                                                                                           : DEFAULT_FONT_SIZE);
    }
    if (arenaRemainingTimeText != nullptr) arenaRemainingTimeText->SetText(model.ArenaRemainingTimeText);
    if (logoImage != nullptr) logoImage->GetGameObject().SetActive(model.LogoState);
    if (remainingTimeBadge != nullptr) remainingTimeBadge->SetActive(model.RemainingTimeBadgeState);
}

// Places the texts for the two arena messages and starts the milestone display; the first three
// kinds keep the layout they have. The arena heights are absolute, so running this twice does not
// shift the texts further.
void MenuGreetingMiddleUIViewController::SetPositions(const MenuCommunicationModel& model) {
    switch (model.CommunicationType) {
        case CommunicationType::Logo:
        case CommunicationType::SessionGreeting:
        case CommunicationType::TargetedContent:
            break;
        case CommunicationType::Arena:
            SetY(menuText, ARENA_LABEL_Y + LAST_LEVEL_OFFSET);
            SetY(descriptionText, ARENA_DESCRIPTION_Y + LAST_LEVEL_OFFSET);
            break;
        case CommunicationType::TimedArena:
            SetY(menuText, ARENA_LABEL_Y);
            SetY(descriptionText, ARENA_DESCRIPTION_Y);
            break;
        case CommunicationType::Milestone:
            ShowMilestone();
            break;
        default:
            // A new CommunicationType needs a case here. The exception comes after colours and
            // texts have been applied, as this is the last step of InitializeView.
            throw std::out_of_range("type");
    }
}

void MenuGreetingMiddleUIViewController::ShowMilestone() {
    for (Platform::Engine::Image* image : {milestoneShadow, milestoneSecondShadow, milestoneSpotlight, leftPattern, rightPattern, milestoneIcon}) {
        Show(image);
    }
    if (_colorProvider != nullptr) {
        const auto shadow = _colorProvider->GetColor(ColorType::LightHighContrastPrimary, Alpha::Alpha95);
        if (milestoneShadow != nullptr) milestoneShadow->SetColor(shadow);
        if (milestoneSecondShadow != nullptr) milestoneSecondShadow->SetColor(shadow);
    }
    // Must exist before MilestoneModel is called, which copies the pointer into the reveal action;
    // with a null copy that action would do nothing.
    _milestoneTextAnimation = std::make_shared<TextAnimation>();
    MilestoneAnimation::AnimateMilestoneGreetingsInitial(MilestoneModel());
}

// Collects the current references for one animation call. It is built afresh each time, so a model
// made after a change of material or text animation carries the new one.
MilestoneAnimationModel MenuGreetingMiddleUIViewController::MilestoneModel() const {
    MilestoneAnimationModel model;
    model.spotlightImage = milestoneSpotlight;
    model.iconImage = milestoneIcon;
    model.iconSprites = milestoneIconSprites;
    model.materialInstance = _milestoneMaterialInstance;
    model.titleText = titleText;
    model.descriptionText = descriptionText;
    model.labelText = menuText;
    model.monoActionService = _monoActionService;
    // The description's reveal, letter by letter, through the kept text animation.
    const std::shared_ptr<TextAnimation> animation = _milestoneTextAnimation;
    const Platform::Engine::ObjectRef<Platform::Engine::Text> description(descriptionText);
    MonoActionService* host = _monoActionService;
    const AnimationConfig* config = _animationConfig;
    // Captures copies and not this controller, so the action does not depend on the controller
    // still existing. The shared pointer keeps the text animation alive, and the object reference
    // is tested when the action runs, in case the text is gone by then. The host and config are
    // plain pointers and must outlive the action.
    model.animateTextFadeInAction = [animation, description, host, config] {
        if (animation == nullptr || !description) return;
        auto textModel = std::make_shared<TextAnimationModel>();
        textModel->textComponent = description.Get();
        textModel->monoActionService = host;
        if (config != nullptr) textModel->textAnimationPreset = config->CalmTextFadeInAnimationPreset();
        textModel->fadeOutDuration = 0;
        animation->AnimateText(textModel);
    };
    SoundManager* sound = _soundManager;
    model.appearSoundPlayAction = [sound] {
        if (sound != nullptr) sound->PlayReachedMilestone();
    };
    return model;
}

void MenuGreetingMiddleUIViewController::OnFadeMenuUI(const FadeUIEvent& payload) {
    // The first event is used up here: it neither recolours nor animates, whichever way it fades.
    if (!_isInitialized) {
        _isInitialized = true;
        return;
    }
    // Done for all kinds of message, since the background may have changed since the last fade;
    // the milestone animations follow only for a milestone.
    SetColors();
    if (_currentCommunicationType != CommunicationType::Milestone) return;
    if (payload.fade > 0.5f) {
        AnimateIn();
    } else {
        AnimateOut();
    }
}

void MenuGreetingMiddleUIViewController::AnimateIn() {
    // The flag limits this to the first fade in that gets here. Later ones replay the greeting's
    // fade without the text animation's part.
    if (_milestoneTextAnimation != nullptr && _isFirstTimeFadeIn) _milestoneTextAnimation->FadeAnimatedText({});
    MilestoneAnimation::AnimateMilestoneGreetingsFadeIn(MilestoneModel());
    _isFirstTimeFadeIn = false;
}

void MenuGreetingMiddleUIViewController::AnimateOut() {
    if (_milestoneMaterialInstance == nullptr) return;
    // Fades the shared material and nothing else; the colours of the texts are not touched here.
    Platform::Engine::TweenAlpha(_milestoneMaterialInstance, 0, 0.5f).SetEase(Platform::Tween::Ease::Linear);
}

// Points a clone's references at the clone's own objects. A new scene reference needs a line here,
// or the clone would go on changing the source's object. The services are not listed, as they come
// from Inject.
void MenuGreetingMiddleUIViewController::RemapReferences(const Platform::Engine::CloneMap& map) {
    Cloneable::RemapReferences(map);
    map.Remap(arenaRemainingTimeText);
    map.Remap(menuText);
    map.Remap(titleText);
    map.Remap(descriptionText);
    map.Remap(canvasGroup);
    map.Remap(remainingTimeBadge);
    map.Remap(safeArea);
    map.Remap(milestoneView);
    map.Remap(logoImage);
    map.Remap(milestoneShadow);
    map.Remap(milestoneSecondShadow);
    map.Remap(milestoneSpotlight);
    map.Remap(leftPattern);
    map.Remap(rightPattern);
    map.Remap(milestoneIcon);
}

}  // namespace Game
