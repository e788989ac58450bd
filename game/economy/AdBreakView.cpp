/*
 * Shows the loading screen before an ad and runs the model's completion when the wait ends.
 * InitializeView must come before AnimatePopupOpening, which uses the text colours and the action
 * service it stores. The opening starts separate tween sequences and one timed routine; the
 * routine ends in FinishLoading, which stops the loading animation and hands control back.
 * OnDestroy stops whatever still runs if the view goes earlier.
 */
#include "game/economy/AdBreakView.h"

#include <utility>

#include "framework/injection/Injector.h"
#include "game/presentation/PresentationTweens.h"
#include "game/presentation/VFXConfig.h"
#include "game/shell/MonoActionService.h"
#include "game/ui/layout/TemplateLayout.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MemoTemplate.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"
#include "sdk/core/localization/Localization.h"

namespace Game {

namespace {

using Platform::Engine::GameObject;
using Platform::Engine::RectTransform;
using Platform::Engine::Vector2;

void SetAlpha(Platform::Engine::Text* text, float alpha) {
    if (text == nullptr) return;
    Platform::Engine::Color color = text->GetColor();
    color.a = alpha;
    text->SetColor(color);
}

void ShowText(Platform::Engine::Text* text, bool shown) {
    if (text != nullptr) text->GetGameObject().SetActive(shown);
}

}  // namespace

void AdBreakView::Inject(Lanmere::Tandrel::Injector& in) { BasePopupView::Inject(in); }

void AdBreakView::InitializeView(const AdBreakViewModel& model) {
    _onAnimationComplete = model.OnAnimationComplete;
    _firstInterstitial = model.FirstInterstitial;
    _monoActionService = model.MonoActionService;
    if (headerText != nullptr) headerText->SetColor(model.TitleColor);
    if (headerDescriptionText != nullptr) headerDescriptionText->SetColor(model.DescColor);
    if (breathText != nullptr) breathText->SetColor(model.BreathTextColor);
}

void AdBreakView::AnimatePopupOpening(float existingPanelFadeOutDuration) {
    BasePopupView::AnimatePopupOpening(existingPanelFadeOutDuration);
    BaseUIAnimationModel fade;
    fade.fadePanel = fadeView;
    _fadeIn = _animation.AnimateFadeIn(fade);

    if (breathText != nullptr) breathText->SetText(Lanmere::Corvane::Tools::Localization::GetText(LOADING_TEXT_KEY));
    ShowText(breathText, true);
    ShowText(headerText, false);
    ShowText(headerDescriptionText, false);

    _texts = Platform::Tween::NewSequence();
    if (breathText != nullptr) {
        // The alpha set by InitializeView is the fade's target, so it has to be read before the
        // text is made transparent; read afterwards it would be 0 and the text would never appear.
        const float own = breathText->GetColor().a;
        SetAlpha(breathText, 0);
        _texts.Insert(BREATH_FADE_DELAY, PresentationTweens::GraphicAlpha(breathText, own, BREATH_FADE_SECONDS));
    }
    for (Platform::Engine::Text* text : {headerText, headerDescriptionText, breathText}) {
        if (text == nullptr) continue;
        // The fade in ends at 0.2 + 0.5 = 0.7 s, just where this one begins, so the two do not
        // compete for the breath text's alpha. It is gone by 0.71 s, before the 1 s wait ends.
        _texts.Insert(TEXTS_OUT_AT, PresentationTweens::GraphicAlpha(text, 0, TEXTS_OUT_SECONDS).SetEase(Platform::Tween::Ease::Linear));
    }

    _animationModel = AdBreakAnimationModel{};
    _animationModel.fadePanel = fadeView;
    _animationModel.orbLoadingVFXController = vfxConfig != nullptr ? vfxConfig->orbLoadingVFXController : nullptr;
    _animationModel.viewRectTransform = animatedBgRect;
    _animationModel.sortData = GetVFXSortData();
    _animationModel.delay = 0;
    _animationModel.waveVFXController = vfxConfig != nullptr ? vfxConfig->introWavePatternVFXController : nullptr;
    _loading = _animation.AnimateAdBreakLoading(_animationModel);

    // Without the action service nothing can time the wait, so the completion runs inside this
    // call.
    if (_monoActionService == nullptr) {
        FinishLoading();
        return;
    }
    const Platform::Engine::ObjectRef<AdBreakView> self(this);
    // The view and the delay go in as parameters, not captures: a coroutine keeps its parameters
    // in its own frame, while captures would die with this temporary lambda during the wait.
    _wait = _monoActionService->AddCoroutine(
        [](Platform::Engine::ObjectRef<AdBreakView> view, float seconds) -> Platform::Engine::Routine {
            co_await Platform::Engine::WaitSeconds{seconds};
            // The view may have been destroyed during the wait; the completion is then not run.
            if (view) view->FinishLoading();
        }(self, _loadAnimationDelay),
        true);
}

void AdBreakView::FinishLoading() {
    _wait = {};
    ShowText(breathText, false);
    ShowText(headerText, false);
    ShowText(headerDescriptionText, false);
    _loading.Kill();
    _animation.CloseOrbVFX();
    // The field is emptied before the call, so the completion runs at most once per
    // InitializeView. The local keeps it alive if the call closes the popup, and no member is used
    // after it.
    if (auto complete = std::exchange(_onAnimationComplete, nullptr)) complete();
}

// A view destroyed during the wait does not run its completion. The tweens are killed because they
// write to texts that go away with the view.
void AdBreakView::OnDestroy() {
    if (_monoActionService != nullptr && _wait.IsRunning()) _monoActionService->RemoveCoroutine(_wait);
    _fadeIn.Kill();
    _texts.Kill();
    _loading.Kill();
    BasePopupView::OnDestroy();
}

void AdBreakView::RemapReferences(const Platform::Engine::CloneMap& map) {
    BasePopupView::RemapReferences(map);
    // These texts are declared in this class, so the base cannot remap them. A new pointer to a
    // template part needs its own line here, or a clone would keep pointing into the template.
    map.Remap(headerText);
    map.Remap(headerDescriptionText);
    map.Remap(breathText);
}

AdBreakView& AdBreakView::MakeTemplate() {
    GameObject& root = GameObject::CreateTemplate("AdBreakView");
    TemplateLayout::Stretch(root.AddComponent<RectTransform>());
    GameObject& panelObject = GameObject::CreateTemplate("Panel");
    panelObject.SetParent(&root);
    auto& panel = panelObject.AddComponent<RectTransform>();
    TemplateLayout::Stretch(panel);

    Platform::Engine::Text& header = TemplateLayout::CentredText(panelObject, "Header", {0, 120}, {320, 40}, 28);
    Platform::Engine::Text& description = TemplateLayout::CentredText(panelObject, "HeaderDescription", {0, 80}, {320, 40}, 16);
    Platform::Engine::Text& breath = TemplateLayout::CentredText(panelObject, "Breath", {0, -90}, {320, 40}, 20);

    auto& view = root.AddComponent<AdBreakView>();
    view.panel = &panel;
    // One rectangle serves both as the popup's panel and as the area given to the loading
    // animation.
    view.animatedBgRect = &panel;
    view.headerText = &header;
    view.headerDescriptionText = &description;
    view.breathText = &breath;
    return view;
}

const AdBreakView& AdBreakView::Template() {
    return Platform::Engine::MemoTemplate<&MakeTemplate>();
}

}  // namespace Game
