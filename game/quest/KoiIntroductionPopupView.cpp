/*
 * Builds the koi introduction popup's object tree in code, fills it with texts and a koi bubble,
 * and plays its opening. The koi has to be set before the opening is animated, because the
 * animation model takes the bubble pointer as it stands at that moment. A panel tap, a button
 * click and the back key share one stored action, and whichever comes first uses it up.
 */
#include "game/quest/KoiIntroductionPopupView.h"

#include <utility>

#include "framework/injection/Injector.h"
#include "framework/listeners/Listener.h"
#include "framework/tools/SafeListenerExtensions.h"
#include "framework/ui/Button.h"
#include "game/animations/KoiBubbleVFXController.h"
#include "game/animations/KoiIntroductionPopupAnimation.h"
#include "game/presentation/BaseAnimationModel.h"
#include "game/presentation/VFXConfig.h"
#include "game/quest/FishSkeletonConfig.h"
#include "game/ui/buttons/BaseTextButtonModel.h"
#include "game/ui/buttons/TextButtonView.h"
#include "game/ui/layout/TemplateLayout.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MemoTemplate.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace Game {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Image;
using Platform::Engine::RectTransform;

// The circle texture is drawn at the rect's own size. Raycasts are off because the glows lie over
// the full-screen panel and would otherwise swallow taps meant for it.
Image& KoiIntroGlow(GameObject& parent, const char* name, float size, Platform::Engine::Color color) {
    RectTransform& rect = TemplateLayout::Centred(parent, name, {0, 0}, {size, size});
    auto& image = rect.GetGameObject().AddComponent<Image>();
    image.SetSprite(Platform::Engine::Sprite::Create(Platform::Engine::Texture2D::Circle(static_cast<int>(size))));
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return image;
}

KoiIntroductionPopupView& MakeKoiIntroductionTemplate() {
    using namespace TemplateLayout;
    GameObject& root = GameObject::CreateTemplate("KoiIntroductionPopupView");
    Stretch(root.AddComponent<RectTransform>());
    auto& view = root.AddComponent<KoiIntroductionPopupView>();
    // The dark water behind, which is also the panel a tap anywhere lands on.
    view.fadeImage = &AddImage(root, "CloseButtonPanel", {0, 0}, {1, 1}, {0.01f, 0.09f, 0.13f, 0.88f});
    view.fadeImage->SetRaycastTarget(true);
    view.closeButtonPanel = &view.fadeImage->GetGameObject().AddComponent<Lanmere::Tandrel::View::Button>();
    RectTransform& panel = Stretch(Centred(root, "Panel", {0, 0}, {0, 0}));
    view.panel = &panel;
    GameObject& panelObject = panel.GetGameObject();
    // The stage's children run from back to front: pulse, rear overlay, bubble, front overlay.
    // Keep this order, since the bubble has to sit between the overlays. The pulse starts with
    // alpha 0; the opening is handed _pulseColor for it.
    RectTransform& stage = Centred(panelObject, "BubbleStage", {0, 110}, {240, 240});
    GameObject& stageObject = stage.GetGameObject();
    view.pulseImage = &KoiIntroGlow(stageObject, "Pulse", 260, {0.15f, 0.77f, 0.79f, 0});
    view.rearOverlayImage = &KoiIntroGlow(stageObject, "RearOverlay", 220, {0.5f, 0.9f, 1, 0.3f});
    RectTransform& bubbleParent = Centred(stageObject, "BubbleParent", {0, 0}, {90, 90});
    // Doubles the 90-unit bubble to 180, which just fits inside the 190-unit front overlay.
    bubbleParent.SetLocalScale({2, 2, 1});
    view.bubbleParent = &bubbleParent;
    view.frontOverlayImage = &KoiIntroGlow(stageObject, "FrontOverlay", 190, {1, 1, 1, 0.08f});
    view.titleText = &CentredText(panelObject, "Title", {0, -60}, {340, 44}, 30);
    view.descriptionText = &CentredText(panelObject, "Description", {0, -120}, {320, 70}, 18);
    view.descriptionText->SetColor({0.8f, 0.95f, 1, 1});

    RectTransform& buttonRect = Centred(panelObject, "TapToContinue", {0, -300}, {240, 40});
    GameObject& buttonObject = buttonRect.GetGameObject();
    auto& hit = buttonObject.AddComponent<Image>();
    hit.SetColor({1, 1, 1, 0});
    auto& button = buttonObject.AddComponent<TextButtonView>();
    button.selfRectTransform = &buttonRect;
    button.backGroundRectTransform = &buttonRect;
    button.backgroundColorImage = &hit;
    button.button = &buttonObject.AddComponent<Lanmere::Tandrel::View::Button>();
    button.buttonText = &CentredText(buttonObject, "Label", {0, 0}, {240, 40}, 17);
    view.tapToContinueButton = &button;
    return view;
}

}  // namespace

KoiIntroductionPopupView& KoiIntroductionPopupView::MakeTemplate() { return MakeKoiIntroductionTemplate(); }

const KoiIntroductionPopupView& KoiIntroductionPopupView::Template() {
    return Platform::Engine::MemoTemplate<&MakeKoiIntroductionTemplate>();
}

void KoiIntroductionPopupView::Inject(Lanmere::Tandrel::Injector& in) {
    in(_fishSkeletonConfig, false);
    BaseView::Inject(in);
}

void KoiIntroductionPopupView::EditTexts(const std::string& title, const std::string& description) {
    if (titleText != nullptr) titleText->SetText(title);
    if (descriptionText != nullptr) descriptionText->SetText(description);
}

// The action is copied into a closure, so it outlives the caller's model. The override follows
// InitializeButton, which is handed the same OnClick, so that button and panel both end in
// OnCloseButtonClicked.
void KoiIntroductionPopupView::InitTapToCloseButton(const BaseTextButtonModel& model) {
    if (tapToContinueButton != nullptr) tapToContinueButton->InitializeButton(model);
    const BaseTextButtonModel::Action click = model.OnClick;
    _onTapToContinue = [click] { Lanmere::Tandrel::Tools::SafeInvoke(click); };
    if (closeButtonPanel != nullptr) {
        closeButtonPanel->ButtonClickEvent += TANDREL_LISTENER(this, &KoiIntroductionPopupView::OnCloseButtonClicked);
    }
    // The button's own click goes the same once-only way.
    if (tapToContinueButton != nullptr) {
        tapToContinueButton->OverrideButtonClickAction(TANDREL_LISTENER(this, &KoiIntroductionPopupView::OnCloseButtonClicked));
    }
}

// The action is moved out before it runs, so a second tap, or a call made from inside the action,
// finds it empty and does nothing. The local copy also keeps the callable alive if running it
// destroys this view.
void KoiIntroductionPopupView::OnCloseButtonClicked() {
    if (auto tap = std::exchange(_onTapToContinue, nullptr)) tap();
}

// Once a bubble exists, later calls reuse it and just change the skin. Its raycasts are switched
// off to let taps through to the panel. Without the config, its bubble or the parent, the popup
// goes on with no bubble.
void KoiIntroductionPopupView::SetKoi(std::int32_t fishId) {
    if (bubbleVFXController == nullptr && vfxConfig != nullptr && vfxConfig->koiBubbleVFXController != nullptr && bubbleParent != nullptr) {
        GameObject& bubble = GameObject::Instantiate(*vfxConfig->koiBubbleVFXController, &bubbleParent->GetGameObject());
        bubbleVFXController = bubble.GetComponent<KoiBubbleVFXController>();
        if (bubbleVFXController != nullptr) bubbleVFXController->SetRaycastTargets(false);
    }
    // Id 0 is a valid koi; a negative id keeps the bubble's present skin.
    if (bubbleVFXController != nullptr && _fishSkeletonConfig != nullptr && fishId >= 0) {
        bubbleVFXController->SetKoiSkin(_fishSkeletonConfig->GetSkeletonName(static_cast<FishType>(fishId)));
    }
}

void KoiIntroductionPopupView::AnimatePopupOpening(float existingPanelFadeOutDuration) {
    BasePopupView::AnimatePopupOpening(existingPanelFadeOutDuration);
    KoiIntroductionPopupAnimationModel model;
    model.titleText = titleText;
    model.descriptionText = descriptionText;
    model.fadeImage = fadeImage;
    model.rearOverlayImage = rearOverlayImage;
    model.frontOverlayImage = frontOverlayImage;
    model.bubbleVFXController = bubbleVFXController;
    model.tapToContinueButton = tapToContinueButton != nullptr ? tapToContinueButton->SelfRectTransform() : nullptr;
    model.pulseImage = pulseImage;
    model.pulseColor = _pulseColor;
    // A running opening is killed first, so that two sequences don't drive the same graphics.
    _opening.Kill();
    _opening = KoiIntroductionPopupAnimation().AnimateKoiIntroductionPopupIn(model);
}

// Returns false while the button is still hidden or once the action is used up; true means the key
// was taken as a tap.
bool KoiIntroductionPopupView::CloseByBackKey() {
    if (!_onTapToContinue || tapToContinueButton == nullptr || !tapToContinueButton->GetGameObject().ActiveInHierarchy()) return false;
    OnCloseButtonClicked();
    return true;
}

// The opening was given raw pointers to this view's graphics, so it is stopped before they go.
void KoiIntroductionPopupView::OnDestroy() {
    _opening.Kill();
    BasePopupView::OnDestroy();
}

// The defaulted copy constructor copies pointers that still lead into the source tree; this turns
// them to the clone's own objects. A new field pointing into the tree needs a line here.
void KoiIntroductionPopupView::RemapReferences(const Platform::Engine::CloneMap& map) {
    BasePopupView::RemapReferences(map);
    map.Remap(titleText);
    map.Remap(descriptionText);
    map.Remap(tapToContinueButton);
    map.Remap(pulseImage);
    map.Remap(fadeImage);
    map.Remap(rearOverlayImage);
    map.Remap(frontOverlayImage);
    map.Remap(bubbleParent);
    map.Remap(bubbleVFXController);
    map.Remap(closeButtonPanel);
}

}  // namespace Game
