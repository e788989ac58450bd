/*
 * Builds the progress toast's template, fills a view from its model and runs its two animations.
 * Animate starts the inherited slide in toastTween and, for a complete step, a separate sequence
 * in completionTween at the same moment. Initialize has to come first, since the sequence reads
 * the stored counts, colour strings and sound. The sequence holds the view, the count and the
 * check mark through ObjectRef and tests them before touching them, as the toast may be destroyed
 * midway.
 */
#include "game/ui/toasts/ProgressToastMessageView.h"

#include <cmath>
#include <cstdio>

#include "game/animations/TextToastMessageAnimationModel.h"
#include "game/presentation/AnimationPreset.h"
#include "game/ui/colors/ColorHelper.h"
#include "game/ui/layout/TemplateLayout.h"
#include "game/ui/progress/RectProgressBarData.h"
#include "game/ui/progress/RectProgressBarView.h"
#include "game/ui/toasts/ProgressToastMessageModel.h"
#include "game/ui/toasts/ToastTemplates.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MemoTemplate.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tweens.h"

namespace Game {
namespace {

using Platform::Engine::Color;
using Platform::Engine::GameObject;
using Platform::Engine::Image;
using Platform::Engine::ObjectRef;
using Platform::Engine::RectTransform;
using Platform::Engine::Text;
using Platform::Tween::Ease;

constexpr float WIDTH = 350;
constexpr float HEIGHT = 100;
constexpr float BAR_WIDTH = 250;

int Channel(float value) {
    // Clamping keeps the result within 0 to 255, which fits two hex digits: 0.5 gives 127.5,
    // rounded to 128 and printed as 80, while 1.2 gives 255.
    const float clamped = value < 0 ? 0 : value > 1 ? 1 : value;
    return static_cast<int>(std::lround(clamped * 255));
}

// A rectangle under `parent` anchored at its middle, `size` large at `position`.
RectTransform& Child(GameObject& parent, const char* name, Platform::Engine::Vector2 size,
                     Platform::Engine::Vector2 position) {
    GameObject& object = TemplateLayout::TemplateChild(parent, name);
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

}  // namespace

ProgressToastMessageView& ProgressToastMessageView::MakeTemplate() {
    const ToastTemplates::ToastFrame frame = ToastTemplates::MakeFrame("ProgressToastMessageView", {WIDTH, HEIGHT});
    GameObject& background = frame.background->GetGameObject();
    auto& view = frame.root->AddComponent<ProgressToastMessageView>();
    view.panel = frame.rootRect;
    view.animatedBgRect = frame.background;
    view.bgImage = frame.backgroundImage;
    view.earlyCloseButton = frame.earlyCloseButton;

    view.headerIcon = &Child(background, "HeaderIcon", {20, 20}, {-150, 30}).GetGameObject().AddComponent<Image>();
    view.headerIcon->SetRaycastTarget(false);
    view.headerText = &ToastTemplates::AddText(background, "Header", {280, 24}, {0, 30}, 17);
    view.headerText->SetFontStyle(Platform::Engine::FontStyle::Bold);
    view.descriptionText = &ToastTemplates::AddText(background, "Description", {320, 22}, {0, 4}, 14);

    // The bar: its background and, anchored at its left edge, the fill the bar resizes.
    RectTransform& barRect = Child(background, "ProgressBar", {BAR_WIDTH, 10}, {-35, -28});
    auto& barBackground = barRect.GetGameObject().AddComponent<Image>();
    barBackground.SetRaycastTarget(false);
    view.progressBarView = &RectProgressBarView::AddTo(barBackground, BAR_WIDTH);

    // The count is centred at 130 and 60 wide, so it starts at 100, 10 units right of the bar,
    // which is centred at -35 and 250 wide and so ends at 90.
    view.progressText = &ToastTemplates::AddText(background, "Progress", {60, 22}, {130, -28}, 15);
    view.progressText->SetSupportRichText(true);
    // The check mark shares the count's centre; Initialize makes it transparent, and it appears
    // only after the count has faded out.
    view.checkImage = &Child(background, "Check", {22, 22}, {130, -28}).GetGameObject().AddComponent<Image>();
    view.checkImage->SetRaycastTarget(false);
    return view;
}

const ProgressToastMessageView& ProgressToastMessageView::Template() {
    return Platform::Engine::MemoTemplate<&MakeTemplate>();
}

std::string ProgressToastMessageView::HexColor(Color color) {
    // Eight characters hold the hash sign, six hex digits and the closing null; Channel's clamping
    // keeps each colour at two digits.
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", Channel(color.r), Channel(color.g), Channel(color.b));
    return text;
}

// The Text has to support rich text, as MakeTemplate sets it, or the tags would show as plain
// characters: with 2 and 5 the player sees 2/5.
std::string ProgressToastMessageView::ProgressText(std::int32_t current, std::int32_t max) const {
    return "<cspace=-0.05em><b><color=" + _currentProgressColorHex + ">" + std::to_string(current) +
           "</color></b></cspace><color=" + _targetProgressColorHex + ">/" + std::to_string(max) + "</color>";
}

void ProgressToastMessageView::Initialize(const ProgressToastMessageModel& model) {
    BaseInitialize(model);
    _currentProgressColorHex = HexColor(model.lightMediumContrastPrimary);
    _targetProgressColorHex = HexColor(model.lightPrimary);
    _progressTextFirstInteger = model.progressTextFirstInteger;
    _maxProgress = model.maxProgress;
    if (progressBarView != nullptr) {
        RectProgressBarData data;
        data.ProgressBarColorData.BackgroundColor = ColorHelper::SetAlpha01(model.lightPrimary, 0.3f);
        data.ProgressBarColorData.FillColor = model.lightPrimary;
        data.InitialProgress = model.initialProgress;
        progressBarView->Initialize(data);
    }
    if (headerIcon != nullptr) headerIcon->SetColor(model.headerColor);
    if (headerText != nullptr) {
        headerText->SetColor(model.headerColor);
        headerText->SetText(model.headerText);
    }
    if (descriptionText != nullptr) {
        descriptionText->SetText(model.descriptionText);
        descriptionText->SetColor(model.lightMediumContrastPrimary);
    }
    _descriptionFinishedColor = model.finishedColor;
    // Only the alpha is zeroed, so the completion sequence can later fade the mark in and keep the
    // finished colour.
    if (checkImage != nullptr) checkImage->SetColor(ColorHelper::SetAlpha01(_descriptionFinishedColor, 0));
    _complete = model.complete;
    _completeSound = model.soundAction;
    // Comes after the two hex strings are stored, because ProgressText reads them.
    if (progressText != nullptr) progressText->SetText(ProgressText(_progressTextFirstInteger, _maxProgress));
}

void ProgressToastMessageView::Animate() {
    toastTween = popupAnimation.AnimateToastMessage(ToastAnimationModel(ToastInPreset(), WAIT_SCALER));
    // Both animations start together. The sequence lasts 0.25 + 1 + 0.2 + 0.32 = 1.77 s, less than
    // the 1.5 x 1.3 = 1.95 s at rest, so without an early close the check mark has settled before
    // the toast slides up.
    if (_complete) completionTween = AnimateCompletion();
}

Platform::Tween::Sequence ProgressToastMessageView::AnimateCompletion() {
    const ObjectRef<ProgressToastMessageView> self(this);
    const ObjectRef<Text> count(progressText);
    const ObjectRef<Image> check(checkImage);
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    sequence.AppendInterval(COMPLETION_DELAY);
    sequence.AppendCallback([sound = _completeSound] {
        if (sound) sound();
    });
    // From 2 of 5 there are 3 steps to count; when the count starts at the maximum there are none,
    // and the text stays the same for the whole second.
    const float steps = static_cast<float>(_maxProgress - _progressTextFirstInteger);
    sequence.Append(Platform::Tween::Value<float>(0.0f, steps, PROGRESS_BAR_ANIMATION_DURATION, [self, count](const float& x) {
                        if (!self || !count) return;
                        // Adding 0.5 before the cast rounds to the nearest whole step: x = 1.4
                        // shows step 1 and x = 1.5 shows step 2. Starting from 2 of 5, the last
                        // value x = 3 gives 2 + 3 = 5.
                        const auto step = static_cast<std::int32_t>(x + 0.5f);
                        count->SetText(self->ProgressText(self->_progressTextFirstInteger + step, self->_maxProgress));
                    }).SetEase(Ease::InOutSine));
    // Joined to the count so that both run side by side over the same second; appended, the bar
    // would fill only after the count had finished.
    if (progressBarView != nullptr) sequence.Join(progressBarView->SetProgress(1.0f, PROGRESS_BAR_ANIMATION_DURATION));
    const Color countColor = progressText != nullptr ? progressText->GetColor() : Color{1, 1, 1, 1};
    sequence.Append(Platform::Tween::Value<float>(countColor.a, 0.0f, COUNT_FADE_DURATION, [count](const float& alpha) {
        if (count) count->SetColor(ColorHelper::SetAlpha01(count->GetColor(), alpha));
    }).SetEase(Ease::Linear));
    // Read while the sequence is being built: the callback below later sets the scale to 1.3, and
    // the pop has to end at the scale the mark had before.
    const float checkScale = checkImage != nullptr ? checkImage->GetGameObject().LocalScale().x : 1.0f;
    sequence.AppendCallback([check] {
        if (check) check->GetGameObject().SetLocalScale({CHECK_START_SCALE, CHECK_START_SCALE, 1});
    });
    sequence.Append(Platform::Tween::Value<float>(CHECK_START_SCALE, checkScale, CHECK_POP_DURATION, [check](const float& scale) {
                        if (check) check->GetGameObject().SetLocalScale({scale, scale, 1});
                    }).SetEase(Ease::OutBack));
    // Joined to the pop and half as long, so the mark is opaque after 0.16 s while its scale goes
    // on settling until 0.32 s.
    sequence.Join(Platform::Tween::Value<float>(0.0f, 1.0f, CHECK_FADE_DURATION, [check](const float& alpha) {
        if (check) check->SetColor(ColorHelper::SetAlpha01(check->GetColor(), alpha));
    }).SetEase(Ease::Linear));
    sequence.SetLink([self] { return self != nullptr; });
    return sequence;
}

void ProgressToastMessageView::RemapReferences(const Platform::Engine::CloneMap& map) {
    BaseToastMessageView::RemapReferences(map);
    // Each child pointer needs a line here; one left out would keep pointing at the object the
    // copy was made from.
    map.Remap(progressBarView);
    map.Remap(checkImage);
    map.Remap(headerIcon);
    map.Remap(headerText);
    map.Remap(descriptionText);
    map.Remap(progressText);
}

}  // namespace Game
