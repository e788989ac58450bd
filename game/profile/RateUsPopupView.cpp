/*
 * Builds the popup's object tree once as a template and drives the shown copy through its two
 * states. InitializeRateUsPopup has to come first, because it fills the texts, the handlers and
 * the star controllers that the later calls index. AnimatePopupOpening then starts the stars'
 * intro and unlocks input after a delay. Touches go from a star's trigger through its controller
 * to OnStarTouched, which lights the stars and reports the rating to the handler from the model.
 * InitializeFeedbackState finally swaps the rating panel for the thank-you panel; both lie on the
 * same card.
 */
#include "game/profile/RateUsPopupView.h"

#include <string>

#include "framework/ui/Button.h"
#include "game/animations/PopupAnimationType.h"
#include "game/daily/DailyViewParts.h"
#include "game/presentation/PresentationTweens.h"
#include "game/profile/RateUsStarView.h"
#include "game/ui/buttons/IconButtonView.h"
#include "game/ui/buttons/PointerEnterTrigger.h"
#include "game/ui/buttons/RateUsStarController.h"
#include "game/ui/buttons/RoundedButtonView.h"
#include "game/ui/buttons/TextButtonView.h"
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
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweener.h"
#include "platform/tween/Tweens.h"

namespace Game {
namespace {

using Platform::Engine::CanvasGroup;
using Platform::Engine::GameObject;
using Platform::Engine::Image;
using Platform::Engine::RectTransform;
using Platform::Engine::Text;
using Platform::Engine::Vector2;

// With five stars the row is 5 * 48 + 4 * 10 = 280 wide, which leaves 30 on each side of the 340
// wide card.
constexpr float STAR_SIZE = 48.0f;
constexpr float STAR_SPACING = 10.0f;
constexpr float BUTTON_WIDTH = 240.0f;
constexpr float BUTTON_HEIGHT = 56.0f;

// A child of `parent` anchored at the top middle, its top `top` below the parent's.
RectTransform& RateUsRow(GameObject& parent, const char* name, float top, Vector2 size) {
    GameObject& object = TemplateLayout::TemplateChild(parent, name);
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetAnchors({0.5f, 1}, {0.5f, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta(size);
    // The offset is negative because y grows upwards: a `top` of 56 puts the row's upper edge at
    // -56 from the parent's.
    rect.SetAnchoredPosition({0, -top});
    return rect;
}

// A centred text row, 340 - 48 = 292 wide, so 24 stay free on each side. Rich text is on because
// the titles arrive with a hex colour filled in, which only has an effect inside markup. It takes
// no raycasts, so it can't swallow a touch.
Text& RateUsText(GameObject& parent, const char* name, float top, float height, int size) {
    RectTransform& rect = RateUsRow(parent, name, top, {RateUsPopupView::WIDTH - 48, height});
    auto& text = rect.GetGameObject().AddComponent<Text>();
    text.SetFontSize(size);
    text.SetAlignment(Platform::Engine::TextAnchor::MiddleCenter);
    text.SetRaycastTarget(false);
    text.SetSupportRichText(true);
    return text;
}

// A filled button whose one object carries the background image, the framework button and the
// view, which is why both rect references name the same transform. The corner radius is half the
// height, 28 of 56, so the ends are half circles.
RoundedButtonView& RateUsButton(GameObject& parent, const char* name, float top) {
    RectTransform& rect = RateUsRow(parent, name, top, {BUTTON_WIDTH, BUTTON_HEIGHT});
    GameObject& object = rect.GetGameObject();
    auto& fill = object.AddComponent<Image>();
    fill.SetSprite(Platform::Engine::Sprite::Create(
        Platform::Engine::Texture2D::RoundedRectangle(static_cast<int>(BUTTON_WIDTH), static_cast<int>(BUTTON_HEIGHT), BUTTON_HEIGHT / 2)));
    auto& frameworkButton = object.AddComponent<Lanmere::Tandrel::View::Button>();
    Text& label = TemplateLayout::AddText(object, "Label", {0, 0}, {1, 1}, "", 20);
    // The label covers the whole button; with raycasts off, touches reach the fill image beneath
    // it.
    label.SetRaycastTarget(false);
    auto& button = object.AddComponent<RoundedButtonView>();
    button.selfRectTransform = &rect;
    button.backGroundRectTransform = &rect;
    button.backgroundColorImage = &fill;
    button.button = &frameworkButton;
    button.buttonText = &label;
    button.isAutoSizingEnabled = false;
    return button;
}

// The stars' own colours (set with the template): a warm gold when lit, with a paler shine, and a
// grey outline when not.
constexpr Platform::Engine::Color LIT_STAR{0.98f, 0.74f, 0.18f, 1};
constexpr Platform::Engine::Color STAR_SHINE{1, 0.9f, 0.55f, 0.35f};
constexpr Platform::Engine::Color STAR_OUTLINE{0.55f, 0.55f, 0.58f, 1};

// One layer of a star, centred in its parent. Raycasts stay off so that the star's own transparent
// image is what the pointer enters.
Image& StarImage(GameObject& parent, const char* name, const char* icon, float size, Platform::Engine::Color color) {
    GameObject& object = TemplateLayout::TemplateChild(parent, name);
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetSizeDelta({size, size});
    auto& image = object.AddComponent<Image>();
    image.SetSprite(TemplateIcons::Icon(icon));
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return image;
}

// Accepts a missing view as well as a view without a framework button, so callers can pass
// optional references unchecked.
void SetInteractable(BaseSoviButtonView* button, bool interactable) {
    if (button != nullptr && button->button != nullptr) button->button->SetInteractable(interactable);
}

}  // namespace

// Star controllers belong to one shown popup; copies start without.
RateUsPopupView::RateUsPopupView() = default;

// Defined here and not in the header, because destroying the unique_ptrs in _stars needs the
// complete RateUsStarController type.
RateUsPopupView::~RateUsPopupView() = default;

// The copied pointers still name the source's children until RemapReferences redirects them. The
// two star handlers are left out as well; InitializeRateUsPopup sets them on the copy. A new
// reference field has to be added both here and in RemapReferences.
RateUsPopupView::RateUsPopupView(const RateUsPopupView& other)
    : Cloneable(other),
      title(other.title), description(other.description), secondTitle(other.secondTitle),
      secondDescription(other.secondDescription), starViews(other.starViews), rateButton(other.rateButton),
      notNowButton(other.notNowButton), feedbackButton(other.feedbackButton), ratingPanel(other.ratingPanel),
      feedbackPanel(other.feedbackPanel), _descriptions(other._descriptions), _lastTouched(other._lastTouched) {}

// Lays out the card from top to bottom with fixed offsets. In the rating state the title spans 56
// to 120, the description 128 to 200, the stars 216 to 264, the rate button 296 to 352 and "not
// now" 364 to 404, within a height of 440. Changing one height means moving the rows below it.
RateUsPopupView& RateUsPopupView::MakeTemplate() {
    GameObject& root = GameObject::CreateTemplate("RateUsPopupView");
    TemplateLayout::Stretch(root.AddComponent<RectTransform>());

    GameObject& panelObject = TemplateLayout::TemplateChild(root, "Panel");
    auto& panel = panelObject.AddComponent<RectTransform>();
    panel.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    panel.SetSizeDelta({WIDTH, HEIGHT});
    auto& card = panelObject.AddComponent<Image>();
    card.SetSprite(Platform::Engine::Sprite::Create(
        Platform::Engine::Texture2D::RoundedRectangle(static_cast<int>(WIDTH), static_cast<int>(HEIGHT), 28)));
    card.SetColor({0.97f, 0.96f, 0.93f, 1});
    // The card takes raycasts itself, so a touch between the buttons ends on the card and not on
    // what lies behind it.
    card.SetRaycastTarget(true);
    auto& panelGroup = panelObject.AddComponent<CanvasGroup>();

    // The rating state.
    GameObject& ratingObject = TemplateLayout::TemplateChild(panelObject, "RatingPanel");
    TemplateLayout::Stretch(ratingObject.AddComponent<RectTransform>());
    auto& rating = ratingObject.AddComponent<CanvasGroup>();
    Text& titleText = RateUsText(ratingObject, "Title", 56, 64, 26);
    Text& descriptionText = RateUsText(ratingObject, "Description", 128, 72, 19);
    RectTransform& starRow = RateUsRow(ratingObject, "Stars", 216, {STAR_COUNT * STAR_SIZE + (STAR_COUNT - 1) * STAR_SPACING, STAR_SIZE});
    // Added before the loop because the loop stores each star in view.starViews; the remaining
    // references are assigned once their objects exist.
    auto& view = root.AddComponent<RateUsPopupView>();
    for (int i = 0; i < STAR_COUNT; ++i) {
        GameObject& starObject = TemplateLayout::TemplateChild(starRow.GetGameObject(), "Star" + std::to_string(i));
        auto& starRect = starObject.AddComponent<RectTransform>();
        starRect.SetAnchors({0, 0.5f}, {0, 0.5f});
        starRect.SetSizeDelta({STAR_SIZE, STAR_SIZE});
        // Offsets count from the row's left edge to the star's centre: 24, 82, 140, 198 and 256
        // for i = 0 to 4. The last star therefore ends at 256 + 24 = 280, exactly the row's width.
        starRect.SetAnchoredPosition({STAR_SIZE / 2 + static_cast<float>(i) * (STAR_SIZE + STAR_SPACING), 0});
        auto& hit = starObject.AddComponent<Image>();
        // An invisible image still receives raycasts; it gives the star a steady 48 by 48 touch
        // area whichever of its layers is showing.
        hit.SetColor({1, 1, 1, 0});
        hit.SetRaycastTarget(true);
        auto& star = starObject.AddComponent<RateUsStarView>();
        // The shine is 48 * 1.25 = 60 wide, so it reaches 6 beyond the star on each side.
        star.shine = &StarImage(starObject, "Shine", "star", STAR_SIZE * 1.25f, STAR_SHINE);
        star.emptyStar = &StarImage(starObject, "EmptyStar", "starhollow", STAR_SIZE, STAR_OUTLINE);
        star.filledStar = &StarImage(starObject, "FilledStar", "star", STAR_SIZE, LIT_STAR);
        // A star starts unlit: only the outline is active, the filled layer and the shine are
        // hidden.
        star.filledStar->GetGameObject().SetActive(false);
        star.shine->GetGameObject().SetActive(false);
        star.eventTrigger = &starObject.AddComponent<PointerEnterTrigger>();
        view.starViews[static_cast<std::size_t>(i)] = &star;
    }
    RoundedButtonView& rate = RateUsButton(ratingObject, "RateButton", 296);
    RectTransform& notNowRect = RateUsRow(ratingObject, "NotNowButton", 364, {BUTTON_WIDTH, 40});
    auto& notNowHit = notNowRect.GetGameObject().AddComponent<Image>();
    // "Not now" is text only, so a fully transparent image provides its touch area.
    notNowHit.SetColor({1, 1, 1, 0});
    auto& notNowFramework = notNowRect.GetGameObject().AddComponent<Lanmere::Tandrel::View::Button>();
    Text& notNowLabel = TemplateLayout::AddText(notNowRect.GetGameObject(), "Label", {0, 0}, {1, 1}, "", 18);
    notNowLabel.SetRaycastTarget(false);
    auto& notNow = notNowRect.GetGameObject().AddComponent<TextButtonView>();
    notNow.selfRectTransform = &notNowRect;
    notNow.backGroundRectTransform = &notNowRect;
    notNow.button = &notNowFramework;
    notNow.buttonText = &notNowLabel;

    // The thank-you state.
    GameObject& feedbackObject = TemplateLayout::TemplateChild(panelObject, "FeedbackPanel");
    TemplateLayout::Stretch(feedbackObject.AddComponent<RectTransform>());
    auto& feedbackGroup = feedbackObject.AddComponent<CanvasGroup>();
    Text& secondTitleText = RateUsText(feedbackObject, "ThankYouTitle", 96, 64, 26);
    Text& secondDescriptionText = RateUsText(feedbackObject, "ThankYouDescription", 176, 96, 19);
    // Sits at the same offset as the rate button, so the thank-you state shows its button in the
    // same place.
    RoundedButtonView& feedback = RateUsButton(feedbackObject, "FeedbackButton", 296);
    // Inactive until InitializeFeedbackState has faded the rating panel out; otherwise both states
    // would be drawn over each other.
    feedbackObject.SetActive(false);

    // A child of the card and not of the rating panel, so it remains when the states are swapped.
    IconButtonView& close = DailyViewParts::CloseButton(panelObject, "CloseButton", {-32, -32}, {1, 1});

    view.panel = &panel;
    // The opening and closing animation works on the card and its group, not on the stretched
    // root.
    view.animatedBgRect = &panel;
    view.animatedCanvasGroup = &panelGroup;
    view.closeButton = &close;
    view.title = &titleText;
    view.description = &descriptionText;
    view.secondTitle = &secondTitleText;
    view.secondDescription = &secondDescriptionText;
    view.rateButton = &rate;
    view.notNowButton = &notNow;
    view.feedbackButton = &feedback;
    view.ratingPanel = &rating;
    view.feedbackPanel = &feedbackGroup;
    view.popupOpeningAnimationType = PopupAnimationType::Scaled;
    view.popupClosingAnimationType = PopupAnimationType::Scaled;
    return view;
}

const RateUsPopupView& RateUsPopupView::Template() { return Platform::Engine::MemoTemplate<&MakeTemplate>(); }

// Copies what later touches need, fills both states at once and leaves input locked. Missing
// references are skipped one by one, so a reduced view still gets the rest of its content.
void RateUsPopupView::InitializeRateUsPopup(const RateUsPopupModel& model) {
    _descriptions = model.descriptions;
    _onStarSelected = model.onStarSelected;
    _onStarAnimationStart = model.onStarAnimationStart;
    if (title != nullptr) {
        title->SetText(model.title);
        title->SetColor(model.titleColor);
    }
    if (description != nullptr) {
        // Entry 0 is the text before any touch; entries 1 to 5 belong to the ratings 1 to 5.
        description->SetText(_descriptions[0]);
        description->SetColor(model.descriptionColor);
    }
    if (secondTitle != nullptr) {
        secondTitle->SetText(model.secondStateTitle);
        secondTitle->SetColor(model.titleColor);
    }
    if (secondDescription != nullptr) {
        secondDescription->SetText(model.secondStateDescription);
        secondDescription->SetColor(model.descriptionColor);
    }
    const auto setUp = [](BaseTextButtonView* button, const BaseTextButtonModel& buttonModel) {
        if (button == nullptr) return;
        button->InitializeButton(buttonModel);
        button->SetColors(buttonModel.ColorData);
        // Locked until EnableInput, so a tap during the opening does nothing. The feedback button
        // waits longer, until the thank-you panel has faded in.
        SetInteractable(button, false);
    };
    setUp(rateButton, model.rateButton);
    setUp(notNowButton, model.notNowButton);
    setUp(feedbackButton, model.feedbackButton);
    SetInteractable(closeButton, false);
    // Dropping earlier controllers first keeps _stars at STAR_COUNT entries, with position i
    // holding star i, also when the popup is initialised again.
    _stars.clear();
    for (int i = 0; i < STAR_COUNT; ++i) {
        auto controller = std::make_unique<RateUsStarController>();
        RateUsStarModel starModel;
        starModel.Index = i;
        // The handler captures this view; the controller that holds it is owned by the view
        // through _stars.
        starModel.OnTriggerEnter += Lanmere::Tandrel::Listener<void(int)>::FromCallable([this](int index) { OnStarTouched(index); }, "OnStarTouched");
        starModel.RateUsStarView = starViews[static_cast<std::size_t>(i)];
        controller->Initialize(starModel);
        _stars.push_back(std::move(controller));
    }
}

void RateUsPopupView::AnimatePopupOpening(float existingPanelFadeOutDuration) {
    IRateUsPopupView::AnimatePopupOpening(existingPanelFadeOutDuration);
    // The stars pop in one after the other; the buttons and the stars take touches from the middle.
    HighlightStars();
    Platform::Tween::Sequence middle = Platform::Tween::NewSequence();
    // The delay runs from this call and isn't tied to the end of the base animation or the stars'
    // intro.
    middle.AppendInterval(0.75f);
    middle.AppendCallback([this] { EnableInput(); });
    middle.SetTarget(this);
}

// Leaves the feedback button out on purpose of order: InitializeFeedbackState unlocks it at the
// end of its fade.
void RateUsPopupView::EnableInput() {
    SetInteractable(closeButton, true);
    SetInteractable(rateButton, true);
    SetInteractable(notNowButton, true);
    for (const auto& star : _stars) star->EnableInput();
}

// After each touch, stars 0 to index are lit and the others are not. Touching star 3 first selects
// 0, 1, 2, 3 with orders 0 to 3; touching star 1 next deselects 3 and 2 with orders 0 and 1. The
// index must lie in 0 to 4 and the controllers must exist, since neither is checked.
void RateUsPopupView::OnStarTouched(int index) {
    const int c = _lastTouched;
    int order = 0;
    if (index >= c) {
        // Starts at the last touched star itself, not the one after it. _lastTouched is 0 before
        // any touch, so skipping that star would leave star 0 dark on the first touch.
        for (int k = c; k <= index; ++k) {
            _stars[static_cast<std::size_t>(k)]->SetSelected(true, order++, _onStarAnimationStart);
        }
    } else {
        // Runs from the right and stops before `index`, which stays lit. The empty action means
        // the start handler isn't invoked for deselection.
        for (int k = c; k > index; --k) _stars[static_cast<std::size_t>(k)]->SetSelected(false, order++, {});
    }
    _lastTouched = index;
    // Stars count from 0, ratings from 1: star 3 reports rating 4 and shows description 4.
    if (_onStarSelected) _onStarSelected(index + 1);
    if (description != nullptr) description->SetText(_descriptions[static_cast<std::size_t>(index + 1)]);
}

// Works on the star views directly, so it needs no controllers and leaves _lastTouched alone.
// Besides the opening, the controller calls it when rate is pressed without a rating.
void RateUsPopupView::HighlightStars() {
    for (int i = 0; i < STAR_COUNT; ++i) {
        if (RateUsStarView* star = starViews[static_cast<std::size_t>(i)]) star->AnimateDeselected(i);
    }
}

void RateUsPopupView::InitializeFeedbackState(bool isFeedbackEnabled) {
    // The thank-you title shows in either case; only the description and the button depend on the
    // flag.
    if (feedbackButton != nullptr) feedbackButton->GetGameObject().SetActive(isFeedbackEnabled);
    if (secondDescription != nullptr) secondDescription->GetGameObject().SetActive(isFeedbackEnabled);
    // Locked before the fade starts, so a second tap during it can't record another answer.
    SetInteractable(rateButton, false);
    SetInteractable(notNowButton, false);
    if (ratingPanel == nullptr || feedbackPanel == nullptr) return;
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    sequence.Append(PresentationTweens::GroupAlpha(ratingPanel, 0, PANEL_FADE_SECONDS));
    sequence.AppendCallback([this] {
        ratingPanel->GetGameObject().SetActive(false);
        // Alpha goes to 0 before the panel is activated; the other way round it could appear at
        // full strength before fading in.
        feedbackPanel->SetAlpha(0);
        feedbackPanel->GetGameObject().SetActive(true);
    });
    sequence.Append(PresentationTweens::GroupAlpha(feedbackPanel, 1, PANEL_FADE_SECONDS));
    // Reached after both fades, 0.2 + 0.2 = 0.4 seconds after the start.
    sequence.AppendCallback([this] { SetInteractable(feedbackButton, true); });
    sequence.SetTarget(this);
}

// Redirects each reference copied by the copy constructor from the source's objects to the clone's
// own. A field missed here would make the clone change the template's children. _stars needs no
// entry, because it is empty in a copy.
void RateUsPopupView::RemapReferences(const Platform::Engine::CloneMap& map) {
    Cloneable::RemapReferences(map);
    map.Remap(title);
    map.Remap(description);
    map.Remap(secondTitle);
    map.Remap(secondDescription);
    for (auto& star : starViews) map.Remap(star);
    map.Remap(rateButton);
    map.Remap(notNowButton);
    map.Remap(feedbackButton);
    map.Remap(ratingPanel);
    map.Remap(feedbackPanel);
}

}  // namespace Game
