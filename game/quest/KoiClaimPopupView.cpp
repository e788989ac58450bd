/*
 * Builds and runs the popup in which the player holds to release a koi from its bubble. One
 * function lays out the template in code; the Init methods and SetBubbleVFX then supply texts,
 * callbacks and the bubble. A press starts a routine that counts the held time, another that paces
 * the vibrations, and an animation sequence. Letting go early cancels them, while a full hold ends
 * in OnHoldCompleted, which reports the claim and shows the add-to-pond button. _isClaiming and
 * _isClaimed decide whether a press or the automatic hold may start.
 */
#include "game/quest/KoiClaimPopupView.h"

#include <algorithm>
#include <utility>

#include "framework/injection/Injector.h"
#include "framework/listeners/Listener.h"
#include "framework/ui/Button.h"
#include "game/animations/KoiBubbleVFXController.h"
#include "game/presentation/BasePlatformHapticProvider.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/VFXConfig.h"
#include "game/presentation/VFXController.h"
#include "game/presentation/VibrationType.h"
#include "game/quest/FishSkeletonConfig.h"
#include "game/shell/localization/SoviLocalization.h"
#include "game/telemetry/AnalyticsEventDispatcher.h"
#include "game/ui/buttons/BaseTextButtonModel.h"
#include "game/ui/buttons/TextButtonView.h"
#include "game/ui/layout/TemplateLayout.h"
#include "platform/engine/Application.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Gradient.h"
#include "platform/engine/Material.h"
#include "platform/engine/MemoTemplate.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/SkeletonGraphic.h"
#include "platform/engine/ui/Text.h"

namespace Game {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Image;
using Platform::Engine::RectTransform;
using Platform::Engine::Sprite;
using Platform::Engine::Texture2D;

// A soft glow whose colour's alpha the claim animates; `strength` scales what that alpha shows.
Image& KoiClaimGlow(GameObject& parent, const char* name, float size, Platform::Engine::Color color, float strength = 1) {
    RectTransform& rect = TemplateLayout::Centred(parent, name, {0, 0}, {size, size});
    auto& image = rect.GetGameObject().AddComponent<Image>();
    image.SetSprite(Sprite::Create(Texture2D::SoftOval(static_cast<int>(size), static_cast<int>(size))));
    image.SetColor(color);
    // The glows lie over the hold area; as raycast targets they would take presses meant for it.
    image.SetRaycastTarget(false);
    // The glow gets a material of its own, so its strength dims no other image and the colour's
    // alpha stays free for the animation to drive.
    if (strength < 1) {
        auto material = std::make_shared<Platform::Engine::Material>(name);
        material->SetFloat("_Visibility", strength);
        image.SetMaterial(std::move(material));
    }
    return image;
}

// The settings in which the claim's particle effects differ. The template fills them by position,
// so the order of the fields matters: {40, 24, 0, 0.9f, 260, 40, ...} means size 40, a burst of
// 24, no steady rate, 0.9 s of life, speed 260 and radius 40.
struct KoiClaimSparks {
    float size = 10;
    int burst = 0;        // particles at the start
    float rate = 0;       // then each second
    float lifetime = 1;
    float speed = 20;
    float radius = 10;
    bool loop = false;
    bool playOnAwake = false;
    Platform::Engine::Color color{1, 1, 1, 1};
};

// One of the claim's particle effects, drawn additively in the canvas.
Platform::Engine::ParticleSystem& KoiClaimEffect(GameObject& parent, const char* name, const KoiClaimSparks& look,
                                                 Platform::Engine::ParticleSystemRenderer** renderer = nullptr) {
    using namespace Platform::Engine;
    GameObject& object = TemplateLayout::TemplateChild(parent, name);
    object.AddComponent<RectTransform>().SetSizeDelta({look.size, look.size});
    auto& system = object.AddComponent<ParticleSystem>();
    system.main.loop = look.loop;
    // A one-shot effect's cycle is as long as one particle lives, 0.9 s for the explosion; a
    // looping effect repeats a cycle of 1 s.
    system.main.duration = look.loop ? 1.0f : look.lifetime;
    system.main.playOnAwake = look.playOnAwake;
    system.main.startLifetime = look.lifetime;
    system.main.startSpeed = look.speed;
    system.main.startSize = look.size;
    system.emission.rateOverTime = look.rate;
    // The one-shot effects have a rate of 0 and depend on this burst at time 0; the looping ones
    // leave the burst at 0 and use the rate.
    if (look.burst > 0) system.emission.bursts = {{0, look.burst}};
    system.shape.radius = look.radius;
    system.colorOverLifetime.enabled = true;
    // Fades each particle out over its life. The gradient stays white because the tint comes from
    // the material below.
    system.colorOverLifetime.color = Gradient::TwoColor({1, 1, 1, 1}, {1, 1, 1, 0});
    auto& drawn = object.AddComponent<ParticleSystemRenderer>();
    auto material = std::make_shared<Material>(name);
    material->SetBlend(BlendMode::Additive);
    material->SetMainColor(look.color);
    drawn.SetSharedMaterial(std::move(material));
    if (renderer != nullptr) *renderer = &drawn;
    return system;
}

// Makes the shared look of the hold button and the add-to-pond button. One rect serves as both the
// button's own and its background's, so the two keep the same size.
TextButtonView& KoiClaimPill(GameObject& parent, const char* name, Platform::Engine::Vector2 position, Platform::Engine::Color fill) {
    RectTransform& rect = TemplateLayout::Centred(parent, name, position, {220, 56});
    GameObject& object = rect.GetGameObject();
    auto& background = object.AddComponent<Image>();
    background.SetSprite(Sprite::Create(Texture2D::RoundedRectangle(100, 100, 50), Platform::Engine::Vector4{50, 50, 50, 50}));
    background.SetColor(fill);
    auto& button = object.AddComponent<TextButtonView>();
    button.selfRectTransform = &rect;
    button.backGroundRectTransform = &rect;
    button.backgroundColorImage = &background;
    button.button = &object.AddComponent<Lanmere::Tandrel::View::Button>();
    button.buttonText = &TemplateLayout::CentredText(object, "Label", {0, 0}, {200, 40}, 19);
    button.buttonText->SetColor({0.02f, 0.23f, 0.3f, 1});
    return button;
}

KoiClaimPopupView& MakeKoiClaimTemplate() {
    using namespace TemplateLayout;
    GameObject& root = GameObject::CreateTemplate("KoiClaimPopupView");
    Stretch(root.AddComponent<RectTransform>());
    auto& view = root.AddComponent<KoiClaimPopupView>();
    // The background's hold area: a clear image over the whole screen.
    Image& area = AddImage(root, "BgHoldArea", {0, 0}, {1, 1}, {0, 0, 0, 0});
    // The area is clear to the eye but still takes presses. It is made first, so the buttons made
    // after it lie in front and get their own presses.
    area.SetRaycastTarget(true);
    view.bgHoldButton = &area.GetGameObject().AddComponent<Lanmere::Tandrel::View::Button>();
    view.claimFadePanel = &AddImage(root, "ClaimFade", {0, 0}, {1, 1}, {0.01f, 0.09f, 0.13f, 0.55f});
    view.claimFadePanel->SetRaycastTarget(false);

    RectTransform& panel = Stretch(Centred(root, "Panel", {0, 0}, {0, 0}));
    view.panel = &panel;
    GameObject& panelObject = panel.GetGameObject();
    // The koi's title and description come in after the release; the two side patterns with them.
    view.koiClaimLeftPatternImage = &KoiClaimGlow(panelObject, "LeftPattern", 160, {0.35f, 0.75f, 0.85f, 0}, 0.35f);
    view.koiClaimLeftPatternImage->GetGameObject().GetRectTransform()->SetAnchoredPosition({-175, 20});
    view.koiClaimRightPatternImage = &KoiClaimGlow(panelObject, "RightPattern", 160, {0.35f, 0.75f, 0.85f, 0}, 0.35f);
    view.koiClaimRightPatternImage->GetGameObject().GetRectTransform()->SetAnchoredPosition({175, 20});
    view.titleText = &CentredText(panelObject, "Title", {0, 250}, {340, 44}, 30);
    view.titleText->SetColor({1, 1, 1, 0});
    view.descriptionText = &CentredText(panelObject, "Description", {0, 190}, {330, 70}, 17);
    view.descriptionText->SetColor({0.8f, 0.95f, 1, 0});

    // The bubble's stage: the rear glow behind the grown bubble, the ripple, the middle glow, the bubble's parent (the bubble, 90 across, grows to 2.8), the charge
    // swirl, the front glow, and the burst with its glitter and lens flare over it.
    RectTransform& stage = Centred(panelObject, "BubbleStage", {0, 20}, {240, 240});
    GameObject& stageObject = stage.GetGameObject();
    view.rearOverlayImage = &KoiClaimGlow(stageObject, "RearOverlay", 340, {0.5f, 0.9f, 1, 0});
    view.rippleVFX = &KoiClaimEffect(stageObject, "Ripple", KoiClaimSparks{26, 0, 3, 2, 45, 110, true, true, Platform::Engine::Color{0.6f, 0.9f, 1, 0.5f}},
                                     &view.rippleVFXRenderer);
    view.midOverlayImage = &KoiClaimGlow(stageObject, "MidOverlay", 300, {0.45f, 0.85f, 1, 0}, 0.5f);
    RectTransform& bubbleParent = Centred(stageObject, "BubbleParent", {0, 0}, {90, 90});
    view.bubbleParentRt = &bubbleParent;
    // The negative speed draws the particles inward. One born at the rim, 140 from the centre,
    // covers 140 * 0.6 = 84 in its life and fades out about 56 from the centre.
    view.chargeVFX = &KoiClaimEffect(stageObject, "Charge", KoiClaimSparks{12, 0, 40, 0.6f, -140, 140, true, false, Platform::Engine::Color{0.8f, 1, 1, 1}},
                                     &view.chargeVFXRenderer);
    view.chargeVFX->GetGameObject().SetActive(false);
    view.frontOverlayImage = &KoiClaimGlow(stageObject, "FrontOverlay", 280, {0.75f, 0.95f, 1, 0}, 0.3f);
    auto& wisps = TemplateChild(stageObject, "Wisps");
    wisps.AddComponent<RectTransform>();
    auto& wispsController = wisps.AddComponent<VFXController>();
    Platform::Engine::ParticleSystemRenderer* wispsRenderer = nullptr;
    Platform::Engine::ParticleSystem& wispsSystem =
        KoiClaimEffect(wisps, "WispSparks", KoiClaimSparks{9, 0, 6, 2.5f, 12, 130, true, true, Platform::Engine::Color{0.7f, 0.95f, 1, 0.8f}},
                       &wispsRenderer);
    wispsController.particleSystems = {&wispsSystem};
    wispsController.particleSystemRenderers = {wispsRenderer};
    view.claimBubbleWispsVFX = &wispsController;
    view.explosionVFX = &KoiClaimEffect(stageObject, "Explosion", KoiClaimSparks{40, 24, 0, 0.9f, 260, 40, false, false, Platform::Engine::Color{0.85f, 1, 1, 1}});
    view.explosionGlitterVFX = &KoiClaimEffect(stageObject, "Glitter", KoiClaimSparks{8, 40, 0, 1.6f, 150, 60, false, false, Platform::Engine::Color{1, 1, 0.85f, 1}});
    view.explosionLensFlareVFX = &KoiClaimEffect(stageObject, "LensFlare", KoiClaimSparks{220, 1, 0, 0.7f, 0, 0, false, false, Platform::Engine::Color{0.9f, 1, 1, 0.8f}});

    view.infoText = &CentredText(panelObject, "Info", {0, -150}, {330, 30}, 18);
    view.infoText->SetColor({1, 1, 1, 0});
    view.holdButton = &KoiClaimPill(panelObject, "HoldButton", {0, -240}, {0.84f, 1, 0.6f, 1});
    Platform::Engine::Color label = view.holdButton->buttonText->GetColor();
    // Clears just the alpha and keeps the pill's dark label colour, so a later fade-in ends at the
    // right colour.
    label.a = 0;
    view.holdButton->buttonText->SetColor(label);
    Platform::Engine::ParticleSystem& tapPulse =
        KoiClaimEffect(view.holdButton->GetGameObject(), "TapPulse", KoiClaimSparks{70, 0, 1.2f, 1.2f, 10, 0, true, true, Platform::Engine::Color{1, 1, 1, 0.35f}},
                       &view.tapPulseParticleRenderer);
    tapPulse.GetGameObject().SetActive(false);
    // The add-to-pond button's pulse, behind it.
    RectTransform& pulse = Centred(panelObject, "AddToPondPulse", {0, -240}, {220, 56});
    view.buttonPulseImage = &pulse.GetGameObject().AddComponent<Image>();
    view.buttonPulseImage->SetSprite(Sprite::Create(Texture2D::RoundedRectangle(100, 100, 50), Platform::Engine::Vector4{50, 50, 50, 50}));
    view.buttonPulseImage->SetColor({0.84f, 1, 0.6f, 0});
    view.buttonPulseImage->SetRaycastTarget(false);
    view.addToPondButton = &KoiClaimPill(panelObject, "AddToPondButton", {0, -240}, {0.84f, 1, 0.6f, 1});
    // Both pills sit at (0, -240). This one stays hidden until OnHoldCompleted hides the hold
    // button and shows it in the same place.
    view.addToPondButton->GetGameObject().SetActive(false);

    // The growth outlasts the move by 0.1 s, so the bubble is already in place when it reaches its
    // full size.
    view.bubbleMoveAnimationPreset.displacementDuration = 0.8f;
    view.bubbleMoveAnimationPreset.scaleDuration = 0.9f;
    view.bubbleMoveAnimationPreset.horizontalPositionCurve = Platform::Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    view.bubbleMoveAnimationPreset.verticalPositionCurve = Platform::Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    view.bubbleMoveAnimationPreset.scaleCurve = Platform::Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    view.claimBubbleKoiScaleOutCurve = Platform::Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    return view;
}

}  // namespace

KoiClaimPopupView& KoiClaimPopupView::MakeTemplate() { return MakeKoiClaimTemplate(); }

const KoiClaimPopupView& KoiClaimPopupView::Template() { return Platform::Engine::MemoTemplate<&MakeKoiClaimTemplate>(); }

void KoiClaimPopupView::Inject(Lanmere::Tandrel::Injector& in) {
    // Each use of these four checks for null, so the popup still runs without sound, vibration,
    // skins or analytics.
    in(_soundManager, false);
    in(_hapticProvider, false);
    in(_fishSkeletonConfig, false);
    in(_analyticsEventDispatcher, false);
    BaseView::Inject(in);
}

void KoiClaimPopupView::InitializePopup(const KoiClaimPopupModel& model) {
    _model = model;
    if (addToPondButton != nullptr) addToPondButton->GetGameObject().SetActive(false);
}

// Puts the hold on two targets. The hold button calls the press and release methods directly; the
// background goes through its own pair, which first asks IsBackgroundHoldEnabled. The two
// callbacks are stored for later, and the koi's id is kept for the analytics report.
void KoiClaimPopupView::InitButtons(std::function<void()> onClose, std::function<void()> onAddToPond, std::int32_t fishId, bool isTimedKoi) {
    _onCloseAction = std::move(onClose);
    _onAddToPondClicked = std::move(onAddToPond);
    _fishId = fishId;
    if (holdButton != nullptr) {
        holdButton->SetText(SoviLocalization::GetText(HOLD_BUTTON_TEXT_KEY));
        if (Lanmere::Tandrel::View::Button* button = holdButton->Button()) {
            button->PointerDownEvent += TANDREL_LISTENER(this, &KoiClaimPopupView::OnHoldButtonPressed);
            button->PointerUpEvent += TANDREL_LISTENER(this, &KoiClaimPopupView::OnHoldButtonReleased);
        }
    }
    if (bgHoldButton != nullptr) {
        bgHoldButton->PointerDownEvent += TANDREL_LISTENER(this, &KoiClaimPopupView::BgButtonPointerDown);
        bgHoldButton->PointerUpEvent += TANDREL_LISTENER(this, &KoiClaimPopupView::BgButtonPointerUp);
    }
    if (addToPondButton != nullptr) {
        BaseTextButtonModel model;
        model.OnClick += TANDREL_LISTENER(this, &KoiClaimPopupView::OnAddToPondButtonClicked);
        addToPondButton->InitializeButton(model);
        addToPondButton->SetTextAndButtonSize(SoviLocalization::GetText(isTimedKoi ? ADD_TO_COLLECTION_KEY : ADD_TO_POND_KEY), 0, 0);
    }
}

void KoiClaimPopupView::InitText(const std::string& title, const std::string& description, const std::string& holdRelease1Text,
                                 const std::string& holdRelease2Text) {
    if (titleText != nullptr) titleText->SetText(title);
    if (descriptionText != nullptr) descriptionText->SetText(description);
    // Both hints are kept because ChangeInfoText swaps between them when the animation asks; the
    // first one shows from the start.
    _holdToRelease1Text = holdRelease1Text;
    _holdToRelease2Text = holdRelease2Text;
    if (infoText != nullptr) infoText->SetText(holdRelease1Text);
}

void KoiClaimPopupView::InitPanel(int selectedFishCount, std::int32_t fishId, int collectedFishCount) {
    _selectedFishCount = selectedFishCount;
    _fishId = fishId;
    _collectedFishCount = collectedFishCount;
    // The skin goes straight to the bubble, so SetBubbleVFX has to run before this; otherwise the
    // bubble keeps the skin it came with.
    if (_bubbleVFX != nullptr && _fishSkeletonConfig != nullptr) {
        _bubbleVFX->SetKoiSkin(_fishSkeletonConfig->GetSkeletonName(static_cast<FishType>(fishId)));
    }
}

void KoiClaimPopupView::SetBubbleVFX(KoiBubbleVFXController* vfx) {
    _bubbleVFX = vfx;
    // Without a bubble handed over the popup shows one of its own, made from the effect catalogue
    // and gone with the popup.
    if (_bubbleVFX == nullptr && vfxConfig != nullptr && vfxConfig->koiBubbleVFXController != nullptr && bubbleParentRt != nullptr) {
        GameObject& own = GameObject::Instantiate(*vfxConfig->koiBubbleVFXController, &bubbleParentRt->GetGameObject());
        _bubbleVFX = own.GetComponent<KoiBubbleVFXController>();
    }
    if (_bubbleVFX == nullptr || _bubbleVFX->bubbleRt == nullptr || bubbleParentRt == nullptr) return;
    // A bubble handed over was placed and sized for another parent. The lines below reset its
    // position and scale, so it starts in the middle of the stage at its plain size, whatever was
    // done to it before.
    _bubbleVFX->bubbleRt->GetGameObject().SetParent(&bubbleParentRt->GetGameObject(), false);
    _bubbleVFX->bubbleRt->SetAnchoredPosition({0, 0});
    _bubbleVFX->bubbleRt->SetLocalScale({1, 1, 1});
    // The bubble covers the middle of the hold area; with its raycast targets on, a press on the
    // koi would not reach that area.
    _bubbleVFX->SetRaycastTargets(false);
}

// Gathers the parts the animation moves. It is built anew for each sequence, so the bubble is
// looked up again each time: it may have been lent by the caller and be gone by then, in which
// case its fields are left unset.
DailyQuestPanelKoiClaimAnimationModel KoiClaimPopupView::PanelModel() {
    DailyQuestPanelKoiClaimAnimationModel model;
    model.holdDuration = HOLD_DURATION;
    model.rearOverlayImage = rearOverlayImage;
    model.frontOverlayImage = frontOverlayImage;
    model.midOverlayImage = midOverlayImage;
    model.claimFadePanel = claimFadePanel;
    model.rippleVFX = rippleVFX;
    model.chargeVFX = chargeVFX;
    model.explosionVFX = explosionVFX;
    model.explosionGlitterVFX = explosionGlitterVFX;
    model.explosionLensFlareVFX = explosionLensFlareVFX;
    model.chargeVFXRenderer = chargeVFXRenderer;
    model.rippleVFXRenderer = rippleVFXRenderer;
    KoiBubbleVFXController* bubble = _bubbleVFX.Get();
    if (bubble != nullptr) {
        model.bubbleImageRt = bubble->bubbleImageRt;
        model.koiBubbleRt = bubble->bubbleRt;
        model.bubbleKoiSkeletonGraphic = bubble->koiSkeletonGraphic;
        if (bubble->koiSkeletonGraphic != nullptr) model.koiRt = bubble->koiSkeletonGraphic->GetGameObject().GetRectTransform();
    }
    model.bubbleMoveAnimationPreset = bubbleMoveAnimationPreset;
    model.koiBubbleRippleVFX = vfxConfig != nullptr ? vfxConfig->IntroWavePatternVFX() : nullptr;
    model.claimBubbleWispsVFX = claimBubbleWispsVFX;
    model.claimTitleText = titleText;
    model.holdButtonText = holdButton != nullptr ? holdButton->buttonText : nullptr;
    model.claimDescriptionText = descriptionText;
    model.claimInfoText = infoText;
    model.buttonPulseImage = buttonPulseImage;
    model.koiClaimLeftPatternImage = koiClaimLeftPatternImage;
    model.koiClaimRightPatternImage = koiClaimRightPatternImage;
    if (addToPondButton != nullptr) {
        model.addToPondButton = {addToPondButton->backgroundColorImage, addToPondButton->buttonText, addToPondButton->SelfRectTransform()};
    }
    model.buttonEaseIn = buttonEaseIn;
    model.tapPulseParticleRenderer = tapPulseParticleRenderer;
    model.claimBubbleKoiScaleOutCurve = claimBubbleKoiScaleOutCurve;
    model.koiBubbleVFXController = bubble;
    // The popup opens without a background glow: the claim's light texts keep their contrast.
    model.backgroundGlowVFXController = nullptr;
    model.parentRectTransform = panel;
    // The callbacks keep an object reference instead of a plain pointer, because the animation
    // could call them after the popup is destroyed; the test then fails and nothing runs.
    const Platform::Engine::ObjectRef<KoiClaimPopupView> self(this);
    model.claimTextChangeAction = [self](int index) {
        if (self) self.Get()->ChangeInfoText(index);
    };
    model.onOpeningCompleted = [self] {
        if (self) self.Get()->OnOpeningCompleted();
    };
    return model;
}

void KoiClaimPopupView::AnimatePopupOpening(float existingPanelFadeOutDuration) {
    BasePopupView::AnimatePopupOpening(existingPanelFadeOutDuration);
    // Cleared before the opening animation starts and set again by OnOpeningCompleted. Cleared
    // after the call instead, it could undo a completion that the animation reports at once.
    _bgHoldEnabled = false;
    _dailyQuestPanelAnimation.AnimateClaimPopupOpening(PanelModel());
}

void KoiClaimPopupView::OnOpeningCompleted() { _bgHoldEnabled = true; }

// Ends both handles before another sequence starts, so that an old one does not go on moving the
// same parts against the new one.
void KoiClaimPopupView::StopSequences() {
    _koiClaimAnimationSeq.Kill();
    _koiExtraChargeAnimationSeq.Kill();
}

// The start shared by the player's hold and the automatic one. The elapsed time goes back to 0, so
// a hold broken off earlier counts for nothing and the next one needs the full HOLD_DURATION.
void KoiClaimPopupView::StartHold(bool isAuto) {
    _isClaiming = true;
    _holdElapsed = 0;
    if (_holdRoutine.IsRunning()) StopRoutine(_holdRoutine);
    _holdRoutine = StartRoutine(HoldRoutine(isAuto));
    StartChargingEffect();
}

void KoiClaimPopupView::OnHoldButtonPressed() {
    // The button and the background both lead here, so a second press during a hold must not
    // restart it, and a press after the claim must not claim again.
    if (_isClaiming || _isClaimed) return;
    StartHold(false);
    if (_model.OnHoldStartedCallback) _model.OnHoldStartedCallback();
    // Also ends the cancel animation of an earlier release, which may still be running when the
    // player presses again quickly.
    StopSequences();
    _koiClaimAnimationSeq = _dailyQuestPanelAnimation.AnimateKoiClaimHold(PanelModel());
    if (_soundManager != nullptr) {
        _holdSource = Platform::Engine::ObjectRef<Platform::Engine::AudioSource>(_soundManager->PlayKoiClaimHold());
    }
}

void KoiClaimPopupView::OnHoldButtonReleased() {
    // A release means nothing in three cases: no hold is under way, the hold has just completed
    // and emptied its routine, or the hold is the automatic one, which runs to its end whatever
    // the player does.
    if (!_isClaiming || !_holdRoutine.IsRunning() || _holdListenersRemoved) return;
    StopRoutine(_holdRoutine);
    StopChargingEffect();
    _isClaiming = false;
    if (_model.OnHoldEndedCallback) _model.OnHoldEndedCallback();
    // Lets the next hold start its extra charge again when it reaches the halfway point.
    _hasChargingStarted = false;
    StopSequences();
    _koiClaimAnimationSeq = _dailyQuestPanelAnimation.AnimateKoiClaimCancelled(PanelModel());
    if (Platform::Engine::AudioSource* source = _holdSource.Get()) {
        // The fade gets its own reference to the source, so it stays with this sound even if a new
        // press puts another in _holdSource meanwhile.
        StartRoutine(HoldSoundFadeRoutine(_holdSource, source->Volume()));
    }
}

void KoiClaimPopupView::BgButtonPointerDown() {
    if (!IsBackgroundHoldEnabled() || _isClaiming) return;
    OnHoldButtonPressed();
}

void KoiClaimPopupView::BgButtonPointerUp() {
    if (!IsBackgroundHoldEnabled() || !_isClaiming) return;
    OnHoldButtonReleased();
}

void KoiClaimPopupView::OnAutoClaimStarted() {
    // A player's hold that is running or complete takes precedence over the automatic one.
    if (_isClaiming || _isClaimed) return;
    // From here the player cannot break the hold: this flag stops the release method, the hold
    // button loses its listeners and the background hold is switched off.
    _holdListenersRemoved = true;
    if (holdButton != nullptr && holdButton->Button() != nullptr) {
        holdButton->Button()->PointerDownEvent -= TANDREL_LISTENER(this, &KoiClaimPopupView::OnHoldButtonPressed);
        holdButton->Button()->PointerUpEvent -= TANDREL_LISTENER(this, &KoiClaimPopupView::OnHoldButtonReleased);
    }
    _bgHoldEnabled = false;
    // Unlike a player's press, this path reports no hold start to the model and plays no hold
    // sound.
    StartHold(true);
    StopSequences();
    _koiClaimAnimationSeq = _dailyQuestPanelAnimation.AnimateKoiClaimHold(PanelModel());
}

// Adds up frame time until HOLD_DURATION is reached, then completes the claim. A frame without a
// running application adds 0.
Platform::Engine::Routine KoiClaimPopupView::HoldRoutine(bool isAuto) {
    for (;;) {
        const auto* app = Platform::Engine::Application::TryCurrent();
        _holdElapsed += app != nullptr ? static_cast<float>(app->DeltaTime()) : 0.0f;
        // Comes before the end test, so even one long frame that fills the whole hold still starts
        // the extra charge.
        NormalizedPressTime(_holdElapsed / HOLD_DURATION);
        if (_holdElapsed >= HOLD_DURATION) break;
        co_await Platform::Engine::NextFrame{};
    }
    // Leaves one frame between the full charge and the claim. The routine still counts as running
    // here, so a release in this frame cancels the hold.
    co_await Platform::Engine::NextFrame{};
    OnHoldCompleted(isAuto);
}

// Starts the extra charge once per hold, at its half: 0.49 does nothing, 0.5 starts it, and the
// flag turns away the frames after that. It plays beside the main hold sequence and therefore has
// a handle of its own.
void KoiClaimPopupView::NormalizedPressTime(float normalizedTime) {
    if (_hasChargingStarted || normalizedTime < 0.5f) return;
    _hasChargingStarted = true;
    _koiExtraChargeAnimationSeq.Kill();
    _koiExtraChargeAnimationSeq = _dailyQuestPanelAnimation.AnimateKoiClaimExtraCharge(PanelModel());
}

void KoiClaimPopupView::ChangeInfoText(int textIndex) {
    // The index comes from the animation: 0 is the first hint and 1 the second. Any other number
    // leaves the text and the count as they are.
    if (textIndex != 0 && textIndex != 1) return;
    ++_infoTextChanges;
    if (infoText != nullptr) infoText->SetText(textIndex == 0 ? _holdToRelease1Text : _holdToRelease2Text);
}

void KoiClaimPopupView::OnHoldCompleted(bool isAuto) {
    // This method runs from inside the hold routine. Emptying the handle first means that the
    // player's finger, often still down, causes no cancel when it lifts.
    _holdRoutine = {};
    if (_analyticsEventDispatcher != nullptr) _analyticsEventDispatcher->OnKoiHoldToClaimCompleted(_fishId, isAuto);
    StopSequences();
    _koiClaimAnimationSeq = _dailyQuestPanelAnimation.AnimateClaimCompletion(PanelModel());
    if (holdButton != nullptr) holdButton->GetGameObject().SetActive(false);
    _bgHoldRemoved = true;
    if (bgHoldButton != nullptr) {
        bgHoldButton->PointerDownEvent -= TANDREL_LISTENER(this, &KoiClaimPopupView::BgButtonPointerDown);
        bgHoldButton->PointerUpEvent -= TANDREL_LISTENER(this, &KoiClaimPopupView::BgButtonPointerUp);
    }
    if (_hapticProvider != nullptr) _hapticProvider->PlayHaptic(VibrationType::Success);
    // Set before the callback runs and before _isClaiming falls. At least one of the two flags is
    // therefore true throughout, and a press arriving from within the callback cannot start a
    // second hold.
    _isClaimed = true;
    if (_model.OnClaimedCallback) _model.OnClaimedCallback();
    _isClaiming = false;
    if (_soundManager != nullptr) _soundManager->PlayKoiClaimHoldXplode();
    if (addToPondButton != nullptr) addToPondButton->GetGameObject().SetActive(true);
    if (rearOverlayImage != nullptr) rearOverlayImage->GetGameObject().SetActive(false);
}

void KoiClaimPopupView::StartChargingEffect() {
    // Stops a rhythm left from an earlier hold, so two never vibrate at once.
    StopChargingEffect();
    _chargingRoutine = StartRoutine(ChargingRoutine());
}

void KoiClaimPopupView::StopChargingEffect() {
    if (_chargingRoutine.IsRunning()) StopRoutine(_chargingRoutine);
    _chargingRoutine = {};
}

// Paces the vibrations of one hold. The curve's value at the held fraction is the wait in seconds
// until the next pulse; pulses are light in the first half and medium in the second. If the hold
// were 2 s and the curve a flat 0.25, there would be four light pulses, from 0 to 0.75 s, then
// four medium ones, from 1 to 1.75 s, and the completion pulse at 2 s.
Platform::Engine::Routine KoiClaimPopupView::ChargingRoutine() {
    TriggerInitialTapHaptic();
    float elapsed = 0;
    while (elapsed < HOLD_DURATION * 0.5f) {
        TriggerChargingHaptic();
        const float wait = chargingHapticCurve.Evaluate(elapsed / HOLD_DURATION);
        // With a wait of 0 or less the elapsed time would not grow and the loop would not end, so
        // this half is cut short.
        if (wait <= 0) break;
        co_await Platform::Engine::WaitSeconds{wait};
        // Adds the wait that was asked for, not measured frame time as HoldRoutine does, so the
        // last pulse can come slightly off the moment of the claim.
        elapsed += wait;
    }
    while (elapsed < HOLD_DURATION) {
        TriggerExtraChargingHaptic();
        const float wait = chargingHapticCurve.Evaluate(elapsed / HOLD_DURATION);
        if (wait <= 0) break;
        co_await Platform::Engine::WaitSeconds{wait};
        elapsed += wait;
    }
    TriggerChargingCompletedHaptic();
}

Platform::Engine::Routine KoiClaimPopupView::HoldSoundFadeRoutine(Platform::Engine::ObjectRef<Platform::Engine::AudioSource> source,
                                                                  float startVolume) {
    float t = 0;
    while (t < 1) {
        co_await Platform::Engine::NextFrame{};
        const auto* app = Platform::Engine::Application::TryCurrent();
        // The factor 2 makes the fade last half a second: at 60 frames a second t grows by about
        // 0.033 a frame and reaches 1 after some 30 frames.
        t += 2 * (app != nullptr ? static_cast<float>(app->DeltaTime()) : 0.0f);
        // The cap keeps a long last frame from giving a volume below 0. If the source is destroyed
        // midway, the loop runs out without touching it.
        if (Platform::Engine::AudioSource* playing = source.Get()) playing->SetVolume(startVolume * (1 - std::min(t, 1.0f)));
    }
}

float KoiClaimPopupView::HoldSoundVolume() const {
    const Platform::Engine::AudioSource* source = _holdSource.Get();
    // Gives 0 both before a hold sound has played and after its source is gone.
    return source != nullptr ? source->Volume() : 0.0f;
}

void KoiClaimPopupView::TriggerInitialTapHaptic() {
    if (_hapticProvider != nullptr) _hapticProvider->PlayHaptic(VibrationType::Success);
}
void KoiClaimPopupView::TriggerChargingHaptic() {
    if (_hapticProvider != nullptr) _hapticProvider->PlayHaptic(VibrationType::Light);
}
void KoiClaimPopupView::TriggerExtraChargingHaptic() {
    if (_hapticProvider != nullptr) _hapticProvider->PlayHaptic(VibrationType::Medium);
}
void KoiClaimPopupView::TriggerChargingCompletedHaptic() {
    if (_hapticProvider != nullptr) _hapticProvider->PlayHaptic(VibrationType::Failure);
}

void KoiClaimPopupView::OnAddToPondButtonClicked() {
    if (_hapticProvider != nullptr) _hapticProvider->PlayHaptic(VibrationType::Medium);
    // The callback is taken out before it is called, so a second click, or one made while it runs,
    // does not add the koi twice.
    if (auto add = std::exchange(_onAddToPondClicked, nullptr)) add();
}

bool KoiClaimPopupView::CloseByBackKey() {
    // Until the koi is released the back key is refused. After that it presses the add-to-pond
    // button, so leaving by key takes the same path as a tap.
    if (!_isClaimed) return false;
    return PressIfLive(addToPondButton);
}

void KoiClaimPopupView::OnDestroy() {
    StopSequences();
    // A popup gone while its release slows the game (its scene ended) puts the game's pace back.
    _dailyQuestPanelAnimation.Stop();
    BasePopupView::OnDestroy();
}

// Points the clone's fields at its own parts instead of the template's. A part field newly set in
// the template function needs a line here as well, or each opened popup would change the
// template's object.
void KoiClaimPopupView::RemapReferences(const Platform::Engine::CloneMap& map) {
    BasePopupView::RemapReferences(map);
    map.Remap(titleText);
    map.Remap(descriptionText);
    map.Remap(infoText);
    map.Remap(holdButton);
    map.Remap(addToPondButton);
    map.Remap(rearOverlayImage);
    map.Remap(frontOverlayImage);
    map.Remap(midOverlayImage);
    map.Remap(buttonPulseImage);
    map.Remap(claimFadePanel);
    map.Remap(koiClaimLeftPatternImage);
    map.Remap(koiClaimRightPatternImage);
    map.Remap(rippleVFX);
    map.Remap(chargeVFX);
    map.Remap(explosionVFX);
    map.Remap(explosionGlitterVFX);
    map.Remap(explosionLensFlareVFX);
    map.Remap(chargeVFXRenderer);
    map.Remap(rippleVFXRenderer);
    map.Remap(tapPulseParticleRenderer);
    map.Remap(claimBubbleWispsVFX);
    map.Remap(bubbleParentRt);
    map.Remap(bgHoldButton);
}

}  // namespace Game
