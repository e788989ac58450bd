/*
 * Builds the intro's hierarchy in code and plays its lines on a timeline that a tap can cut short.
 * Initialize prepares the lines and the shared run, and must come before AnimatePopupOpening,
 * which ties the timeline's callbacks to both. Callbacks that touch the parts go through a checked
 * reference to the view, while those that report to the controller hold only the run. A normal end
 * and a skip both finish in IntroRun::Complete, which acts on the first call only.
 */
#include "game/tutorial/TutorialLevelIntroView.h"

#include <utility>

#include "framework/injection/Injector.h"
#include "framework/ui/Button.h"
#include "game/presentation/AnimationConfig.h"
#include "game/presentation/TextAnimation.h"
#include "game/presentation/VFXController.h"
#include "game/shell/MonoActionService.h"
#include "game/shell/localization/LocalizedText.h"
#include "game/telemetry/AnalyticsEventDispatcher.h"
#include "game/tutorial/FirstOpeningTextAnimation.h"
#include "game/ui/layout/TemplateLayout.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MemoTemplate.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/DrawnShape.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tweens.h"

namespace Game {

using Platform::Engine::GameObject;
using Platform::Engine::ObjectRef;
using Platform::Engine::RectTransform;

namespace {

constexpr Platform::Engine::Color INTRO_BACKGROUND{0.04f, 0.05f, 0.11f, 0.94f};
constexpr float INTRO_LINE_WIDTH = 340;
constexpr int INTRO_LINE_FONT = 28;
constexpr float INTRO_BAR_WIDTH = 6;
constexpr float INTRO_BAR_GAP = 6;
// One bar is built per entry and the row is centred from the entry count, so a height can be added
// or removed here alone.
constexpr float INTRO_BAR_HEIGHTS[] = {6, 12, 8, 12, 6};

// The text comes from the LocalizedText component, by key. The height of 40 is only a starting
// value: LayOutLines replaces it with the height the text needs at this width.
Platform::Engine::Text& IntroLine(GameObject& parent, const char* name, const char* key) {
    Platform::Engine::Text& text = TemplateLayout::CentredText(parent, name, {0, 0}, {INTRO_LINE_WIDTH, 40}, INTRO_LINE_FONT);
    text.GetGameObject().AddComponent<LocalizedText>(key, &text);
    return text;
}

// Fills the view's part pointers with the template's own objects. A pointer set here also needs a
// line in RemapReferences, so that a clone uses its own parts.
TutorialLevelIntroView& MakeTutorialLevelIntroTemplate() {
    using namespace TemplateLayout;
    GameObject& root = GameObject::CreateTemplate("TutorialLevelIntro");
    Stretch(root.AddComponent<RectTransform>());
    auto& view = root.AddComponent<TutorialLevelIntroView>();
    GameObject& panel = TemplateChild(root, "Panel");
    view.panel = &Stretch(panel.AddComponent<RectTransform>());
    view.animatedBgRect = view.panel;
    view.animatedCanvasGroup = &panel.AddComponent<Platform::Engine::CanvasGroup>();

    // The background reaches past the screen's edges so that no game shows round it.
    view.backgroundImage = &AddImage(panel, "Background", {-0.1f, -0.1f}, {1.1f, 1.1f}, INTRO_BACKGROUND);
    Platform::Engine::DrawnShape::Mark(*view.backgroundImage);
    GameObject& container = TemplateChild(panel, "Container");
    view.containerTransform = &Stretch(container.AddComponent<RectTransform>());
    view.firstLineText = &IntroLine(container, "Line1", TutorialLevelIntroView::LINE_KEYS[0]);
    view.secondLineText = &IntroLine(container, "Line2", TutorialLevelIntroView::LINE_KEYS[1]);
    view.thirdLineText = &IntroLine(container, "Line3", TutorialLevelIntroView::LINE_KEYS[2]);
    view.firstTextRectTransform = view.firstLineText->GetGameObject().GetRectTransform();
    view.secondTextRectTransform = view.secondLineText->GetGameObject().GetRectTransform();
    view.thirdTextRectTransform = view.thirdLineText->GetGameObject().GetRectTransform();

    view.betterWithSoundText = &AddText(panel, "SoundHint", {0.1f, 0.1f}, {0.9f, 0.15f}, "", 18);
    view.betterWithSoundText->SetColor({0.85f, 0.88f, 1, 0.75f});
    view.betterWithSoundText->GetGameObject().AddComponent<LocalizedText>(TutorialLevelIntroView::SOUND_TEXT_KEY,
                                                                          view.betterWithSoundText);
    GameObject& bars = TemplateChild(panel, "SoundBars");
    auto& barsRect = Place(bars, panel, {0.5f, 0.17f}, {0.5f, 0.17f});
    barsRect.SetSizeDelta({60, 14});
    view.soundBarCanvasGroup = &bars.AddComponent<Platform::Engine::CanvasGroup>();
    view.soundBarCanvasGroup->SetAlpha(0.8f);
    const float count = static_cast<float>(std::size(INTRO_BAR_HEIGHTS));
    // Centre of the leftmost bar. Five bars of width 6 with gaps of 6 are 12 apart, so x starts at
    // -(5 - 1) * 12 / 2 = -24 and the bars stand at -24, -12, 0, 12 and 24.
    float x = -(count - 1) * (INTRO_BAR_WIDTH + INTRO_BAR_GAP) / 2;
    for (float height : INTRO_BAR_HEIGHTS) {
        RectTransform& bar = Centred(bars, "Bar", {x, 0}, {INTRO_BAR_WIDTH, height});
        auto& image = bar.GetGameObject().AddComponent<Platform::Engine::Image>();
        image.SetColor({0.85f, 0.88f, 1, 1});
        image.SetRaycastTarget(false);
        Platform::Engine::DrawnShape::Mark(image);
        view.soundBarArray.push_back(&bar);
        x += INTRO_BAR_WIDTH + INTRO_BAR_GAP;
    }

    // The whole screen takes the tap that skips, once tapping is enabled.
    auto& skip = AddImage(panel, "SkipButton", {0, 0}, {1, 1}, {0, 0, 0, 0});
    skip.SetRaycastTarget(true);
    view.skipButton = &skip.GetGameObject().AddComponent<Lanmere::Tandrel::View::Button>();
    return view;
}

}  // namespace

// Held by shared_ptr in the timeline's callbacks and in the delayed end of a skip, so the
// start-game step can still run after the view is gone.
struct TutorialLevelIntroView::IntroRun {
    std::function<void()> onComplete;
    std::function<void()> onMid;
    std::function<void()> onSkip;
    Platform::Tween::Sequence timeline;

    // The start-game step, once.
    void Complete() {
        // The member is emptied before the call, so a second call, even one made from inside the
        // callback, finds nothing to run.
        if (std::function<void()> complete = std::exchange(onComplete, {})) complete();
    }
};

const TutorialLevelIntroView& TutorialLevelIntroView::Template() {
    return Platform::Engine::MemoTemplate<&MakeTutorialLevelIntroTemplate>();
}

void TutorialLevelIntroView::Inject(Lanmere::Tandrel::Injector& in) {
    // Either service may be null: without the dispatcher a skip is not reported, and without the
    // action service a line is switched on with no TextAnimation.
    in(_analyticsEventDispatcher, false);
    in(_monoActionService, false);
    BasePopupView::Inject(in);
}

void TutorialLevelIntroView::Initialize(const TutorialLevelIntroModel& model) {
    // The lines are measured while they are still active; the loop below then hides them until
    // FadeInLine shows each one.
    LayOutLines();
    _run = std::make_shared<IntroRun>();
    _run->onComplete = model.onAnimationComplete;
    _run->onMid = model.onMidCallback;
    _run->onSkip = model.onSkip;
    _firstOpeningTextAnimation = std::make_shared<FirstOpeningTextAnimation>();
    for (int line = 0; line < 3; ++line) {
        if (Platform::Engine::Text* text = Line(line)) text->GetGameObject().SetActive(false);
    }
    if (skipButton != nullptr) skipButton->SetInteractable(false);
}

Platform::Engine::Text* TutorialLevelIntroView::Line(int line) const {
    switch (line) {
        case 0: return firstLineText;
        case 1: return secondLineText;
        default: return thirdLineText;
    }
}

// Centres the first line alone, and the second and third as one block, by moving each of the two
// by half the other's height. With heights of 70 and 34, the second line sits at +17 and spans -18
// to 52, the third sits at -35 and spans -52 to -18, so they meet at -18 and the block is centred
// on 0. A missing part counts as height 0, which leaves its partner at the centre.
void TutorialLevelIntroView::LayOutLines() {
    RectTransform* rects[3] = {firstTextRectTransform, secondTextRectTransform, thirdTextRectTransform};
    float heights[3] = {0, 0, 0};
    for (int line = 0; line < 3; ++line) {
        Platform::Engine::Text* text = Line(line);
        if (text == nullptr || rects[line] == nullptr) continue;
        heights[line] = text->PreferredHeight();
        rects[line]->SetSizeWithCurrentAnchors(1, heights[line]);
    }
    if (rects[0] != nullptr) rects[0]->SetAnchoredPosition({0, 0});
    if (rects[1] != nullptr) rects[1]->SetAnchoredPosition({0, heights[2] * 0.5f});
    if (rects[2] != nullptr) rects[2]->SetAnchoredPosition({0, -heights[1] * 0.5f});
}

void TutorialLevelIntroView::AnimatePopupOpening(float existingPanelFadeOutDuration) {
    // FadeInLine and FadeOutLine do nothing for a line without a TextAnimation, so these have to
    // exist before the timeline can call them.
    for (auto& animation : _lineAnimations) animation = std::make_shared<TextAnimation>();
    if (animationConfig != nullptr) _textFadeInPreset = animationConfig->defaultTextFadeInAnimationPreset;
    BasePopupView::AnimatePopupOpening(existingPanelFadeOutDuration);
    if (_firstOpeningTextAnimation == nullptr || _run == nullptr) return;

    auto model = std::make_shared<FirstOpeningTextAnimationModel>();
    model->text1 = firstLineText;
    model->text2 = secondLineText;
    model->text3 = thirdLineText;
    model->betterWithSoundText = betterWithSoundText;
    model->introWaveVFX = tutorialWaveVFX;
    model->containerTransform = containerTransform;
    model->backgroundImage = backgroundImage;
    model->soundBarArray = soundBarArray;
    model->soundBarCanvasGroup = soundBarCanvasGroup;
    // A callback may fire when the view no longer exists, so each step looks the view up again and
    // does nothing once it is gone.
    ObjectRef<TutorialLevelIntroView> self(this);
    auto callable = [self](void (TutorialLevelIntroView::*step)(int), int line) {
        return Lanmere::Tandrel::Listener<void()>::FromCallable([self, step, line] {
            if (TutorialLevelIntroView* view = self.Get()) (view->*step)(line);
        });
    };
    model->fadeInText1Action += callable(&TutorialLevelIntroView::FadeInLine, 0);
    model->fadeInText2Action += callable(&TutorialLevelIntroView::FadeInLine, 1);
    model->fadeInText3Action += callable(&TutorialLevelIntroView::FadeInLine, 2);
    model->fadeOutText1Action += callable(&TutorialLevelIntroView::FadeOutLine, 0);
    model->fadeOutText2Action += callable(&TutorialLevelIntroView::FadeOutLine, 1);
    model->fadeOutText3Action += callable(&TutorialLevelIntroView::FadeOutLine, 2);
    model->enableTapToSkip += Lanmere::Tandrel::Listener<void()>::FromCallable([self] {
        if (TutorialLevelIntroView* view = self.Get()) view->EnableTapToSkip();
    });
    std::shared_ptr<IntroRun> run = _run;
    model->onMidCallback += Lanmere::Tandrel::Listener<void()>::FromCallable([run] {
        if (run->onMid) run->onMid();
    });
    model->onCompleteCallback += Lanmere::Tandrel::Listener<void()>::FromCallable([run] { run->Complete(); });
    _timeline = _firstOpeningTextAnimation->AnimateOpeningText(model);
    // The run keeps its own handle on the timeline, because the delayed end of a skip has to kill
    // it without going through the view.
    _run->timeline = _timeline;
}

void TutorialLevelIntroView::AnimatePopupClosing(Action onComplete) {
    if (_firstOpeningTextAnimation != nullptr) _firstOpeningTextAnimation->KillSoundBarTween();
    BasePopupView::AnimatePopupClosing(std::move(onComplete));
}

// Takes a line from 0 to 2. The line is marked as started before the action service is checked,
// since it is visible from here on and FadeOutLine goes by that mark.
void TutorialLevelIntroView::FadeInLine(int line) {
    Platform::Engine::Text* text = Line(line);
    auto& animation = _lineAnimations[static_cast<std::size_t>(line)];
    if (text == nullptr || animation == nullptr) return;
    text->GetGameObject().SetActive(true);
    _lineStarted[static_cast<std::size_t>(line)] = true;
    if (_monoActionService == nullptr) return;
    auto model = std::make_shared<TextAnimationModel>();
    model->textComponent = text;
    model->textAnimationPreset = _textFadeInPreset;
    model->monoActionService = _monoActionService;
    model->initialDelay = 0;
    model->fadeOutDuration = LINE_FADE_OUT;
    animation->AnimateText(model);
}

void TutorialLevelIntroView::FadeOutLine(int line) {
    auto& animation = _lineAnimations[static_cast<std::size_t>(line)];
    if (!_lineStarted[static_cast<std::size_t>(line)] || animation == nullptr) return;
    animation->FadeAnimatedText({});
}

void TutorialLevelIntroView::EnableTapToSkip() {
    // The flag keeps a repeated call from adding OnSkip to the button a second time.
    if (skipButton == nullptr || _tapEnabled) return;
    _tapEnabled = true;
    skipButton->SetInteractable(true);
    skipButton->ButtonClickEvent += TANDREL_LISTENER(this, &TutorialLevelIntroView::OnSkip);
}

// Only the first tap counts, as onSkip is emptied before it is called. The steps after close()
// still use the view's members, so closing must not destroy the view before this method returns.
void TutorialLevelIntroView::OnSkip() {
    if (_run == nullptr || !_run->onSkip) return;
    std::function<void()> close = std::exchange(_run->onSkip, {});
    close();
    if (_analyticsEventDispatcher != nullptr) _analyticsEventDispatcher->IntroTextTapToSkipEvent();
    if (_run->onMid) _run->onMid();
    for (int line = 0; line < 3; ++line) FadeOutLine(line);
    std::shared_ptr<IntroRun> run = _run;
    // The call captures the run and not the view, which may be gone by then. The timeline is
    // killed first so that none of its steps follow the start-game step; if it reached its own end
    // within the 0.2 s, Complete has nothing left to run. A skip at 3.0 s thus runs the start-game
    // step at 3.2 s.
    Platform::Tween::DelayedCall(SKIP_END_DELAY, [run] {
        if (!run->timeline.IsEmpty()) run->timeline.Kill();
        run->Complete();
    });
}

void TutorialLevelIntroView::RemapReferences(const Platform::Engine::CloneMap& map) {
    BasePopupView::RemapReferences(map);
    map.Remap(firstLineText);
    map.Remap(secondLineText);
    map.Remap(thirdLineText);
    map.Remap(betterWithSoundText);
    map.Remap(firstTextRectTransform);
    map.Remap(secondTextRectTransform);
    map.Remap(thirdTextRectTransform);
    map.Remap(backgroundImage);
    map.Remap(soundBarCanvasGroup);
    for (auto*& bar : soundBarArray) map.Remap(bar);
    map.Remap(containerTransform);
    map.Remap(tutorialWaveVFX);
    map.Remap(skipButton);
}

}  // namespace Game
