/*
 * Runs the plant-growing popup's screen: builds its layout in code and plays the opening, intro,
 * watering, claim, completion and share steps over the scene view set behind it. InitializeView
 * stores the model and the state that the other methods read, so it comes before them and after
 * the scene is set. The openings then lead, through tween callbacks, to the card's progress run
 * and to the tap button. Presses go out through the model's callbacks, and the hold's course comes
 * back through the OnHold methods. For a stage reward left unwatered, Update presses and releases
 * in the player's place.
 */
#include "game/seasonal/BotanicPopupView.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "framework/listeners/Listener.h"
#include "framework/ui/Button.h"
#include "game/animations/PlantFeatureController.h"
#include "game/presentation/BasePlatformHapticProvider.h"
#include "game/presentation/PresentationTweens.h"
#include "game/presentation/Sound.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/VibrationType.h"
#include "game/profile/GallerySaverAndroid.h"
#include "game/profile/UiCaptureAndShare.h"
#include "game/shell/MonoActionService.h"
#include "game/seasonal/BotanicPopupBackgroundView.h"
#include "game/seasonal/BotanicProgressView.h"
#include "game/seasonal/WeeklyEventPopupParts.h"
#include "game/seasonal/ui/UIAlphaAdjuster.h"
#include "game/ui/buttons/BaseTextButtonModel.h"
#include "game/ui/buttons/ButtonVFXData.h"
#include "game/ui/buttons/IconButtonView.h"
#include "game/ui/buttons/RoundCloseButton.h"
#include "game/ui/buttons/RoundedButtonView.h"
#include "game/ui/colors/ColorProvider.h"
#include "game/ui/layout/TemplateLayout.h"
#include "platform/engine/Application.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MemoTemplate.h"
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

constexpr Color BOTANIC_INK{0.24f, 0.2f, 0.14f, 1};
// Entry 0 is the text of introText1 and entry 1 that of introText2; AnimateIntroPopupOpening pairs
// them by index.
constexpr const char* INTRO_TEXT_KEYS[] = {"BotanicIntroTitle0", "BotanicIntroTitle1"};
constexpr Color BOTANIC_BUTTON{0.35f, 0.29f, 0.22f, 1};
// What the parts span about the centre: from the close button's top (y 392) to the tap button's
// bottom (y -358), and its right edge (x 182), with a few units of room.
constexpr Platform::Engine::Vector2 LAYOUT_EXTENT{372, 800};

// Both big buttons share this size, and LAYOUT_EXTENT counts on it: the tap button at y -330 is 56
// high, so it ends at -330 - 28 = -358. A taller or lower button needs a larger extent.
RoundedButtonView& BotanicButton(GameObject& parent, const char* name, Platform::Engine::Vector2 at) {
    return Parts::Button(TemplateLayout::Centred(parent, name, at, {240, 56}), BOTANIC_BUTTON);
}

// Builds a whole new tree at each call and stores its parts in the view's public pointers, which
// the copy constructor and RemapReferences later carry over to a clone. Five things hang directly
// from the fitted layout: the groups, the tap button with its line, the intro's lines and the
// close button, so that each can be shown or faded without the others.
BotanicPopupView& MakeBotanicPopupTemplate() {
    GameObject& root = GameObject::CreateTemplate("BotanicPopupView");
    auto& rootRect = root.AddComponent<RectTransform>();
    TemplateLayout::Stretch(rootRect);
    auto& view = root.AddComponent<BotanicPopupView>();
    view.panel = &rootRect;
    GameObject& layout = Parts::FittedLayout(root, LAYOUT_EXTENT);
    // The share picture: the whole screen of the popup, saved through the gallery saver beside it.
    root.AddComponent<UiCaptureAndShare>().targetRect = &rootRect;
    root.AddComponent<GallerySaverAndroid>();

    // Whatever belongs to this group vanishes when FadeUIElements fades it out for the watering:
    // the header, the timer, the stage counter, the description and the card. A part that must
    // stay visible then has to be put on the layout instead.
    GameObject& main = Parts::Group(layout, "Main", view.mainCanvasGroup);
    view.headerText = &Parts::Label(main, "Header", {0, 340}, {340, 44}, 30, BOTANIC_INK);
    view.timerText = &Parts::Label(main, "Timer", {0, 302}, {300, 28}, 18, BOTANIC_INK);
    view.progressHeaderText = &Parts::Label(main, "StageCounter", {0, 266}, {300, 28}, 20, BOTANIC_INK);
    view.progressDescriptionText = &Parts::Label(main, "Description", {0, 222}, {330, 52}, 17, BOTANIC_INK);
    // The card is a tree of its own, made anew here and hung under the main group, so a clone of
    // the popup brings its own card. Its anchors and pivot are set to the middle so that y -250
    // counts from the centre, as the other parts' places do.
    BotanicProgressView& card = BotanicProgressView::MakeTemplate();
    card.GetGameObject().SetParent(&main);
    if (auto* rect = card.GetGameObject().GetComponent<RectTransform>()) {
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->SetPivot({0.5f, 0.5f});
        rect->SetAnchoredPosition({0, -250});
    }
    view.progressView = &card;

    // Outside the main group, because the button is used while that group is faded out. It starts
    // inactive, and so does the line above it; StartIntroHold and SetTapButtonInteractable switch
    // them on.
    view.tapButton = &BotanicButton(layout, "TapButton", {0, -330});
    view.tapButton->GetGameObject().SetActive(false);
    RectTransform& tapTextRect = TemplateLayout::Centred(layout, "TapToPlace", {0, -270}, {320, 30});
    view.tapToPlaceTextObject = &tapTextRect.GetGameObject();
    view.tapToPlaceText = &Parts::Label(tapTextRect.GetGameObject(), "Text", {0, 0}, {320, 30}, 18, BOTANIC_INK);
    view.tapToPlaceTextObject->SetActive(false);

    GameObject& complete = Parts::Group(layout, "CompletePanel", view.completePanelCanvasGroup);
    view.completePanelCanvasGroup->SetAlpha(0);
    // Stands at the same place as the main group's description (y 222), so the two must not show
    // together: ShowCompletionScreen clears progressDescriptionText for this one.
    view.completeDescriptionText = &Parts::Label(complete, "Description", {0, 222}, {330, 52}, 18, BOTANIC_INK);
    view.openSharePanelButton = &BotanicButton(complete, "OpenSharePanelButton", {0, -300});

    GameObject& share = Parts::Group(layout, "SharePanel", view.sharePanelCanvasGroup);
    view.sharePanelCanvasGroup->SetAlpha(0);
    RectTransform& logo = TemplateLayout::Centred(share, "Logo", {0, 300}, {120, 120});
    view.logoImage = &logo.GetGameObject().AddComponent<Image>();
    view.logoImage->SetSprite(Platform::Engine::Sprite::Create(Platform::Engine::Texture2D::Circle(64)));
    // The alpha is 0 from the start: the logo stays clear until the share screen, which is handed
    // this image, brings it in.
    view.logoImage->SetColor({0.35f, 0.5f, 0.3f, 0});

    // The intro's lines stand outside the main group, which the intro hides.
    view.introText1 = &Parts::Label(layout, "IntroText1", {0, 300}, {330, 60}, 22, BOTANIC_INK);
    view.introText2 = &Parts::Label(layout, "IntroText2", {0, 300}, {330, 60}, 22, BOTANIC_INK);
    for (Text* line : {view.introText1, view.introText2}) {
        // Both lines stay active at alpha 0 and lie at the same spot near the top, so they must
        // not catch touches meant for what is beneath them.
        line->SetRaycastTarget(false);
        Parts::SetAlpha(line, 0);
    }

    GameObject& expired = Parts::Group(layout, "ExpiredPanel", view.expiredPanelCanvasGroup);
    view.expiredPanelCanvasGroup->SetAlpha(0);
    Parts::Label(expired, "Text", {0, 200}, {330, 60}, 20, BOTANIC_INK);

    view.closeButton = &MakeRoundCloseButton(layout, {160, 370}, {1, 1, 1, 1});
    return view;
}

}  // namespace

// Copies the pointers to the template's parts as they are; they name the template's own objects
// until RemapReferences turns them to the clone's. A new part pointer belongs both here and there.
// The model, the scene, the state and the tweens are not copied, so a clone starts without them
// and needs InitializeView. The track is loaded for each copy.
BotanicPopupView::BotanicPopupView(const BotanicPopupView& other)
    : Cloneable(other),
      headerText(other.headerText),
      timerText(other.timerText),
      progressDescriptionText(other.progressDescriptionText),
      completeDescriptionText(other.completeDescriptionText),
      progressHeaderText(other.progressHeaderText),
      tapToPlaceText(other.tapToPlaceText),
      tapButton(other.tapButton),
      openSharePanelButton(other.openSharePanelButton),
      mainCanvasGroup(other.mainCanvasGroup),
      completePanelCanvasGroup(other.completePanelCanvasGroup),
      sharePanelCanvasGroup(other.sharePanelCanvasGroup),
      expiredPanelCanvasGroup(other.expiredPanelCanvasGroup),
      logoImage(other.logoImage),
      tapToPlaceTextObject(other.tapToPlaceTextObject),
      progressView(other.progressView),
      introText1(other.introText1),
      introText2(other.introText2),
      _ambientTrack(CompoundTrack::Load(AMBIENT_TRACK)) {}

// A handle the view keeps for a tween belongs in one of these two lists. Most callbacks check an
// ObjectRef to the view before acting, but the one in _growthDelay holds only the caller's action,
// so killing it here is what keeps that action from running after the view is gone. Fades started
// without a stored handle are not stopped here.
BotanicPopupView::~BotanicPopupView() {
    StopAutoFill();
    for (Platform::Tween::Sequence* sequence : {&_opening, &_introTexts, &_outro, &_mainFade, &_completedOpening, &_shareSequence, &_sharePanelFade}) sequence->Kill();
    for (Platform::Tween::Tween* tween : {&_tapDelay, &_growthDelay, &_introDelay, &_completionDelay}) tween->Kill();
}

BotanicPopupView& BotanicPopupView::MakeTemplate() { return MakeBotanicPopupTemplate(); }

// Goes through MemoTemplate with the same builder, to share one template, where MakeTemplate
// builds another tree at each call.
const BotanicPopupView& BotanicPopupView::Template() { return Platform::Engine::MemoTemplate<&MakeBotanicPopupTemplate>(); }

const BotanicPopupBackgroundView* BotanicPopupView::BackgroundTemplate() const { return &BotanicPopupBackgroundView::Template(); }

// Call it before InitializeView, which for a completed event goes straight to the completion
// animation and reads the scene there. Null only clears the pointer, and the methods that use the
// scene then skip it or take a fallback. The scene becomes the first child so that it is drawn
// behind the view's own parts.
void BotanicPopupView::SetInstantiatedBotanicPopupBackgroundView(BotanicPopupBackgroundView* view) {
    _scene = view;
    if (_scene == nullptr) return;
    _scene->GetGameObject().SetParent(&GetGameObject());
    _scene->GetGameObject().SetAsFirstSibling();
    // Made outside every canvas, the scene took the screen's rectangle as a root canvas does: under
    // the view it fills the view instead, so that it stands where the view's parts do on any screen.
    if (auto* rect = _scene->GetGameObject().GetComponent<RectTransform>()) {
        TemplateLayout::Stretch(*rect);
        rect->SetLocalScale({1, 1, 1});
    }
}

// Gives 0 when no application is running; every difference of two readings is then 0 as well, so a
// wait longer than zero does not run out.
double BotanicPopupView::Now() const {
    const auto* app = Platform::Engine::Application::TryCurrent();
    return app != nullptr ? app->Time() : 0.0;
}

// Sets the starting picture for a state; the movement comes later, from AnimatePopupOpening or
// AnimateIntroPopupOpening. The model and the state are stored first because SetCardTexts,
// ShowCompletionScreen and the callbacks read them. It also clears _hasAnimatedCompletion, so the
// card's claim run can play once more for this opening.
void BotanicPopupView::InitializeView(const BotanicPopupModel& model, StagedEventState state, Action onProgressAnimationComplete) {
    _model = model;
    _state = state;
    _onProgressAnimationComplete = std::move(onProgressAnimationComplete);
    if (tapToPlaceText != nullptr) tapToPlaceText->SetText(Lanmere::Corvane::Tools::Localization::GetText("BotanicHoldToWaterText"));
    _hasAnimatedCompletion = false;
    _introMode = !model.IsWeeklyIntroSeen;
    if (progressView != nullptr) {
        // The two callbacks keep the plain pointer, not the view, so the sound manager must live
        // as long as the progress view may call them. A null one only makes the bar silent.
        SoundManager* sounds = model.SoundManager;
        progressView->Initialize(model.HapticProvider, [sounds] {
            if (sounds != nullptr) sounds->PlayProgressBar();
        }, [sounds] {
            if (sounds != nullptr) sounds->PlayProgressBarFilled();
        });
    }
    switch (state) {
        case StagedEventState::NoAnim:
            SetCardTexts(model.TargetLevelProgress, model.CurrentLevelProgress, model.RewardCount);
            if (progressView != nullptr) progressView->UpdateProgressBar(model.CurrentLevelProgress, model.TargetLevelProgress);
            break;
        case StagedEventState::Progressing:
            SetCardTexts(model.TargetLevelProgress, model.CurrentLevelProgress, model.RewardCount);
            // The texts already tell the new progress while the bar still stands at the old one;
            // OnProgressCardFadedIn then runs it forward. With 3 before and 5 now of 10, the card
            // opens with the bar at 3 and it moves to 5.
            if (progressView != nullptr) progressView->UpdateProgressBar(model.PreviousLevelProgress, model.TargetLevelProgress);
            break;
        case StagedEventState::StageRewardClaiming:
            // The model's target is already the next stage's here, so the card is set from the
            // previous values. If the stage just finished had a target of 10, was at 7 before, and
            // the next needs 20, the card opens at 7 of 10, not at 7 of 20.
            SetCardTexts(model.PreviousTargetMaxLevelProgress, model.PreviousLevelProgress, model.PreviousRewardCount);
            if (progressView != nullptr) progressView->UpdateProgressBar(model.PreviousLevelProgress, model.PreviousTargetMaxLevelProgress);
            // There is no closing while the reward waits to be claimed; UpdateProgressCard or
            // PrepareNewProgressCard brings the button back with the next stage's card.
            ShowCloseButton(false, 1);
            break;
        case StagedEventState::EventRewardClaiming:
            SetCardTexts(model.TargetLevelProgress, model.PreviousLevelProgress, model.PreviousRewardCount);
            if (progressView != nullptr) progressView->UpdateProgressBar(model.PreviousLevelProgress, model.TargetLevelProgress);
            ShowCloseButton(false, 1);
            break;
        case StagedEventState::Completed: ShowCompletionScreen(false, 0); break;
        case StagedEventState::Expired: ShowExpiredScreen(); break;
    }
    if (tapButton != nullptr) {
        BaseButtonModel tap;
        // The listeners hold their own copies of the two handlers, so they need neither the view
        // nor its stored model. The automatic fill does not pass through the button: RunFillHold
        // and Update call the model's handlers directly.
        const auto press = model.TapButtonPressCallback;
        const auto release = model.TapButtonReleaseCallback;
        tap.OnPress = Lanmere::Tandrel::Listener<void()>::FromCallable([press] {
            if (press) press();
        }, "BotanicTapPress");
        tap.OnRelease = Lanmere::Tandrel::Listener<void()>::FromCallable([release] {
            if (release) release();
        }, "BotanicTapRelease");
        tap.Text = "TAP TEST";
        tapButton->InitializeButton(tap);
        // A hold can be let go and taken up again at once, so presses must not be held off as they
        // would be on a button that is clicked.
        tapButton->OverrideMultipleClickWait(0);
        // Comes after InitializeButton, which was handed tap.Text, so that the label ends up
        // empty.
        if (tapButton->buttonText != nullptr) tapButton->buttonText->SetText("");
    }
}

void BotanicPopupView::SetCardTexts(std::int32_t target, std::int32_t progress, std::int32_t reward) {
    Parts::SetCardTexts(progressView, _model.ProgressDescription, target, progress, reward);
}

// The state goes along with the texts, so InitializeView must have stored it first; otherwise the
// choice is made for the previous opening's state.
void BotanicPopupView::SetTexts(const std::string& header, const std::string& timer, const std::string& bottomDescription,
                                const std::string& progressHeader) {
    Parts::SetTexts({headerText, timerText, completeDescriptionText, progressDescriptionText, progressHeaderText}, _state, header, timer,
                    bottomDescription, progressHeader);
}

// Fades the main group only; the tap button, the intro's lines, the close button and the other
// panels are not in it. All fades share the handle _mainFade. The openings pass a duration of 0 to
// set the group at once.
void BotanicPopupView::FadeUIElements(bool fadeIn, float duration, Action onComplete, float delay) {
    Parts::Fade(_mainFade, mainCanvasGroup, fadeIn, duration, std::move(onComplete), delay);
}

// `shown` switches the whole button, `iconAlpha` only its icon. ShowCompletionScreen passes true
// and 0: the button is there, but its icon stays clear until the completed opening fades it in.
// The wanted values are kept even when there is no button.
void BotanicPopupView::ShowCloseButton(bool shown, float iconAlpha) {
    _closeShown = shown;
    _closeIconAlpha = iconAlpha;
    if (closeButton == nullptr) return;
    closeButton->GetGameObject().SetActive(shown);
    Parts::SetAlpha(closeButton->iconImage, iconAlpha);
}

// Makes a fresh model for each animation from the parts and the model's values as they are now, so
// it must be called after InitializeView. Its callbacks hold ObjectRefs and do nothing once their
// view or text is destroyed. The progress callback is the link from the opening to
// OnProgressCardFadedIn.
std::shared_ptr<BotanicPopupAnimationModel> BotanicPopupView::AnimationModel() {
    auto model = std::make_shared<BotanicPopupAnimationModel>();
    Parts::FillOpeningModel(*model, {headerText, timerText, completeDescriptionText, progressDescriptionText, progressHeaderText}, closeButton,
                            progressView, openSharePanelButton, _model.AnimationConfig, _model.WaitTime);
    model->introInfoText = _scene != nullptr ? _scene->introInfoText : nullptr;
    const Platform::Engine::ObjectRef<BotanicPopupView> self(this);
    model->progressFadeInCallback = Lanmere::Tandrel::Listener<void()>::FromCallable([self] {
        if (self) self.Get()->OnProgressCardFadedIn();
    });
    const Platform::Engine::ObjectRef<Text> stage(progressHeaderText);
    model->progressTextAnimationCallback = Lanmere::Tandrel::Listener<void()>::FromCallable([stage] {
        if (stage) PresentationTweens::GraphicAlphaFromTo(stage.Get(), 0, 1, 0.5f);
    });
    // The intro's lines: each fades in, then out.
    const auto fade = [](Text* line, float from, float to) {
        const Platform::Engine::ObjectRef<Text> text(line);
        return Lanmere::Tandrel::Listener<void()>::FromCallable([text, from, to] {
            if (text) PresentationTweens::GraphicAlphaFromTo(text.Get(), from, to, 0.5f);
        });
    };
    model->fadeInText1Action = fade(introText1, 0, 1);
    model->fadeOutText1Action = fade(introText1, 1, 0);
    model->fadeInText2Action = fade(introText2, 0, 1);
    model->fadeOutText2Action = fade(introText2, 1, 0);
    return model;
}

// Starts the normal opening, both directly and at the intro's end. A completed event stops after
// the particles, because InitializeView has already started the completion screen and its own
// opening. The main group is set to full alpha first, since the intro or an earlier watering may
// have left it at 0.
void BotanicPopupView::AnimatePopupOpening() {
    // Shown now, in the popup's canvas: the scene's particles are drawn over it.
    if (_scene != nullptr) _scene->LiftParticles();
    if (_state == StagedEventState::Completed) return;
    FadeUIElements(true, 0, {}, 0);
    // The header, the stage's counter and the card come in; the card's progress starts at 1.15 s.
    _opening.Kill();
    _opening = _popupAnimation.AnimateBotanicPopupOpening(AnimationModel());
}

// Hides the main group and the close button, then starts two things side by side: the lines'
// sequence and the orb's flight. Only the end of the lines leads on, through StartIntroHold, to
// the watering; the flight's length has no say in it.
void BotanicPopupView::AnimateIntroPopupOpening() {
    if (_scene != nullptr) _scene->LiftParticles();
    ShowCloseButton(false, 1);
    FadeUIElements(false, 0, {}, 0);
    // The intro's two lines while the orb flies into the pot, then the watering.
    for (auto [line, key] : {std::pair{introText1, INTRO_TEXT_KEYS[0]}, std::pair{introText2, INTRO_TEXT_KEYS[1]}}) {
        if (line != nullptr) line->SetText(Lanmere::Corvane::Tools::Localization::GetText(key));
    }
    _introTexts.Kill();
    _introTexts = _popupAnimation.AnimateIntroAnim(AnimationModel());
    const Platform::Engine::ObjectRef<BotanicPopupView> self(this);
    _introTexts.OnComplete([self] {
        if (self) self.Get()->StartIntroHold();
    });
    if (_scene != nullptr) _scene->BackgroundIntroOpeningAnimation();
}

// Turns the tap button on only after the info text's fade has called back, and without the
// TAP_BUTTON_DELAY used elsewhere. Neither the skip button nor the automatic fill is started on
// this path. Without a scene nothing happens and the button stays off.
void BotanicPopupView::StartIntroHold() {
    if (_scene == nullptr) return;
    _scene->ShowIntroInfoText(true);
    const Platform::Engine::ObjectRef<BotanicPopupView> self(this);
    _scene->FadeOutIntroText([self] {
        BotanicPopupView* view = self.Get();
        if (view == nullptr) return;
        view->ShowTapText(true);
        if (PlantAnimationController* plant = view->PlantAnimation()) plant->AnimateDarkeningOverlay(plant->holdDarkeningAlpha);
        view->_tapInteractable = true;
        if (view->tapButton != nullptr) {
            view->tapButton->GetGameObject().SetActive(true);
            view->tapButton->SetInteractable(true);
        }
    });
}

// Runs the card's bar as soon as the card is in, then hands over by state: an event reward leads
// to the tap button, a stage reward to StageRewardClaimAnimation, and other progress to the
// caller's callback. The flag lets a claim's run play once per InitializeView, because the opening
// after a claim is given the same callback while _state is still the claiming one.
void BotanicPopupView::OnProgressCardFadedIn() {
    if (_hasAnimatedCompletion || _state == StagedEventState::Completed || _state == StagedEventState::Expired) return;
    const Platform::Engine::ObjectRef<BotanicPopupView> self(this);
    if (_state == StagedEventState::EventRewardClaiming) {
        _hasAnimatedCompletion = true;
        // Runs to the full target: with 7 before and a target of 10, the bar goes from 7 to 10,
        // and only at its end does the main group fade out and the tap button get its delay.
        Parts::AnimateCard(progressView, _model.PreviousLevelProgress, _model.TargetLevelProgress, _model.TargetLevelProgress, [self] {
            if (BotanicPopupView* view = self.Get()) {
                view->FadeUIElements(false, 0.5f, {}, 0);
                view->SetTapButtonInteractable(true);
            }
        });
        return;
    }
    if (_state == StagedEventState::StageRewardClaiming) {
        _hasAnimatedCompletion = true;
        Parts::AnimateCard(progressView, _model.PreviousLevelProgress, _model.PreviousTargetMaxLevelProgress, _model.PreviousTargetMaxLevelProgress, [self] {
            if (BotanicPopupView* view = self.Get()) view->StageRewardClaimAnimation();
        });
        return;
    }
    // A copy, so the bar's end calls the action given for this opening even if InitializeView has
    // replaced the stored one in the meantime.
    const Action done = _onProgressAnimationComplete;
    Parts::AnimateCard(progressView, _model.PreviousLevelProgress, _model.CurrentLevelProgress, _model.TargetLevelProgress, [done] {
        if (done) done();
    });
}

// Clears the way for the watering: the card and the counter go in 0.25 s, ahead of the rest of
// their group, which takes 0.75 s. The gauge shows at once, while the tap button comes only after
// its own delay.
void BotanicPopupView::StageRewardClaimAnimation() {
    if (progressView != nullptr && progressView->AlphaAdjuster() != nullptr) progressView->AlphaAdjuster()->FadeOut(0.25f);
    if (progressHeaderText != nullptr) PresentationTweens::GraphicAlpha(progressHeaderText, 0, 0.25f);
    FadeUIElements(false, 0.75f, {}, 0);
    SetTapButtonInteractable(true);
    if (_scene != nullptr) _scene->ShowFillImage(true);
}

// onComplete belongs to the card's fade-out; the header's 0.5 s fade runs beside it and does not
// hold it up.
void BotanicPopupView::HideProgressCard(Action onComplete) {
    if (progressView != nullptr) progressView->AnimateFadeOut(std::move(onComplete));
    if (headerText != nullptr) PresentationTweens::GraphicAlpha(headerText, 0, 0.5f);
}

// Sets the card to the new stage at 0 of its target, so a target of 20 gives an empty bar reading
// 0 of 20. PrepareNewProgressCard ends at the same values but sets the bar directly and first
// resets the reward's visuals.
void BotanicPopupView::UpdateProgressCard(std::int32_t targetProgress, std::int32_t reward) {
    Parts::AnimateCard(progressView, 0, 0, targetProgress, {});
    SetCardTexts(targetProgress, 0, reward);
    ShowCloseButton(true, 1);
}

void BotanicPopupView::PrepareNewProgressCard(std::int32_t targetProgress, std::int32_t reward) {
    if (progressView != nullptr) progressView->ResetRewardVisuals();
    SetCardTexts(targetProgress, 0, reward);
    if (progressView != nullptr) progressView->UpdateProgressBar(0, targetProgress);
    ShowCloseButton(true, 1);
}

void BotanicPopupView::SetCompleteDescriptionText(const std::string& description) {
    if (completeDescriptionText != nullptr) completeDescriptionText->SetText(description);
}

// Hides the old card and description at once, then lets only a stage claim with shouldShowProgress
// bring the new ones in. The returned sequence is new and has nothing added to it here: the
// opening runs on its own in _opening, so the returned one's end does not tell when the card is
// in.
Platform::Tween::Sequence BotanicPopupView::AfterClaimPopupOpeningAnimation(bool shouldShowProgress) {
    if (progressView != nullptr && progressView->AlphaAdjuster() != nullptr) progressView->AlphaAdjuster()->SetAlpha(0);
    Parts::SetAlpha(progressDescriptionText, 0);
    if (_state == StagedEventState::EventRewardClaiming) {
        Parts::SetAlpha(completePanelCanvasGroup, 0);
        Parts::SetAlpha(progressHeaderText, 0);
    } else if (shouldShowProgress) {
        // The new stage's card and description come back, its counter popping in at 1.25 s.
        _opening.Kill();
        _opening = _popupAnimation.AnimateBotanicPopupOpeningAfterClaim(AnimationModel());
    } else {
        Parts::SetAlpha(progressHeaderText, 0);
    }
    return Platform::Tween::NewSequence();
}

void BotanicPopupView::OnBotanicCompleted() {
    // The orb leaves the pot (its sequence held back 0.5 s), then the completion screen.
    const Platform::Engine::ObjectRef<BotanicPopupView> self(this);
    const auto complete = [self] {
        BotanicPopupView* view = self.Get();
        if (view == nullptr) return;
        view->ShowCompletionScreen(false, 0);
        if (view->openSharePanelButton != nullptr) view->openSharePanelButton->SetInteractable(true);
    };
    // Both ways to the completion screen are stopped before one is started, so a repeated call
    // cannot show that screen twice. Without a scene there is no orb to wait for, and a delay of 1
    // s takes its place.
    _outro.Kill();
    _completionDelay.Kill();
    if (_scene == nullptr) {
        _completionDelay = Platform::Tween::DelayedCall(1.0f, complete);
        return;
    }
    _outro = _scene->BackgroundOutroAnimation(0.5f);
    _outro.SetDelay(0.5f);
    _outro.OnComplete(complete);
}

// Reached from three places: an opening in the completed state, the end of the orb's flight, and
// the closing of the share slide, the only one to pass true. The share sequence is killed first so
// that it does not go on changing the alphas set below.
void BotanicPopupView::ShowCompletionScreen(bool isSlideClosed, float delay) {
    _shareSequence.Kill();
    if (completePanelCanvasGroup != nullptr) PresentationTweens::GroupAlpha(completePanelCanvasGroup, 1, 0.25f);
    if (progressView != nullptr && progressView->AlphaAdjuster() != nullptr) progressView->AlphaAdjuster()->SetAlpha(0);
    Parts::SetAlpha(progressHeaderText, 0);
    Parts::SetAlpha(progressDescriptionText, 0);
    Parts::SetAlpha(expiredPanelCanvasGroup, 0);
    Parts::SetAlpha(headerText, 1);
    Parts::SetAlpha(timerText, 1);
    ShowCloseButton(true, 0);
    // The header and the timer are children of the main group, which the watering faded to 0, so
    // the group must come back for them to be seen. That is why the card, the counter and the
    // description are hidden one by one above.
    Parts::SetAlpha(mainCanvasGroup, 1);
    Parts::HideSharePanel(_sharePanelFade, sharePanelCanvasGroup, isSlideClosed);
    if (openSharePanelButton != nullptr) {
        const Platform::Engine::ObjectRef<BotanicPopupView> self(this);
        openSharePanelButton->InitializeButton(Parts::OpenSharePanelButton(
            [self] {
                if (self) self.Get()->OnSharePanelButtonClicked();
            },
            _model.ShareButtonText, {_model.HapticProvider, _model.SoundManager, _model.VFXConfig, _model.Camera, _model.ColorProvider}));
    }
    // The completed opening: the header, the complete description, the share button and the close icon.
    _completedOpening.Kill();
    _completedOpening = _popupAnimation.AnimateBotanicPopupCompletedOpening(AnimationModel(), delay);
    const Platform::Engine::ObjectRef<BotanicPopupView> self(this);
    _completedOpening.OnComplete([self] {
        if (self) self.Get()->_closeIconAlpha = 1;
    });
}

void BotanicPopupView::ShowExpiredScreen() {
    Parts::SetAlpha(completePanelCanvasGroup, 0);
    if (progressView != nullptr && progressView->AlphaAdjuster() != nullptr) progressView->AlphaAdjuster()->SetAlpha(0);
    Parts::SetAlpha(progressHeaderText, 0);
    Parts::SetAlpha(sharePanelCanvasGroup, 0);
    if (expiredPanelCanvasGroup != nullptr) PresentationTweens::GroupAlpha(expiredPanelCanvasGroup, 1, 0.5f);
}

void BotanicPopupView::OnSharePanelButtonClicked() {
    ShowShareScreen();
    if (_model.OpenSharePanelButtonClickedAction) _model.OpenSharePanelButtonClickedAction();
    PotVfxVisibility(false);
}

RectTransform* BotanicPopupView::Plant() const {
    return _scene != nullptr ? _scene->plantHolder : nullptr;
}

// Stores the plant's resting height before lifting it, for OnSlideContentClosed to bring it back:
// a plant at y 20 rises to 20 + SHARE_LIFT and returns to 20. Call it only while the plant is at
// rest, since a call during the lift would store the raised height. The completed opening is
// killed because it moves parts that the share screen fades.
void BotanicPopupView::ShowShareScreen() {
    _completedOpening.Kill();
    _sharePanelFade.Kill();
    _shareSequence.Kill();
    RectTransform* plant = Plant();
    _plantRestY = plant != nullptr ? plant->AnchoredPosition().y : 0;
    _shareSequence = Parts::ShareScreen(plant, _plantRestY + SHARE_LIFT, sharePanelCanvasGroup, headerText, timerText, logoImage,
                                        completePanelCanvasGroup);
}

void BotanicPopupView::OnSlideContentClosed() {
    // Comes first because it kills the share sequence; otherwise the plant's way back would run
    // against a lift still in progress.
    ShowCompletionScreen(true, 0);
    Parts::ShareScreenClosed(Plant(), _plantRestY, logoImage);
}

// The capture runs as a coroutine of MonoActionService, so the method returns before the picture
// is made and the outcome comes through one of the model's actions. Without the capture component
// or the service it returns quietly, and none of those actions is called.
void BotanicPopupView::SaveOrShareImage(bool justSave) {
    auto* capture = GetGameObject().GetComponent<UiCaptureAndShare>();
    if (capture == nullptr || MonoActionService::Instance() == nullptr) return;
    MonoActionService::Instance()->AddCoroutine(capture->CaptureRoutine(justSave, _model.OnBotanicSaveSuccessAction,
                                                                        _model.OnBotanicSaveFailedAction, _model.OnBotanicSaveDeniedAction),
                                                true);
}

// Looks at the button's own active flag, not at whether its parents are active or whether it can
// be pressed.
bool BotanicPopupView::IsTapButtonShown() const { return tapButton != nullptr && tapButton->GetGameObject().ActiveSelf(); }

// The object must be active before it can fade in, and may be switched off only after it has faded
// out, so hiding takes 0.5 s. With no text to fade, hiding is immediate.
void BotanicPopupView::ShowTapText(bool show) {
    if (tapToPlaceTextObject == nullptr) return;
    if (show) {
        tapToPlaceTextObject->SetActive(true);
        if (tapToPlaceText != nullptr) PresentationTweens::GraphicAlphaFromTo(tapToPlaceText, 0, 1, 1);
        return;
    }
    if (tapToPlaceText == nullptr) {
        tapToPlaceTextObject->SetActive(false);
        return;
    }
    const Platform::Engine::ObjectRef<GameObject> object(tapToPlaceTextObject);
    PresentationTweens::GraphicAlphaFromTo(tapToPlaceText, 1, 0, 0.5f).OnComplete([object] {
        if (object) object.Get()->SetActive(false);
    });
}

// Turning off works at once; turning on waits TAP_BUTTON_DELAY, with the darkening and the line
// shown meanwhile. The pending delay is killed in both cases: without that, a call to turn the
// button off during the wait would be undone when the delay ran out.
void BotanicPopupView::SetTapButtonInteractable(bool isInteractable) {
    _tapDelay.Kill();
    if (!isInteractable) {
        _tapInteractable = false;
        if (tapButton != nullptr) {
            tapButton->SetInteractable(false);
            tapButton->GetGameObject().SetActive(false);
        }
        ShowTapText(false);
        if (_scene != nullptr) _scene->ShowSkipButton(false, 0);
        StopAutoFill();
        return;
    }
    if (PlantAnimationController* plant = PlantAnimation()) plant->AnimateDarkeningOverlay(plant->holdDarkeningAlpha);
    ShowTapText(true);
    const Platform::Engine::ObjectRef<BotanicPopupView> self(this);
    _tapDelay = Platform::Tween::DelayedCall(TAP_BUTTON_DELAY, [self] {
        BotanicPopupView* view = self.Get();
        if (view == nullptr) return;
        view->_tapInteractable = true;
        if (view->tapButton != nullptr) {
            view->tapButton->GetGameObject().SetActive(true);
            view->tapButton->SetInteractable(true);
        }
        // The intro has no skip button and no automatic fill. After it, each claim gets the skip
        // button, but only a stage reward fills by itself.
        if (view->_introMode) return;
        if (view->_scene != nullptr) view->_scene->ShowSkipButton(true, 0.75f);
        if (view->_state == StagedEventState::StageRewardClaiming) view->StartAutoFill();
    });
}

// Begins the wait for an absent player, if the button is live, the intro is over, and a stage's
// hold is still unfinished. The wait is the hold's remaining time, kept between 0 and
// AUTO_FILL_DEFAULT_DELAY: a remaining time below the default is used as it is, a longer one is
// cut to the default. If the wait is already on, only its length changes and its start stays. A
// length of 0 presses at once.
void BotanicPopupView::StartAutoFill() {
    if (!_tapInteractable || _introMode || _state != StagedEventState::StageRewardClaiming) return;
    if (_model.IsHoldComplete && _model.IsHoldComplete()) return;
    _autoFillDelay = _model.GetHoldRemainingDuration ? std::clamp(_model.GetHoldRemainingDuration(), 0.0f, AUTO_FILL_DEFAULT_DELAY)
                                                     : AUTO_FILL_DEFAULT_DELAY;
    if (_autoFillActive) return;
    StopAutoFill();
    _autoFillActive = true;
    _lastInputTime = Now();
    if (_autoFillDelay <= 0) {
        _autoFillActive = false;
        RunFillHold();
    }
}

void BotanicPopupView::StopAutoFill() {
    _autoFillActive = false;
    _fillHoldRunning = false;
}

// _fillHoldRunning is set before the press because the handler may come back into the view and
// call StopAutoFill, which clears it; that is how the check after the press can tell.
// _fillHoldPressed is set only once the press has held, and Update times nothing before then.
void BotanicPopupView::RunFillHold() {
    _fillHoldRunning = true;
    _fillHoldPressed = false;
    _fillHoldStart = Now();
    if (_model.TapButtonPressCallback) _model.TapButtonPressCallback();   // a press for the player
    // The press may have stopped the fill (a hold already complete, the button gone).
    if (!_fillHoldRunning) return;
    _fillHoldPressed = true;
}

// The automatic fill's two waits, frame by frame: the player's absence, then the hold for them.
void BotanicPopupView::Update() {
    if (_autoFillActive) {
        if (!_tapInteractable) {
            _autoFillActive = false;
        } else if (Now() - _lastInputTime >= _autoFillDelay) {
            _autoFillActive = false;
            RunFillHold();
        }
        return;
    }
    if (!_fillHoldRunning || !_fillHoldPressed) return;
    const double held = Now() - _fillHoldStart;
    // A remaining time of 0 means it is not measured yet. The hold is given 0.1 s to get going,
    // then the time is read and the clock restarted: pressed at 10.0 s with 2.5 s read at 10.1 s,
    // the release comes at about 12.6 s. Without the model's function the hold lasts 4 s.
    if (_fillHoldRemaining <= 0) {
        if (held < 0.1) return;
        _fillHoldRemaining = _model.GetHoldRemainingDuration ? _model.GetHoldRemainingDuration() : 4.0f;
        _fillHoldStart = Now();
        return;
    }
    // A hold that finished in the meantime needs no release, so the fill just ends.
    if (_model.IsHoldComplete && _model.IsHoldComplete()) {
        _fillHoldRunning = false;
        _fillHoldRemaining = 0;
        return;
    }
    if (held >= _fillHoldRemaining) {
        // The fields are cleared before the handler is called: OnHoldCanceled reads
        // _fillHoldRunning to tell this release from another, and clearing them afterwards would
        // wipe out a new fill started from within the handler.
        _fillHoldRunning = false;
        _fillHoldRemaining = 0;
        if (_model.TapButtonReleaseCallback) _model.TapButtonReleaseCallback();
    }
}

// Ends both waits so that neither carries over to the next time the view is enabled.
void BotanicPopupView::OnDisable() {
    StopAutoFill();
    IBotanicPopupView::OnDisable();
}

PlantAnimationController* BotanicPopupView::PlantAnimation() const {
    PlantFeatureController* plant = _scene != nullptr ? _scene->CurrentPlant() : nullptr;
    return plant != nullptr ? &plant->AnimationController() : nullptr;
}

// A press by the player during the wait restarts it from now. The automatic press does not, since
// _autoFillActive is already off by the time RunFillHold is called.
void BotanicPopupView::OnHoldStarted() {
    if (PlantAnimationController* plant = PlantAnimation()) plant->OnHoldStarted();
    if (_scene != nullptr && !_scene->IsFillImageActive()) _scene->ShowFillImage(true);
    if (_autoFillActive) _lastInputTime = Now();
}

void BotanicPopupView::OnHoldCanceled() {
    if (PlantAnimationController* plant = PlantAnimation()) plant->OnHoldEnded();
    // A press of the player's own ends the automatic one; the fill's own release does too.
    if (!_fillHoldRunning || !_fillHoldPressed) StopAutoFill();
}

// A hold broken off starts the wait again, with the delay worked out from the time the hold still
// needs.
void BotanicPopupView::OnHoldInterrupted() { StartAutoFill(); }

void BotanicPopupView::SetWaterHoldFillAmount(float fillAmount) {
    if (_scene != nullptr) _scene->SetWaterFillAmount(fillAmount);
}

void BotanicPopupView::UpdateFillImage(float fillAmount) {
    if (_scene != nullptr) _scene->SetWaterHoldFillAmount(fillAmount);
}

// Stops the automatic fill first, so that Update sends no release for a hold that is over. The
// action goes to exactly one place, the plant's transition or the delay of GROWTH_SECONDS; the
// return between them matters because the first path has moved it away.
void BotanicPopupView::OnHoldCompleted(Action onGrowthComplete, bool isSkip) {
    StopAutoFill();
    if (_scene != nullptr) {
        _scene->HideFillImage();
        _scene->HideFillAmount();
    }
    // The plant's transition calls the completion when it ends; without a plant it comes a moment later.
    if (PlantAnimationController* plant = PlantAnimation()) {
        plant->StartGrowthTransition(std::move(onGrowthComplete), isSkip);
        return;
    }
    _growthDelay = Platform::Tween::DelayedCall(GROWTH_SECONDS, [onGrowthComplete = std::move(onGrowthComplete)] {
        if (onGrowthComplete) onGrowthComplete();
    });
}

// Clears away the intro's helpers but leaves the tap button as it is;
// SetTapButtonInteractable(false) is what removes that.
void BotanicPopupView::IntroHoldFinished() {
    ShowCloseButton(true, 1);
    if (_scene != nullptr) {
        _scene->HideFillImage();
        _scene->ShowSkipButton(false, 0);
        _scene->ShowIntroInfoText(false);
    }
    ShowTapText(false);
}

void BotanicPopupView::IntroBeginGrowthAnimation() {
    if (_scene != nullptr) {
        _scene->ShowIntroInfoText(false);
        if (PlantFeatureController* plant = _scene->CurrentPlant()) plant->AnimationController().PlayIntroGrowthSequence();
    }
    const Platform::Engine::ObjectRef<BotanicPopupView> self(this);
    // The popup opens a fixed 7 s after the growth starts, not when the growth sequence reports
    // its end, so changing that sequence's length means changing this number too. It also opens
    // when there is no scene or plant to animate.
    _introDelay = Platform::Tween::DelayedCall(7.0f, [self] {
        if (self) self.Get()->AnimatePopupOpening();
    });
}

void BotanicPopupView::IntroSkipToPopup() {
    if (_scene != nullptr) _scene->ShowIntroInfoText(false);
    AnimatePopupOpening();
}

// Does nothing until the scene is set and has its plant, so call it after the scene's Initialize.
void BotanicPopupView::SetPlantInitialStage(std::int32_t stageIndex) {
    if (_scene == nullptr) return;
    if (PlantFeatureController* plant = _scene->CurrentPlant()) plant->AnimationController().SetInitialStateToStage(stageIndex);
}

void BotanicPopupView::PotVfxVisibility(bool visible) {
    if (_scene == nullptr) return;
    if (PlantFeatureController* plant = _scene->CurrentPlant()) plant->SetPotVFX(visible);
}

// Turns each pointer copied from the template into the matching part of the clone. A pointer left
// out would go on naming the template's part, and the clone would change the template instead of
// itself. The base class sees to its own references first.
void BotanicPopupView::RemapReferences(const Platform::Engine::CloneMap& map) {
    IBotanicPopupView::RemapReferences(map);
    map.Remap(headerText);
    map.Remap(timerText);
    map.Remap(progressDescriptionText);
    map.Remap(completeDescriptionText);
    map.Remap(progressHeaderText);
    map.Remap(tapToPlaceText);
    map.Remap(tapButton);
    map.Remap(openSharePanelButton);
    map.Remap(mainCanvasGroup);
    map.Remap(completePanelCanvasGroup);
    map.Remap(sharePanelCanvasGroup);
    map.Remap(expiredPanelCanvasGroup);
    map.Remap(logoImage);
    map.Remap(tapToPlaceTextObject);
    map.Remap(progressView);
    map.Remap(introText1);
    map.Remap(introText2);
}

}  // namespace Game
