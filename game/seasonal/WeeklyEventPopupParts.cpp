/*
 * Builds and drives the pieces that weekly event popups are put together from. The template
 * helpers create objects and wire their components, the text helpers fill them, and the tween
 * helpers move and fade them. Nothing is stored here: the caller keeps the created parts and
 * passes them in again, along with the running Sequence that Fade and HideSharePanel replace. Most
 * part pointers may be null, and the step for a null part is then skipped. For sharing,
 * OpenSharePanelButton supplies the entry button, OpenShareSheet fills and opens the sheet, and
 * ShareScreen and ShareScreenClosed move the scene there and back.
 */
#include "game/seasonal/WeeklyEventPopupParts.h"

#include <utility>

#include "framework/listeners/Listener.h"
#include "framework/ui/Button.h"
#include "game/animations/BotanicPopupAnimation.h"
#include "game/presentation/AnimationConfig.h"
#include "game/presentation/BasePlatformHapticProvider.h"
#include "game/presentation/PresentationTweens.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/VibrationType.h"
#include "game/seasonal/EventProgressView.h"
#include "game/seasonal/StagedEventService.h"
#include "game/shell/events/ShowSlidePopupEvent.h"
#include "game/ui/buttons/BaseSoviButtonView.h"
#include "game/ui/buttons/BaseTextButtonModel.h"
#include "game/ui/buttons/RoundedButtonView.h"
#include "game/ui/colors/ColorHelper.h"
#include "game/ui/colors/ColorProvider.h"
#include "game/ui/layout/FitInParent.h"
#include "game/ui/layout/TemplateLayout.h"
#include "game/ui/popups/SlidePopupController.h"
#include "game/ui/sheets/SlidePopupContentModels.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tweens.h"
#include "sdk/core/localization/Localization.h"

namespace Game::WeeklyEventPopupParts {
namespace {

using Platform::Engine::CanvasGroup;
using Platform::Engine::Color;
using Platform::Engine::GameObject;
using Platform::Engine::Image;
using Platform::Engine::RectTransform;

// A string that cannot be parsed gives opaque white, so a mistyped colour shows up as white
// instead of failing.
Color WeeklyHex(const char* hex) { return ColorHelper::TryParseHtmlString(hex).value_or(Color{1, 1, 1, 1}); }

}  // namespace

// Parts must be parented to the returned object, not to `root`, for the fitting to act on them;
// the extent only sets the reference size that FitInParent works from.
GameObject& FittedLayout(GameObject& root, Platform::Engine::Vector2 extent) {
    GameObject& object = TemplateLayout::TemplateChild(root, "Layout");
    TemplateLayout::Stretch(object.AddComponent<RectTransform>());
    auto& fit = object.AddComponent<FitInParent>();
    fit.referenceWidth = extent.x;
    fit.referenceHeight = extent.y;
    return object;
}

GameObject& Group(GameObject& root, const char* name, CanvasGroup*& group) {
    GameObject& object = TemplateLayout::TemplateChild(root, name);
    TemplateLayout::Stretch(object.AddComponent<RectTransform>());
    // The caller's pointer is overwritten whatever it held before. It refers to a component on the
    // returned object, so it is valid only as long as that object is.
    group = &object.AddComponent<CanvasGroup>();
    return object;
}

Platform::Engine::Text& Label(GameObject& parent, const char* name, Platform::Engine::Vector2 at, Platform::Engine::Vector2 size, int font,
                              Color ink) {
    Platform::Engine::Text& text = TemplateLayout::CentredText(parent, name, at, size, font);
    text.SetColor(ink);
    return text;
}

// Adds its components to the object that already owns `rect`, so it is meant to be called once for
// a rectangle. The label starts empty, and its text has to be set afterwards.
RoundedButtonView& Button(RectTransform& rect, Color fill) {
    GameObject& object = rect.GetGameObject();
    Image& image = object.AddComponent<Image>();
    image.SetSprite(Platform::Engine::Sprite::Create(Platform::Engine::Texture2D::RoundedRectangle(120, 28, 14)));
    image.SetColor(fill);
    image.SetRaycastTarget(true);
    auto& framework = object.AddComponent<Lanmere::Tandrel::View::Button>();
    Platform::Engine::Text& label = TemplateLayout::AddText(object, "Label", {0, 0}, {1, 1}, "", 22);
    // Only the background image takes the pointer, so the text drawn over it does not get in the
    // way of a press.
    label.SetRaycastTarget(false);
    auto& button = object.AddComponent<RoundedButtonView>();
    // The view is wired by hand here. One object serves as both the button and its background,
    // which is why both rectangle fields point to `rect`.
    button.selfRectTransform = &rect;
    button.backGroundRectTransform = &rect;
    button.backgroundColorImage = &image;
    button.button = &framework;
    button.buttonText = &label;
    return button;
}

void SetAlpha(Platform::Engine::Graphic* graphic, float alpha) {
    if (graphic == nullptr) return;
    // The colour is read, changed and written back whole, so the red, green and blue set earlier
    // survive a change of alpha.
    Color color = graphic->GetColor();
    color.a = alpha;
    graphic->SetColor(color);
}

void SetAlpha(CanvasGroup* group, float alpha) {
    if (group != nullptr) group->SetAlpha(alpha);
}

std::string WithNumber(std::string text, std::int32_t number) {
    const std::string digits = std::to_string(number);
    // The search resumes after the digits just written. With "Win @ of @" and 12, the first "@" at
    // 4 gives "Win 12 of @" and the next search starts at 6. Text without "@" comes back
    // unchanged.
    for (std::size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at + digits.size())) text.replace(at, 1, digits);
    return text;
}

void SetCardTexts(EventProgressView* card, const std::string& description, std::int32_t target, std::int32_t progress,
                  std::int32_t reward) {
    if (card == nullptr) return;
    // Only the description goes through WithNumber. For "Collect @", target 10, progress 3 and
    // reward 50 the card gets "Collect 10", "3/10" and "50".
    card->SetTexts(WithNumber(description, target), std::to_string(progress) + "/" + std::to_string(target), std::to_string(reward));
}

void SetTexts(const PopupTexts& texts, StagedEventState state, const std::string& header, const std::string& timer,
              const std::string& description, const std::string& stageCounter) {
    if (texts.header != nullptr) texts.header->SetText(header);
    if (texts.timer != nullptr) texts.timer->SetText(timer);
    // In EventRewardClaiming both descriptions are written, since it counts as unfinished here yet
    // also passes the next test. In a state that skips one of them, that label keeps its earlier
    // text.
    const bool finished = state == StagedEventState::Completed || state == StagedEventState::Expired;
    if (texts.completeDescription != nullptr && (finished || state == StagedEventState::EventRewardClaiming)) {
        texts.completeDescription->SetText(description);
    }
    if (texts.progressDescription != nullptr && !finished) texts.progressDescription->SetText(description);
    if (texts.stageCounter != nullptr) texts.stageCounter->SetText(stageCounter);
}

void AnimateCard(EventProgressView* card, std::int32_t from, std::int32_t to, std::int32_t target, Action then) {
    // Without a card `then` is dropped, not called, so a caller must not rely on it to continue
    // when the card may be null. Fade differs: it calls its completion even without a group.
    if (card == nullptr) return;
    // The test is equality, so with a target of 10 a fill to 10 plays the completion, while 9 or
    // 12 plays the plain fill.
    if (to == target) {
        card->AnimateProgressCompletion(from, to, std::move(then));
    } else {
        card->AnimateProgress(from, to, target, std::move(then));
    }
}

void Fade(Platform::Tween::Sequence& running, CanvasGroup* group, bool fadeIn, float duration, Action onComplete, float delay) {
    // The old sequence is stopped first; otherwise two fades could write the same group's alpha at
    // once.
    running.Kill();
    running = Platform::Tween::NewSequence();
    running.AppendInterval(delay);
    // With no group the sequence is only the delay and the callback, so the completion still
    // comes, `duration` seconds sooner.
    if (group != nullptr) running.Append(PresentationTweens::GroupAlpha(group, fadeIn ? 1.0f : 0.0f, duration));
    running.AppendCallback([onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
    });
}

BaseTextButtonModel OpenSharePanelButton(Action onClick, const std::string& text, const ButtonFeedback& feedback) {
    BaseTextButtonModel button;
    button.OnClick = Lanmere::Tandrel::Listener<void()>::FromCallable([onClick = std::move(onClick)] {
        if (onClick) onClick();
    }, "WeeklyEventOpenSharePanel");
    // The pointers are copied out because `feedback` is a reference that may be gone by the time
    // of a press. The objects they point to must stay alive as long as the listener can be called.
    BasePlatformHapticProvider* haptics = feedback.Haptics;
    SoundManager* sounds = feedback.Sounds;
    button.OnPress = Lanmere::Tandrel::Listener<void()>::FromCallable([haptics, sounds] {
        if (haptics != nullptr) haptics->PlayHaptic(VibrationType::Light);
        if (sounds != nullptr) sounds->PlayButtonPressed();
    }, "WeeklyEventOpenSharePanelPress");
    button.Text = text;
    button.ButtonVFXData = ButtonVFXData{feedback.Effects, feedback.Camera};
    if (feedback.Colors != nullptr) button.RippleColor = feedback.Colors->GetColor(ColorType::LightPrimary, Alpha::Alpha10);
    return button;
}

Platform::Tween::Sequence ShareScreen(RectTransform* subject, float raisedY, CanvasGroup* sharePanel, Platform::Engine::Text* header,
                                      Platform::Engine::Text* timer, Image* logo, CanvasGroup* completePanel) {
    // Every tween is inserted at an absolute time, so they overlap instead of queueing. With a
    // subject the whole lasts 0.25 s; if all parts are null the returned sequence is empty. The
    // caller has to keep it to be able to stop it.
    Platform::Tween::Sequence share = Platform::Tween::NewSequence();
    if (subject != nullptr) {
        share.Insert(0, PresentationTweens::LocalScale(subject, {0.58f, 0.58f, 1}, 0.25f).SetEase(Platform::Tween::Ease::OutSine));
        share.Insert(0, PresentationTweens::AnchoredY(subject, raisedY, 0.25f).SetEase(Platform::Tween::Ease::OutSine));
    }
    if (sharePanel != nullptr) share.Insert(0, PresentationTweens::GroupAlpha(sharePanel, 1, 0.01f).SetEase(Platform::Tween::Ease::OutSine));
    if (header != nullptr) share.Insert(0, PresentationTweens::GraphicAlpha(header, 0, 0.075f));
    // Going from 0 to 0 makes the timer vanish at once and holds it there for 0.1 s, unlike the
    // header, which fades from its present alpha.
    if (timer != nullptr) share.Insert(0, PresentationTweens::GraphicAlphaFromTo(timer, 0, 0, 0.1f));
    // The logo runs from 0.05 s to 0.175 s and always starts clear, whatever alpha an earlier
    // showing left.
    if (logo != nullptr) share.Insert(0.05f, PresentationTweens::GraphicAlphaFromTo(logo, 0, 0.6f, 0.125f));
    if (completePanel != nullptr) share.Insert(0, PresentationTweens::GroupAlpha(completePanel, 0, 0.075f));
    return share;
}

void ShareScreenClosed(RectTransform* subject, float restY, Image* logo) {
    if (subject != nullptr) {
        // These tweens are not gathered in a sequence or returned, so the caller gets no handle to
        // stop them. The header, timer and completed panel that ShareScreen faded out are not
        // brought back here.
        PresentationTweens::LocalScale(subject, {1, 1, 1}, 0.15f).SetEase(Platform::Tween::Ease::InOutSine);
        PresentationTweens::AnchoredY(subject, restY, 0.15f).SetEase(Platform::Tween::Ease::InOutSine);
    }
    if (logo != nullptr) PresentationTweens::GraphicAlpha(logo, 0, 0.25f);
}

void HideSharePanel(Platform::Tween::Sequence& running, CanvasGroup* sharePanel, bool isSlideClosed) {
    // The kill comes before the null check, so a running fade stops even when there is no panel.
    running.Kill();
    if (sharePanel == nullptr) return;
    if (!isSlideClosed) {
        sharePanel->SetAlpha(0);
        return;
    }
    running = Platform::Tween::NewSequence();
    // The wait is as long as the subject's move back in ShareScreenClosed, so when both start
    // together the panel fades from 0.15 s to 0.45 s, once the subject is in place.
    running.AppendInterval(0.15f);
    running.Append(PresentationTweens::GroupAlpha(sharePanel, 0, 0.3f));
}

void OpenShareSheet(SlidePopupController* sheets, const char* contentId, std::shared_ptr<ShareSlidePopupViewModel> model, Action share,
                    Action save, Action onOpen, Action onClose, const ButtonFeedback& feedback) {
    using Lanmere::Corvane::Tools::Localization;
    // Without a model nothing happens at all: neither the open nor the close callback is kept or
    // called.
    if (model == nullptr) return;
    model->Title = Localization::GetText("ShareText");
    model->TitleColor = WeeklyHex("#6D3A41");
    // Capturing `feedback` by reference is fine for this lambda, as it is only called before the
    // function returns. The listeners inside outlive the call, so they copy the pointers they
    // need.
    const auto button = [&feedback](const char* key, const char* background, const char* text, Action click) {
        BaseTextButtonModel button;
        button.ColorData = {WeeklyHex(background), WeeklyHex(text)};
        button.ButtonVFXData = ButtonVFXData{feedback.Effects, feedback.Camera};
        button.OnClick += Lanmere::Tandrel::Listener<void()>::FromCallable([click = std::move(click)] {
            if (click) click();
        }, "WeeklyEventShareButton");
        BasePlatformHapticProvider* haptics = feedback.Haptics;
        SoundManager* sounds = feedback.Sounds;
        button.OnPress += Lanmere::Tandrel::Listener<void()>::FromCallable([haptics, sounds] {
            if (sounds != nullptr) sounds->PlayButtonPressed();
            if (haptics != nullptr) haptics->PlayHaptic(VibrationType::Light);
        }, "WeeklyEventShareButtonPress");
        button.OnRelease += Lanmere::Tandrel::Listener<void()>::FromCallable([sounds] {
            if (sounds != nullptr) sounds->PlayButtonReleased();
        }, "WeeklyEventShareButtonRelease");
        button.Text = Localization::GetText(key);
        if (feedback.Colors != nullptr) button.RippleColor = feedback.Colors->GetColor(ColorType::LightPrimary, Alpha::Alpha20);
        return button;
    };
    model->ShareButtonModel = button("ShareText", "#5B2A2E", "#FFF1F2", std::move(share));
    model->SaveButtonModel = button("SaveImageText", "#ECCDCF", "#5B2A2E", std::move(save));
    model->OnOpenCallback = std::move(onOpen);
    // By now the shared model is already filled in, so without a controller its holder still sees
    // the new title and buttons, but no sheet opens and `onClose` is dropped.
    if (sheets == nullptr) return;
    ShowSlidePopupEvent request;
    request.ContentTypeId = contentId;
    request.SlidePopupModel = std::move(model);
    request.PanelHeight = 240;
    request.CloseAction = std::move(onClose);
    request.IsFollowingLocalKeyboard = false;
    request.ShowFadePanel = false;
    sheets->OpenSlidePanel(request);
}

void FillOpeningModel(BotanicPopupAnimationModel& model, const PopupTexts& texts, const BaseSoviButtonView* closeButton,
                      EventProgressView* card, RoundedButtonView* shareButton, const AnimationConfig* config, float waitTime) {
    model.headerText = texts.header;
    model.timerText = texts.timer;
    model.stageText = texts.stageCounter;
    model.descriptionText = texts.progressDescription;
    model.completeDescriptionText = texts.completeDescription;
    // A missing button, card or share button leaves its model fields as they were, so a reused
    // model keeps its earlier references.
    if (closeButton != nullptr) {
        model.closeButtonImage = closeButton->iconImage;
        model.closeButtonBgImage = closeButton->backgroundImage;
    }
    if (card != nullptr) {
        model.cardView.rect = card->GetGameObject().GetRectTransform();
        model.cardView.alphaAdjuster = card->AlphaAdjuster();
    }
    if (shareButton != nullptr) {
        // The view's own rectangle is preferred, and the object's rectangle is the fallback for a
        // button whose field was not wired.
        model.openSharePanelButton.rect =
            shareButton->SelfRectTransform() != nullptr ? shareButton->SelfRectTransform() : shareButton->GetGameObject().GetRectTransform();
        model.openSharePanelButton.background = shareButton->backgroundColorImage;
        model.openSharePanelButton.text = shareButton->buttonText;
    }
    const AnimationPreset appear = config != nullptr ? config->EmphasizedAppearAnimation() : AnimationConfig{}.EmphasizedAppearAnimation();
    model.buttonInPreset = appear;
    model.easeInpreset = appear;
    model.easeOutAnimation = appear;
    model.waitTime = waitTime;
}

}  // namespace Game::WeeklyEventPopupParts
