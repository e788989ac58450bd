/*
 * Builds a gift card from code and keeps its button in step with the slot's state. Initialize
 * copies the model's texts, colours and callbacks into fields, then SetBaseLook and
 * SetButtonByState draw from them, so the colours must be set first. States that need an ad go
 * through CheckAdReadiness, which either shows the card's mark or waits for OnRewardedAdLoaded
 * with a turning icon. After that, Update runs the hourly countdown, while ClaimGift and
 * UnlockGift pass the parts to an animation through AnimationModel. The endless tween and the ad
 * listener are shared by these paths and have to be released before the card goes.
 */
#include "game/daily/DailyGiftView.h"

#include <cstdio>
#include <utility>

#include "framework/listeners/Listener.h"
#include "framework/ui/Button.h"
#include "game/animations/DailyGiftStateChangeAnimation.h"
#include "game/daily/DailyGiftData.h"
#include "game/daily/DailyGiftPopupModel.h"
#include "game/daily/DailyViewParts.h"
#include "game/ui/buttons/BaseRoundedButtonController.h"
#include "game/shell/time/DateExtension.h"
#include "game/shell/utilities/GameIconConfig.h"
#include "game/ui/buttons/RoundedButtonView.h"
#include "game/ui/layout/TemplateIcons.h"
#include "game/ui/layout/TemplateLayout.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MemoTemplate.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tweens.h"
#include "sdk/monetization/ads/AdCallbacks.h"
#include "sdk/monetization/ads/Ads.h"

namespace Game {
namespace {

using Platform::Engine::Color;
using Platform::Engine::GameObject;
using Platform::Engine::Image;
using Platform::Engine::RectTransform;
using Platform::Engine::Vector2;
using Lanmere::Corvane::Monetization::AdCallbacks;

// With HALF_HEIGHT at 34 the card is 300 by 68.
constexpr Vector2 CARD_SIZE{300, 2 * DailyGiftView::HALF_HEIGHT};
constexpr Vector2 BUTTON_SIZE{118, 40};

// A null sprite leaves the image without one instead of failing. Raycasts are turned off because
// these pictures are decoration; the button's own fill is added separately, without this helper,
// so it is not affected.
Image& GiftCardImage(RectTransform& rect, std::shared_ptr<Platform::Engine::Sprite> sprite) {
    auto& image = rect.GetGameObject().AddComponent<Image>();
    if (sprite != nullptr) image.SetSprite(std::move(sprite));
    image.SetRaycastTarget(false);
    return image;
}

// Takes the colour by value, so the caller's palette entry keeps its own alpha.
Color WithAlpha(Color color, float alpha) {
    color.a = alpha;
    return color;
}

// Passes null through, so callers can hand over an optional part and test the result alone.
RectTransform* RectOf(Platform::Engine::Component* part) {
    return part != nullptr ? part->GetGameObject().GetComponent<RectTransform>() : nullptr;
}

DailyGiftView& MakeGiftCard() {
    GameObject& root = GameObject::CreateTemplate("DailyGiftView");
    auto& rect = root.AddComponent<RectTransform>();
    rect.SetAnchors({0.5f, 1}, {0.5f, 1});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta(CARD_SIZE);
    auto& group = root.AddComponent<Platform::Engine::CanvasGroup>();
    auto& card = root.AddComponent<DailyGiftView>();
    card.selfRect = &rect;
    card.canvasGroup = &group;
    // The border is 6 larger than the card in each direction, 306 by 74, which leaves a rim of 3
    // on every side. Its corner radius is also 3 larger, 21 against 18, so the rim keeps the same
    // width round the corners.
    constexpr Vector2 BORDER_SIZE{CARD_SIZE.x + 6, CARD_SIZE.y + 6};
    card.backgroundBorder = &GiftCardImage(DailyViewParts::Child(root, "Border", {0, 0}, BORDER_SIZE), DailyViewParts::Rounded(BORDER_SIZE, 21));
    card.backgroundImage = &GiftCardImage(DailyViewParts::Child(root, "Background", {0, 0}, CARD_SIZE), DailyViewParts::Rounded(CARD_SIZE, 18));
    card.giftImage = &GiftCardImage(DailyViewParts::Child(root, "Gift", {38, 0}, {40, 40}, {0, 0.5f}), TemplateIcons::Icon("coin"));
    card.amountText = &TemplateLayout::CentredText(root, "Amount", {-36, 0}, {110, 30}, 22, Platform::Engine::TextAnchor::MiddleLeft);

    // The x offset is -12 - 118 / 2 = -71 from the card's right edge. For a centred pivot that
    // leaves a margin of 12 beside the button, whatever the card's width.
    RectTransform& buttonRect = DailyViewParts::Child(root, "ClaimButton", {-12 - BUTTON_SIZE.x / 2, 0}, BUTTON_SIZE, {1, 0.5f});
    GameObject& buttonObject = buttonRect.GetGameObject();
    auto& fill = buttonObject.AddComponent<Image>();
    // A radius of half the height, 20, turns both ends of the pill into half circles.
    fill.SetSprite(DailyViewParts::Rounded(BUTTON_SIZE, BUTTON_SIZE.y / 2));
    auto& frameworkButton = buttonObject.AddComponent<Lanmere::Tandrel::View::Button>();
    Platform::Engine::Text& label = TemplateLayout::CentredText(buttonObject, "Label", {0, 0}, {96, 30}, 18);
    label.SetHorizontalOverflow(Platform::Engine::HorizontalWrapMode::Overflow);
    auto& pill = buttonObject.AddComponent<RoundedButtonView>();
    // One object serves as both the button and its background, so the two fields share a rect. The
    // pill's backgroundImage is not set here, which is why the painting code tests it for null.
    pill.selfRectTransform = &buttonRect;
    pill.backGroundRectTransform = &buttonRect;
    pill.backgroundColorImage = &fill;
    pill.button = &frameworkButton;
    pill.buttonText = &label;
    pill.isAutoSizingEnabled = false;
    card.button = &pill;
    // The three marks start at the same place because one at a time is meant to be seen;
    // SetRewardedHorizontalAlignment moves the active one to fit the label's width.
    card.adsIcon = &GiftCardImage(DailyViewParts::Child(buttonObject, "Ads", {-36, 0}, {18, 18}), TemplateIcons::Icon("rewarded"));
    card.lockIcon = &GiftCardImage(DailyViewParts::Child(buttonObject, "Lock", {-36, 0}, {16, 16}), TemplateIcons::Icon("lock"));
    card.loadingIcon = &GiftCardImage(DailyViewParts::Child(buttonObject, "Loading", {-36, 0}, {16, 16}),
                                      Platform::Engine::Sprite::Create(Platform::Engine::Texture2D::Circle(16)));
    // The timer sits exactly over the button's label, so one of the two has to be empty or
    // transparent while the other is read.
    card.timerText = &TemplateLayout::CentredText(buttonObject, "Timer", {0, 0}, {110, 30}, 18);
    return card;
}

}  // namespace

DailyGiftView& DailyGiftView::MakeTemplate() { return MakeGiftCard(); }

const DailyGiftView& DailyGiftView::Template() { return Platform::Engine::MemoTemplate<&MakeGiftCard>(); }

// Whole seconds are cut, not rounded: 3725999 ms gives 3725 s and "01:02:05", and 999 ms already
// reads "00:00:00". Hours wrap at 24, so 25 hours left reads "01:00:00". Update passes values of
// at least 1.
std::string DailyGiftView::CountdownText(std::int64_t milliseconds) {
    const std::int64_t seconds = milliseconds / 1000;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(seconds / 3600 % 24), static_cast<int>(seconds / 60 % 60),
                  static_cast<int>(seconds % 60));
    return text;
}

// Has to run before SetBaseLook and SetButtonByState, which read these fields and not the model.
void DailyGiftView::SetColors(const DailyGiftColorData& colors) {
    _iconColor = {1, 1, 1, 1};
    _backgroundColor = colors.DarkHighContrastPrimary;
    _claimableColor = colors.LightMediumContrastPrimary;
    // This alpha is read back in CheckAdReadiness as the locked button's enabled alpha.
    _lockedColor = WithAlpha(colors.LightPrimary, LOCKED_ALPHA);
    // Alpha 0 makes the claimed pill vanish, leaving just its text on the card.
    _claimedColor = WithAlpha(colors.LightPrimaryContainer, 0);
    // The pills are light on this palette: their labels take the card's dark ink, not white.
    _textColor = colors.DarkHighContrastPrimary;
    _claimedTextColor = colors.LightPrimary;
    _claimableTextColor = colors.DarkHighContrastPrimary;
}

// Stores everything the later callbacks need, since the model itself is not kept. The order
// matters at the end: colours and texts first, then the button's controller, then the look that
// depends on both.
void DailyGiftView::Initialize(const DailyGiftViewModel& model) {
    _index = model.OfferIndex;
    _hourlyGiftActive = model.HourlyGiftActive;
    _getRefreshTime = model.GetHourlyGiftRefreshTime;
    _onTimerEnd = model.OnTimerEnd;
    // Without a getter the time is now, which StartTimer treats as a countdown that is already
    // over.
    _refreshTime = _getRefreshTime ? _getRefreshTime() : DateExtension::Now();
    if (backgroundBorder != nullptr) backgroundBorder->SetColor(model.ColorData.DarkPrimary);
    if (giftImage != nullptr && model.GiftImage != nullptr) GameIconConfig::SetImageAndAdjustSize(*giftImage, model.GiftImage, model.GiftItemType);
    SetColors(model.ColorData);
    if (amountText != nullptr) amountText->SetText(model.TextData.AmountText);
    _claimedText = model.TextData.ClaimedText;
    _claimText = model.TextData.ClaimText;
    _freeText = model.TextData.FreeText;
    if (button != nullptr) {
        // A repeated Initialize replaces the controller, dropping this card's hold on the previous
        // one. The button model goes in before SetButtonByState, so the state's text, colours and
        // enabling have the last word.
        _buttonController = std::make_shared<BaseRoundedButtonController>(button);
        _buttonController->InitializeButton(model.ButtonModel);
    }
    // Clears any earlier countdown, as the timer lies over the label; StartTimer fills it again if
    // the hourly gift is waiting.
    if (timerText != nullptr) timerText->SetText("");
    SetBaseLook(model.GiftDayData);
    SetButtonByState(model.GiftDayData);
    if (!model.CurrentlyClaimable && backgroundBorder != nullptr) backgroundBorder->GetGameObject().SetActive(false);
}

// Sets the parts that do not depend on the button. A free gift counts as full here even when
// claimed; SetButtonByState runs afterwards and lowers the card to DISABLED_ALPHA in that case, so
// the two calls must keep their order.
void DailyGiftView::SetBaseLook(const DailyGiftDayData& day) {
    if (giftImage != nullptr) giftImage->SetColor(_iconColor);
    if (amountText != nullptr) amountText->SetColor(_claimableColor);
    if (backgroundImage != nullptr) backgroundImage->SetColor(_backgroundColor);
    const bool full = day.LockState == DailyGiftLockState::Free ||
                      (day.LockState == DailyGiftLockState::Unlocked && day.ClaimState == DailyGiftClaimState::NotClaimed);
    if (canvasGroup != nullptr) canvasGroup->SetAlpha(full ? ENABLED_ALPHA : DISABLED_ALPHA);
}

// Changes alpha alone and keeps the label's current colour, so the label can be hidden under the
// timer without losing its text.
void DailyGiftView::SetButtonTextAlpha(float alpha) {
    if (button == nullptr || button->buttonText == nullptr) return;
    button->buttonText->SetColor(WithAlpha(button->buttonText->GetColor(), alpha));
}

void DailyGiftView::SetButtonText(const std::string& text) {
    if (button != nullptr && button->buttonText != nullptr) button->buttonText->SetText(text);
}

// The lock state picks the branch and the claim state refines it. Each branch sets its label
// before the marks are aligned, because the alignment measures the label's width.
void DailyGiftView::SetButtonByState(const DailyGiftDayData& day) {
    if (button == nullptr) return;
    auto paint = [this](Color color) {
        if (button->backgroundColorImage != nullptr) button->backgroundColorImage->SetColor(color);
        // The second image takes the same colour at one step of 255 in alpha, practically
        // invisible but not fully transparent.
        if (button->backgroundImage != nullptr) button->backgroundImage->SetColor(WithAlpha(color, 1.0f / 255.0f));
    };
    // Shared by claimed free gifts and claimed ad gifts. The last call hides all three marks and
    // moves the label back to the centre.
    auto claimedLook = [&] {
        button->DisableButton();
        paint(_claimedColor);
        if (button->buttonText != nullptr) button->buttonText->SetColor(_claimedTextColor);
        SetButtonText(_claimedText);
        if (canvasGroup != nullptr) canvasGroup->SetAlpha(DISABLED_ALPHA);
        SetRewardedHorizontalAlignment(false, nullptr, nullptr);
    };
    switch (day.LockState) {
        case DailyGiftLockState::Free:
            if (day.ClaimState == DailyGiftClaimState::NotClaimed) {
                paint(_claimableColor);
                // Dark ink on the light claimable pill: white there does not read.
                if (button->buttonText != nullptr) button->buttonText->SetColor(_claimableTextColor);
                SetButtonText(_claimText);
                SetRewardedHorizontalAlignment(false, nullptr, nullptr);
                if (canvasGroup != nullptr) canvasGroup->SetAlpha(ENABLED_ALPHA);
                return;
            }
            claimedLook();
            // The hourly gift shows its countdown where the claimed text would be: the label stays
            // set but transparent, and the timer is drawn in its place.
            if (_hourlyGiftActive) {
                SetButtonTextAlpha(0);
                if (timerText != nullptr) timerText->SetColor(_claimableColor);
                StartTimer();
            }
            return;
        case DailyGiftLockState::Locked:
            button->DisableButton();
            SetButtonText(_freeText);
            paint(_lockedColor);
            if (button->buttonText != nullptr) button->buttonText->SetColor(_textColor);
            if (canvasGroup != nullptr) canvasGroup->SetAlpha(DISABLED_ALPHA);
            CheckAdReadiness(true);
            return;
        case DailyGiftLockState::Unlocked:
            if (day.ClaimState == DailyGiftClaimState::NotClaimed) {
                button->EnableButton();
                paint(_claimableColor);
                if (button->buttonText != nullptr) button->buttonText->SetColor(_claimableTextColor);
                SetButtonText(_freeText);
                if (canvasGroup != nullptr) canvasGroup->SetAlpha(ENABLED_ALPHA);
                CheckAdReadiness(false);
                button->SetButtonVisualState(true, 1.0f);
            } else {
                claimedLook();
                // The 0 matches the alpha of the claimed colour, so the pill stays invisible.
                button->SetButtonVisualState(true, 0.0f);
            }
            return;
    }
}

// Chooses between the card's own mark and the loading mark. A missing ad provider is handled like
// an ad that is not ready: the card turns its icon and listens for a load.
void DailyGiftView::CheckAdReadiness(bool locked) {
    // Remembered for OnRewardedAdLoaded, which comes later and has to know whether to show the
    // lock or the ad mark.
    _locked = locked;
    Image* own = locked ? lockIcon : adsIcon;
    Image* other = locked ? adsIcon : lockIcon;
    // Hidden separately because the alignment call below touches just the two marks it is given,
    // and this is the third.
    if (other != nullptr) other->GetGameObject().SetActive(false);
    _enabledAlpha = locked ? _lockedColor.a : _claimableColor.a;
    auto* rewarded = Lanmere::Corvane::Monetization::Ads::RewardedVideo();
    if (rewarded != nullptr && rewarded->IsReady()) {
        SetRewardedHorizontalAlignment(true, own, loadingIcon);
        if (button != nullptr && !locked) button->SetButtonVisualState(true, _enabledAlpha);
        return;
    }
    SetRewardedHorizontalAlignment(true, loadingIcon, own);
    if (button != nullptr) button->SetButtonVisualState(false, 1.0f);
    // Stops a turn left from an earlier call, otherwise two endless tweens would write the same
    // rotation.
    _loadingTween.Kill();
    if (RectTransform* icon = RectOf(loadingIcon)) {
        // The tween has no end of its own, so it holds a checked reference and does nothing once
        // the icon is gone.
        const Platform::Engine::ObjectRef<RectTransform> turning(icon);
        icon->SetLocalRotationZ(0);
        // A full turn ends at the angle where it began, so restarting the loop shows no jump.
        _loadingTween = Platform::Tween::Value<float>(0.0f, -360.0f, LOADING_TURN_SECONDS,
                                                      [turning](const float& degrees) {
                                                          if (turning) turning->SetLocalRotationZ(degrees);
                                                      })
                            .SetEase(Platform::Tween::Ease::Linear)
                            .SetLoops(-1, Platform::Tween::LoopType::Restart);
    }
    // The flag keeps repeated checks from adding the listener twice; RemoveRewardedCallback
    // removes it once.
    if (!_followingLoads) {
        AdCallbacks::AddPersistentRewardedAdLoadListener(TANDREL_LISTENER(this, &DailyGiftView::OnRewardedAdLoaded));
        _followingLoads = true;
    }
}

// Acts on the first load after waiting, then stops listening. The icon is set back to 0 because
// killing the tween leaves it at whatever angle it had reached. A locked card changes its mark but
// its button is left as it was.
void DailyGiftView::OnRewardedAdLoaded(float /*revenue*/) {
    _loadingTween.Kill();
    if (RectTransform* icon = RectOf(loadingIcon)) icon->SetLocalRotationZ(0);
    RemoveRewardedCallback();
    SetRewardedHorizontalAlignment(true, _locked ? lockIcon : adsIcon, loadingIcon);
    if (button != nullptr && !_locked) button->SetButtonVisualState(true, _enabledAlpha);
}

// Can be called at any time and repeatedly, as the flag makes further calls do nothing. The
// listener must name the same object and method as the one added in CheckAdReadiness.
void DailyGiftView::RemoveRewardedCallback() {
    if (!_followingLoads) return;
    _followingLoads = false;
    AdCallbacks::RemovePersistentRewardedAdLoadListener(TANDREL_LISTENER(this, &DailyGiftView::OnRewardedAdLoaded));
}

// Centres mark and label as one group. For a mark 18 wide and a label 40 wide, the label moves to
// 9 + 2 = 11 and the mark to -20 - 2 = -22. With centred pivots the pair spans -31 to 31, with a
// gap of 4 between them. Without an icon both image arguments are ignored.
void DailyGiftView::SetRewardedHorizontalAlignment(bool withIcon, Image* active, Image* inactive) {
    Platform::Engine::Text* text = button != nullptr ? button->buttonText : nullptr;
    RectTransform* textRect = RectOf(text);
    if (!withIcon) {
        for (Image* icon : {adsIcon, lockIcon, loadingIcon}) {
            if (icon != nullptr) icon->GetGameObject().SetActive(false);
        }
        if (textRect != nullptr) textRect->SetAnchoredPosition({0, 0});
        return;
    }
    if (active != nullptr) active->GetGameObject().SetActive(true);
    if (inactive != nullptr) inactive->GetGameObject().SetActive(false);
    RectTransform* activeRect = RectOf(active);
    if (textRect != nullptr && activeRect != nullptr) {
        textRect->SetAnchoredPosition({activeRect->SizeDelta().x * 0.5f + ICON_TEXT_GAP, textRect->AnchoredPosition().y});
    }
    if (activeRect != nullptr && text != nullptr) {
        activeRect->SetAnchoredPosition({-(text->PreferredWidth() * 0.5f) - ICON_TEXT_GAP, activeRect->AnchoredPosition().y});
    }
    if (button != nullptr) button->iconImage = active;
}

// Handed to the animations as a callback for turning a locked card into an ad card. The loading
// mark is hidden first, but CheckAdReadiness shows it again if no ad is ready.
void DailyGiftView::OpenAdsIcon() {
    if (lockIcon != nullptr) lockIcon->GetGameObject().SetActive(false);
    if (loadingIcon != nullptr) loadingIcon->GetGameObject().SetActive(false);
    CheckAdReadiness(false);
}

void DailyGiftView::SetTextToClaimed() { SetButtonText(_claimedText); }

// Colours are copied and parts are passed as plain pointers, so a model describes the card at this
// moment and should be made afresh for each animation.
DailyGiftStateChangeAnimationModel DailyGiftView::AnimationModel() {
    DailyGiftStateChangeAnimationModel model;
    model.buttonBackgroundImage = button != nullptr ? button->backgroundColorImage : nullptr;
    model.buttonText = button != nullptr ? button->buttonText : nullptr;
    model.borderImage = backgroundBorder;
    model.backgroundImage = backgroundImage;
    model.canvasGroup = canvasGroup;
    model.timerText = timerText;
    model.adsIcon = adsIcon;
    model.loadingIcon = loadingIcon;
    model.lockIcon = lockIcon;
    model.claimedTextColor = _claimedTextColor;
    model.claimedButtonColor = _claimedColor;
    model.claimableButtonColor = _claimableColor;
    model.enabledBgAlpha = ENABLED_ALPHA;
    model.disabledBgAlpha = DISABLED_ALPHA;
    // An animation may still be running when the card is destroyed, so its callbacks test this
    // reference before touching the card.
    const Platform::Engine::ObjectRef<DailyGiftView> self(this);
    model.setAdsIconCallback = [self] {
        if (self) self->OpenAdsIcon();
    };
    model.setClaimedTextCallback = [self] {
        if (self) self->SetTextToClaimed();
    };
    model.SetupAlignmentCallback = [self] {
        if (self) self->SetRewardedHorizontalAlignment(false, nullptr, nullptr);
    };
    return model;
}

// The ad listener and the spinning mark are stopped first; a load arriving during the animation
// would otherwise bring the icon back.
void DailyGiftView::ClaimGift() {
    if (button != nullptr) button->DisableButton();
    RemoveRewardedCallback();
    _loadingTween.Kill();
    DailyGiftStateChangeAnimation animation;
    // The timed path needs both conditions: index 0 with the hourly gift active starts a countdown
    // afterwards, while index 2, or index 0 without the hourly gift, ends as plainly claimed.
    if (_index != 0 || !_hourlyGiftActive) {
        animation.DailyGiftOfferClaimedAnimation(AnimationModel());
        return;
    }
    const Platform::Engine::ObjectRef<DailyGiftView> self(this);
    animation.DailyGiftTimedOfferClaimedAnimation(AnimationModel(), [self] {
        if (self) self->StartTimer();
    });
}

void DailyGiftView::UnlockGift() {
    if (button != nullptr) button->EnableButton();
    DailyGiftStateChangeAnimation().DailyGiftOfferUnlockedAnimation(AnimationModel());
}

// Asks for the refresh time again, since the one read in Initialize may be out of date after a
// claim. A time already reached shows zeros and starts nothing, so the timer-end callback is not
// run from here.
void DailyGiftView::StartTimer() {
    _refreshTime = _getRefreshTime ? _getRefreshTime() : DateExtension::Now();
    if (_refreshTime <= DateExtension::Now()) {
        if (timerText != nullptr) timerText->SetText("00:00:00");
        _countdownRunning = false;
        return;
    }
    _countdownRunning = true;
    // Writes the first text at once, without waiting for the next frame.
    Update();
}

void DailyGiftView::Update() {
    if (!_countdownRunning || !_hourlyGiftActive) return;
    // A tick is 100 ns, so 10000 make a millisecond: 25000000 ticks are 2500 ms, shown as
    // "00:00:02".
    const std::int64_t remaining = (_refreshTime - DateExtension::Now()).Ticks() / 10000;
    if (remaining < 1) {
        // Cleared before anything else, so the end is handled once and the callback below sees a
        // stopped countdown.
        _countdownRunning = false;
        if (button != nullptr) button->EnableButton();
        SetButtonText(_claimText);
        SetButtonTextAlpha(0);
        if (_onTimerEnd) _onTimerEnd();
        if (button != nullptr && button->backgroundColorImage != nullptr) button->backgroundColorImage->SetColor(_claimableColor);
        DailyGiftStateChangeAnimation().HourlyGiftTimeEnd(AnimationModel());
        if (button != nullptr && button->buttonText != nullptr) button->buttonText->SetColor(_claimableTextColor);
        return;
    }
    if (timerText != nullptr) timerText->SetText(CountdownText(remaining));
}

// Both the endless tween and the persistent listener would otherwise go on after the card is
// destroyed.
void DailyGiftView::OnDestroy() {
    _loadingTween.Kill();
    RemoveRewardedCallback();
}

// Copying a card copies its pointers, which still lead to the template's parts; each call here
// redirects one to the clone's own part. A new part pointer must be added to this list. The button
// controller is absent because Initialize creates it for each card.
void DailyGiftView::RemapReferences(const Platform::Engine::CloneMap& map) {
    Component::RemapReferences(map);
    map.Remap(giftImage);
    map.Remap(backgroundImage);
    map.Remap(backgroundBorder);
    map.Remap(adsIcon);
    map.Remap(loadingIcon);
    map.Remap(lockIcon);
    map.Remap(amountText);
    map.Remap(timerText);
    map.Remap(button);
    map.Remap(canvasGroup);
    map.Remap(selfRect);
}

}  // namespace Game
