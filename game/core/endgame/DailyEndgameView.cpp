/*
 * Builds the daily end screen as a template and drives the clones made from it. MakeTemplate
 * creates the parts and stores pointers to them; the copy constructor and RemapReferences carry
 * those pointers over to a clone's own parts. Inject has to come before Initialize, which needs
 * the prefab config to make the reward cards, and Initialize before AnimatePopupOpening, which
 * collects the cards, the rewarded pill's state and the finished flag into an animation model.
 * That model is kept, so the animation after a watched ad works on the same parts. The fade and
 * the coin count each own a sequence that is killed when restarted and when the view is destroyed.
 */
#include "game/core/endgame/DailyEndgameView.h"

#include <cmath>
#include <utility>

#include "framework/injection/Injector.h"
#include "framework/ui/Button.h"
#include "game/presentation/AnimationConfig.h"
#include "game/presentation/EndgameAnimationModel.h"
#include "game/presentation/PresentationTweens.h"
#include "game/presentation/SoundManager.h"
#include "game/ui/RewardPrefabConfig.h"
#include "game/ui/buttons/BaseButtonModel.h"
#include "game/ui/buttons/BaseIconButtonController.h"
#include "game/ui/buttons/BaseRoundedButtonController.h"
#include "game/ui/buttons/IconButtonView.h"
#include "game/ui/buttons/PlayButtonView.h"
#include "game/ui/buttons/RewardedButtonController.h"
#include "game/ui/buttons/RewardedButtonView.h"
#include "game/ui/colors/ColorProvider.h"
#include "game/ui/layout/TemplateIcons.h"
#include "game/ui/layout/TemplateLayout.h"
#include "game/ui/rewards/BaseRewardModel.h"
#include "game/ui/rewards/BaseRewardView.h"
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

namespace Game {
namespace {

using Platform::Engine::CanvasGroup;
using Platform::Engine::GameObject;
using Platform::Engine::Image;
using Platform::Engine::RectTransform;
using Platform::Engine::Sprite;
using Platform::Engine::Texture2D;
using Platform::Engine::Vector2;

// Both anchors are the same point of the parent, so the size delta is the real size and the
// position an offset from that point. With the anchor {0, 1} and the position {36, -44}, the back
// button sits 36 to the right of and 44 below the parent's top left corner.
RectTransform& EndgamePart(GameObject& parent, const char* name, Vector2 anchor, Vector2 position, Vector2 size) {
    GameObject& object = TemplateLayout::TemplateChild(parent, name);
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetAnchors(anchor, anchor);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return rect;
}

// Labels never take touches, so one lying on a button leaves the tap to the button. The near-black
// colour is only a starting value: the subtitle replaces it right after it is made.
Platform::Engine::Text& EndgameLabel(GameObject& parent, const char* name, Vector2 position, Vector2 size, int fontSize) {
    auto& text = EndgamePart(parent, name, {0.5f, 0.5f}, position, size).GetGameObject().AddComponent<Platform::Engine::Text>();
    text.SetFontSize(fontSize);
    text.SetAlignment(Platform::Engine::TextAnchor::MiddleCenter);
    text.SetColor({0.1f, 0.1f, 0.1f, 1});
    text.SetRaycastTarget(false);
    return text;
}

// Adds the picture to a rectangle that already exists. Touches are switched off here, so a caller
// that needs the picture to be touched has to switch them on again, as the coin holder does.
Image& EndgameImage(RectTransform& rect, std::shared_ptr<Texture2D> texture, Platform::Engine::Color color) {
    auto& image = rect.GetGameObject().AddComponent<Image>();
    image.SetSprite(Sprite::Create(std::move(texture)));
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return image;
}

}  // namespace

// The order in which the panel's children are made is also their drawing order, later ones over
// earlier ones, so moving a block can hide a part or take its touches away. The pointers stored on
// the view are the only way the other methods reach these parts.
DailyEndgameView& DailyEndgameView::MakeTemplate() {
    GameObject& root = GameObject::CreateTemplate("DailyEndgameView");
    RectTransform& rootRect = TemplateLayout::Stretch(root.AddComponent<RectTransform>());
    auto& view = root.AddComponent<DailyEndgameView>();
    view.screenRect = &rootRect;
    view.screenCanvasGroup = &root.AddComponent<CanvasGroup>();
    // The panel is made with no size and then stretched over the root. The same rectangle serves
    // as the panel and as the animated background, so whatever moves one moves the other.
    RectTransform& panel = TemplateLayout::Stretch(TemplateLayout::Centred(root, "Panel", {0, 0}, {0, 0}));
    view.panel = &panel;
    view.animatedBgRect = &panel;
    GameObject& panelObject = panel.GetGameObject();

    // The pattern over the board takes every touch the buttons do not.
    Image& pattern = TemplateLayout::AddImage(panelObject, "PatternBackground", {0, 0}, {1, 1}, {0.97f, 0.95f, 0.9f, 0.97f});
    // Being the panel's first child, the pattern lies under the buttons and gets only the touches
    // they leave.
    pattern.SetRaycastTarget(true);
    view.patternBackgroundCanvasGroup = &pattern.GetGameObject().AddComponent<CanvasGroup>();

    // Shares its centre, {0, 40}, with the reward holder and is made before it, so the glow lies
    // behind the cards.
    view.glowImage = &EndgameImage(EndgamePart(panelObject, "Glow", {0.5f, 0.5f}, {0, 40}, {320, 320}), Texture2D::Circle(256),
                                   {1, 0.93f, 0.7f, 0.6f});
    view.titleText = &EndgameLabel(panelObject, "Title", {0, 250}, {340, 60}, 30);
    view.subtitleText = &EndgameLabel(panelObject, "Subtitle", {0, 205}, {340, 30}, 18);
    view.subtitleText->SetColor(SUBTITLE_COLOR);
    view.rewardHolder = &EndgamePart(panelObject, "RewardHolder", {0.5f, 0.5f}, {0, 40}, {340, 110});

    GameObject& play = EndgamePart(panelObject, "PlayButton", {0.5f, 0.5f}, {0, -130}, {230, 60}).GetGameObject();
    // CreateTemplate is passed in as the maker of objects, so that the button's inner parts belong
    // to the template as the rest do.
    view.playButtonView = &PlayButtonView::Build(play, &GameObject::CreateTemplate);

    RectTransform& rewardedRect = EndgamePart(panelObject, "RewardedButton", {0.5f, 0.5f}, {0, -210}, {230, 56});
    GameObject& rewardedObject = rewardedRect.GetGameObject();
    auto& rewarded = rewardedObject.AddComponent<RewardedButtonView>();
    rewarded.selfRectTransform = &rewardedRect;
    rewarded.backGroundRectTransform = &rewardedRect;
    rewarded.backgroundImage = &rewardedObject.AddComponent<Image>();
    // An alpha of 1/255 is the smallest step above zero in an eight-bit channel. The image on the
    // button's own object is there to be touched; what the player sees is the "Fill" child, which
    // takes no touches.
    rewarded.backgroundImage->SetColor({1, 1, 1, 1.0f / 255.0f});
    rewarded.button = &rewardedObject.AddComponent<Lanmere::Tandrel::View::Button>();
    rewarded.backgroundColorImage = &EndgameImage(TemplateLayout::Stretch(TemplateLayout::Centred(rewardedObject, "Fill", {0, 0}, {0, 0})),
                                                  Texture2D::RoundedRectangle(230, 56, 28), {1, 1, 1, 1});
    // Moved 14 to the right to leave the pill's left end to the icons.
    rewarded.buttonText = &EndgameLabel(rewardedObject, "Text", {14, 0}, {170, 46}, 20);
    rewarded.adsIconImage = &EndgameImage(EndgamePart(rewardedObject, "AdsIcon", {0.5f, 0.5f}, {-82, 0}, {26, 26}),
                                          Texture2D::Circle(26), {1, 1, 1, 1});
    rewarded.adsIconImage->SetSprite(TemplateIcons::Icon("rewarded"));
    // Has the same centre as the ads icon, 82 left of the middle, so either icon can stand in the
    // other's place without moving the text.
    rewarded.loadingIconImage = &EndgameImage(EndgamePart(rewardedObject, "LoadingIcon", {0.5f, 0.5f}, {-82, 0}, {24, 24}),
                                              Texture2D::Circle(24), {1, 1, 1, 0.7f});
    // The pill starts hidden. Initialize shows it when the model asks for it, and AnimationModel
    // leaves it out for as long as it is inactive.
    rewardedObject.SetActive(false);
    view.rewardedButtonView = &rewarded;

    // The back button at the top left, the coin counter at the top right.
    RectTransform& backRect = EndgamePart(panelObject, "BackButton", {0, 1}, {36, -44}, {44, 44});
    GameObject& backObject = backRect.GetGameObject();
    auto& back = backObject.AddComponent<IconButtonView>();
    back.selfRectTransform = &backRect;
    back.backGroundRectTransform = &backRect;
    back.backgroundImage = &backObject.AddComponent<Image>();
    back.backgroundImage->SetColor({1, 1, 1, 1.0f / 255.0f});
    back.button = &backObject.AddComponent<Lanmere::Tandrel::View::Button>();
    back.backgroundColorImage = &TemplateLayout::AddImage(backObject, "Background", {0, 0}, {1, 1}, {1, 1, 1, 0});
    back.backgroundColorImage->SetSprite(Sprite::Create(Texture2D::Circle(44)));
    // The anchors leave 22% free on each side, so on the 44-pixel button the icon is 0.56 * 44,
    // about 25 pixels wide, and would follow a change of the button's size.
    back.iconImage = &TemplateLayout::AddImage(backObject, "Icon", {0.22f, 0.22f}, {0.78f, 0.78f}, {1, 1, 1, 1});
    back.iconImage->SetSprite(TemplateIcons::Icon("back"));
    view.backButton = &back;

    RectTransform& coinRect = EndgamePart(panelObject, "CoinHolder", {1, 1}, {-74, -44}, {120, 40});
    GameObject& coinObject = coinRect.GetGameObject();
    view.coinHolderCanvasGroup = &coinObject.AddComponent<CanvasGroup>();
    // EndgameImage has just switched touches off; the coin button on this object needs its picture
    // to take them.
    EndgameImage(coinRect, Texture2D::RoundedRectangle(120, 40, 20), {1, 1, 1, 0.6f}).SetRaycastTarget(true);
    view.coinButton = &coinObject.AddComponent<Lanmere::Tandrel::View::Button>();
    RectTransform& coinIcon = EndgamePart(coinObject, "CoinIcon", {0, 0.5f}, {22, 0}, {28, 28});
    EndgameImage(coinIcon, Texture2D::Circle(28), {1, 0.8f, 0.3f, 1}).SetSprite(TemplateIcons::Icon("coin"));
    view.coinText = &EndgameLabel(coinObject, "CoinText", {14, 0}, {80, 32}, 18);
    return view;
}

// Clones should be made from this one and not from MakeTemplate, which builds a whole new tree of
// objects on each call.
const DailyEndgameView& DailyEndgameView::Template() { return Platform::Engine::MemoTemplate<&MakeTemplate>(); }

// The pointers copied here still lead to the source's parts until RemapReferences turns them to
// the clone's. A new part pointer therefore needs a line in both places. The members left out are
// the running state: copying them would let a clone drive the source's cards, button controllers
// and tweens. The panel pointers are inherited and left to the base's copy.
DailyEndgameView::DailyEndgameView(const DailyEndgameView& other)
    : Cloneable(other),
      playButtonView(other.playButtonView),
      rewardedButtonView(other.rewardedButtonView),
      backButton(other.backButton),
      rewardHolder(other.rewardHolder),
      screenCanvasGroup(other.screenCanvasGroup),
      patternBackgroundCanvasGroup(other.patternBackgroundCanvasGroup),
      titleText(other.titleText),
      subtitleText(other.subtitleText),
      glowImage(other.glowImage),
      coinHolderCanvasGroup(other.coinHolderCanvasGroup),
      coinText(other.coinText),
      coinButton(other.coinButton),
      screenRect(other.screenRect) {}

void DailyEndgameView::Inject(Lanmere::Tandrel::Injector& in) {
    // May stay null: Initialize then sets the flags and the pill but makes no cards.
    in(_rewardPrefabConfig, false);
    IDailyEndgameView::Inject(in);
}

// Used for the first amounts and for the multiplied ones, so both read alike: 50 coins give "50",
// 3 of another type give "x3".
std::string DailyEndgameView::AmountText(ItemType type, std::int32_t amount) {
    return type == ItemType::Coin ? std::to_string(amount) : "x" + std::to_string(amount);
}

void DailyEndgameView::InkRewardCard(BaseRewardView& card) {
    // The shared reward cards are drawn white for dark panels; on this pale screen their icon and
    // amount take the screen's ink, at the alpha their animations give them.
    const auto ink = [](Platform::Engine::Graphic* graphic, Platform::Engine::Color color) {
        // A card may lack an icon or an amount text.
        if (graphic == nullptr) return;
        // The ink constants have an alpha of 1. Taking the graphic's present alpha instead keeps a
        // card that is still faded out from popping into view.
        color.a = graphic->GetColor().a;
        graphic->SetColor(color);
    };
    ink(card.RewardImage(), REWARD_ICON_COLOR);
    ink(card.RewardAmountText(), REWARD_AMOUNT_COLOR);
}

// The reward data is kept as well as shown, because OnRewardedWatched multiplies these base
// amounts later. The rewarded pill is set before the early return, so it is right even when no
// cards can be made.
void DailyEndgameView::Initialize(const DailyEndgameModel& model) {
    _allStagesCompleted = model.allStagesCompleted;
    _rewardModel = model.dailyRewardModel;
    if (rewardedButtonView != nullptr) rewardedButtonView->GetGameObject().SetActive(model.isRewardedActive);
    if (rewardHolder == nullptr || _rewardPrefabConfig == nullptr) return;
    const std::size_t count = _rewardModel.dailyRewardData.size();
    const float step = REWARD_VIEW_WIDTH + REWARD_VIEW_HORIZONTAL_DELTA;
    // Centres the row on the holder. The step is 72 + 25 = 97, so three rewards start at -97 and
    // go on to 0 and 97, and two lie at -48.5 and 48.5. The count is unsigned, so the check for
    // zero keeps count - 1 from wrapping round to a huge number.
    float x = -step * static_cast<float>(count > 0 ? count - 1 : 0) / 2;
    for (const DailyRewardData& reward : _rewardModel.dailyRewardData) {
        const BaseRewardView* prefab =
            _rewardPrefabConfig->HasRewardPrefab(reward.RewardType) ? _rewardPrefabConfig->GetRewardPrefab(reward.RewardType) : nullptr;
        if (prefab == nullptr) continue;
        BaseRewardView& card = GameObject::Instantiate(*prefab, &rewardHolder->GetGameObject());
        if (RectTransform* rect = card.SelfRectTransform()) {
            rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            rect->SetAnchoredPosition({x, 0});
        }
        // Stored even for a card without a rectangle, so that an index means the same card in
        // _rewardSlots and in _rewardViews.
        _rewardSlots.push_back({x, 0});
        x += step;
        BaseRewardModel rewardModel;
        rewardModel.RewardAmountText = AmountText(reward.RewardType, reward.RewardAmount);
        rewardModel.ColorProvider = colorProvider;
        rewardModel.RewardItemType = reward.RewardType;
        card.SetReward(rewardModel);
        // Comes after SetReward, so the screen's ink is what remains whatever colours the card was
        // given there.
        InkRewardCard(card);
        card.AnimateReward();
        _rewardViews.push_back(&card);
    }
}

// The colours handed with the texts stay unused: the screen's own dark title and subtitle read on
// its pale pattern, where the stage text's container colour would fade into it.
void DailyEndgameView::SetTexts(const std::string& headerText, const std::string& stageText,
                                const DailyEndgameTextColorModel& /*colors*/) {
    if (titleText != nullptr) titleText->SetText(headerText);
    if (subtitleText != nullptr) subtitleText->SetText(stageText);
}

// The controller is kept because DisablePlayButton works through it; a second call replaces it
// with a new one.
void DailyEndgameView::SetPlayButton(const BaseButtonModel& model) {
    if (playButtonView == nullptr) return;
    _playController = std::make_shared<BaseRoundedButtonController>(playButtonView);
    _playController->InitializeButton(model);
}

void DailyEndgameView::SetRewardedButton(const BaseButtonModel& model) {
    if (rewardedButtonView == nullptr) return;
    // Held by its own type here because Initialize is called on RewardedButtonController after the
    // button has its model; the member keeps it only as a base controller.
    auto controller = std::make_shared<RewardedButtonController>(rewardedButtonView);
    controller->InitializeButton(model);
    controller->Initialize();
    _rewardedController = controller;
}

void DailyEndgameView::SetBackButton(const BaseButtonModel& model) {
    if (backButton == nullptr) return;
    _backController = std::make_shared<BaseIconButtonController>(backButton);
    _backController->InitializeButton(model);
}

void DailyEndgameView::SetCoinHolder(std::int32_t amount, std::function<void()> onClick) {
    if (coinText != nullptr) coinText->SetText(std::to_string(amount));
    _onCoinClick = std::move(onClick);
    if (coinButton != nullptr) {
        // Clearing the event first keeps a repeated call from leaving two listeners, which would
        // run the click action twice.
        coinButton->ButtonClickEvent = {};
        const Platform::Engine::ObjectRef<DailyEndgameView> self(this);
        coinButton->ButtonClickEvent += Lanmere::Tandrel::Listener<void()>::FromCallable(
            [self] {
                // The listener reads the action at the time of the click, so it uses the latest
                // one stored. A view that is gone or an empty action makes the click do nothing.
                if (self && self.Get()->_onCoinClick) self.Get()->_onCoinClick();
            },
            "OnCoinHolderClicked");
    }
}

// Leaves the shown number alone for one second, then counts to the final one in 0.8 seconds. A new
// call drops the count still running and starts from its own initial number; equal numbers return
// before that and leave a running count as it is.
void DailyEndgameView::OnCoinUpdate(std::int32_t initialCoin, std::int32_t finalCoin) {
    if (coinText == nullptr || initialCoin == finalCoin) return;
    _coinSequence.Kill();
    Platform::Engine::Text* text = coinText;
    const Platform::Engine::ObjectRef<Platform::Engine::Text> target(text);
    _coinSequence = Platform::Tween::NewSequence();
    _coinSequence.AppendInterval(1.0f);
    _coinSequence.Append(Platform::Tween::Value<float>(static_cast<float>(initialCoin), static_cast<float>(finalCoin),
                                                       COIN_COUNT_SECONDS, [target](const float& value) {
                                                           // Rounds to the nearest whole coin, so 124.6 shows
                                                           // as "125". A plain cast would cut the fraction and
                                                           // lag by up to one. The reference is tested because
                                                           // the text can be destroyed while the count runs.
                                                           if (target) target.Get()->SetText(std::to_string(static_cast<int>(std::lround(value))));
                                                       }));
}

void DailyEndgameView::DisablePlayButton() {
    if (_playController != nullptr) _playController->DisableButton();
}

// Kills the previous fade first, so two fades never pull at the same alpha.
void DailyEndgameView::FadePopup(float duration, float alpha, std::function<void()> onComplete) {
    _fadeSequence.Kill();
    _fadeSequence = Platform::Tween::NewSequence();
    if (screenCanvasGroup != nullptr) {
        _fadeSequence.Append(PresentationTweens::GroupAlpha(screenCanvasGroup, alpha, duration));
    } else {
        // Without a canvas group there is nothing to fade, but the wait keeps the completion at
        // the same moment for the caller.
        _fadeSequence.AppendInterval(duration);
    }
    _fadeSequence.OnComplete([onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
    });
}

// Takes a snapshot of pointers and flags, so it has to be called after Initialize has made the
// cards and set the pill. Parts that do not exist are passed on as null or left at the model's
// defaults.
std::shared_ptr<EndgameAnimationModel> DailyEndgameView::AnimationModel() const {
    auto model = std::make_shared<EndgameAnimationModel>();
    if (PlayButtonView* button = playButtonView) {
        model->levelButton = button->button;
        model->levelButtonCanvasGroup = button->canvasGroup;
        model->levelButtonImage = button->backgroundColorImage;
        model->levelButtonMaskImage = button->backgroundImage;
        model->levelButtonText = button->text;
        model->levelButtonRt = button->selfRectTransform;
        model->buttonPulseImage = button->buttonPulseImage;
        model->buttonPulseRt = button->buttonPulseRectTransform;
    }
    // A hidden pill is left out, so the model names no secondary button when no ad is on offer.
    if (RewardedButtonView* rewarded = rewardedButtonView; rewarded != nullptr && rewarded->GetGameObject().ActiveSelf()) {
        model->secondaryButtonImage = rewarded->backgroundColorImage;
        model->secondaryButtonMaskImage = rewarded->backgroundImage;
        model->secondaryButtonLoadingImage = rewarded->LoadingIconImage();
        model->secondaryButtonAdsImage = rewarded->AdsIconImage();
        model->secondaryButtonText = rewarded->buttonText;
        model->secondaryButtonRt = rewarded->selfRectTransform;
    }
    model->backButtonImage = backButton != nullptr ? backButton->iconImage : nullptr;
    model->titleText = titleText;
    model->subTitleText = subtitleText;
    model->fadePanel = FadeView();
    model->isSetFinished = _allStagesCompleted;
    model->dailyEndgameDelay = 0.3f;
    model->coinHolderCanvasGroup = coinHolderCanvasGroup;
    model->backgroundCg = patternBackgroundCanvasGroup;
    model->endgameGlowImage = glowImage;
    model->parentRectTransform = screenRect;
    model->sortData = GetVFXSortData();
    for (BaseRewardView* reward : _rewardViews) {
        model->rewardViews.push_back({reward->SelfRectTransform(), reward->RewardImage(), reward->RewardAmountText(), false});
    }
    // A named local, because the reference below may bind to it and must stay valid until the
    // presets are read.
    const AnimationConfig defaults;
    const AnimationConfig& config = animationConfig != nullptr ? *animationConfig : defaults;
    model->levelButtonScaleInPreset = config.RoundedButtonScaleInAnimation();
    model->levelButtonFadeInPreset = config.RoundedButtonFadeInAnimation();
    model->rewardMoveInPreset = config.EmphasizedAppearAnimation();
    return model;
}

void DailyEndgameView::AnimatePopupOpening(float existingPanelFadeOutDuration) {
    IDailyEndgameView::AnimatePopupOpening(existingPanelFadeOutDuration);
    // The screen's opening raises the cards into the places it finds them at: a card whose own
    // appearance has just lowered it to rise from below would come to rest that far too low.
    for (std::size_t i = 0; i < _rewardViews.size() && i < _rewardSlots.size(); ++i) {
        if (RectTransform* rect = _rewardViews[i]->SelfRectTransform()) rect->SetAnchoredPosition(_rewardSlots[i]);
    }
    // Built only now, when the cards rest in their slots and the pill has its final state, and
    // kept for OnRewardedWatched.
    _animationModel = AnimationModel();
    _endgameAnimation.AnimateDailyEndgameUI(_animationModel);
}

// The amounts are worked out from the stored rewards and not from the text on the cards: a
// multiplier of 2 turns 50 coins into 100, and a later call with 3 would show 150, not 300. The
// button is disabled first, so it cannot be pressed again during the animation.
void DailyEndgameView::OnRewardedWatched(std::int32_t multiplier) {
    if (_rewardedController != nullptr) _rewardedController->DisableButton();
    for (std::size_t i = 0; i < _rewardViews.size() && i < _rewardModel.dailyRewardData.size(); ++i) {
        const DailyRewardData& reward = _rewardModel.dailyRewardData[i];
        if (Platform::Engine::Text* amount = _rewardViews[i]->RewardAmountText()) {
            amount->SetText(AmountText(reward.RewardType, multiplier * reward.RewardAmount));
        }
    }
    // Covers a call that comes before the opening has built the model.
    if (_animationModel == nullptr) _animationModel = AnimationModel();
    const Platform::Engine::ObjectRef<DailyEndgameView> self(this);
    _endgameAnimation.AnimateDailyRewardedWatched(_animationModel, [self] {
        // The pill stays active until the animation has finished with it. The view may be gone by
        // then, hence the reference.
        if (self && self.Get()->rewardedButtonView != nullptr) self.Get()->rewardedButtonView->GetGameObject().SetActive(false);
    });
}

void DailyEndgameView::OrbRewardClaimMovementAnimation(bool isLastStage) {
    const AnimationConfig defaults;
    const AnimationConfig& config = animationConfig != nullptr ? *animationConfig : defaults;
    _endgameAnimation.AnimateRewardOrbOutAnimation(isLastStage, config.DailyPuzzleRewardOrbOutAnimationPreset());
}

// Both sequences are stopped before the base tears down, so neither goes on working on a destroyed
// screen.
void DailyEndgameView::OnDestroy() {
    _fadeSequence.Kill();
    _coinSequence.Kill();
    IDailyEndgameView::OnDestroy();
}

// Has to name every pointer the copy constructor lists; one left out would make the clone change
// the template's part instead of its own.
void DailyEndgameView::RemapReferences(const Platform::Engine::CloneMap& map) {
    IDailyEndgameView::RemapReferences(map);
    map.Remap(playButtonView);
    map.Remap(rewardedButtonView);
    map.Remap(backButton);
    map.Remap(rewardHolder);
    map.Remap(screenCanvasGroup);
    map.Remap(patternBackgroundCanvasGroup);
    map.Remap(titleText);
    map.Remap(subtitleText);
    map.Remap(glowImage);
    map.Remap(coinHolderCanvasGroup);
    map.Remap(coinText);
    map.Remap(coinButton);
    map.Remap(screenRect);
}

}  // namespace Game
