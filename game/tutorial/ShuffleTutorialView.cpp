#include "game/tutorial/ShuffleTutorialView.h"

#include <utility>

#include "framework/injection/Injector.h"
#include "game/core/wheel/WheelView.h"
#include "game/presentation/AnimationConfig.h"
#include "game/presentation/PulseHelper.h"
#include "game/presentation/TextAnimation.h"
#include "game/presentation/VFXConfig.h"
#include "game/shell/MonoActionService.h"
#include "game/shell/localization/LocalizedText.h"
#include "game/shell/localization/SoviLocalization.h"
#include "game/tutorial/ShuffleTutorialController.h"
#include "game/tutorial/TutorialAnimation.h"
#include "game/ui/layout/TemplateLayout.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MemoTemplate.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/ui/DrawnShape.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace Game {

using Platform::Engine::GameObject;
using Platform::Engine::Image;
using Platform::Engine::RectTransform;

namespace {

constexpr Platform::Engine::Color SHUFFLE_PANEL_COLOR{0.10f, 0.12f, 0.22f, 0.9f};
constexpr float SHUFFLE_PANEL_WIDTH = 320;
constexpr float SHUFFLE_TEXT_WIDTH = 280;

ShuffleTutorialView& MakeShuffleTutorialTemplate() {
    using namespace TemplateLayout;
    GameObject& root = GameObject::CreateTemplate("ShuffleTutorial");
    auto& self = Stretch(root.AddComponent<RectTransform>());
    RectTransform& panel = Centred(root, "Panel", {0, 0}, {SHUFFLE_PANEL_WIDTH, 80});
    auto& panelImage = panel.GetGameObject().AddComponent<Image>();
    panelImage.SetSprite(Platform::Engine::Sprite::Create(Platform::Engine::Texture2D::RoundedRectangle(96, 96, 28),
                                                          Platform::Engine::Vector4{32, 32, 32, 32}));
    panelImage.SetColor(SHUFFLE_PANEL_COLOR);
    panelImage.SetRaycastTarget(false);
    Platform::Engine::DrawnShape::Mark(panelImage);
    Platform::Engine::Text& text = CentredText(panel.GetGameObject(), "Text", {0, 0}, {SHUFFLE_TEXT_WIDTH, 40}, 22);
    RectTransform* textRect = text.GetGameObject().GetRectTransform();
    textRect->SetAnchors({0.5f, 1}, {0.5f, 1});
    textRect->SetPivot({0.5f, 1});
    text.SetVerticalOverflow(Platform::Engine::VerticalWrapMode::Overflow);
    text.GetGameObject().AddComponent<LocalizedText>(ShuffleTutorialController::TEXT_KEY, &text);

    auto& view = root.AddComponent<ShuffleTutorialView>();
    view.selfRectTransform = &self;
    view.panel = &panel;
    view.animatedBgRect = &panel;
    view.panelRectTransform = &panel;
    view.panelImage = &panelImage;
    view.tutorialTextRectTransform = textRect;
    view.tutorialText = &text;
    return view;
}

}  // namespace

const ShuffleTutorialView& ShuffleTutorialView::Template() { return Platform::Engine::MemoTemplate<&MakeShuffleTutorialTemplate>(); }

void ShuffleTutorialView::Inject(Lanmere::Tandrel::Injector& in) {
    in(_wheelView, false);
    in(_pulseHelper, false);
    in(_monoActionService, false);
    BaseView::Inject(in);
}

void ShuffleTutorialView::SetTutorial(const PanelTutorialData& data) {
    if (tutorialText != nullptr) tutorialText->SetText(SoviLocalization::GetText(data.tutorialTextKey));
    _tutorialPlacementData = data.placementData;
    tutorialReason = data.tutorialReason;
    SetPanelSize();
    // The panel shows, in its place, when its text comes in.
    if (panelRectTransform != nullptr) panelRectTransform->GetGameObject().SetActive(false);
}

void ShuffleTutorialView::AnimateOpening() {
    _textAnimation = std::make_shared<TextAnimation>();
    auto model = std::make_shared<ShuffleTutorialAnimationModel>();
    model->tutorialText = tutorialText;
    model->fadePanel = FadeView();
    model->pulseHelper = _pulseHelper;
    const std::string reason = tutorialReason;
    model->tutorialNameKeyAction = [reason] { return reason; };
    if (_wheelView != nullptr) {
        model->tutorialButtonRt = _wheelView->ShuffleButtonRectTransform();
        model->tutorialButtonImage = _wheelView->ShuffleButtonImage();
    }
    if (vfxConfig != nullptr) model->tutorialButtonPulseParticle = vfxConfig->ShuffleButtonNotificationPulseVFX();
    if (_canvasOverrideAction) {
        model->canvasOverrideSortingAction += Lanmere::Tandrel::Listener<void()>::FromCallable(_canvasOverrideAction);
    }
    Platform::Engine::ObjectRef<ShuffleTutorialView> self(this);
    model->animateTextAction += Lanmere::Tandrel::Listener<void()>::FromCallable([self] {
        if (ShuffleTutorialView* view = self.Get()) view->AnimateTextIn();
    });
    _animation = std::make_shared<ShuffleTutorialAnimation>();
    _sequence = _animation->AnimateShuffleTutorial(model);
    // The animation's steps run on it: it lives as long as its sequence does.
    _sequence.AppendCallback([animation = _animation] {});
}

void ShuffleTutorialView::AnimateTextIn() {
    if (panelRectTransform != nullptr) panelRectTransform->GetGameObject().SetActive(true);
    SetTutorialPlacement(_tutorialPlacementData);
    if (_textAnimation == nullptr || _monoActionService == nullptr || tutorialText == nullptr) return;
    auto textModel = std::make_shared<TextAnimationModel>();
    textModel->textComponent = tutorialText;
    if (animationConfig != nullptr) textModel->textAnimationPreset = animationConfig->defaultTextFadeInAnimationPreset;
    textModel->monoActionService = _monoActionService;
    textModel->fadeOutDuration = TEXT_FADE_OUT_DURATION;
    _textAnimation->AnimateText(textModel);
}

void ShuffleTutorialView::AnimateClosing() {
    // A tutorial ended before its entrance did stops it: no reveal or pulse after the close.
    if (!_sequence.IsEmpty()) _sequence.Kill();
    if (_textAnimation != nullptr) _textAnimation->FadeAnimatedText({});
}

}  // namespace Game
