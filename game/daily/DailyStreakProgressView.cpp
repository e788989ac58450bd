/*
 * Builds the day marker of the streak row in code, paints it for one of four states, and fills the
 * row and the high-score labels from their models. The progress view clones its template once per
 * indicator model, and each clone then shifts and colours itself. Parts are held as plain pointers
 * into the object tree, so each component passes them through the clone map when it is copied.
 */
#include "game/daily/DailyStreakProgressView.h"

#include <stdexcept>

#include "game/ui/layout/TemplateIcons.h"
#include "game/ui/layout/TemplateLayout.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MemoTemplate.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace Game {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Image;
using Platform::Engine::RectTransform;
using Platform::Engine::Vector2;

// Both anchors sit at the parent's centre, so the position is an offset from that centre and the
// size delta is the actual size, whatever the parent measures.
RectTransform& IndicatorChild(GameObject& parent, const char* name, Vector2 position, Vector2 size) {
    GameObject& child = GameObject::CreateTemplate(name);
    child.SetParent(&parent);
    auto& rect = child.AddComponent<RectTransform>();
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

Image& IndicatorImage(RectTransform& rect, std::shared_ptr<Platform::Engine::Sprite> sprite) {
    auto& image = rect.GetGameObject().AddComponent<Image>();
    image.SetSprite(std::move(sprite));
    // The images are decoration: without this they would catch touches meant for whatever lies
    // behind them.
    image.SetRaycastTarget(false);
    return image;
}

// The parts stack inside a 48 by 72 root, which reaches from -36 to 36 around its centre. The
// circles, 44 high around 10, take -12 to 32; the day text, 20 high around -26, takes -36 to -16,
// which leaves a gap of 4 between them.
DailyStreakIndicator& MakeIndicator() {
    GameObject& root = GameObject::CreateTemplate("DailyStreakIndicator");
    auto& rect = root.AddComponent<RectTransform>();
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetSizeDelta({48, 72});
    auto& indicator = root.AddComponent<DailyStreakIndicator>();
    indicator.ParentRectTransform = &rect;
    indicator.CanvasGroup = &root.AddComponent<Platform::Engine::CanvasGroup>();
    RectTransform& circles = IndicatorChild(root, "Circles", {0, 10}, {44, 44});
    indicator.CircleParentRt = &circles;
    RectTransform& outer = IndicatorChild(circles.GetGameObject(), "Outer", {0, 0}, {44, 44});
    indicator.OuterCircleRectTransform = &outer;
    indicator.OuterCircle = &IndicatorImage(outer, Platform::Engine::Sprite::Create(Platform::Engine::Texture2D::Circle(44)));
    // At 36 against the outer 44, the inner disc leaves a rim 4 wide, which shows when the two
    // have different colours.
    indicator.InnerCircle = &IndicatorImage(IndicatorChild(circles.GetGameObject(), "Inner", {0, 0}, {36, 36}),
                                            Platform::Engine::Sprite::Create(Platform::Engine::Texture2D::Circle(36)));
    indicator.CheckImage = &IndicatorImage(IndicatorChild(circles.GetGameObject(), "Check", {0, 0}, {20, 20}), TemplateIcons::Icon("check"));
    indicator.CrossImage = &IndicatorImage(IndicatorChild(circles.GetGameObject(), "Cross", {0, 0}, {18, 18}), TemplateIcons::Icon("close"));
    indicator.DayText = &TemplateLayout::CentredText(root, "Day", {0, -26}, {48, 20}, 13);
    return indicator;
}

// Switches the whole game object, not just the image, and skips a part that is not set.
void ShowImage(Image* image, bool shown) {
    if (image != nullptr) image->GetGameObject().SetActive(shown);
}

void Paint(Image* image, Platform::Engine::Color color) {
    if (image != nullptr) image->SetColor(color);
}

}  // namespace

// Builds a new indicator at each call, while Template hands out one memoised instance.
DailyStreakIndicator& DailyStreakIndicator::MakeTemplate() { return MakeIndicator(); }

const DailyStreakIndicator& DailyStreakIndicator::Template() { return Platform::Engine::MemoTemplate<&MakeIndicator>(); }

void DailyStreakIndicator::SetCompletionState(bool completed) { ShowImage(CheckImage, completed); }

// Expects a fresh clone, because the model's offset is added to the current x: from 0 with an
// offset of 96 the indicator lands at 96, and a further call would take it to 192.
void DailyStreakIndicator::Initialize(const DailyStreakIndicatorModel& model) {
    _state = model.State;
    if (DayText != nullptr) DayText->SetText(model.DayText);
    if (ParentRectTransform != nullptr) {
        const Vector2 at = ParentRectTransform->AnchoredPosition();
        ParentRectTransform->SetAnchoredPosition({at.x + model.Offset, at.y});
    }
    const DailyStreakIndicatorColorData& colors = model.ColorData;
    // Each case sets the visibility of the check, the cross and the inner circle, so the result
    // does not depend on what was shown before.
    switch (model.State) {
        case DailyStreakIndicatorState::Incomplete:
            SetCompletionState(false);
            ShowImage(CrossImage, false);
            Paint(OuterCircle, colors.DefaultCircleColor);
            ShowImage(InnerCircle, false);
            if (DayText != nullptr) DayText->SetColor(colors.DefaultTextColor);
            return;
        case DailyStreakIndicatorState::Complete:
            // The check is not painted here and keeps the colour it has, on a fresh clone the
            // template's.
            SetCompletionState(true);
            ShowImage(CrossImage, false);
            Paint(OuterCircle, colors.DefaultCircleColor);
            ShowImage(InnerCircle, true);
            Paint(InnerCircle, colors.CompletedColor);
            if (DayText != nullptr) DayText->SetColor(colors.CompletedColor);
            return;
        case DailyStreakIndicatorState::CompletedPreviously:
            SetCompletionState(true);
            Paint(CheckImage, colors.CompletedIconColor);
            ShowImage(CrossImage, false);
            // Both circles take the same colour, so they merge into one solid disc without a rim;
            // the check has its own icon colour to stand out on it.
            Paint(OuterCircle, colors.CompletedColor);
            ShowImage(InnerCircle, true);
            Paint(InnerCircle, colors.CompletedColor);
            if (DayText != nullptr) DayText->SetColor(colors.CompletedColor);
            return;
        // Takes nothing from the model's colours: the disc and the day text use CROSS_COLOR, with
        // the cross in white on top.
        case DailyStreakIndicatorState::Missed:
            SetCompletionState(false);
            ShowImage(CrossImage, true);
            Paint(CrossImage, {1, 1, 1, 1});
            Paint(OuterCircle, CROSS_COLOR);
            ShowImage(InnerCircle, true);
            Paint(InnerCircle, CROSS_COLOR);
            if (DayText != nullptr) DayText->SetColor(CROSS_COLOR);
            return;
    }
    // Reached only with a value outside the four states; the text and position have been written
    // by then.
    throw std::out_of_range("DailyStreakIndicatorState");
}

void DailyStreakIndicator::RemapReferences(const Platform::Engine::CloneMap& map) {
    Component::RemapReferences(map);
    map.Remap(ParentRectTransform);
    map.Remap(CircleParentRt);
    map.Remap(OuterCircleRectTransform);
    map.Remap(CheckImage);
    map.Remap(CrossImage);
    map.Remap(OuterCircle);
    map.Remap(InnerCircle);
    map.Remap(CanvasGroup);
    map.Remap(DayText);
}

void DailyStreakProgressView::Initialize(const DailyStreakProgressViewModel& model) {
    if (backgroundImage != nullptr) backgroundImage->SetColor(model.BackgroundColor);
    _indicators.clear();
    // Without a parent or a template the view is just its coloured background, with no indicators.
    if (indicatorsParent == nullptr || indicatorTemplate == nullptr) return;
    for (const DailyStreakIndicatorModel& indicatorModel : model.DailyStreakIndicatorModels) {
        // The clone is parented first and initialized afterwards, so the model's offset counts
        // from the position the template gives it.
        DailyStreakIndicator& indicator = GameObject::Instantiate(*indicatorTemplate, &indicatorsParent->GetGameObject());
        _indicators.push_back(&indicator);
        indicator.Initialize(indicatorModel);
    }
    const Vector2 at = indicatorsParent->AnchoredPosition();
    // The row moves against the offset: with 96 the parent goes to x -96, which brings an
    // indicator standing at 96 back to 0. The x is set outright, not added, and y stays as it was.
    indicatorsParent->SetAnchoredPosition({-model.IndicatorParentOffset, at.y});
}

// The indicator template is not remapped, so a copied view goes on cloning from the same one.
void DailyStreakProgressView::RemapReferences(const Platform::Engine::CloneMap& map) {
    Component::RemapReferences(map);
    map.Remap(backgroundImage);
    map.Remap(indicatorsParent);
    for (DailyStreakIndicator*& indicator : _indicators) map.Remap(indicator);
}

void DailyStreakHighScoreView::InitializeView(const DailyStreakHighScoreViewModel& model) {
    // Set in both directions, so a later enabled model shows the view again; a disabled one leaves
    // the old texts in place, hidden.
    GetGameObject().SetActive(model.isEnabled);
    if (!model.isEnabled) return;
    if (highScoreText != nullptr) {
        highScoreText->SetText(model.HighScoreText);
        highScoreText->SetColor(model.TextColor);
    }
    if (dayCountText != nullptr) {
        dayCountText->SetText(model.dayCountText);
        dayCountText->SetColor(model.DayCountTextColor);
    }
}

void DailyStreakHighScoreView::RemapReferences(const Platform::Engine::CloneMap& map) {
    Component::RemapReferences(map);
    map.Remap(highScoreText);
    map.Remap(dayCountText);
}

}  // namespace Game
