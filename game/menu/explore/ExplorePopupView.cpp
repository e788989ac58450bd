/*
 * Runs the explore gallery: a strip of portals, one for each set, with texts, buttons and colours
 * that follow the portal in the middle. Two numberings run through the code: a scroll index is a
 * place in the strip, a set index is a place in exploreConfig->exploreItems, and SetOfScrollIndex
 * turns the first into the second, as they differ while the favourites tab is open. Initialize
 * sets the state and wires the strip, whose callbacks then drive the rest: a drag fades the texts
 * out, a snap to another portal updates _textIndex and all that depends on it, and the end of a
 * snap fades the texts in. Handlers therefore set _hasFavoritesSelected, _textIndex and
 * _lastSnappedExploreItemDataIndex before they call the refresh methods, which read them. Movement
 * is left to ExplorePopupAnimation, which gets its parts through AnimationModel and PartsOf.
 */
#include "game/menu/explore/ExplorePopupView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "framework/injection/Injector.h"
#include "framework/listeners/Listener.h"
#include "framework/ui/Button.h"
#include "game/seasonal/ExploreConfig.h"
#include "game/seasonal/ExploreScrollItemView.h"
#include "game/seasonal/ExploreService.h"
#include "game/menu/explore/ExploreFavoritesPanel.h"
#include "game/menu/explore/ExplorePagination.h"
#include "game/menu/explore/ExplorePortalGeometry.h"
#include "game/menu/explore/ExploreVirtualScroll.h"
#include "game/presentation/BackgroundService.h"
#include "game/presentation/BasePlatformHapticProvider.h"
#include "game/ui/buttons/AnimatedCircleButtonView.h"
#include "game/ui/buttons/IconButtonView.h"
#include "game/ui/buttons/RoundedButtonView.h"
#include "game/ui/colors/ColorHelper.h"
#include "game/ui/fade/FadeViewController.h"
#include "game/ui/layout/TemplateLayout.h"
#include "platform/engine/Application.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Network.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"
#include "sdk/core/localization/Localization.h"

namespace Game {

namespace {

using Lanmere::Corvane::Tools::Localization;
using Platform::Engine::CanvasGroup;
using Platform::Engine::Color;
using Platform::Engine::GameObject;
using Platform::Engine::Image;
using Platform::Engine::RectTransform;
using Platform::Engine::Text;
using Platform::Engine::Vector2;
namespace Tween = Platform::Tween;
using namespace ExplorePortalGeometry;

// How far the body's parts reach from its middle: the enter row's bottom below it, the portal's top
// above it (the portal stands 20 above the middle); and the room the header at the top and the
// footer at the bottom take from the panel's edges, with a margin.
constexpr float BODY_BOTTOM_REACH = 316;
// PORTAL_MASK_Y is the height of the portal's centre, so half the portal's height more gives its
// top edge.
constexpr float BODY_TOP_REACH = PORTAL_MASK_Y + PORTAL_HEIGHT / 2;
// In the template the header ends 100 below the top edge and the footer ends 100 above the bottom
// edge, so 108 leaves a margin of 8.
constexpr float PANEL_EDGE_CLEARANCE = 108;
constexpr float DRAG_END_SECONDS = 0.5f;
constexpr float TAB_SECONDS = 0.5f;
constexpr float OVERLAY_FADE_SECONDS = 0.2f;
constexpr float PANEL_TRANSITION_GAP = 0.25f;
constexpr float BODY_FADE_SECONDS = 0.5f;
constexpr float SERENITY_FADE_SECONDS = 0.25f;
constexpr float LOADING_PICTURE_ALPHA = 0.5f;
constexpr float LOADING_FADE_SECONDS = 0.25f;
constexpr float HEART_ANIMATION_SECONDS = 0.5f;

// The search goes on behind the inserted text, so a replacement that contains the searched string
// isn't replaced again. "a%b%" with "%" turned into "7" gives "a7b7". The searched string mustn't
// be empty, as an empty one matches at each position and the loop wouldn't end.
std::string Replace(std::string text, const std::string& what, const std::string& with) {
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
    }
    return text;
}

// This and the next helpers accept null, so the view keeps working when a part isn't set.
void SetTextColor(Text* text, Color color) {
    if (text != nullptr) text->SetColor(color);
}

void SetText(Text* text, const std::string& value) {
    if (text != nullptr) text->SetText(value);
}

void SetGroupInteractable(CanvasGroup* group, bool interactable) {
    if (group != nullptr) group->SetInteractable(interactable);
}

void SetObjectActive(Platform::Engine::Component* component, bool active) {
    if (component != nullptr) component->GetGameObject().SetActive(active);
}

// Not a pure lookup: an object without a canvas group gets one here, so the result is null only
// for a null component.
CanvasGroup* GroupOf(Platform::Engine::Component* component) {
    if (component == nullptr) return nullptr;
    auto* group = component->GetGameObject().GetComponent<CanvasGroup>();
    return group != nullptr ? group : &component->GetGameObject().AddComponent<CanvasGroup>();
}

}  // namespace

const Color ExplorePopupView::CHAPTER_TEXT_COLOR{237.0f / 255, 228.0f / 255, 130.0f / 255, 1};

// The base class's own injection runs first. The four members taken here are checked against null
// where they're used, so the gallery still runs, with less to show, when one is absent.
void ExplorePopupView::Inject(Lanmere::Tandrel::Injector& in) {
    BasePopupView::Inject(in);
    in(exploreConfig, false);
    in(_backgroundService, false);
    in(_exploreService, false);
    in(_hapticProvider, false);
}

// The one bounds check for sets: no config, a negative index or one past the end all give null,
// and callers test for it. The pointer leads into the config's vector, so it holds only as long as
// that vector doesn't change.
const ExploreContentItem* ExplorePopupView::ItemAt(const ExploreConfig* config, std::int32_t index) {
    if (config == nullptr || index < 0 || static_cast<std::size_t>(index) >= config->exploreItems.size()) return nullptr;
    return &config->exploreItems[static_cast<std::size_t>(index)];
}

std::int32_t ExplorePopupView::ItemCount() const {
    return exploreConfig != nullptr ? static_cast<std::int32_t>(exploreConfig->exploreItems.size()) : 0;
}

// The last item of the config is a special set with its own lock rule, picture and texts. With 12
// items it's index 11; without a config the result is -1, which matches no real set.
std::int32_t ExplorePopupView::NirvanaSetIndex() const { return ItemCount() - 1; }

// The strip's length in the open tab. Use this for ends of the strip and ItemCount for ends of the
// config.
std::int32_t ExplorePopupView::ScrollCount() const {
    return _hasFavoritesSelected ? static_cast<std::int32_t>(_reverseFavoritesSetIndexes.size()) : ItemCount();
}

// With favourites {2, 5, 9} the reversed list is {9, 5, 2}, so scroll index 0 means set 9 and
// scroll index 2 means set 2. An index outside the list comes back unchanged, as does any index in
// the full gallery.
std::int32_t ExplorePopupView::SetOfScrollIndex(std::int32_t index) const {
    if (!_hasFavoritesSelected) return index;
    if (index < 0 || static_cast<std::size_t>(index) >= _reverseFavoritesSetIndexes.size()) return index;
    return _reverseFavoritesSetIndexes[static_cast<std::size_t>(index)];
}

// Progress opens sets in order: with _currentSetIndex 4, set 4 is open and set 5 is locked. The
// last set ignores progress and opens once the arena has been entered.
bool ExplorePopupView::IsLocked(std::int32_t setIndex) const {
    if (setIndex == NirvanaSetIndex()) return !_hasEnteredArenaBefore;
    return _currentSetIndex < setIndex;
}

// Compares progress only. The last set's own rule isn't part of it, so OnEnterCalmTriggered tests
// that set separately.
bool ExplorePopupView::IsSelectedPortalLocked() const { return _currentSetIndex < _textIndex; }

// Only the object's address is given out, as an identity for tweens on the heart; it isn't meant
// to be used as an object.
const void* ExplorePopupView::HeartTweenTarget() const {
    return heartButton != nullptr ? &heartButton->GetGameObject() : nullptr;
}

Platform::Engine::RectTransform* ExplorePopupView::LikeButtonRt() const {
    return heartButton != nullptr ? heartButton->GetGameObject().GetComponent<RectTransform>() : nullptr;
}

ExploreScrollItemView* ExplorePopupView::CurrentPortal() const {
    return horizontalSnapScroll != nullptr ? horizontalSnapScroll->GetCurrentItem() : nullptr;
}

// The values are matched to the struct's fields by position, so their order has to follow its
// declaration.
ExplorePortalAnimationParts ExplorePopupView::PartsOf(const ExploreScrollItemView& portal) {
    return {portal.bgImage, portal.cg, portal.borderImage, portal.innerGlowImage, portal.portalMaterialInstance, portal.particleMaterialInstance};
}

// The part pointers are collected once, on the first call, and then kept, so a part swapped later
// wouldn't be noticed. Only the two navigation alphas are renewed on each call.
ExplorePopupAnimationModel& ExplorePopupView::AnimationModel() {
    if (_explorePopupAnimationModel == nullptr) {
        auto model = std::make_shared<ExplorePopupAnimationModel>();
        model->panelCanvasGroup = panelCanvasGroup;
        model->footerCanvasGroup = footerCanvasGroup;
        model->bodyCanvasGroup = bodyCanvasGroup;
        model->bgImage = bgImage;
        model->portalOverlayGlow = portalOverlayGlow;
        model->maskObject = maskObject;
        model->maskRectTransform = maskRectTransform;
        model->titleText = titleText;
        model->headerText = headerText;
        model->subTitleText = subTitleText;
        model->lockedText = lockedSetText;
        model->backButton = GroupOf(backButton);
        model->goFirstButton = GroupOf(goFirstButton);
        model->goLastButton = GroupOf(goLastButton);
        model->enterButton = GroupOf(enterCalmButton);
        model->showAllButton = GroupOf(showAllButton);
        model->showFavoritesButton = GroupOf(showFavoritesButton);
        model->likeButton = GroupOf(heartButton);
        if (tabHighlight != nullptr) {
            model->tabHighlight = tabHighlight->GetGameObject().GetComponent<Platform::Engine::Image>();
            // The highlight's own alpha is taken as its resting value, and only on the first call.
            // That call has to come before a fade has changed it.
            if (model->tabHighlight != nullptr) model->tabHighlightAlpha = model->tabHighlight->GetColor().a;
        }
        model->bottomNavigationButtonsAlpha = BOTTOM_NAVIGATION_ALPHA;
        // Captures the haptic provider and not the view, so the callback doesn't reach into the
        // popup.
        model->portalOpeningCallback = [haptics = _hapticProvider] {
            if (haptics != nullptr) haptics->PlayHaptic(VibrationType::Failure);
        };
        _explorePopupAnimationModel = std::move(model);
    }
    // UpdateBottomButtons computes these, so it has to run before the call whose animation should
    // use the new values.
    _explorePopupAnimationModel->goFirstButtonAlpha = _goFirstButtonAlpha;
    _explorePopupAnimationModel->goLastButtonAlpha = _goLastButtonAlpha;
    return *_explorePopupAnimationModel;
}

// Shrinks the body so that it fits between header and footer. For a panel 800 high, half is 400 -
// 108 = 292, and the lower part allows 292 / 316, about 0.92; the smaller of the lower and upper
// ratio wins. A tall panel stops at 1, and a height of 0 makes half negative and ends at 0.3.
void ExplorePopupView::FitBodyToPanel() {
    if (panel == nullptr || bodyCanvasGroup == nullptr) return;
    RectTransform* body = bodyCanvasGroup->GetGameObject().GetRectTransform();
    if (body == nullptr) return;
    const float half = panel->GetRect().height / 2 - PANEL_EDGE_CLEARANCE;
    const float scale = std::clamp(std::min(half / BODY_BOTTOM_REACH, half / BODY_TOP_REACH), 0.3f, 1.0f);
    body->SetLocalScale({scale, scale, 1});
    // The mask lies outside the body, so it gets the same scale by hand, and its distance from the
    // middle shrinks by the same factor. Without this it would no longer cover the portal.
    if (maskRectTransform != nullptr) {
        maskRectTransform->SetLocalScale({scale, scale, 1});
        maskRectTransform->SetAnchoredPosition({0, PORTAL_MASK_Y * scale});
    }
}

// Sets the view up for a gallery that opens on the full list. The fields come first because the
// methods called further down read them, and the strip's callbacks are set before InitScroll so
// that they're in place for whatever it triggers.
void ExplorePopupView::Initialize(std::int32_t currentSetIndex, const std::vector<std::int32_t>& favourites,
                                  IndexCallback onIndexChange, Callback onShowNoInternet, bool hasEnteredArenaBefore) {
    FitBodyToPanel();
    _currentSetIndex = currentSetIndex;
    // Only the address is kept, so the caller's vector has to outlive this view. In return
    // OnFavoritesButtonClicked sees the favourites as they are at that moment.
    _favorites = &favourites;
    _onIndexChange = std::move(onIndexChange);
    _onShowNoInternetAction = std::move(onShowNoInternet);
    _hasEnteredArenaBefore = hasEnteredArenaBefore;
    _hasFavoritesSelected = false;
    // AnimatePopupOpening makes a new object in any case; this one serves the calls below when
    // Initialize comes first.
    if (_animation == nullptr) _animation = std::make_shared<ExplorePopupAnimation>();

    const ExploreContentItem* item = ItemAt(exploreConfig, currentSetIndex);
    const Color dotColor = item != nullptr ? item->darkPrimary : Color{1, 1, 1, 1};
    if (explorePagination != nullptr) explorePagination->Initialize(currentSetIndex, ItemCount(), dotColor);
    if (horizontalSnapScroll != nullptr) {
        horizontalSnapScroll->totalItemCount = ItemCount();
        horizontalSnapScroll->BeginIndex = currentSetIndex;
        horizontalSnapScroll->OnUpdateItem = [this](ExploreScrollItemView& portal, std::int32_t index) {
            OnUpdateItem(portal, index);
        };
        horizontalSnapScroll->OnSnapDifferentIndex = [this](std::int32_t index) { OnSnapDifferentIndex(index); };
        horizontalSnapScroll->OnSnapIndex = [this](std::int32_t index) { OnSnapIndex(index); };
        horizontalSnapScroll->OnBeginDragAction = [this] { OnBeginDrag(); };
        // A press on the portal's picture takes the same path as the enter button, with the same
        // lock and network checks.
        horizontalSnapScroll->OnPortalImagePressedAction = [this] { OnEnterCalmTriggered(); };
        horizontalSnapScroll->InitScroll();
    }
    if (explorePagination != nullptr) explorePagination->ActivateDotOnBegin(currentSetIndex);

    // One is a set index and the other a scroll index. They may share a value here because the
    // full gallery is open, where both numberings agree.
    _lastSnappedExploreItemDataIndex = _textIndex = currentSetIndex;
    // The popup stays deaf to input until the opening animation's callback in AnimatePopupOpening
    // switches the group on again.
    SetGroupInteractable(selfCanvasGroup, false);

    HandleLockItem();
    // Favourites are shown back to front: the last entry of the list becomes scroll index 0.
    _reverseFavoritesSetIndexes.assign(favourites.rbegin(), favourites.rend());
    TextChange();
    SetButtonColors(_textIndex);
    if (_onIndexChange) _onIndexChange(currentSetIndex);

    for (RoundedButtonView* navigation : {goFirstButton, goLastButton}) {
        if (navigation == nullptr) continue;
        navigation->SetMultiClickEnabled(true);
        // They become pressable when the fade-in started by OnSnapIndex calls
        // SetNavigationInteractable.
        navigation->SetInteractable(false);
    }
    AnimateBackgroundColor();
    _lastSnappedExploreItemDataIndexForFav = currentSetIndex;
    UpdateBottomButtons();
    InitialPortalAnimation(false);
    SetHeartState();
}

void ExplorePopupView::InitFavoritesButton(const BaseButtonModel& model) {
    if (showFavoritesButton == nullptr) return;
    showFavoritesButton->InitializeButton(model);
    showFavoritesButton->AddButtonClickAction(TANDREL_LISTENER(this, &ExplorePopupView::OnFavoritesButtonClicked));
}

void ExplorePopupView::InitShowAllButton(const BaseButtonModel& model) {
    if (showAllButton == nullptr) return;
    showAllButton->InitializeButton(model);
    showAllButton->AddButtonClickAction(TANDREL_LISTENER(this, &ExplorePopupView::OnShowAllClicked));
}

// Both callbacks are stored before the null check because a press on the portal reaches
// OnEnterCalmTriggered even when there's no enter button.
void ExplorePopupView::InitEnterCalmButton(const BaseButtonModel& model, Callback animationEnd, Callback enter) {
    _animationEndAction = std::move(animationEnd);
    _enterCalmAction = std::move(enter);
    if (enterCalmButton == nullptr) return;
    enterCalmButton->InitializeButton(model);
    enterCalmButton->AddButtonClickAction(TANDREL_LISTENER(this, &ExplorePopupView::OnEnterCalmTriggered));
}

void ExplorePopupView::InitGoFirstButton(const BaseButtonModel& model) {
    if (goFirstButton == nullptr) return;
    goFirstButton->InitializeButton(model);
    goFirstButton->AddButtonClickAction(TANDREL_LISTENER(this, &ExplorePopupView::GoFirstItem));
}

void ExplorePopupView::InitGoLastButton(const BaseButtonModel& model) {
    if (goLastButton == nullptr) return;
    goLastButton->InitializeButton(model);
    goLastButton->AddButtonClickAction(TANDREL_LISTENER(this, &ExplorePopupView::GoLastItem));
}

// Unlike the buttons above, back and heart get no click handler of this view; they carry only what
// the model gives them.
void ExplorePopupView::InitBackButton(const BaseButtonModel& model) {
    if (backButton != nullptr) backButton->InitializeButton(model);
}

void ExplorePopupView::InitHeartButton(const BaseButtonModel& model) {
    if (heartButton != nullptr) heartButton->InitializeButton(model);
}

// Fills a portal for a place in the strip. Portals come from a pool, so each visible property has
// to be set in both directions, or the state of the previous index would remain.
void ExplorePopupView::OnUpdateItem(ExploreScrollItemView& portal, std::int32_t index) {
    portal.GetGameObject().SetActive(true);
    portal.CurrentDataIndex = index;
    const std::int32_t set = SetOfScrollIndex(index);
    portal.IsLocked = _currentSetIndex < set;
    const std::int32_t nirvana = NirvanaSetIndex();
    // A picture is fetched only for sets already reached and for the last one. Any other set goes
    // without, and its image is made transparent further down.
    if (_currentSetIndex >= set || set == nirvana) {
        if (set == nirvana) {
            portal.IsBgLoaded = false;
            portal.OnSpriteLoaded(nirvanaBackgroundImage);
            portal.IsBgLoaded = true;
        } else if (set == 0) {
            portal.IsBgLoaded = false;
            portal.OnSpriteLoaded(introBackgroundImage);
            portal.IsBgLoaded = true;
        } else if (const ExploreContentItem* item = ItemAt(exploreConfig, set)) {
            portal.IsBgLoaded = false;
            if (_backgroundService != nullptr) {
                // The picture can arrive after the portal has been destroyed. The reference then
                // tests false, where a plain pointer would dangle.
                const Platform::Engine::ObjectRef<ExploreScrollItemView> ref(&portal);
                const auto answer = _backgroundService->LoadExploreBackground(
                    item->lowResImage, [ref](const BackgroundService::Picture& picture) {
                        if (ref) ref.Get()->OnSpriteLoaded(picture);
                    });
                // The first value tells whether the picture is ready. When it isn't, a picture
                // that came along is still shown in the meantime, but IsBgLoaded stays false.
                if (answer.first || answer.second != nullptr) portal.OnSpriteLoaded(answer.second);
                portal.IsBgLoaded = answer.first;
            }
        }
    } else {
        portal.IsBgLoaded = false;
    }
    if (portal.bgImage != nullptr) {
        // The first and the last set show their picture even while locked; the others only once
        // they're open.
        const bool always = set == nirvana || set == 0;
        portal.bgImage->SetColor(ColorHelper::SetAlpha01(portal.bgImage->GetColor(), always || !portal.IsLocked ? 1.0f : 0.0f));
    }
}

// Switches between the locked text and the pair of enter button and heart, which fill the same
// row. It has to run after each change of _textIndex, and after
// SetNoFavoritesElementsActive(true), which turns the button and heart on without looking at the
// lock.
void ExplorePopupView::HandleLockItem() {
    const ExploreContentItem* item = ShownItem();
    const bool nirvana = _textIndex == NirvanaSetIndex();
    bool locked = false;
    if (nirvana) {
        locked = !_hasEnteredArenaBefore;
    } else {
        locked = _currentSetIndex < _textIndex;
    }
    if (locked) {
        std::string text = Localization::GetText("ExploreLockedText");
        // The first placeholder becomes the item's levelStartIndex and the second is dropped: with
        // 120, "Level %@" would read "Level 120".
        text = Replace(Replace(text, "%", item != nullptr ? std::to_string(item->levelStartIndex) : "0"), "@", "");
        SetText(lockedSetText, std::string(LOCKED_ICON_TEXT) + text);
    }
    SetObjectActive(lockedSetText, locked);
    SetObjectActive(enterCalmButton, !locked);
    SetObjectActive(heartButton, !locked);
}

// Fills the texts for _textIndex. Title, header and, except in the last set, subtitle get alpha 0,
// as the fade-in animations are what brings them into view; a call without such an animation after
// it leaves them invisible.
void ExplorePopupView::TextChange() {
    const ExploreContentItem* item = ShownItem();
    if (item == nullptr) return;
    const std::string loc = Localization::GetText(item->location);
    std::string header = " ";
    std::string title = " ";
    // The location is split at its commas. "Alps,Lake,North" gives the header "Alps" and, with
    // commas at 4 and 9, a title of 9 - 4 - 1 = 4 characters, "Lake"; the third piece is dropped.
    // Without a comma both stay a single blank.
    if (const auto comma = loc.find(','); comma != std::string::npos) {
        header = loc.substr(0, comma);
        const auto next = loc.find(',', comma + 1);
        title = loc.substr(comma + 1, next == std::string::npos ? std::string::npos : next - comma - 1);
    }
    SetText(titleText, title);
    SetTextColor(titleText, ColorHelper::SetAlpha01(item->darkPrimary, 0));
    SetText(headerText, header);
    SetTextColor(headerText, ColorHelper::SetAlpha01(item->darkHighContrastPrimary, 0));
    SetTextColor(lockedSetText, item->darkHighContrastPrimary);
    // The chapter number is the set index itself, so set 3 is chapter 3. Set 0 has no chapter, and
    // its subtitle is emptied below.
    SetText(subTitleText, Replace(Replace(Localization::GetText("ChapterText"), "%", ""), "@", std::to_string(_textIndex)));
    SetTextColor(subTitleText, ColorHelper::SetAlpha01(CHAPTER_TEXT_COLOR, 0));
    if (favoritesPanel != nullptr) favoritesPanel->SetColors(item->darkHighContrastPrimary, item->darkPrimary);
    // The first and the last set override what was just written. The first puts its unsplit
    // location in the header; the last has a fixed header and moves its location to the subtitle.
    if (_textIndex == 0) {
        SetText(headerText, loc);
        SetText(titleText, "");
        SetText(subTitleText, "");
    } else if (_textIndex == NirvanaSetIndex()) {
        SetText(headerText, Localization::GetText("NirvanaText"));
        SetTextColor(headerText, ColorHelper::SetAlpha01(CHAPTER_TEXT_COLOR, 0));
        SetText(titleText, "");
        SetText(subTitleText, loc);
        SetTextColor(subTitleText, item->darkPrimary);
        SetTextColor(lockedSetText, item->darkPrimary);
    }
}

// Colours the buttons from the given set's darkPrimary; the alphas of 0.1 for fills and 1 for
// captions match the faint pills of the template. An index without an item leaves the old colours.
void ExplorePopupView::SetButtonColors(std::int32_t index) {
    const ExploreContentItem* item = ItemAt(exploreConfig, index);
    if (item == nullptr) return;
    const Color c = item->darkPrimary;
    // After the first call the image's present alpha is kept, so a new colour in the middle of a
    // fade doesn't make the icon jump.
    const auto kept = [this, c](const Image* image) {
        return ColorHelper::SetAlpha01(c, _colorsInitiallySet && image != nullptr ? image->GetColor().a : 0.0f);
    };
    for (RoundedButtonView* navigation : {goFirstButton, goLastButton}) {
        if (navigation == nullptr) continue;
        if (navigation->backgroundColorImage != nullptr) navigation->backgroundColorImage->SetColor(ColorHelper::SetAlpha01(c, 0.1f));
        if (navigation->buttonText != nullptr) navigation->buttonText->SetColor(ColorHelper::SetAlpha01(c, 1));
    }
    for (RoundedButtonView* tab : {showAllButton, showFavoritesButton}) {
        if (tab == nullptr) continue;
        if (tab->backgroundColorImage != nullptr) tab->backgroundColorImage->SetColor(ColorHelper::SetAlpha01(c, 0.1f));
        if (tab->buttonText != nullptr) tab->buttonText->SetColor(ColorHelper::SetAlpha01(c, 1));
    }
    if (backButton != nullptr && backButton->iconImage != nullptr) backButton->iconImage->SetColor(kept(backButton->iconImage));
    // On the first call kept() gives alpha 0, so the back icon is set again here with the colour's
    // own alpha to be visible from the start.
    if (backButton != nullptr && backButton->iconImage != nullptr && !_colorsInitiallySet) backButton->iconImage->SetColor(c);
    if (enterCalmButton != nullptr) {
        if (enterCalmButton->backgroundColorImage != nullptr) enterCalmButton->backgroundColorImage->SetColor(ColorHelper::SetAlpha01(c, 0.1f));
        if (enterCalmButton->buttonText != nullptr) enterCalmButton->buttonText->SetColor(item->darkPrimary);
    }
    if (heartButton != nullptr) {
        if (heartButton->iconImage != nullptr) heartButton->iconImage->SetColor(c);
        if (heartButton->backgroundColorImage != nullptr) heartButton->backgroundColorImage->SetColor(ColorHelper::SetAlpha01(c, 0));
    }
    _colorsInitiallySet = true;
}

// Works out captions and strengths of the two jump buttons. With progress at 5 and set 8 on show,
// the first button reads "CurrentText" and the last one "LastText"; at set 2 it's the other way
// round. In favourites they're plain first and last.
void ExplorePopupView::UpdateBottomButtons() {
    const bool first = _currentSetIndex >= _textIndex || _hasFavoritesSelected;
    const bool last = _textIndex >= _currentSetIndex || _hasFavoritesSelected;
    if (goFirstButton != nullptr) goFirstButton->SetText(Localization::GetText(first ? "FirstText" : "CurrentText"));
    if (goLastButton != nullptr) goLastButton->SetText(Localization::GetText(last ? "LastText" : "CurrentText"));
    // A button that leads nowhere is hidden: alpha 0 at its end of the strip. The values reach the
    // screen through AnimationModel, and these comparisons use the scroll index, not the set
    // index.
    _goFirstButtonAlpha = _lastSnappedExploreItemDataIndex == 0 ? 0.0f : 1.0f;
    _goLastButtonAlpha = _lastSnappedExploreItemDataIndex == ScrollCount() - 1 ? 0.0f : 1.0f;
}

// Without the service the heart shows as not favoured.
void ExplorePopupView::SetHeartState() {
    const bool favourite = _exploreService != nullptr && _exploreService->IsFavorite(_textIndex);
    if (heartButton != nullptr) heartButton->SetSpriteStatus(favourite);
}

void ExplorePopupView::SetDotColor() {
    if (const ExploreContentItem* item = ShownItem(); item != nullptr && explorePagination != nullptr) {
        explorePagination->SetColor(item->darkPrimary);
    }
}

// Locked sets get a faint white border, open ones their item's colour. Snaps pass false and tab
// changes true.
void ExplorePopupView::SetShownBorder(bool zeroAlpha) {
    ExploreScrollItemView* portal = CurrentPortal();
    const ExploreContentItem* item = ShownItem();
    if (portal == nullptr || item == nullptr || _animation == nullptr) return;
    const Color border = IsLocked(_textIndex) ? Color{1, 1, 1, 0.25f} : item->darkPrimary;
    _animation->SetPortalBorderColorChange(PartsOf(*portal), border, zeroAlpha);
}

void ExplorePopupView::AnimateBackgroundColor() {
    const ExploreContentItem* item = ShownItem();
    if (item == nullptr || bgImage == nullptr || _animation == nullptr) return;
    // The previous fade is stopped first, otherwise two tweens would write the same image's colour
    // during quick scrolling.
    _backgroundColorTween.Kill();
    _backgroundColorTween = _animation->AnimateBackgroundColorChange(bgImage, item->bgColor, COLOR_CHANGE_SECONDS);
}

// Plays the entrance of the pooled portals, with a separate animation for the one in the middle.
// It relies on CurrentDataIndex, so it comes after the strip has been filled or moved.
void ExplorePopupView::InitialPortalAnimation(bool transition) {
    if (horizontalSnapScroll == nullptr || _animation == nullptr) return;
    // Earlier entrances are completed and not just stopped, so a portal doesn't stay half faded
    // when a new one starts.
    _initialPortalFadeInTween.Complete();
    _initialSelectedPortalFadeInTween.Complete();
    ExploreScrollItemView* shown = CurrentPortal();
    for (const auto& [portal, rect] : horizontalSnapScroll->PoolItems()) {
        const bool locked = IsLocked(SetOfScrollIndex(portal->CurrentDataIndex));
        if (portal == shown) {
            if (const ExploreContentItem* item = ItemAt(exploreConfig, SetOfScrollIndex(portal->CurrentDataIndex))) {
                _animation->SetPortalBorderColorChange(PartsOf(*portal), item->darkPrimary, true);
            }
            _initialSelectedPortalFadeInTween = _animation->AnimateInitiallySelectedPortal(PartsOf(*portal), !transition, locked);
        } else {
            _initialPortalFadeInTween = _animation->AnimateInitialPortalFadeIn(PartsOf(*portal), locked, transition);
        }
    }
    // A second pass over the pool, after the entrances have been started, sets the strength of
    // each portal's group.
    for (const auto& [portal, rect] : horizontalSnapScroll->PoolItems()) {
        if (_hasFavoritesSelected) {
            if (portal->cg != nullptr) portal->cg->SetAlpha(portal->CurrentDataIndex == 0 ? 1.0f : 0.25f);
        } else {
            SetPortalDragEndAlpha(*portal, true);
        }
    }
}

// Fades one portal to its resting strength. With progress 4 and set 5 snapped, portal 5 goes to 1,
// the locked portal 6 to 0.75 and the open portal 4 to 0.25; being the shown one counts before
// being locked.
void ExplorePopupView::SetPortalDragEndAlpha(ExploreScrollItemView& portal, bool initial) {
    _dragEndTween.Kill();
    if (portal.cg == nullptr) return;
    Tween::KillByTarget(portal.cg);
    const bool shown = portal.CurrentDataIndex == _lastSnappedExploreItemDataIndex;
    const bool locked = IsLocked(SetOfScrollIndex(portal.CurrentDataIndex));
    const float alpha = shown ? 1.0f : locked ? 0.75f : 0.25f;
    // Setting the group as the tween's target is what lets KillByTarget above find this fade the
    // next time.
    ExplorePopupAnimation::FadeGroup(portal.cg, alpha, DRAG_END_SECONDS).SetTarget(portal.cg);
    // On the initial call the border is left alone, since InitialPortalAnimation has just started
    // its own animations on these portals.
    if (!initial && portal.borderImage != nullptr) {
        ExplorePopupAnimation::FadeImage(portal.borderImage, locked ? 0.25f : 0.75f, DRAG_END_SECONDS);
    }
}

// Puts the gallery into its moving look: texts and buttons fade out, and the pooled portals become
// equally strong with faint borders. Nothing happens once a portal has been entered, so the
// opening isn't disturbed.
void ExplorePopupView::OnBeginDrag() {
    if (horizontalSnapScroll == nullptr || horizontalSnapScroll->HasEnteredPortal || _animation == nullptr) return;
    if (ExploreScrollItemView* portal = CurrentPortal()) _animation->AnimateDeselectedPortal(PartsOf(*portal));
    _dragEndTween.Kill();
    _snapEndTween.Kill();
    _snapEndTween = _animation->AnimateElementsFadeOut(AnimationModel(), false);
    for (const auto& [portal, rect] : horizontalSnapScroll->PoolItems()) {
        if (portal->borderImage != nullptr) portal->borderImage->SetColor({1, 1, 1, 0.25f});
        if (portal->cg != nullptr) portal->cg->SetAlpha(1);
        if (portal->innerGlowImage != nullptr) {
            // Locked portals glow more strongly, 0.68 against 0.25, while the strip moves.
            portal->innerGlowImage->SetColor(ColorHelper::SetAlpha01(portal->innerGlowImage->GetColor(), portal->IsLocked ? 0.68f : 0.25f));
        }
    }
}

// k is a scroll index and index the set behind it. With reversed favourites {9, 5, 2}, k = 1
// selects set 5 but page 1. Both fields are stored before the refresh calls, which take their set
// from _textIndex.
void ExplorePopupView::OnSnapDifferentIndex(std::int32_t k) {
    const std::int32_t index = SetOfScrollIndex(k);
    if (_onIndexChange) _onIndexChange(index);
    _textIndex = index;
    _lastSnappedExploreItemDataIndex = k;
    // Remembers the place in the full gallery, so OnShowAllClicked can return to it. Moves inside
    // the favourites mustn't overwrite it.
    if (!_hasFavoritesSelected) _lastSnappedExploreItemDataIndexForFav = index;
    UpdateBottomButtons();
    if (explorePagination != nullptr) explorePagination->SetPage(k);
    SetButtonColors(_textIndex);
    TextChange();
    HandleLockItem();
    SetHeartState();
    AnimateBackgroundColor();
    SetDotColor();
    SetShownBorder(false);
}

void ExplorePopupView::SetNavigationInteractable(bool interactable) {
    if (goFirstButton != nullptr) goFirstButton->SetInteractable(interactable);
    if (goLastButton != nullptr) goLastButton->SetInteractable(interactable);
}

// Ends a movement: portals settle, then the texts return. The fades compare with
// _lastSnappedExploreItemDataIndex, so a new index has to have gone through OnSnapDifferentIndex
// before.
void ExplorePopupView::OnSnapIndex(std::int32_t /*index*/) {
    if (horizontalSnapScroll == nullptr || _animation == nullptr) return;
    for (const auto& [portal, rect] : horizontalSnapScroll->PoolItems()) SetPortalDragEndAlpha(*portal, false);
    if (_hapticProvider != nullptr) _hapticProvider->PlayHaptic(VibrationType::Selection);
    _dragEndTween.Kill();
    _snapEndTween.Kill();
    ExplorePopupAnimationModel& data = AnimationModel();
    _snapEndTween = Tween::NewSequence();
    // Both parts start together because the second is joined. The jump buttons become pressable
    // through the first part's callback and are switched off again by the timed fade-out's, so an
    // invisible button can't be pressed.
    _snapEndTween.Append(_animation->AnimateElementsFadeIn(data, [this] { SetNavigationInteractable(true); }, true));
    _snapEndTween.Join(_animation->AnimateNavigationButtonsTimedFadeOut(data, [this] { SetNavigationInteractable(false); }));
    if (heartButton != nullptr) {
        heartButton->SetInteractable(true);
        if (heartButton->backgroundColorImage != nullptr) {
            heartButton->backgroundColorImage->SetColor(ColorHelper::SetAlpha01(heartButton->backgroundColorImage->GetColor(), 0));
        }
    }
    if (ExploreScrollItemView* portal = CurrentPortal()) _animation->AnimateSelectedPortal(PartsOf(*portal), portal->IsLocked);
}

// Goes back in two steps when the view is ahead of progress: with progress at 5 and set 8 on show,
// the first press leads to 5 and the next to 0. From set 3 it goes straight to 0. The condition
// mirrors the caption chosen in UpdateBottomButtons; keep them in step.
void ExplorePopupView::GoFirstItem() {
    if (horizontalSnapScroll == nullptr || _lastSnappedExploreItemDataIndex == 0) return;
    if (_textIndex > _currentSetIndex && !_hasFavoritesSelected) {
        horizontalSnapScroll->JumpToIndex(_currentSetIndex, false, false);
        if (explorePagination != nullptr) explorePagination->ActivateDotOnBegin(_currentSetIndex);
    } else {
        horizontalSnapScroll->JumpFirst();
        if (explorePagination != nullptr) explorePagination->ActivateDotOnBegin(0);
    }
    if (_animation != nullptr) _animation->AnimatePortalOverlayFade(portalOverlayGlow, 0, OVERLAY_FADE_SECONDS);
}

// The mirror of GoFirstItem: with progress at 5 and set 2 on show, the first press leads to 5 and
// the next to the strip's end.
void ExplorePopupView::GoLastItem() {
    if (horizontalSnapScroll == nullptr || _lastSnappedExploreItemDataIndex == NirvanaSetIndex()) return;
    if (_textIndex < _currentSetIndex && !_hasFavoritesSelected) {
        horizontalSnapScroll->JumpToIndex(_currentSetIndex, false, false);
        if (explorePagination != nullptr) explorePagination->ActivateDotOnBegin(_currentSetIndex);
    } else {
        horizontalSnapScroll->JumpLast();
        if (explorePagination != nullptr) explorePagination->ActivateDotOnBegin(ScrollCount() - 1);
    }
    if (_animation != nullptr) _animation->AnimatePortalOverlayFade(portalOverlayGlow, 0, OVERLAY_FADE_SECONDS);
}

CanvasGroup* ExplorePopupView::FavoritesPanelGroup() const {
    return favoritesPanel != nullptr ? favoritesPanel->canvasGroup : nullptr;
}

RectTransform* ExplorePopupView::FavoritesPanelRect() const {
    return favoritesPanel != nullptr ? favoritesPanel->panel : nullptr;
}

// Turns the gallery's parts off behind the empty-favourites panel and on again afterwards. It
// disregards locks, so switching on has to be followed by HandleLockItem.
void ExplorePopupView::SetNoFavoritesElementsActive(bool active) {
    SetObjectActive(goFirstButton, active);
    SetObjectActive(goLastButton, active);
    SetObjectActive(explorePagination, active);
    SetObjectActive(horizontalSnapScroll, active);
    SetObjectActive(enterCalmButton, active);
    SetObjectActive(heartButton, active);
    SetObjectActive(titleText, active);
    SetObjectActive(headerText, active);
    SetObjectActive(subTitleText, active);
}

// Opens the favourites tab. With favourites the strip is refilled with them from the first; with
// none the gallery fades out and the empty panel takes its place. A second press on the open tab
// does nothing.
void ExplorePopupView::OnFavoritesButtonClicked() {
    if (_hasFavoritesSelected || _animation == nullptr) return;
    if (_favorites != nullptr) _reverseFavoritesSetIndexes.assign(_favorites->rbegin(), _favorites->rend());
    // Set before the strip is touched, because OnUpdateItem maps its indexes through this flag and
    // the list filled just above.
    _hasFavoritesSelected = true;
    _animation->PlaySelectedTopButtonAnimation(tabHighlight, showFavoritesButton != nullptr ? showFavoritesButton->selfRectTransform : nullptr,
                                               showFavoritesButton != nullptr ? showFavoritesButton->buttonText : nullptr, true, TAB_SECONDS);
    const auto n = static_cast<std::int32_t>(_reverseFavoritesSetIndexes.size());
    if (n > 0) {
        if (horizontalSnapScroll != nullptr) {
            horizontalSnapScroll->SetTotalItemCount(n);
            _textIndex = _reverseFavoritesSetIndexes.front();
            _lastSnappedExploreItemDataIndex = 0;
            horizontalSnapScroll->JumpToIndex(0, true, true);
        }
        // Whatever the strip shows now is a favourite, so the service needn't be asked.
        if (heartButton != nullptr) heartButton->SetSpriteStatus(true);
        if (explorePagination != nullptr) {
            explorePagination->Initialize(0, n, ShownItem() != nullptr ? ShownItem()->darkPrimary : Color{1, 1, 1, 1});
            explorePagination->ActivateDotOnBegin(0);
        }
        // Set again outside the strip's block, so that the calls below find the right set even
        // when there's no strip.
        _textIndex = _reverseFavoritesSetIndexes.front();
        _lastSnappedExploreItemDataIndex = 0;
        SetDotColor();
        if (_onIndexChange) _onIndexChange(_textIndex);
        TextChange();
        HandleLockItem();
        // Comes before AnimatePanelTransition, which passes the new button alphas on through
        // AnimationModel.
        UpdateBottomButtons();
        AnimatePanelTransition();
        if (backButton != nullptr) backButton->SetInteractable(true);
        AnimateBackgroundColor();
        SetButtonColors(_textIndex);
        InitialPortalAnimation(true);
        SetShownBorder(true);
        if (horizontalSnapScroll != nullptr) {
            // The pool can hold more portals than there are favourites. With n = 2, portals at
            // index 2 and above are switched off; OnShowAllClicked and OnUpdateItem switch them on
            // again.
            for (const auto& [portal, rect] : horizontalSnapScroll->PoolItems()) {
                if (portal->CurrentDataIndex >= n) portal->GetGameObject().SetActive(false);
            }
        }
        return;
    }
    // The show-all tab is blocked until the panel's transition reports back, so the change can't
    // be reversed halfway.
    if (showAllButton != nullptr) showAllButton->SetInteractable(false);
    if (favoritesPanel != nullptr) favoritesPanel->Show();
    _panelTransitionSequence.Kill();
    _panelTransitionSequence = _animation->AnimateNoFavoritesPanelTransition(
        bodyCanvasGroup, FavoritesPanelGroup(), footerCanvasGroup, FavoritesPanelRect(), [this] {
            if (showAllButton != nullptr) showAllButton->SetInteractable(true);
        });
    _snapEndTween.Kill();
    _snapEndTween = _animation->AnimateElementsFadeOut(AnimationModel(), true);
    // The parts are switched off only when the fade-out has finished; done earlier, they would
    // vanish at once.
    _snapEndTween.OnComplete([this] {
        SetNoFavoritesElementsActive(false);
        if (_animation != nullptr) _animation->AnimateNoFavoritesElementsFadeIn(AnimationModel());
    });
}

// Returns to the full gallery at the set last seen there. The flag is cleared before the strip is
// refilled, so that scroll indexes mean set indexes again.
void ExplorePopupView::OnShowAllClicked() {
    if (!_hasFavoritesSelected || _animation == nullptr) return;
    if (horizontalSnapScroll != nullptr) {
        for (const auto& [portal, rect] : horizontalSnapScroll->PoolItems()) portal->GetGameObject().SetActive(true);
    }
    _hasFavoritesSelected = false;
    const std::int32_t index = _lastSnappedExploreItemDataIndexForFav;
    _textIndex = index;
    _lastSnappedExploreItemDataIndex = index;
    if (explorePagination != nullptr) {
        explorePagination->Initialize(index, ItemCount(), ShownItem() != nullptr ? ShownItem()->darkPrimary : Color{1, 1, 1, 1});
        explorePagination->SetPage(index);
        explorePagination->ActivateDotOnBegin(index);
    }
    SetDotColor();
    if (horizontalSnapScroll != nullptr) {
        horizontalSnapScroll->SetTotalItemCount(ItemCount());
        horizontalSnapScroll->JumpToIndex(index, true, true);
    }
    SetHeartState();
    if (_onIndexChange) _onIndexChange(index);
    TextChange();
    HandleLockItem();
    _animation->PlaySelectedTopButtonAnimation(tabHighlight, showAllButton != nullptr ? showAllButton->selfRectTransform : nullptr,
                                               showAllButton != nullptr ? showAllButton->buttonText : nullptr, true, TAB_SECONDS);
    UpdateBottomButtons();
    // True only when the favourites were empty and the panel stood in for the gallery.
    if (favoritesPanel != nullptr && favoritesPanel->IsShown()) {
        // The panel counts as hidden from here on, although the object itself is hidden only when
        // its fade has ended.
        favoritesPanel->MarkHidden();
        if (showFavoritesButton != nullptr) showFavoritesButton->SetInteractable(false);
        SetNoFavoritesElementsActive(true);
        // Needed a second time, because the line above has just switched the enter button and
        // heart on even for a locked set.
        HandleLockItem();
        _animation->AnimateNoFavoritesPanelHide(bodyCanvasGroup, FavoritesPanelGroup(), FavoritesPanelRect(), [this] {
            if (favoritesPanel != nullptr) favoritesPanel->Hide();
            if (showFavoritesButton != nullptr) showFavoritesButton->SetInteractable(true);
        });
    }
    SetShownBorder(true);
    AnimatePanelTransition();
    AnimateBackgroundColor();
    SetButtonColors(_textIndex);
    InitialPortalAnimation(true);
}

// Fades the gallery out, waits a quarter of a second and brings it in again. The lock state is
// read now, while the sequence is being built, so _textIndex has to be final before this call.
void ExplorePopupView::AnimatePanelTransition() {
    if (_animation == nullptr) return;
    _panelTransitionSequence.Kill();
    _panelTransitionSequence = Tween::NewSequence();
    _panelTransitionSequence.Append(_animation->AnimateElementsFadeOut(AnimationModel(), true));
    _panelTransitionSequence.AppendInterval(PANEL_TRANSITION_GAP);
    _panelTransitionSequence.Append(_animation->AnimateExploreTransitionOpening(AnimationModel(), IsSelectedPortalLocked()));
}

// The common entry for the enter button and a press on the portal. The checks go in order: a
// locked set shakes its text, a missing connection calls the no-internet action, and a portal
// already entered is ignored. Only then is the enter action called; the opening itself is in
// PlayPortalEnterAnimation.
void ExplorePopupView::OnEnterCalmTriggered() {
    // This reaches all tweens of the default manager, including those of other views.
    Tween::TweenManager::Default().KillAll(true);
    const bool nirvana = _textIndex == NirvanaSetIndex();
    if ((!nirvana && IsSelectedPortalLocked()) || (nirvana && !_hasEnteredArenaBefore)) {
        if (_animation != nullptr && lockedSetText != nullptr) {
            _lockedStateActiveTween = _animation->AnimateLockedStateShake(lockedSetText->GetRectTransform());
        }
        return;
    }
    if (Platform::Engine::Network::InternetReachability() == Platform::Engine::NetworkReachability::NotReachable) {
        if (_onShowNoInternetAction) _onShowNoInternetAction();
        return;
    }
    if (horizontalSnapScroll != nullptr && horizontalSnapScroll->HasEnteredPortal) return;
    if (_enterCalmAction) _enterCalmAction();
}

void ExplorePopupView::PlayBackgroundLoadingAnimation(float seconds, Callback onTimedOut) {
    StopRoutine(_loadingRoutine);
    _loadingRoutine = StartRoutine(BackgroundLoading(seconds, std::move(onTimedOut)));
}

// Shows the loading mask on the current portal for the given time. Reaching the end means nobody
// called StopBackGroundLoadingAnimation, so it counts as a timeout. With 0 seconds the loop is
// skipped and the timeout follows at once.
Platform::Engine::Routine ExplorePopupView::BackgroundLoading(float seconds, Callback onTimedOut) {
    _loadingPortal = CurrentPortal();
    // The routine lives over many frames, so the portal is held by a reference that tests false
    // once it's destroyed.
    const Platform::Engine::ObjectRef<ExploreScrollItemView> portal(_loadingPortal);
    if (portal && portal.Get()->bgImage != nullptr) {
        ExplorePopupAnimation::FadeImage(portal.Get()->bgImage, LOADING_PICTURE_ALPHA, LOADING_FADE_SECONDS);
    }
    if (portal && portal.Get()->loadingMaskParent != nullptr) portal.Get()->loadingMaskParent->SetActive(true);
    // Scrolling is blocked so that the loading portal stays in the middle; EndLoading allows it
    // again.
    if (horizontalSnapScroll != nullptr) horizontalSnapScroll->SetScrollInteractionEnabled(false);
    float elapsed = 0;
    while (elapsed < seconds) {
        co_await Platform::Engine::NextFrame{};
        const auto delta = static_cast<float>(Platform::Engine::Application::Current().DeltaTime());
        elapsed += delta;
        if (portal && portal.Get()->loadingRotateCircle != nullptr) {
            RectTransform* circle = portal.Get()->loadingRotateCircle;
            // The turn is scaled by the frame's time, so the circle's speed doesn't depend on the
            // frame rate.
            circle->SetLocalRotationZ(circle->LocalRotationZ() - LOADING_TURN_DEGREES_PER_SECOND * delta);
        }
    }
    EndLoading();
    // The handle is cleared before the callbacks, so a callback may stop or restart the loading
    // without acting on this finished run.
    _loadingRoutine = {};
    if (onTimedOut) onTimedOut();
    if (_onShowNoInternetAction) _onShowNoInternetAction();
}

// Undoes what BackgroundLoading set up, for a timeout as well as for an early stop. It uses the
// remembered portal and not CurrentPortal(), which may be another one by now.
void ExplorePopupView::EndLoading() {
    const Platform::Engine::ObjectRef<ExploreScrollItemView> portal(_loadingPortal);
    if (portal && portal.Get()->bgImage != nullptr) {
        portal.Get()->bgImage->SetColor(ColorHelper::SetAlpha01(portal.Get()->bgImage->GetColor(), 1));
    }
    if (portal && portal.Get()->loadingMaskParent != nullptr) portal.Get()->loadingMaskParent->SetActive(false);
    if (horizontalSnapScroll != nullptr) horizontalSnapScroll->SetScrollInteractionEnabled(true);
    _loadingPortal = nullptr;
}

void ExplorePopupView::StopBackGroundLoadingAnimation() {
    // Without a running routine nothing may be undone: EndLoading would allow scrolling even while
    // the opening animation holds it off.
    if (!_loadingRoutine.IsRunning()) return;
    EndLoading();
    StopRoutine(_loadingRoutine);
    _loadingRoutine = {};
}

// Plays the way into the calm view. HasEnteredPortal is raised first and blocks drags and further
// enter presses until OnSerenityClosed clears it.
void ExplorePopupView::PlayPortalEnterAnimation() {
    if (horizontalSnapScroll != nullptr) {
        horizontalSnapScroll->HasEnteredPortal = true;
        horizontalSnapScroll->GetGameObject().SetActive(false);
        horizontalSnapScroll->SetEnabled(false);
    }
    if (_animation == nullptr) return;
    Tween::Sequence sequence = Tween::NewSequence();
    sequence.Append(_animation->AnimateElementsFadeOut(AnimationModel(), false));
    // Joined, so elements, portal and body move at the same time. The end action set by
    // InitEnterCalmButton is called from the portal's own callback.
    sequence.Join(_animation->AnimateSerenityPortalOpening(AnimationModel(), [this] {
        if (_animationEndAction) _animationEndAction();
    }));
    sequence.Join(_animation->AnimateBodyFadeOut(bodyCanvasGroup, BODY_FADE_SECONDS));
    if (showFavoritesButton != nullptr) showFavoritesButton->SetInteractable(true);
}

void ExplorePopupView::OnSerenityEntered() {
    SetObjectActive(bgImage, false);
    if (maskObject != nullptr) maskObject->SetActive(false);
    // The calm view shows the set's picture as it is: the gallery's dimming goes while it is open.
    if (FadeViewController* fade = FadeView()) fade->AnimatePanelFadeOut(SERENITY_FADE_SECONDS, Platform::Tween::Ease::Linear);
}

// Rebuilds the gallery after the calm view. The back button stays off until the reopening
// animation ends, so the popup can't be closed in the middle of it.
void ExplorePopupView::OnSerenityClosed() {
    SetObjectActive(bgImage, true);
    if (FadeViewController* fade = FadeView()) fade->AnimatePanelFadeIn(BODY_FADE_SECONDS, Platform::Tween::Ease::OutQuad);
    if (backButton != nullptr) backButton->SetInteractable(false);
    if (_animation != nullptr) {
        _animation->AnimateExplorePopupSerenityOpening(AnimationModel(), [this] {
            if (backButton != nullptr) backButton->SetInteractable(true);
        });
    }
    if (horizontalSnapScroll != nullptr) {
        // The strip is enabled and active again before the jump, reversing
        // PlayPortalEnterAnimation. The index is the favourites' scroll index or the full
        // gallery's remembered one, whichever tab is open.
        horizontalSnapScroll->SetEnabled(true);
        horizontalSnapScroll->GetGameObject().SetActive(true);
        horizontalSnapScroll->HasEnteredPortal = false;
        horizontalSnapScroll->JumpToIndex(_hasFavoritesSelected ? _lastSnappedExploreItemDataIndex : _lastSnappedExploreItemDataIndexForFav,
                                          true, false);
    }
    // Asked again because the favourites may have changed while the calm view was open.
    SetHeartState();
    if (_animation != nullptr) _animation->AnimateBodyFadeIn(bodyCanvasGroup, BODY_FADE_SECONDS);
    InitialPortalAnimation(true);
}

// Opens the popup in stages. Initialize has switched input off; the first callback below reports a
// missing connection and switches input on, and the second allows scrolling.
void ExplorePopupView::AnimatePopupOpening(float existingPanelFadeOutDuration) {
    BasePopupView::AnimatePopupOpening(existingPanelFadeOutDuration);
    if (horizontalSnapScroll != nullptr) horizontalSnapScroll->SetScrollInteractionEnabled(false);
    _animation = std::make_shared<ExplorePopupAnimation>();
    // The callbacks here run later and hold an ObjectRef instead of this, so they do nothing if
    // the popup has been destroyed by then. A duration of 0 puts the highlight on the tab without
    // a visible move.
    Tween::DelayedCall(0.1f, [ref = Platform::Engine::ObjectRef<ExplorePopupView>(this)] {
        if (!ref) return;
        ExplorePopupView& view = *ref.Get();
        if (view._animation != nullptr && view.showAllButton != nullptr) {
            view._animation->PlaySelectedTopButtonAnimation(view.tabHighlight, view.showAllButton->selfRectTransform,
                                                            view.showAllButton->buttonText, true, 0);
        }
    }, true);
    _animation->AnimateExplorePopupOpening(
        AnimationModel(),
        [ref = Platform::Engine::ObjectRef<ExplorePopupView>(this)] {
            if (!ref) return;
            ExplorePopupView& view = *ref.Get();
            if (Platform::Engine::Network::InternetReachability() == Platform::Engine::NetworkReachability::NotReachable &&
                view._onShowNoInternetAction) {
                view._onShowNoInternetAction();
            }
            SetGroupInteractable(view.selfCanvasGroup, true);
        },
        [ref = Platform::Engine::ObjectRef<ExplorePopupView>(this)] {
            if (ref && ref.Get()->horizontalSnapScroll != nullptr) ref.Get()->horizontalSnapScroll->SetScrollInteractionEnabled(true);
        });
}

void ExplorePopupView::LikeButtonClicked(bool isActive) {
    if (heartButton == nullptr) return;
    // The heart's steps follow the emphasised appear curve of the menu's presets: an even pace here.
    heartButton->AnimateButton(HEART_ANIMATION_SECONDS, [](float t) { return t; }, isActive);
    heartButton->SetSpriteStatus(isActive);
}

void ExplorePopupView::UpdateFavoritesButtonText(const std::string& text) {
    if (showFavoritesButton != nullptr) showFavoritesButton->SetText(text);
}

void ExplorePopupView::FadeInPanel(float duration) {
    if (_animation != nullptr) _animation->AnimatePanelFadeIn(selfCanvasGroup, panelCanvasGroup, duration);
}

// The drag and snap tweens have callbacks that use this view, so they mustn't run on while it's
// disabled.
void ExplorePopupView::OnDisable() {
    _dragEndTween.Kill();
    _snapEndTween.Kill();
    BasePopupView::OnDisable();
}

// Stops the stored tweens that could still write to the view's parts or call back into it, before
// the base class cleans up.
void ExplorePopupView::OnDestroy() {
    _dragEndTween.Kill();
    _snapEndTween.Kill();
    _panelTransitionSequence.Kill();
    _backgroundColorTween.Kill();
    _lockedStateActiveTween.Kill();
    BasePopupView::OnDestroy();
}

// The back key presses the back button, so both ways out run the same action.
bool ExplorePopupView::CloseByBackKey() { return PressIfLive(backButton); }

// A clone starts with pointers to the template's parts, and this turns them into pointers to its
// own. A part newly added to this class in MakeTemplate needs a line here too, otherwise the clone
// would change the shared template.
void ExplorePopupView::RemapReferences(const Platform::Engine::CloneMap& map) {
    BasePopupView::RemapReferences(map);
    map.Remap(selfCanvasGroup);
    map.Remap(panelCanvasGroup);
    map.Remap(footerCanvasGroup);
    map.Remap(bodyCanvasGroup);
    map.Remap(bgImage);
    map.Remap(portalOverlayGlow);
    map.Remap(maskObject);
    map.Remap(maskRectTransform);
    map.Remap(backButton);
    map.Remap(showAllButton);
    map.Remap(showFavoritesButton);
    map.Remap(tabHighlight);
    map.Remap(titleText);
    map.Remap(headerText);
    map.Remap(subTitleText);
    map.Remap(lockedSetText);
    map.Remap(enterCalmButton);
    map.Remap(heartButton);
    map.Remap(horizontalSnapScroll);
    map.Remap(explorePagination);
    map.Remap(goFirstButton);
    map.Remap(goLastButton);
    map.Remap(favoritesPanel);
}

}  // namespace Game
