/*
 * Builds the popup of the vase-repair event as a template in code and drives a copy of it through
 * its screens: the progress card, a claim with its tap prompt, the completed screen, the share
 * screen and the expired one. InitializeView comes first, because it stores the model and the
 * state that the other methods read and sets the card to the numbers the opening starts from. An
 * opening animation then fades the card in and ends in OnProgressViewFadeIn, which runs the bar
 * and, for a claim, goes on to the scene's animation and the tap button. The screens share one
 * layout and take turns through the alpha of their groups, so a method that shows one also clears
 * what another left behind. The longer sequences are kept in members so that a later screen can
 * stop them.
 */
#include "game/seasonal/KintsugiPopupView.h"

#include <utility>

#include "framework/listeners/Listener.h"
#include "framework/ui/Button.h"
#include "game/presentation/PresentationTweens.h"
#include "game/presentation/Sound.h"
#include "game/presentation/SoundManager.h"
#include "game/profile/GallerySaverAndroid.h"
#include "game/profile/UiCaptureAndShare.h"
#include "game/shell/MonoActionService.h"
#include "game/seasonal/KintsugiPopupBackgroundView.h"
#include "game/seasonal/KintsugiProgressView.h"
#include "game/seasonal/WeeklyEventPopupParts.h"
#include "game/seasonal/ui/UIAlphaAdjuster.h"
#include "game/ui/buttons/BaseButtonModel.h"
#include "game/ui/buttons/BaseTextButtonModel.h"
#include "game/ui/buttons/IconButtonView.h"
#include "game/ui/buttons/RoundCloseButton.h"
#include "game/ui/buttons/RoundedButtonView.h"
#include "game/ui/layout/TemplateLayout.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogConsole.h"
#include "platform/engine/MemoTemplate.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tweens.h"
#include "sdk/core/localization/Localization.h"

namespace Game {
namespace {

using Platform::Engine::CanvasGroup;
using Platform::Engine::Color;
using Platform::Engine::GameObject;
using Platform::Engine::Image;
using Platform::Engine::RectTransform;
using Platform::Engine::Text;
namespace Parts = WeeklyEventPopupParts;

constexpr Color KINTSUGI_INK{0.27f, 0.16f, 0.13f, 1};
constexpr Color KINTSUGI_BUTTON{0.36f, 0.16f, 0.18f, 1};
// What the parts span about the centre: from the close button's top (y 402) to the share button's
// bottom (y -328), and the close button's right edge (x 182), with a few units of room.
constexpr Platform::Engine::Vector2 LAYOUT_EXTENT{372, 816};

// Main, complete, share and expired are groups stacked in the same layout, and their parts reuse
// the same spots: the card and the share button both sit at y -300, the three descriptions at y
// 232. Main starts visible and the other three at alpha 0, so a new part belongs in the group
// whose alpha it should follow.
KintsugiPopupView& MakeKintsugiPopupTemplate() {
    using Lanmere::Corvane::Tools::Localization;
    GameObject& root = GameObject::CreateTemplate("KintsugiPopupView");
    auto& rootRect = root.AddComponent<RectTransform>();
    TemplateLayout::Stretch(rootRect);
    auto& view = root.AddComponent<KintsugiPopupView>();
    view.panel = &rootRect;
    // The extent reaches equally far to both sides of the centre, so the farthest part decides it:
    // 2 x 182 = 364 plus 8 of room gives 372 across, and 2 x 402 = 804 plus 12 gives 816 up and
    // down. A part placed farther out needs a larger extent.
    GameObject& layout = Parts::FittedLayout(root, LAYOUT_EXTENT);
    // The share picture: the whole screen of the popup, saved through the gallery saver beside it.
    root.AddComponent<UiCaptureAndShare>().targetRect = &rootRect;
    root.AddComponent<GallerySaverAndroid>();

    // Group also fills the canvas group field it is given, which is why the panels below can set
    // their alpha right after the call.
    GameObject& main = Parts::Group(layout, "Main", view.mainCanvasGroup);
    view.headerText = &Parts::Label(main, "Header", {0, 350}, {340, 44}, 30, KINTSUGI_INK);
    view.timerText = &Parts::Label(main, "Timer", {0, 312}, {300, 28}, 18, KINTSUGI_INK);
    view.progressHeaderText = &Parts::Label(main, "StageHeader", {0, 276}, {300, 28}, 20, KINTSUGI_INK);
    view.progressDescriptionText = &Parts::Label(main, "Description", {0, 232}, {330, 52}, 17, KINTSUGI_INK);
    KintsugiProgressView& card = KintsugiProgressView::MakeTemplate();
    card.GetGameObject().SetParent(&main);
    if (auto* rect = card.GetGameObject().GetComponent<RectTransform>()) {
        // Anchors and pivot go to the middle so that y -300 is measured from the layout's centre,
        // as for the other parts.
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->SetPivot({0.5f, 0.5f});
        rect->SetAnchoredPosition({0, -300});
    }
    view.progressView = &card;

    // The tap that sets the piece takes the whole screen below the header, without a picture of
    // its own: the prompt above the card is what the player reads. It spans the screen, not the
    // fitted layout, and lies below the close button on any window.
    GameObject& tap = TemplateLayout::TemplateChild(root, "TapButton");
    RectTransform& tapRect = TemplateLayout::Place(tap, root, {0, 0}, {1, 0.78f});
    view.tapButton = &Parts::Button(tapRect, {1, 1, 1, 0});
    // Inactive until SetTapButtonInteractable(true) has run out its delay; otherwise it would take
    // the taps of an ordinary opening.
    view.tapButton->GetGameObject().SetActive(false);
    RectTransform& promptRect = TemplateLayout::Centred(layout, "TapToPlace", {0, -230}, {330, 30});
    view.tapToPlaceTextObject = &promptRect.GetGameObject();
    view.tapToPlaceText = &Parts::Label(promptRect.GetGameObject(), "Text", {0, 0}, {330, 30}, 19, KINTSUGI_INK);
    view.tapToPlaceTextObject->SetActive(false);

    GameObject& complete = Parts::Group(layout, "CompletePanel", view.completePanelCanvasGroup);
    view.completePanelCanvasGroup->SetAlpha(0);
    view.completeDescriptionText = &Parts::Label(complete, "Description", {0, 232}, {330, 52}, 18, KINTSUGI_INK);
    view.openSharePanelButton = &Parts::Button(TemplateLayout::Centred(complete, "OpenSharePanelButton", {0, -300}, {240, 56}), KINTSUGI_BUTTON);

    GameObject& share = Parts::Group(layout, "SharePanel", view.sharePanelCanvasGroup);
    view.sharePanelCanvasGroup->SetAlpha(0);
    RectTransform& logo = TemplateLayout::Centred(share, "Logo", {0, 330}, {110, 110});
    view.logoImage = &logo.GetGameObject().AddComponent<Image>();
    view.logoImage->SetSprite(Platform::Engine::Sprite::Create(Platform::Engine::Texture2D::Circle(56)));
    // The logo is clear by its own colour as well as by its group, so raising the group's alpha
    // alone does not show it. The share screen's animation gets the image separately for this
    // reason.
    view.logoImage->SetColor({0.85f, 0.67f, 0.3f, 0});

    GameObject& expired = Parts::Group(layout, "ExpiredPanel", view.expiredPanelCanvasGroup);
    view.expiredPanelCanvasGroup->SetAlpha(0);
    // No field of the view refers to this label: InitializeView finds it as the first child of the
    // expired group, so nothing may be put into the group before it.
    Parts::Label(expired, "Text", {0, 232}, {330, 60}, 20, KINTSUGI_INK);

    view.closeButton = &MakeRoundCloseButton(layout, {160, 380}, KINTSUGI_INK);
    return view;
}

}  // namespace

// The pointers copied here still name the template's parts until RemapReferences exchanges them
// for the copy's own, so a new part needs a line in both places. The model, the state, the
// background and the running sequences are left out on purpose of the list: a copy begins without
// an opening. The ambient track is loaded anew instead of being taken from the other view.
KintsugiPopupView::KintsugiPopupView(const KintsugiPopupView& other)
    : Cloneable(other),
      headerText(other.headerText),
      timerText(other.timerText),
      progressDescriptionText(other.progressDescriptionText),
      completeDescriptionText(other.completeDescriptionText),
      progressHeaderText(other.progressHeaderText),
      openSharePanelButton(other.openSharePanelButton),
      progressView(other.progressView),
      mainCanvasGroup(other.mainCanvasGroup),
      completePanelCanvasGroup(other.completePanelCanvasGroup),
      sharePanelCanvasGroup(other.sharePanelCanvasGroup),
      expiredPanelCanvasGroup(other.expiredPanelCanvasGroup),
      tapButton(other.tapButton),
      logoImage(other.logoImage),
      tapToPlaceTextObject(other.tapToPlaceTextObject),
      tapToPlaceText(other.tapToPlaceText),
      _ambientTrack(CompoundTrack::Load(AMBIENT_TRACK)) {}

// Stops the sequences the view holds, since they animate its texts and groups and would otherwise
// run on after it. A new sequence member has to join this list; the opening delay has its own line
// because it is not a Sequence.
KintsugiPopupView::~KintsugiPopupView() {
    for (Platform::Tween::Sequence* sequence : {&_opening, &_mainFade, &_completedOpening, &_shareSequence, &_sharePanelFade, &_tapSequence}) {
        sequence->Kill();
    }
    _openingDelay.Kill();
}

// Builds a further template at each call, while Template() goes through MemoTemplate to share one.
KintsugiPopupView& KintsugiPopupView::MakeTemplate() { return MakeKintsugiPopupTemplate(); }

const KintsugiPopupView& KintsugiPopupView::Template() { return Platform::Engine::MemoTemplate<&MakeKintsugiPopupTemplate>(); }

// Names the same maker as SetInstantiatedKintsugiPopupBackgroundView, which reads the vase's rest
// position from this template. The two have to stay the same, or the vase would be put back at
// another scene's height.
const KintsugiPopupBackgroundView* KintsugiPopupView::BackgroundTemplate() const {
    return &Platform::Engine::MemoTemplate<&KintsugiPopupBackgroundView::MakeTemplate>();
}

// Takes the scene in as the view's first child, so that it is drawn behind the interface. Null is
// accepted and leaves the view without a scene; the methods that use the scene test for that.
void KintsugiPopupView::SetInstantiatedKintsugiPopupBackgroundView(KintsugiPopupBackgroundView* view) {
    _background = view;
    if (_background == nullptr) return;
    _background->GetGameObject().SetParent(&GetGameObject());
    _background->GetGameObject().SetAsFirstSibling();
    // Made outside every canvas, the scene took the screen's rectangle as a root canvas does: under
    // the view it fills the view instead, so that it stands where the view's parts do on any screen.
    if (auto* rect = _background->GetGameObject().GetComponent<RectTransform>()) {
        TemplateLayout::Stretch(*rect);
        rect->SetLocalScale({1, 1, 1});
    }
    if (_background->vaseParentTransform != nullptr) {
        // Back at its place and size: a share screen of an earlier opening may have moved it.
        const auto* rest = Platform::Engine::MemoTemplate<&KintsugiPopupBackgroundView::MakeTemplate>().vaseParentTransform;
        // The rest height comes from the template and not from the scene handed in, whose vase may
        // still be lifted. ShowShareScreen and OnSlideContentClosed both reckon from it. Just y is
        // reset; x keeps the scene's value.
        _vaseRestY = rest != nullptr ? rest->AnchoredPosition().y : 0;
        _background->vaseParentTransform->SetLocalScale({1, 1, 1});
        _background->vaseParentTransform->SetAnchoredPosition({_background->vaseParentTransform->AnchoredPosition().x, _vaseRestY});
    }
}

// Prepares the view for one opening; it can be called again for the next. The order matters:
// SetCardTexts and ShowCompleteScreen read _model, so the model is stored before the switch. The
// haptic, sound and other services are held as plain pointers and have to outlive their use here.
void KintsugiPopupView::InitializeView(const KintsugiPopupModel& model, KintsugiState state, Action progressAnimationComplete) {
    using Lanmere::Corvane::Tools::Localization;
    _model = model;
    _state = state;
    _progressAnimationComplete = std::move(progressAnimationComplete);
    // Allows one claim animation for this opening; OnProgressViewFadeIn sets it again.
    _hasAnimatedCompletion = false;
    if (progressView != nullptr) {
        // The two sound callbacks capture the sound manager itself and not the view, so they do
        // not depend on the view's life; a null manager just plays nothing.
        SoundManager* sounds = model.SoundManager;
        progressView->Initialize(model.HapticProvider, [sounds] {
            if (sounds != nullptr) sounds->PlayProgressBar();
        }, [sounds] {
            if (sounds != nullptr) sounds->PlayProgressBarFilled();
        });
    }
    if (tapToPlaceText != nullptr) tapToPlaceText->SetText(Localization::GetText("KintsugiTapToPlaceText"));
    if (expiredPanelCanvasGroup != nullptr) {
        const auto& children = expiredPanelCanvasGroup->GetGameObject().Children();
        if (auto* text = children.empty() ? nullptr : children.front()->GetComponent<Text>()) text->SetText(Localization::GetText("KintsugiExpiredText"));
    }
    switch (state) {
        case KintsugiState::NoAnim:
            SetCardTexts(model.TargetLevelProgress, model.CurrentLevelProgress, model.RewardCount);
            if (progressView != nullptr) progressView->UpdateProgressBar(model.CurrentLevelProgress, model.TargetLevelProgress);
            break;
        // The text already gives the new progress while the bar starts at the old one, ready for
        // OnProgressViewFadeIn to run it up. With 3 before, 7 now and a target of 10, the text is
        // set from 7 and 10 and the bar stands at 3 of 10.
        case KintsugiState::Progressing:
            SetCardTexts(model.TargetLevelProgress, model.CurrentLevelProgress, model.RewardCount);
            if (progressView != nullptr) progressView->UpdateProgressBar(model.PreviousLevelProgress, model.TargetLevelProgress);
            break;
        // The model's target already belongs to the next stage, so the card is set from the
        // previous target and reward. With 8 before, an old target of 10 and a new one of 20, it
        // shows 8 of 10 and later fills to 10; the 20 comes with UpdateProgressCard or
        // PrepareNewProgressCard.
        case KintsugiState::StageRewardClaiming:
            SetCardTexts(model.PreviousTargetMaxLevelProgress, model.PreviousLevelProgress, model.PreviousRewardCount);
            if (progressView != nullptr) progressView->UpdateProgressBar(model.PreviousLevelProgress, model.PreviousTargetMaxLevelProgress);
            // The close button stays away during a claim. The methods that set up the next card
            // bring it back, as does ShowCompleteScreen.
            ShowCloseButton(false, 1);
            break;
        // The last claim has no next stage, so here TargetLevelProgress is still the target of the
        // stage being claimed.
        case KintsugiState::EventRewardClaiming:
            SetCardTexts(model.TargetLevelProgress, model.PreviousLevelProgress, model.PreviousRewardCount);
            if (progressView != nullptr) progressView->UpdateProgressBar(model.PreviousLevelProgress, model.TargetLevelProgress);
            ShowCloseButton(false, 1);
            break;
        // Starts the completed screen's own opening at once, which is why AnimatePopupOpening does
        // nothing for this state.
        case KintsugiState::Completed: ShowCompleteScreen(false, 0); break;
        case KintsugiState::Expired: ShowExpiredScreen(); break;
    }
    if (tapButton != nullptr) {
        BaseButtonModel tap;
        const auto click = model.TapButtonCallback;
        tap.OnClick = Lanmere::Tandrel::Listener<void()>::FromCallable([click] {
            if (click) click();
        }, "KintsugiTap");
        tap.Text = "TAP TEST";
        tapButton->InitializeButton(tap);
        if (tapButton->buttonText != nullptr) tapButton->buttonText->SetText("");
    }
}

// Fills the card from the description text in the model, so InitializeView must have stored the
// model first.
void KintsugiPopupView::SetCardTexts(std::int32_t target, std::int32_t progress, std::int32_t reward) {
    Parts::SetCardTexts(progressView, _model.ProgressDescription, target, progress, reward);
}

void KintsugiPopupView::SetTexts(const std::string& header, const std::string& timer, const std::string& description,
                                 const std::string& stageHeader) {
    // The five texts go by position, in the same order as in AnimationModel. They are the same
    // kind of pointer, so a swap would compile and put the words in the wrong place. The state is
    // passed too, so SetTexts belongs after InitializeView.
    Parts::SetTexts({headerText, timerText, completeDescriptionText, progressDescriptionText, progressHeaderText}, _state, header, timer,
                    description, stageHeader);
}

// Parts::Fade works on _mainFade, which keeps the fade within the destructor's reach. The openings
// call this with a duration of 0 to set the main group without a visible fade.
void KintsugiPopupView::FadeUIElements(bool fadeIn, float duration, Action onComplete, float delay) {
    Parts::Fade(_mainFade, mainCanvasGroup, fadeIn, duration, std::move(onComplete), delay);
}

// Activity and icon alpha are separate: ShowCompleteScreen asks for true with 0, which keeps the
// button active with a clear icon until its opening ends. Both values are remembered even when
// there is no button.
void KintsugiPopupView::ShowCloseButton(bool shown, float iconAlpha) {
    _closeShown = shown;
    _closeIconAlpha = iconAlpha;
    if (closeButton == nullptr) return;
    closeButton->GetGameObject().SetActive(shown);
    Parts::SetAlpha(closeButton->iconImage, iconAlpha);
}

void KintsugiPopupView::FadeInCard() {
    if (progressView == nullptr) return;
    // The callback may come after the view is destroyed, so it holds an ObjectRef and tests it
    // instead of capturing this. The other delayed callbacks of the view do the same.
    const Platform::Engine::ObjectRef<KintsugiPopupView> self(this);
    progressView->AnimateFadeIn([self] {
        if (self) self.Get()->OnProgressViewFadeIn();
    });
}

// Gathers the parts an opening animates, made anew for each opening so that it carries the present
// model's wait and configuration. Its callback is the link from an opening to the bar: once the
// card has faded in, OnProgressViewFadeIn decides what follows.
std::shared_ptr<KintsugiPopupAnimationModel> KintsugiPopupView::AnimationModel() {
    auto model = std::make_shared<KintsugiPopupAnimationModel>();
    Parts::FillOpeningModel(*model, {headerText, timerText, completeDescriptionText, progressDescriptionText, progressHeaderText}, closeButton,
                            progressView, openSharePanelButton, _model.AnimationConfig, _model.WaitTime);
    const Platform::Engine::ObjectRef<KintsugiPopupView> self(this);
    model->progressFadeInCallback = Lanmere::Tandrel::Listener<void()>::FromCallable([self] {
        if (self) self.Get()->OnProgressViewFadeIn();
    });
    return model;
}

void KintsugiPopupView::AnimatePopupOpening() {
    if (_state == KintsugiState::Completed) return;   // the completed screen animates itself
    // A fade of 0 seconds brings the main group back, as an earlier claim may have left it clear.
    // The expired state needs no more than this, since ShowExpiredScreen has already started its
    // panel.
    FadeUIElements(true, 0, {}, 0);
    if (_state == KintsugiState::Expired) return;
    _opening.Kill();
    _opening = _popupAnimation.AnimateKintsugiPopupOpening(AnimationModel());
}

// After the introduction: the interface waits for the vase (the model's wait, the header from
// 1.75 s before its end) while the scene plays its intro opening.
void KintsugiPopupView::AnimateIntroPopupOpening() {
    if (_background != nullptr) _background->BackgroundIntroOpeningAnimation();
    if (_state == KintsugiState::Completed || _state == KintsugiState::Expired) {
        FadeUIElements(false, 0, {}, 0);
        const Platform::Engine::ObjectRef<KintsugiPopupView> self(this);
        // AnimateOpeningForKintsugiIntro uses the same delay member, so whichever opening is asked
        // for last replaces the one still waiting.
        _openingDelay.Kill();
        _openingDelay = Platform::Tween::DelayedCall(_model.WaitTime, [self] {
            if (self) self.Get()->AnimatePopupOpening();
        });
        return;
    }
    FadeUIElements(true, 0, {}, 0);
    // Clear until their turn.
    for (Platform::Engine::Text* text : {headerText, timerText, progressHeaderText}) Parts::SetAlpha(text, 0);
    // The main group is already at full alpha, so the card has to be cleared through its own
    // adjuster or it would show during the wait.
    if (progressView != nullptr && progressView->AlphaAdjuster() != nullptr) progressView->AlphaAdjuster()->SetAlpha(0);
    _opening.Kill();
    _opening = _popupAnimation.AnimateKintsugiIntroPopupOpening(AnimationModel());
}

// A simpler opening without the popup animation: the main group shows at once, and after 2 s the
// card and the stage header come in, the header over 0.5 s. The card's fade leads to
// OnProgressViewFadeIn through FadeInCard instead of through an animation model.
void KintsugiPopupView::AnimateOpeningForKintsugiIntro() {
    Parts::SetAlpha(mainCanvasGroup, 1);
    if (progressView != nullptr && progressView->AlphaAdjuster() != nullptr) progressView->AlphaAdjuster()->SetAlpha(0);
    Parts::SetAlpha(progressHeaderText, 0);
    const Platform::Engine::ObjectRef<KintsugiPopupView> self(this);
    _openingDelay.Kill();
    _openingDelay = Platform::Tween::DelayedCall(2.0f, [self] {
        KintsugiPopupView* view = self.Get();
        if (view == nullptr) return;
        view->FadeInCard();
        if (view->progressHeaderText != nullptr) PresentationTweens::GraphicAlphaFromTo(view->progressHeaderText, 0, 1, 0.5f);
    });
}

// The point where the openings meet once the card is visible. A claim fills the bar to its target
// and then hands over to the claim animation; other states run the bar from the previous to the
// current progress and report to the caller of InitializeView.
void KintsugiPopupView::OnProgressViewFadeIn() {
    if (_hasAnimatedCompletion || _state == KintsugiState::Completed || _state == KintsugiState::Expired) return;
    const Platform::Engine::ObjectRef<KintsugiPopupView> self(this);
    if (_state == KintsugiState::EventRewardClaiming) {
        // Set before the bar starts, because the opening after a claim fades the card in again
        // while the state is still a claim. Without the flag that second fade would run the whole
        // claim once more. The same holds for the stage claim below.
        _hasAnimatedCompletion = true;
        // The claim of the whole event is the claim of its last stage, and as stages count from 1
        // the total is also that stage's index. The value is captured now, so a later change of
        // the model does not alter it.
        const std::int32_t stage = _model.TotalStageCount;
        Parts::AnimateCard(progressView, _model.PreviousLevelProgress, _model.TargetLevelProgress, _model.TargetLevelProgress, [self, stage] {
            if (self) self.Get()->EventRewardClaimAnimation(stage);
        });
        return;
    }
    if (_state == KintsugiState::StageRewardClaiming) {
        _hasAnimatedCompletion = true;
        const std::int32_t stage = _model.CurrentStageIndex;
        // The end value and the target are the same number, so the bar ends full: from 8 to 10 of
        // 10.
        Parts::AnimateCard(progressView, _model.PreviousLevelProgress, _model.PreviousTargetMaxLevelProgress, _model.PreviousTargetMaxLevelProgress, [self, stage] {
            if (self) self.Get()->StageRewardClaimAnimation(stage);
        });
        return;
    }
    // A copy of the action, so it still runs when the view is gone or has been initialized again
    // by then.
    const Action done = _progressAnimationComplete;
    Parts::AnimateCard(progressView, _model.PreviousLevelProgress, _model.CurrentLevelProgress, _model.TargetLevelProgress, [done] {
        if (done) done();
    });
}

// Clears the interface in two steps, the card and stage header in 0.25 s and the rest of the main
// group over 1 s, so that the vase is left in view. The scene then animates the stage's piece and
// the tap prompt is started.
void KintsugiPopupView::StageRewardClaimAnimation(std::int32_t stage) {
    if (progressView != nullptr && progressView->AlphaAdjuster() != nullptr) progressView->AlphaAdjuster()->FadeOut(0.25f);
    if (progressHeaderText != nullptr) PresentationTweens::GraphicAlpha(progressHeaderText, 0, 0.25f);
    FadeUIElements(false, 1.0f, {}, 0);
    if (_background != nullptr) _background->StageCompletedBackgroundAnimation(stage);
    SetTapButtonInteractable(true);
}

// The counterpart for the last stage: the main group fades as a whole in 0.5 s, without a quicker
// fade for the card.
void KintsugiPopupView::EventRewardClaimAnimation(std::int32_t stage) {
    FadeUIElements(false, 0.5f, {}, 0);
    Platform::Engine::LogConsole::Info("EventRewardClaimAnimation st!");
    if (_background != nullptr) _background->StageCompletedBackgroundAnimation(stage);
    SetTapButtonInteractable(true);
}

// False as well during the delay of SetTapButtonInteractable, when the prompt may already be
// fading in but the button is still inactive.
bool KintsugiPopupView::IsTapButtonShown() const {
    return tapButton != nullptr && tapButton->GetGameObject().ActiveSelf() && tapButton->Button() != nullptr && tapButton->Button()->Interactable();
}

// Switching off takes effect at once, switching on after a delay. The text fades in from 0.75 s to
// 1.75 s, and the button itself starts to take taps at TAP_BUTTON_DELAY.
void KintsugiPopupView::SetTapButtonInteractable(bool on) {
    // Must come first in both directions: a callback still waiting from an earlier call would turn
    // the button on again after it was switched off.
    _tapSequence.Kill();
    Parts::SetAlpha(tapToPlaceText, 0);
    if (!on) {
        if (tapButton != nullptr) {
            tapButton->SetInteractable(false);
            tapButton->GetGameObject().SetActive(false);
        }
        if (tapToPlaceTextObject != nullptr) tapToPlaceTextObject->SetActive(false);
        return;
    }
    _tapSequence = Platform::Tween::NewSequence();
    if (tapToPlaceText != nullptr) _tapSequence.Insert(0.75f, PresentationTweens::GraphicAlpha(tapToPlaceText, 1, 1.0f));
    const Platform::Engine::ObjectRef<KintsugiPopupView> self(this);
    // The prompt's object comes first, so that its text shows as it fades in.
    if (tapToPlaceTextObject != nullptr) tapToPlaceTextObject->SetActive(true);
    _tapSequence.InsertCallback(TAP_BUTTON_DELAY, [self] {
        KintsugiPopupView* view = self.Get();
        if (view == nullptr) return;
        if (view->tapToPlaceTextObject != nullptr) view->tapToPlaceTextObject->SetActive(true);
        if (view->tapButton != nullptr) {
            view->tapButton->GetGameObject().SetActive(true);
            view->tapButton->SetInteractable(true);
        }
    });
}

// The completion goes along with the card's fade, so a card is needed for it to run. The header
// fades beside it over 0.5 s and does not hold it up.
void KintsugiPopupView::HideProgressCard(Action onComplete) {
    if (progressView != nullptr) progressView->AnimateFadeOut(std::move(onComplete));
    if (headerText != nullptr) PresentationTweens::GraphicAlpha(headerText, 0, 0.5f);
}

// Moves the card on to the next stage while it is in use: the bar goes through its animation from
// 0 to 0 against the new target, and the close button hidden by the claim returns.
void KintsugiPopupView::UpdateProgressCard(std::int32_t target, std::int32_t reward) {
    if (progressView != nullptr) progressView->AnimateProgress(0, 0, target, {});
    SetCardTexts(target, 0, reward);
    ShowCloseButton(true, 1);
}

// Like UpdateProgressCard, but sets the empty bar directly and first puts the reward's visuals
// back, which the filled bar of the claimed stage may have changed.
void KintsugiPopupView::PrepareNewProgressCard(std::int32_t target, std::int32_t reward) {
    if (progressView != nullptr) progressView->ResetRewardVisuals();
    SetCardTexts(target, 0, reward);
    if (progressView != nullptr) progressView->UpdateProgressBar(0, target);
    ShowCloseButton(true, 1);
}

void KintsugiPopupView::SetCompleteDescriptionText(const std::string& text) {
    if (completeDescriptionText != nullptr) completeDescriptionText->SetText(text);
}

// Sets the interface up once the piece is placed. Both returns give a new, empty sequence, so a
// caller that chains onto it does not wait for the card's return.
Platform::Tween::Sequence KintsugiPopupView::AfterClaimPopupOpeningAnimation(bool showProgress) {
    if (progressView != nullptr && progressView->AlphaAdjuster() != nullptr) progressView->AlphaAdjuster()->SetAlpha(0);
    Parts::SetAlpha(progressDescriptionText, 0);
    if (_state == KintsugiState::EventRewardClaiming) {
        // After the last stage no next card follows; the complete panel is kept clear until
        // OnKintsugiCompleted shows it.
        Parts::SetAlpha(completePanelCanvasGroup, 0);
    } else if (showProgress) {
        // The next stage's card and its description come back a second after the piece is set.
        Parts::SetAlpha(mainCanvasGroup, 1);
        // The main group was faded out by the claim and is now back at 1, so its texts are cleared
        // one by one to keep them hidden for the second before the opening.
        for (Platform::Engine::Text* text : {headerText, timerText, progressHeaderText}) Parts::SetAlpha(text, 0);
        _opening.Kill();
        _opening = Platform::Tween::NewSequence();
        _opening.AppendInterval(1.0f);
        const Platform::Engine::ObjectRef<KintsugiPopupView> self(this);
        _opening.AppendCallback([self] {
            KintsugiPopupView* view = self.Get();
            // The waiting sequence is replaced by the real opening from within its own callback,
            // so that _opening goes on naming what runs and a later Kill reaches it.
            if (view != nullptr) view->_opening = view->_popupAnimation.AnimateKintsugiPopupOpeningAfterClaim(view->AnimationModel());
        });
        return Platform::Tween::NewSequence();
    } else if (progressView != nullptr && progressView->AlphaAdjuster() != nullptr) {
        progressView->AlphaAdjuster()->SetAlpha(0);
    }
    Parts::SetAlpha(progressHeaderText, 0);
    return Platform::Tween::NewSequence();
}

void KintsugiPopupView::OnKintsugiCompleted() {
    // The panel's group rises at once, but its description is clear and its button inactive, so
    // nothing of it is seen until 8.25 s have passed. That leaves the scene free for the vase's
    // final animation.
    ShowCompleteScreen(false, 8.25f);
    // Comes after ShowCompleteScreen, which initializes the button anew.
    if (openSharePanelButton != nullptr) openSharePanelButton->SetInteractable(true);
}

// Reached from three sides: an opening of a completed event (no delay), the end of the last claim
// (8.25 s) and the return from the share screen (isSlideClosed true, no delay). It therefore
// assumes nothing about what was visible and sets the alpha of the other screens' parts itself.
void KintsugiPopupView::ShowCompleteScreen(bool isSlideClosed, float delay) {
    // The share sequence works on the same panels and would go on pulling at them.
    _shareSequence.Kill();
    if (completePanelCanvasGroup != nullptr) PresentationTweens::GroupAlpha(completePanelCanvasGroup, 1, 0.25f);
    if (progressView != nullptr && progressView->AlphaAdjuster() != nullptr) progressView->AlphaAdjuster()->SetAlpha(0);
    Parts::SetAlpha(progressHeaderText, 0);
    Parts::SetAlpha(expiredPanelCanvasGroup, 0);
    Parts::SetAlpha(progressDescriptionText, 0);
    Parts::SetAlpha(headerText, 0);
    ShowCloseButton(true, 0);
    // The header belongs to the main group, so the group has to be opaque for the title to come
    // in; the parts of it that are not wanted were cleared one by one above.
    Parts::SetAlpha(mainCanvasGroup, 1);
    Parts::HideSharePanel(_sharePanelFade, sharePanelCanvasGroup, isSlideClosed);
    if (openSharePanelButton != nullptr) {
        const Platform::Engine::ObjectRef<KintsugiPopupView> self(this);
        openSharePanelButton->InitializeButton(Parts::OpenSharePanelButton(
            [self] {
                if (self) self.Get()->OnOpenSharePanelClick();
            },
            _model.ShareButtonText, {_model.HapticProvider, _model.SoundManager, _model.VFXConfig, _model.Camera, _model.ColorProvider}));
    }
    // The completed opening after the delay: the title, the description and the share button come
    // in, the close icon last.
    _completedOpening.Kill();
    if (openSharePanelButton != nullptr) openSharePanelButton->GetGameObject().SetActive(false);
    Parts::SetAlpha(completeDescriptionText, 0);
    _completedOpening = _popupAnimation.AnimateKintsugiPopupCompletedOpening(AnimationModel(), delay);
    const Platform::Engine::ObjectRef<KintsugiPopupView> self(this);
    // The button was deactivated above so that it cannot be pressed during the wait; it becomes
    // active at the moment the opening starts, for example at 8.25 s after the last claim.
    _completedOpening.InsertCallback(delay, [self] {
        KintsugiPopupView* view = self.Get();
        if (view != nullptr && view->openSharePanelButton != nullptr) view->openSharePanelButton->GetGameObject().SetActive(true);
    });
    _completedOpening.OnComplete([self] {
        if (self) self.Get()->ShowCloseButton(true, 1);
    });
}

void KintsugiPopupView::ShowExpiredScreen() {
    Parts::SetAlpha(completePanelCanvasGroup, 0);
    if (progressView != nullptr && progressView->AlphaAdjuster() != nullptr) progressView->AlphaAdjuster()->SetAlpha(0);
    Parts::SetAlpha(progressHeaderText, 0);
    Parts::SetAlpha(sharePanelCanvasGroup, 0);
    if (expiredPanelCanvasGroup != nullptr) PresentationTweens::GroupAlpha(expiredPanelCanvasGroup, 1, 0.5f);
}

// The view changes to the share screen first and the controller's action follows; an empty action
// is skipped.
void KintsugiPopupView::OnOpenSharePanelClick() {
    ShowShareScreen();
    if (_model.OpenSharePanelButtonClickedAction) _model.OpenSharePanelButtonClickedAction();
}

// Null without a scene, and passed on as such to the share animations.
RectTransform* KintsugiPopupView::Vase() const { return _background != nullptr ? _background->vaseParentTransform : nullptr; }

// Stops the completed opening and the panel's fade before it starts, since they animate parts the
// share screen also changes. The vase's target is absolute, rest height plus SHARE_LIFT, so
// opening the share screen twice does not lift the vase twice.
void KintsugiPopupView::ShowShareScreen() {
    _completedOpening.Kill();
    _sharePanelFade.Kill();
    _shareSequence.Kill();
    _shareSequence = Parts::ShareScreen(Vase(), _vaseRestY + SHARE_LIFT, sharePanelCanvasGroup, headerText, timerText, logoImage,
                                        completePanelCanvasGroup);
}

void KintsugiPopupView::OnSlideContentClosed() {
    // First, because it kills the share sequence, which could otherwise still be lifting the vase
    // while the next line takes it back to its rest height.
    ShowCompleteScreen(true, 0);
    Parts::ShareScreenClosed(Vase(), _vaseRestY, logoImage);
}

// Runs the capture component the template put on the root as a coroutine of MonoActionService.
// Without the component or the service the call returns quietly and none of the three save actions
// is called.
void KintsugiPopupView::SaveOrShareImage(bool justSave) {
    auto* capture = GetGameObject().GetComponent<UiCaptureAndShare>();
    if (capture == nullptr || MonoActionService::Instance() == nullptr) return;
    MonoActionService::Instance()->AddCoroutine(capture->CaptureRoutine(justSave, _model.OnKintsugiSaveSuccessAction,
                                                                        _model.OnKintsugiSaveFailedAction, _model.OnKintsugiSaveDeniedAction),
                                                true);
}

// Exchanges the template's parts for the copy's own after cloning. A field left out would go on
// pointing into the template, and the copy would change the template's text or alpha instead of
// its own. The base class handles its references first.
void KintsugiPopupView::RemapReferences(const Platform::Engine::CloneMap& map) {
    IKintsugiPopupView::RemapReferences(map);
    map.Remap(headerText);
    map.Remap(timerText);
    map.Remap(progressDescriptionText);
    map.Remap(completeDescriptionText);
    map.Remap(progressHeaderText);
    map.Remap(openSharePanelButton);
    map.Remap(progressView);
    map.Remap(mainCanvasGroup);
    map.Remap(completePanelCanvasGroup);
    map.Remap(sharePanelCanvasGroup);
    map.Remap(expiredPanelCanvasGroup);
    map.Remap(tapButton);
    map.Remap(logoImage);
    map.Remap(tapToPlaceTextObject);
    map.Remap(tapToPlaceText);
}

}  // namespace Game
