/*
 * Builds the daily quest popup's object tree in code and runs the opened popup made from it.
 * Initialize spreads the controller's model over the header, the quest rows, the koi bar and the
 * koi button, and keeps the model's callbacks for later. AnimatePopupOpening then plays the
 * entrance, the fade methods take the interface away and bring it back around a koi's claim, and
 * AnimatePopupClosing ends it. The pond is a separate object handed in by the controller; the view
 * keeps its own list of that pond's koi and must have the pond before koi can be spawned, swapped
 * or shown. Tweens are held as sequences, so that a new phase can end the one before it, and
 * delayed callbacks go through object references that turn empty once their target is destroyed.
 */
#include "game/quest/DailyQuestPopupView.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "framework/injection/Injector.h"
#include "framework/listeners/Listener.h"
#include "framework/tools/SafeListenerExtensions.h"
#include "framework/ui/Button.h"
#include "game/animations/DailyQuestBackgroundAnimation.h"
#include "game/animations/DailyQuestPopupAnimation.h"
#include "game/animations/KoiAnimation.h"
#include "game/animations/KoiBubbleVFXController.h"
#include "game/animations/KoiView.h"
#include "game/presentation/AnimationConfig.h"
#include "game/presentation/BasePlatformHapticProvider.h"
#include "game/presentation/PresentationTweens.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/VFXConfig.h"
#include "game/presentation/VFXController.h"
#include "game/presentation/VibrationType.h"
#include "game/quest/DailyQuestKoiProgressData.h"
#include "game/quest/DailyQuestKoiProgressView.h"
#include "game/quest/DailyQuestKoiProgressViewModel.h"
#include "game/quest/DailyQuestPopupBackgroundView.h"
#include "game/quest/DailyQuestPopupModel.h"
#include "game/quest/DailyQuestPopupViewProgressionAnimationController.h"
#include "game/quest/DailyQuestProgressView.h"
#include "game/quest/DailyQuestService.h"
#include "game/quest/FishConfig.h"
#include "game/quest/FishSkeletonConfig.h"
#include "game/quest/MenuDailyQuestProgressViewData.h"
#include "game/quest/RewardBoxView.h"
#include "game/quest/RippleCastClick.h"
#include "game/shell/time/DateExtension.h"
#include "game/shell/time/IRemainingTimeText.h"
#include "game/shell/utilities/GameIconConfig.h"
#include "game/ui/buttons/ButtonBadgeView.h"
#include "game/ui/buttons/IconButtonView.h"
#include "game/ui/buttons/KoiCollectionButtonController.h"
#include "game/ui/buttons/KoiCollectionButtonView.h"
#include "game/ui/buttons/RoundCloseButton.h"
#include "game/ui/fade/FadeView.h"
#include "game/ui/fade/FadeViewController.h"
#include "game/ui/layout/FitInParent.h"
#include "game/ui/layout/TemplateIcons.h"
#include "game/ui/layout/TemplateLayout.h"
#include "game/ui/progress/GlowRectProgressBarView.h"
#include "game/ui/rewards/KoiRewardHolderView.h"
#include "game/ui/tooltips/TooltipView.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/EngineTweens.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/MemoTemplate.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tweens.h"
#include "sdk/core/localization/Localization.h"
#include "sdk/core/random/PCGRandom.h"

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

constexpr Color INK{0.88f, 0.98f, 1, 1};
constexpr Color SOFT_INK{0.74f, 0.91f, 1, 1};
// Lighter than the koi bar's track (#003B4D), so that the empty part of the bar shows as a groove,
// and than the gift boxes' dark tooltip, which opens over it.
constexpr Color KOI_PANEL{0.04f, 0.34f, 0.4f, 0.7f};
constexpr Color GIFT_TOOLTIP_COLOR{0.02f, 0.16f, 0.2f, 0.96f};
// Heights of the rows' centres above the panel's centre, 92 units apart. MakeQuestTemplate indexes
// this table with the row number, so it needs an entry for every element of the view's row array.
constexpr float ROW_Y[3] = {168, 76, -16};
// What the panel's layout spans about its centre: from the koi button's left edge (x -172) to the
// close button's right edge (x 182), and from the close button's top (y 402) to the koi button's
// bottom (y -362), with a few units of room at the top and bottom; a phone's popup area holds it
// whole.
constexpr Vector2 PANEL_EXTENT{364, 816};
// Where the koi of the pond swim: lane centres and radii in pond units, and where each starts; the
// lanes lie in the open water below the koi bar, so that the koi show beside the interface.
constexpr Vector2 LANE_CENTRES[6] = {{-0.9f, -3.5f}, {0.9f, -3.1f}, {0, -4.0f}, {-1.1f, -2.9f}, {1.1f, -4.1f}, {0, -3.4f}};
// Paired by index with LANE_CENTRES; SpawnKoi picks a lane with a remainder of 6, so both tables
// and that 6 change together. The widest reach sideways is 0.9 + 0.9 = 1.8, inside the pond's half
// width of about 2.31, and the lowest is -4.1 - 0.4 = -4.5, above the pond's lower edge at -5.
constexpr Vector2 LANE_RADII[6] = {{0.9f, 0.5f}, {0.9f, 0.45f}, {1.3f, 0.35f}, {0.7f, 0.4f}, {0.7f, 0.4f}, {1.5f, 0.6f}};

Color QuestWithAlpha(Color color, float alpha) {
    color.a = alpha;
    return color;
}

// Changes the alpha and keeps the graphic's tint, so a text can be cleared and faded back without
// losing its colour. A null graphic is ignored, which lets callers pass optional parts.
void QuestSetAlpha(Platform::Engine::Graphic* graphic, float alpha) {
    if (graphic != nullptr) graphic->SetColor(QuestWithAlpha(graphic->GetColor(), alpha));
}

// The search goes on behind the inserted text, so a replacement that itself contains the pattern
// is not replaced again: "@" in "x@" with "a@b" gives "xa@b" and the loop ends. The pattern must
// not be empty, because an empty one matches at every position.
void QuestReplace(std::string& text, const std::string& what, const std::string& with) {
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) text.replace(at, what.size(), with);
}

// The reward pictures are white shapes; on the popup's pale rows and its tooltips each kind of
// reward takes a colour of its own: coins gold, koi tokens a koi's orange, hints amber.
Color QuestRewardColor(ItemType type) {
    // Both kinds of hint share the amber. A reward type without a case of its own falls through to
    // the dark teal, so a new type still gets a visible colour.
    switch (type) {
        case ItemType::Coin: return {0.95f, 0.7f, 0.16f, 1};
        case ItemType::KoiToken: return {0.93f, 0.45f, 0.2f, 1};
        case ItemType::Hint:
        case ItemType::MultipleHint: return {0.98f, 0.6f, 0.1f, 1};
        default: return {0.0f, 0.36f, 0.43f, 1};
    }
}

// The koi section shows while a koi is being introduced or earned.
bool KoiSectionShown(DailyQuestServiceState state) {
    // Initialize and RefreshProgressSection both ask this function, so the section's visibility
    // and the target number beside the bar follow the same states.
    return state == DailyQuestServiceState::Introduction || state == DailyQuestServiceState::NonTimedCollection ||
           state == DailyQuestServiceState::TimedCollection;
}

GameObject& QuestChild(GameObject& parent, const char* name, Vector2 size) {
    GameObject& object = TemplateLayout::TemplateChild(parent, name);
    object.AddComponent<RectTransform>().SetSizeDelta(size);
    return object;
}

// The gift boxes' reward tooltip: a dark rounded body with a small tip below it, over a layer that
// lies exactly on the koi bar, so that a box's position in the bar is its target in the layer. The
// layer is the koi section's last child, so that the tooltip shows over the koi's name.
TooltipView& MakeGiftBoxTooltip(GameObject& section, const RectTransform& bar) {
    RectTransform& layer = TemplateLayout::Centred(section, "GiftBoxTooltipLayer", bar.AnchoredPosition(), bar.SizeDelta());
    // The starting position and size are placeholders for the layout; each gift box later receives
    // this one tooltip along with the offset at which it is to appear.
    GameObject& object = TemplateLayout::Centred(layer.GetGameObject(), "GiftBoxTooltip", {0, 0}, {10, 10}).GetGameObject();
    object.AddComponent<CanvasGroup>();
    GameObject& body = QuestChild(object, "Body", {60, 40});
    Image& bodyImage = body.AddComponent<Image>();
    bodyImage.SetSprite(Platform::Engine::Sprite::Create(Platform::Engine::Texture2D::RoundedRectangle(60, 40, 10)));
    bodyImage.SetColor(GIFT_TOOLTIP_COLOR);
    GameObject& content = QuestChild(body, "Content", {10, 10});
    GameObject& tip = QuestChild(object, "Tip", {14, 8});
    tip.AddComponent<Image>().SetColor(GIFT_TOOLTIP_COLOR);
    auto& tooltip = object.AddComponent<TooltipView>();
    tooltip.bg = body.GetComponent<RectTransform>();
    tooltip.contentRoot = content.GetComponent<RectTransform>();
    tooltip.tip = tip.GetComponent<RectTransform>();
    return tooltip;
}

// Builds the koi bar's panel from the back forward: backing, bar with fill and glow, gift boxes,
// name and counters, and last the tooltip, which needs the finished bar's position. The parts are
// wired into the view by pointer as they are made. The target number is not made here;
// MakeQuestTemplate adds it to the returned section, because the popup view writes that text
// itself.
DailyQuestKoiProgressView& MakeKoiSection(GameObject& panel) {
    using namespace TemplateLayout;
    RectTransform& rect = Centred(panel, "DailyQuestMainProgressView", {0, -136}, {340, 118});
    GameObject& root = rect.GetGameObject();
    Image& back = root.AddComponent<Image>();
    back.SetSprite(Platform::Engine::Sprite::Create(Platform::Engine::Texture2D::RoundedRectangle(68, 24, 10)));
    back.SetColor(KOI_PANEL);
    auto& view = root.AddComponent<DailyQuestKoiProgressView>();
    view.selfRectTransform = &rect;
    view.selfCanvasGroup = &root.AddComponent<CanvasGroup>();

    // Track and fill both take their width from the same constant, so a full fill covers the track
    // from end to end. A changed width therefore has to be made in the constant, not here.
    RectTransform& barRect = Centred(root, "Bar", {0, -6}, {DailyQuestKoiProgressView::progressBarMaximumWidth, 16});
    GameObject& barObject = barRect.GetGameObject();
    auto& bar = barObject.AddComponent<GlowRectProgressBarView>();
    bar.progressBarBGImage = &barObject.AddComponent<Image>();
    bar.progressBarBGImage->SetSprite(Platform::Engine::Sprite::Create(Platform::Engine::Texture2D::RoundedRectangle(52, 16, 8)));
    GameObject& fill = QuestChild(barObject, "Fill", {DailyQuestKoiProgressView::progressBarMaximumWidth, 16});
    if (auto* fillRect = fill.GetComponent<RectTransform>()) {
        // Anchored to the middle of the track's left end and pivoted on its own left edge, the
        // fill grows to the right when its width changes. With a centred pivot it would spread
        // both ways.
        fillRect->SetAnchors({0, 0.5f}, {0, 0.5f});
        fillRect->SetPivot({0, 0.5f});
        fillRect->SetAnchoredPosition({0, 0});
    }
    bar.progressBarRt = fill.GetComponent<RectTransform>();
    bar.progressBarImage = &fill.AddComponent<Image>();
    GameObject& glow = QuestChild(barObject, "Glow", {10, 28});
    bar.glowRectTransform = glow.GetComponent<RectTransform>();
    bar.glowImage = &glow.AddComponent<Image>();
    // The glow starts fully clear and stays unseen until an animation raises its alpha.
    bar.glowImage->SetColor({1, 1, 1, 0});
    // The bar's glow material: the popup's entrances and fades play its "_GradientAlpha".
    auto gradient = std::make_shared<Platform::Engine::Material>("KoiBarGradient");
    // PopupAnimationModel takes a bar material into its fades only if it has this property.
    // Without the value set here, the bar's glow would be left out of the list and would stay lit
    // while the interface around it fades.
    gradient->SetFloat(DailyQuestPopupAnimation::GRADIENT_ALPHA, 1);
    bar.gradientProgressBarMaterial = std::move(gradient);
    view.progressBarView = &bar;
    view.progressBarRect = &barRect;
    for (int i = 0; i < 3; ++i) {
        GameObject& boxObject = QuestChild(barObject, ("GiftBox" + std::to_string(i)).c_str(), {30, 30});
        if (auto* boxRect = boxObject.GetComponent<RectTransform>()) {
            boxRect->SetAnchors({0, 0.5f}, {0, 0.5f});   // placed along the bar from its left end
            boxRect->SetAnchoredPosition({0, 2});
        }
        auto& box = boxObject.AddComponent<RewardBoxView>();
        box.rewardFrontImage = &boxObject.AddComponent<Image>();
        box.rewardFrontImage->SetSprite(TemplateIcons::Icon("gift"));
        box.rewardFrontImage->SetColor({1, 0.86f, 0.55f, 1});
        box.points = &TemplateLayout::CentredText(boxObject, "Points", {0, -26}, {40, 16}, 12);
        box.checkMarkImage = &TemplateLayout::AddImage(boxObject, "Check", {0.55f, 0.55f}, {1, 1}, {0.6f, 1, 0.6f, 1});
        box.checkMarkImage->SetSprite(TemplateIcons::Icon("check"));
        // The check mark starts switched off, so an unclaimed box shows just its gift and points.
        box.checkMarkImage->GetGameObject().SetActive(false);
        view.rewardSteps.push_back(&box);
    }
    view.koiNameText = &TemplateLayout::CentredText(root, "KoiName", {-20, 36}, {280, 26}, 18);
    view.totalProgressText = &TemplateLayout::CentredText(root, "TotalProgress", {-136, -36}, {60, 20}, 15);
    view.tokenImage = &TemplateLayout::AddImage(QuestChild(root, "TokenIcon", {20, 20}), "Token", {0, 0}, {1, 1}, {1, 1, 1, 1});
    view.tokenImage->SetSprite(TemplateIcons::ItemIcon(ItemType::KoiToken));
    // The picture is stretched over a sized holder, so it is the holder, the picture's parent,
    // that has to be moved. Moving the picture itself would shift it out of its holder.
    if (auto* tokenRect = view.tokenImage->GetGameObject().Parent()->GetComponent<RectTransform>()) tokenRect->SetAnchoredPosition({-160, -36});
    view.checkMarkImage = &TemplateLayout::AddImage(QuestChild(root, "Check", {24, 24}), "CheckImage", {0, 0}, {1, 1}, {0.6f, 1, 0.6f, 1});
    view.checkMarkImage->SetSprite(TemplateIcons::Icon("check"));
    if (auto* checkRect = view.checkMarkImage->GetGameObject().Parent()->GetComponent<RectTransform>()) checkRect->SetAnchoredPosition({148, 36});
    view.bubbleHolder = &TemplateLayout::Centred(root, "BubbleHolder", {140, 34}, {40, 40});
    TooltipView& tooltip = MakeGiftBoxTooltip(root, barRect);
    const KoiRewardHolderView& holder = KoiRewardHolderView::MakeTemplate();
    // The boxes share one tooltip and one reward holder template. The loop comes last because both
    // have to exist first, and the tooltip's layer has to lie over the finished bar.
    for (RewardBoxView* box : view.rewardSteps) {
        box->tooltipView = &tooltip;
        box->rewardHolderTemplate = &holder;
        box->_tooltipOffset = {0, 20};   // the tip's end just above the box's top
    }
    return view;
}

// One rectangle serves as the button's own and as its background's. At x -140 with a width of 64
// its left edge is at -172, and at y -330 its bottom is at -362; PANEL_EXTENT was measured from
// these edges, so a move or a larger button calls for new numbers there.
KoiCollectionButtonView& MakeKoiButton(GameObject& parent) {
    RectTransform& rect = TemplateLayout::Centred(parent, "KoiCollectionButton", {-140, -330}, {64, 64});
    GameObject& object = rect.GetGameObject();
    auto& button = object.AddComponent<KoiCollectionButtonView>();
    button.selfRectTransform = &rect;
    button.backGroundRectTransform = &rect;
    button.backgroundImage = &object.AddComponent<Image>();
    button.backgroundImage->SetSprite(Platform::Engine::Sprite::Create(Platform::Engine::Texture2D::Circle(64)));
    button.backgroundImage->SetColor({0, 0.3f, 0.36f, 0.8f});
    button.button = &object.AddComponent<Lanmere::Tandrel::View::Button>();
    button.frontIconImage = &TemplateLayout::AddImage(object, "Icon", {0.2f, 0.28f}, {0.8f, 0.88f}, KoiCollectionButtonView::ICON_COLOR);
    button.frontIconImage->SetSprite(TemplateIcons::Icon("koi"));
    button.frontImageRT = button.frontIconImage->GetGameObject().GetComponent<RectTransform>();
    button.currentKoiCountText = &TemplateLayout::CentredText(object, "Count", {0, -22}, {60, 18}, 14);
    RectTransform& badgeRect = TemplateLayout::Centred(object, "Badge", {24, 24}, {22, 22});
    GameObject& badgeObject = badgeRect.GetGameObject();
    auto& badge = badgeObject.AddComponent<ButtonBadgeView>();
    badge.badgeRectTransform = &badgeRect;
    badge.bgImage = &badgeObject.AddComponent<Image>();
    badge.bgImage->SetSprite(Platform::Engine::Sprite::Create(Platform::Engine::Texture2D::Circle(22)));
    badge.bgImage->SetColor({0.776f, 0.0784f, 0.38f, 1});
    badge.text = &TemplateLayout::AddText(badgeObject, "Text", {0, 0}, {1, 1}, "!", 14);
    // Hidden until the button's controller shows it. The "!" is the text set for a badge that
    // nobody has given another one.
    badgeObject.SetActive(false);
    button.badgeView = &badge;
    return button;
}

// Makes the whole popup under one root: the panel, the texts, the rows, the koi section, the koi
// button, the close button and the progression controller. Children are added in the order in
// which they are to lie over one another, and the view's pointers are set as the parts appear,
// since later steps such as the progression controller read them back.
DailyQuestPopupView& MakeQuestTemplate() {
    using namespace TemplateLayout;
    GameObject& root = GameObject::CreateTemplate("DailyQuestPopupView");
    Stretch(root.AddComponent<RectTransform>());
    auto& view = root.AddComponent<DailyQuestPopupView>();

    // Made with no size and then stretched, the panel takes its size from the root instead of from
    // a number written here.
    RectTransform& panel = Stretch(Centred(root, "Panel", {0, 0}, {0, 0}));
    // Laid out for the phone's screen: on a shorter one (a wide window) the panel shrinks with it,
    // keeping the close button and the koi button on the screen.
    auto& fit = panel.GetGameObject().AddComponent<FitInParent>();
    // The reference size is the span the layout really uses. The close button's top at 402 is the
    // farthest edge from the centre, and 2 x 402 = 804 leaves 12 units of room within 816.
    fit.referenceWidth = PANEL_EXTENT.x;
    fit.referenceHeight = PANEL_EXTENT.y;
    view.panel = &panel;
    view.animatedBgRect = &panel;
    GameObject& panelObject = panel.GetGameObject();
    view.popupCanvasGroup = &panelObject.AddComponent<CanvasGroup>();
    // The panel's group is also the one named for the base view's animation, so both work on the
    // same alpha. FadeInterfaceOut ends a running entrance first, so that the two do not pull it
    // in different directions.
    view.animatedCanvasGroup = view.popupCanvasGroup;

    view.headerText = &CentredText(panelObject, "Header", {0, 352}, {340, 44}, 32);
    view.headerText->SetColor(INK);
    // The quest count and the timer get a canvas group of their own, so the animations can treat
    // them apart from the rest of the panel.
    GameObject& excluded = Centred(panelObject, "Info", {0, 300}, {360, 56}).GetGameObject();
    view.excludedCanvasGroup = &excluded.AddComponent<CanvasGroup>();
    view.questInfoText = &CentredText(excluded, "QuestInfo", {0, 12}, {340, 26}, 19);
    view.questInfoText->SetColor(INK);
    view.remainingTimeText = &CentredText(excluded, "RemainingTime", {0, -14}, {340, 22}, 15);
    view.remainingTimeText->SetColor(SOFT_INK);
    view.progressText = &CentredText(panelObject, "Description", {0, 244}, {340, 44}, 16);
    view.progressText->SetColor(INK);

    for (std::size_t i = 0; i < view.dailyQuestProgressViewArray.size(); ++i) {
        DailyQuestProgressView& row = DailyQuestProgressView::MakeTemplate();
        row.GetGameObject().SetParent(&panelObject);
        if (auto* rect = row.GetGameObject().GetComponent<RectTransform>()) {
            // Anchors and pivot are centred so that ROW_Y can count from the panel's centre,
            // whatever the row's own template had set.
            rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            rect->SetPivot({0.5f, 0.5f});
            rect->SetAnchoredPosition({0, ROW_Y[i]});
        }
        row.GetGameObject().SetName("DailyQuestProgressView" + std::to_string(i));
        // The place in this array is the row's placement index: the controller's requests, the
        // resting heights and the row methods below all use the same number.
        view.dailyQuestProgressViewArray[i] = &row;
    }

    DailyQuestKoiProgressView& koi = MakeKoiSection(panelObject);
    view.dailyQuestMainProgressView = &koi;
    view.koiSection = &koi.GetGameObject();
    // A child of the koi section, so it disappears with the section when that is switched off.
    view.targetProgressText = &CentredText(koi.GetGameObject(), "TargetProgress", {136, -36}, {60, 20}, 15);
    view.targetProgressText->SetColor(SOFT_INK);
    // Hung on the panel and not on the koi section, because in the AllCompleted state the section
    // is switched off and this text still has to show.
    view.congratulatoryText = &CentredText(panelObject, "Congratulatory", {0, -224}, {340, 44}, 17);
    view.congratulatoryText->SetColor(INK);

    // Stretched over the whole panel so that the koi button's position counts from the same centre
    // as the panel's other parts. Its own canvas group lets FadeInAllUIElementsClaim hold the
    // button back while the rest of the interface returns.
    GameObject& collection = Centred(panelObject, "Collection", {0, 0}, {0, 0}).GetGameObject();
    Stretch(*collection.GetComponent<RectTransform>());
    view.collectionCanvasGroup = &collection.AddComponent<CanvasGroup>();
    view.collectionButtonView = &MakeKoiButton(collection);

    // The close button, top right.
    view.closeButton = &MakeRoundCloseButton(panelObject, {160, 380}, {0.74f, 0.91f, 1, 1});

    // The controller gets the same row and koi bar pointers as the view. Its sound and easing
    // arrive later in Inject, and Initialize calls HookRows once the rows have their data.
    auto& progression = root.AddComponent<DailyQuestPopupViewProgressionAnimationController>();
    progression.popupView = &view;
    progression.progressViews.assign(view.dailyQuestProgressViewArray.begin(), view.dailyQuestProgressViewArray.end());
    progression.mainProgressView = &koi;
    view.progressionAnimationController = &progression;
    return view;
}

}  // namespace

// Builds a fresh object tree at every call, so a caller that wants one template for repeated use
// should go through Template.
DailyQuestPopupView& DailyQuestPopupView::MakeTemplate() { return MakeQuestTemplate(); }

const DailyQuestPopupView& DailyQuestPopupView::Template() { return Platform::Engine::MemoTemplate<&MakeQuestTemplate>(); }

// Copies the references into the object tree and nothing of a running popup: sequences, callbacks,
// koi list and resting heights are not listed and start from their defaults. After this the
// pointers still aim at the source's parts, until RemapReferences turns them to the clone's. A new
// reference member has to be added in both places, or the clone would miss it or go on using the
// template's part.
DailyQuestPopupView::DailyQuestPopupView(const DailyQuestPopupView& other)
    : Cloneable(other),
      dailyQuestProgressViewArray(other.dailyQuestProgressViewArray),
      dailyQuestMainProgressView(other.dailyQuestMainProgressView),
      headerText(other.headerText),
      congratulatoryText(other.congratulatoryText),
      progressText(other.progressText),
      targetProgressText(other.targetProgressText),
      remainingTimeText(other.remainingTimeText),
      questInfoText(other.questInfoText),
      popupCanvasGroup(other.popupCanvasGroup),
      excludedCanvasGroup(other.excludedCanvasGroup),
      collectionCanvasGroup(other.collectionCanvasGroup),
      collectionButtonView(other.collectionButtonView),
      koiSection(other.koiSection),
      progressionAnimationController(other.progressionAnimationController) {}

// The services taken here are tested for null where they are called, so the popup still opens
// without sound, icons or effects; keep that test in new code.
void DailyQuestPopupView::Inject(Lanmere::Tandrel::Injector& in) {
    in(_gameIconConfig, false);
    in(_soundManager, false);
    in(_hapticProvider, false);
    in(_fishSkeletonConfig, false);
    in(_fishConfig, false);
    in(_remainingTimeText, false);
    in(_dailyQuestService, false);
    in(_vfxConfig, false);
    BaseView::Inject(in);
    // Filled last, after this view's and the base view's own injection, because the controller
    // gets plain copies of the pointers and would not notice values that arrive later.
    if (progressionAnimationController != nullptr) {
        progressionAnimationController->soundManager = _soundManager;
        if (animationConfig != nullptr) progressionAnimationController->soviEaseIn = animationConfig->EmphasizedAppearAnimation();
    }
}

// For the title "Tasks", 2 done and 9 in all, the label reads "Tasks (2/9)". The brackets are set
// in a font named in the tag, while the digits stay in the label's own.
std::string DailyQuestPopupView::QuestInfoText(const std::string& title, int completed, int total) {
    return title + " <color=#9AFEFF><size=16><font=Brandon_Text_Regular SDF>(</font>" + std::to_string(completed) + "/" +
           std::to_string(total) + "<size=16><font=Brandon_Text_Regular SDF>)</font></color>";
}

std::int32_t DailyQuestPopupView::GiftBoxAmountShown(ItemType type, std::int32_t amount, float multiplier) {
    if (type != ItemType::Coin) return amount;
    const float scaled = static_cast<float>(amount) * multiplier;
    return std::max<std::int32_t>(1, static_cast<std::int32_t>(std::nearbyint(scaled)));
}

// The bare name is for a bar that was already full at the last look. With a maximum of 30,
// progress 30 after 30 gives the name, while 30 after 25 still gives the header phrase, because
// the bar has that last step to show first. In the phrase, "@" marks where the name goes.
std::string DailyQuestPopupView::KoiTitle(const std::string& name, const DailyQuestKoiProgressData& data) {
    if (data.Progress == data.MaxProgress && data.PreviousProgress == data.Progress) return name;
    std::string title = Localization::GetText(KOI_HEADER_BASE_KEY);
    QuestReplace(title, "@", name);
    return title;
}

// A pond template set on the view wins; otherwise the shared one is used, so the result is never
// null.
const DailyQuestPopupBackgroundView* DailyQuestPopupView::DailyQuestPopupBackgroundViewTemplate() const {
    return _pondTemplate != nullptr ? _pondTemplate : &DailyQuestPopupBackgroundView::Template();
}

KoiBubbleVFXController* DailyQuestPopupView::BubbleVFX() const {
    return dailyQuestMainProgressView != nullptr ? dailyQuestMainProgressView->BubbleVFXController() : nullptr;
}

RectTransform* DailyQuestPopupView::CollectionButtonRectTransform() const {
    return collectionButtonView != nullptr ? collectionButtonView->GetGameObject().GetRectTransform() : nullptr;
}

RectTransform* DailyQuestPopupView::SelfTransform() const { return GetGameObject().GetRectTransform(); }

Platform::Engine::Canvas* DailyQuestPopupView::SelfCanvas() const {
    return GetGameObject().GetComponentInParent<Platform::Engine::Canvas>();
}

// Counts down to one day after today's date, when the next day begins. Without the time service
// the text is empty, and the label shows just what its caller puts around it.
std::string DailyQuestPopupView::RemainingTime() const {
    if (_remainingTimeText == nullptr) return {};
    return _remainingTimeText->GetLocalizedSpecificRemainingTimeDayHourMinute(DateExtension::Today().AddDays(1));
}

// Turns a quest's rewards into what a row draws, in the quest's order, with the koi tokens as an
// extra last entry when there is at least one. A picture missing from the icon configuration is
// replaced by the template's icon, so an entry does not lose its sprite for want of a
// configuration. The reward text is taken as it comes, without the coin scaling that the gift
// boxes need.
std::vector<RewardHolderData> DailyQuestPopupView::BuildRewardDataList(const DailyQuestProgressData& data) const {
    std::vector<RewardHolderData> list;
    for (const DailyQuestProgressRewardModel& reward : data.Rewards) {
        RewardHolderData entry;
        if (_gameIconConfig != nullptr) entry.Sprite = _gameIconConfig->GetIcon(reward.RewardType).iconSprite;
        if (entry.Sprite == nullptr) entry.Sprite = TemplateIcons::ItemIcon(reward.RewardType);
        entry.Value = reward.RewardText;
        entry.IsCoin = reward.RewardType == ItemType::Coin;
        entry.ImageColor = QuestRewardColor(reward.RewardType);
        entry.ItemType = reward.RewardType;
        list.push_back(std::move(entry));
    }
    if (data.Tokens >= 1) {
        RewardHolderData token;
        if (_gameIconConfig != nullptr) token.Sprite = _gameIconConfig->GetIcon(ItemType::KoiToken).iconSprite;
        if (token.Sprite == nullptr) token.Sprite = TemplateIcons::ItemIcon(ItemType::KoiToken);
        token.Value = std::to_string(data.Tokens);
        token.IsToken = true;
        token.ImageColor = QuestRewardColor(ItemType::KoiToken);
        token.ItemType = ItemType::KoiToken;
        list.push_back(std::move(token));
    }
    return list;
}

DailyQuestKoiProgressViewModel DailyQuestPopupView::GetKoiProgressViewModel(const DailyQuestKoiProgressData& data,
                                                                             const FishRuntimeDatum& koi) const {
    DailyQuestKoiProgressViewModel model;
    const std::string name = Localization::GetText(FishConfig::GetKoiNameKey(koi.fishId));
    // A plain pointer into the view's own record, not into the argument. InitializeKoiSection
    // therefore stores the record before it calls this method, and the record must live as long as
    // the bar uses the model.
    model.DailyQuestMainProgressData = _koiData.get();
    model.KoiNameText = KoiTitle(name, data);
    model.AfterClaimKoiNameText = name;
    model.GiftBoxPositions = data.GiftBoxPositions;
    model.ClaimedGiftBoxSteps = data.ClaimedGiftBoxSteps;
    model.OnGiftBoxStepReached = _giftBoxReached;
    // A step without rewards still adds an empty list, so that the place in GiftBoxRewards stays
    // the number of the step.
    for (const auto& step : data.GiftBoxRewards) {
        std::vector<TooltipRewardData> rewards;
        for (const QuestRewardConfig& reward : step) {
            TooltipRewardData entry;
            const auto type = static_cast<ItemType>(reward.Type);
            if (_gameIconConfig != nullptr) entry.Icon = _gameIconConfig->GetIcon(type).iconSprite;
            if (entry.Icon == nullptr) entry.Icon = TemplateIcons::ItemIcon(type);
            entry.AmountText = std::to_string(GiftBoxAmountShown(type, reward.Amount, data.CoinEconomyMultiplier));
            entry.IsCoin = type == ItemType::Coin;
            entry.ImageColor = QuestRewardColor(type);
            entry.ItemType = type;
            rewards.push_back(std::move(entry));
        }
        model.GiftBoxRewards.push_back(std::move(rewards));
    }
    return model;
}

// Prepares the view for one opening and may run again on the same view. Callbacks and counts are
// stored before any row is initialised, so a row that calls back early already finds them. Texts
// and koi section follow the service's state, and the header's timer starts last.
void DailyQuestPopupView::Initialize(const DailyQuestPopupModel& model) {
    // Has to come before anything moves: the entrances slide parts towards these heights, and a
    // height read during a slide would become the new resting place.
    TakeRestingPositions();
    _currentState = model.DailyQuestState;
    _isUnlockedDate = model.IsUnlockedDate;
    _animationStart = model.AnimationStartCallback;
    _rippleCreated = model.RippleCreated;
    _updateMainProgress = model.UpdateMainProgressAction;
    _giftBoxReached = model.OnGiftBoxStepReached;
    _getLatestQuestData = model.GetLatestQuestData;
    _totalQuestCount = model.CompletedQuestCount + model.RemainingQuestCount;
    _completedQuestCount = model.CompletedQuestCount;

    if (headerText != nullptr) headerText->SetText(Localization::GetText(DAILY_QUEST_TITLE_KEY));
    // The count stays up while quests remain or a row still has an animation to play. When the
    // last quest was just finished, nothing remains but its row is still to animate, so the line
    // keeps "(9/9)" until OnAllCardAnimationsComplete exchanges it. With neither, the finished
    // text is set at once.
    bool anyAnimates = model.RemainingQuestCount > 0;
    for (const DailyQuestProgressData& quest : model.InitialQuests) anyAnimates = anyAnimates || quest.WillAnimate;
    if (anyAnimates) {
        if (questInfoText != nullptr) {
            questInfoText->SetText(QuestInfoText(Localization::GetText(DAILY_TASK_TITLE_KEY), _completedQuestCount, _totalQuestCount));
        }
        if (remainingTimeText != nullptr) remainingTimeText->SetText(REMAINING_TIME_ICON_TEXT + RemainingTime());
    } else {
        UpdateQuestInfoText(true);
    }

    // The koi button.
    _isCollectionButtonVisible = model.CollectionButtonViewModel.IsVisible;
    if (collectionButtonView != nullptr) {
        // A new controller for each opening, tied to the same button. Until this line has run, the
        // badge and intro methods find no controller and do nothing with the badge.
        _collectionButtonController = std::make_unique<KoiCollectionButtonController>(collectionButtonView);
        _collectionButtonController->InitializeButton(model.CollectionButtonViewModel);
        collectionButtonView->GetGameObject().SetActive(_isCollectionButtonVisible);
    }

    // The rows.
    for (std::size_t i = 0; i < dailyQuestProgressViewArray.size(); ++i) {
        DailyQuestProgressView* row = dailyQuestProgressViewArray[i];
        if (row == nullptr) continue;
        MenuDailyQuestProgressViewData data;
        data.ProgressData = model.InitialQuests[i];
        data.PlacementIndex = static_cast<std::int32_t>(i);
        // The handlers are copied into the listeners, because the rows call them long after this
        // method has returned and the model argument may be gone.
        const auto next = model.NextQuestRequest;
        data.NextQuestRequest += Lanmere::Tandrel::Listener<void(int, int)>::FromCallable(
            [next](int placement, int quest) { if (next) next(placement, quest); }, "DailyQuestNextQuest");
        const auto done = model.AnimationCompleteAction;
        data.animationCompleteAction += Lanmere::Tandrel::Listener<void(int)>::FromCallable(
            [done](int placement) { if (done) done(placement); }, "DailyQuestRowDone");
        const auto main = model.UpdateMainProgressAction;
        // Joins two kinds of callback: the row hands over a listener list, the controller's
        // handler expects a function. Without a handler the row's continuation runs straight away;
        // otherwise the row would wait for a bar movement that nobody starts.
        data.updateMainProgressAction += Lanmere::Tandrel::Listener<void(int, MenuDailyQuestProgressViewData::Action)>::FromCallable(
            [main](int tokens, MenuDailyQuestProgressViewData::Action onContinue) {
                auto proceed = [onContinue] { Lanmere::Tandrel::Tools::SafeInvoke(onContinue); };
                if (main) {
                    main(tokens, proceed);
                } else {
                    proceed();
                }
            },
            "DailyQuestKoiBarMove");
        // The listeners capture the sound manager and not the view, so they do not depend on the
        // view being alive.
        SoundManager* sound = _soundManager;
        data.playProgressSound += Lanmere::Tandrel::Listener<void()>::FromCallable([sound] { if (sound) sound->PlayProgressBar(); }, "QuestRowProgressSound");
        data.playRewardSound += Lanmere::Tandrel::Listener<void()>::FromCallable([sound] { if (sound) sound->PlayProgressBarFilled(); }, "QuestRowRewardSound");
        data.playTickSound += Lanmere::Tandrel::Listener<void()>::FromCallable([sound] { if (sound) sound->PlayTick(); }, "QuestRowTickSound");
        data.hapticProvider = _hapticProvider;
        data.RewardDataList = BuildRewardDataList(model.InitialQuests[i]);
        // Comes after the last listener has been added, because the row receives the finished data
        // here.
        row->Initialize(data);
    }

    // The texts.
    for (Text* text : {congratulatoryText, progressText, targetProgressText}) {
        // The texts are switched off first and the ones for the present state switched on below,
        // so nothing stays from an earlier opening.
        if (text != nullptr) text->GetGameObject().SetActive(false);
    }
    const DailyQuestServiceState state = _currentState;
    // The drawn number is appended to the base key, so with the number 2 the key is the base
    // followed by "2". Every number in the range needs a text in the localization; the two bases,
    // for an unlocked date and for any other, share one count.
    if (state == DailyQuestServiceState::AllCompleted) {
        const char* base = _isUnlockedDate ? DAILY_QUEST_CONGRATZ_INIT_TITLE_BASE : DAILY_QUEST_CONGRATZ_TITLE_BASE;
        const int variant = Lanmere::Corvane::Tools::PCGRandom::Default().NextInt(0, DAILY_QUEST_CONGRATZ_TITLE_COUNT);
        ShowText(congratulatoryText, Localization::GetText(base + std::to_string(variant)));
    }
    // A locked service has no description to show, and a completed one shows the congratulation
    // instead.
    if (state != DailyQuestServiceState::Locked && state != DailyQuestServiceState::AllCompleted) {
        ShowText(progressText, model.IntroductionProgressText);
    }
    const bool koiStates = KoiSectionShown(state);
    if (koiStates && model.CurrentFishRuntimeData != nullptr) {
        ShowText(targetProgressText, std::to_string(model.CurrentFishRuntimeData->requiredProgress));
    }

    // The koi section.
    if (koiSection != nullptr) koiSection->SetActive(koiStates);
    // The bar's data and the koi are both optional in the model, so a state may show the section
    // without filling it here.
    if (koiStates && model.KoiProgressData.has_value() && model.CurrentFishRuntimeData != nullptr) {
        InitializeKoiSection(*model.KoiProgressData, *model.CurrentFishRuntimeData);
    }

    // Runs after the rows have been initialised, so that the controller hooks onto the data of
    // this opening and not of the last one.
    if (progressionAnimationController != nullptr) progressionAnimationController->HookRows();
    if (model.OpenIntroPopupAction) model.OpenIntroPopupAction();
    RestartHeaderSequence(false);
}

// The text is made clear before its fade is set up, so it does not flash at full strength during
// the one second delay. It is fully visible 1.6 seconds after the call.
void DailyQuestPopupView::ShowText(Text* text, const std::string& value) {
    if (text == nullptr) return;
    text->GetGameObject().SetActive(true);
    text->SetText(value);
    QuestSetAlpha(text, 0);
    PresentationTweens::GraphicAlpha(text, 1, 0.6f).SetDelay(1);
}

// Killing the old sequence restarts the clock: without it, the fade-out planned at the opening
// would still hide the title shortly after a ripple had brought it back. Insert counts from the
// start of the sequence, so the visible time includes the fade-in. Initialize passes false, since
// the texts are set up there by other means.
void DailyQuestPopupView::RestartHeaderSequence(bool fadeIn) {
    _headerSequence.Kill();
    _headerSequence = Platform::Tween::NewSequence();
    if (fadeIn) {
        if (headerText != nullptr) _headerSequence.Join(PresentationTweens::GraphicAlpha(headerText, 1, FADE_SECONDS));
        if (progressText != nullptr) _headerSequence.Join(PresentationTweens::GraphicAlpha(progressText, 1, FADE_SECONDS));
    }
    if (headerText != nullptr) _headerSequence.Insert(TITLE_VISIBLE_SECONDS, PresentationTweens::GraphicAlpha(headerText, 0, FADE_SECONDS));
    if (progressText != nullptr) _headerSequence.Insert(TITLE_VISIBLE_SECONDS, PresentationTweens::GraphicAlpha(progressText, 0, FADE_SECONDS));
}

// Replaces the count and the timer by their finished versions. Both strings are put together
// before the branch, so the instant and the animated way show the same words and the same time.
void DailyQuestPopupView::UpdateQuestInfoText(bool instant) {
    const std::string info = Localization::GetText(DAILY_TASK_TITLE_KEY) + " <sprite index=0 tint>";
    const std::string time = Localization::GetText(REMAINING_TIME_BEGIN_TEXT_KEY) +
                             "   <voffset=0.36em><size=80%><sprite index=0 tint></size></voffset><space=-0.55em>" + RemainingTime();
    if (instant) {
        if (questInfoText != nullptr) questInfoText->SetText(info);
        if (remainingTimeText != nullptr) remainingTimeText->SetText(time);
        return;
    }
    _infoSequence.Kill();
    _infoSequence = Platform::Tween::NewSequence();
    if (questInfoText != nullptr) _infoSequence.Join(PresentationTweens::GraphicAlpha(questInfoText, 0, FADE_SECONDS));
    if (remainingTimeText != nullptr) _infoSequence.Join(PresentationTweens::GraphicAlpha(remainingTimeText, 0, FADE_SECONDS));
    const Platform::Engine::ObjectRef<DailyQuestPopupView> self(this);
    // The strings change between the fade-out and the fade-in, while the labels are clear, so the
    // exchange is not seen. The callback holds the strings by value and the view by a checked
    // reference, since it runs after this method has returned.
    _infoSequence.AppendCallback([self, info, time] {
        if (!self) return;
        DailyQuestPopupView& view = *self.Get();
        if (view.questInfoText != nullptr) view.questInfoText->SetText(info);
        if (view.remainingTimeText != nullptr) view.remainingTimeText->SetText(time);
    });
    if (questInfoText != nullptr) _infoSequence.Append(PresentationTweens::GraphicAlpha(questInfoText, 1, FADE_SECONDS));
    if (remainingTimeText != nullptr) _infoSequence.Join(PresentationTweens::GraphicAlpha(remainingTimeText, 1, FADE_SECONDS));
}

// This and the next three methods pass a call on to one row. A row number outside the array or an
// empty place is ignored without a callback, so a chain that waits for an answer must not be
// started with such a number.
void DailyQuestPopupView::CompleteNext(int row, const DailyQuestProgressData& data) {
    if (ValidRow(row) && dailyQuestProgressViewArray[row] != nullptr) dailyQuestProgressViewArray[row]->CompleteNext(data, BuildRewardDataList(data));
}

void DailyQuestPopupView::StartCompleteAnimations(int row, float delay) {
    if (ValidRow(row) && dailyQuestProgressViewArray[row] != nullptr) dailyQuestProgressViewArray[row]->StartCompleteAnimations(row, delay);
}

void DailyQuestPopupView::SetFinalState(int row, const DailyQuestProgressData& data) {
    if (ValidRow(row) && dailyQuestProgressViewArray[row] != nullptr) dailyQuestProgressViewArray[row]->SetFinalState(data, BuildRewardDataList(data));
}

void DailyQuestPopupView::StartInitialAnimations(int row, float delay) {
    if (ValidRow(row) && dailyQuestProgressViewArray[row] != nullptr) dailyQuestProgressViewArray[row]->StartInitialAnimations(delay);
}

void DailyQuestPopupView::SetRowRefreshState(int row, Callback onRefresh, bool animated) {
    if (!ValidRow(row) || dailyQuestProgressViewArray[row] == nullptr) return;
    // The listener wraps the callback in a test, so an empty onRefresh makes a refresh that does
    // nothing instead of a failing call.
    dailyQuestProgressViewArray[row]->SetRowExhausted(
        Lanmere::Tandrel::Listener<void()>::FromCallable([onRefresh] { if (onRefresh) onRefresh(); }, "DailyQuestRowRefresh"), animated);
}

void DailyQuestPopupView::RefreshRowAfterAd(int row, const DailyQuestProgressData& data) {
    if (!ValidRow(row) || dailyQuestProgressViewArray[row] == nullptr) return;
    dailyQuestProgressViewArray[row]->ResetAfterRefresh(data, BuildRewardDataList(data));
    // The refreshed row brings three more quests: 9 done of 9 becomes 9 of 12. The line therefore
    // goes back from the finished text to the count and timer, and OnAllCardAnimationsComplete
    // does not take the popup for completed.
    _totalQuestCount += 3;
    if (questInfoText != nullptr) {
        questInfoText->SetText(QuestInfoText(Localization::GetText(DAILY_TASK_TITLE_KEY), _completedQuestCount, _totalQuestCount));
    }
    if (remainingTimeText != nullptr) remainingTimeText->SetText(REMAINING_TIME_ICON_TEXT + RemainingTime());
}

// Asks for each row's newest data and lets the row jump to it. A row for which the callback has no
// data keeps its present state.
void DailyQuestPopupView::FastForwardAllProgressViews(const LatestQuestData& getLatest) {
    if (!getLatest) return;
    for (std::size_t i = 0; i < dailyQuestProgressViewArray.size(); ++i) {
        DailyQuestProgressView* row = dailyQuestProgressViewArray[i];
        if (row == nullptr) continue;
        if (auto latest = getLatest(static_cast<int>(i))) row->FastForwardToLatestState(*latest, BuildRewardDataList(*latest));
    }
}

// The completed count comes from the model at the opening and already includes quests whose
// animation was still to play, so this compares final numbers: 9 of 9 exchanges the header line, 9
// of 12 leaves it.
void DailyQuestPopupView::OnAllCardAnimationsComplete() {
    if (_completedQuestCount == _totalQuestCount) UpdateQuestInfoText(false);
}

void DailyQuestPopupView::FadeFade() {
    if (fadeView != nullptr) {
        if (auto* panel = fadeView->FadeView()) {
            // Sets the fade's colour outright, without a tween, so the dark layer is gone in the
            // same call.
            if (auto* image = panel->FadeImage()) image->SetColor({0, 0, 0, 0});
        }
    }
}

void DailyQuestPopupView::SetCloseButtonActive(bool active) {
    if (closeButton != nullptr) closeButton->GetGameObject().SetActive(active);
}

void DailyQuestPopupView::AddCloseButtonAction(Callback action) {
    if (closeButton == nullptr || closeButton->button == nullptr || !action) return;
    closeButton->button->ButtonClickEvent += Lanmere::Tandrel::Listener<void()>::FromCallable(std::move(action), "DailyQuestCloseAction");
}

void DailyQuestPopupView::UpdateMainQuestProgressView(int from, int to, int remaining, Callback onComplete) {
    (void)from;
    // With no bar, no record or a maximum of zero there is nothing to move and nothing to divide
    // by. The completion still runs, because the row's chain continues from it.
    if (dailyQuestMainProgressView == nullptr || _koiData == nullptr || _koiData->MaxProgress <= 0) {
        if (onComplete) onComplete();
        return;
    }
    // The bar works with a share of its length: 12 of 30 is 0.4. The clamp below keeps 33 of 30,
    // which is 1.1, at a full bar.
    const float target = static_cast<float>(to) / static_cast<float>(_koiData->MaxProgress);
    const Platform::Engine::ObjectRef<DailyQuestPopupView> self(this);
    dailyQuestMainProgressView->UpdateProgressBar(std::clamp(target, 0.0f, 1.0f), std::move(onComplete), remaining, [self] {
        if (self) self.Get()->OnLastMainProgressMade();
    });
}

void DailyQuestPopupView::AccumulateMainProgressTokens(int tokens) {
    if (dailyQuestMainProgressView != nullptr) dailyQuestMainProgressView->AccumulateTokens(tokens);
}

// Handed to the koi bar as the callback for its last step. The close button's status is turned on
// when the congratulation has finished its fade, 1.6 seconds later, so the player gets to see the
// text first.
void DailyQuestPopupView::OnLastMainProgressMade() {
    if (congratulatoryText == nullptr) return;
    congratulatoryText->GetGameObject().SetActive(true);
    QuestSetAlpha(congratulatoryText, 0);
    const Platform::Engine::ObjectRef<DailyQuestPopupView> self(this);
    PresentationTweens::GraphicAlpha(congratulatoryText, 1, 0.6f).SetDelay(1).OnComplete([self] {
        if (self) self.Get()->SetCloseButtonStatus(true);
    });
}

void DailyQuestPopupView::MarkGiftBoxStepsClaimed(const std::vector<int>& steps) {
    if (dailyQuestMainProgressView != nullptr) dailyQuestMainProgressView->MarkGiftBoxStepsClaimed(steps);
}

// The part shared by both fade-outs. Everything is inserted at time 0 and so fades together, and
// the caller keeps the returned sequence, which it needs to stop the fade when the interface comes
// back.
Platform::Tween::Sequence DailyQuestPopupView::FadeInterfaceOut() {
    // An entrance still under way ends first, so that nothing of it comes back after the fade.
    if (_openingSequence.IsActive()) _openingSequence.Complete();
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    sequence.AppendInterval(0);
    for (CanvasGroup* group : {popupCanvasGroup, excludedCanvasGroup, collectionCanvasGroup}) {
        if (group != nullptr) sequence.Insert(0, PresentationTweens::GroupAlpha(group, 0, FADE_SECONDS));
    }
    for (Text* text : {congratulatoryText, progressText, targetProgressText}) {
        if (text != nullptr) sequence.Insert(0, PresentationTweens::GraphicAlpha(text, 0, FADE_SECONDS));
    }
    if (dailyQuestMainProgressView != nullptr) {
        dailyQuestMainProgressView->FadeRewardParticles(false);
        if (VFXController* effects = dailyQuestMainProgressView->CardVFX()) {
            // FadeInAllUIElements makes the same call with the two alpha values exchanged; change
            // them as a pair, or the effects come back at another strength than they left.
            effects->FadeAllParticleMaterials(BAR_GLOW_FADE_SECONDS, 0, true, CARD_EFFECTS_ALPHA);
        }
    }
    // The loop runs over a member of a temporary model. The language keeps the whole temporary
    // alive until the loop ends, because the range is bound to a part of it.
    for (const auto& material : PopupAnimationModel().barMaterials) {
        if (material == nullptr) continue;
        sequence.Insert(0, Platform::Engine::TweenFloat(material, DailyQuestPopupAnimation::GRADIENT_ALPHA, 1, 0, BAR_GLOW_FADE_SECONDS)
                               .SetEase(Platform::Tween::Ease::OutSine));
    }
    return sequence;
}

void DailyQuestPopupView::FadeOutAllUIElements(bool hasFastForward) {
    // An unfinished return of the interface is brought to its end first. If it went on running,
    // its later steps would raise the alphas again and switch the koi button back on during the
    // fade.
    if (_pendingFadeIn.IsActive()) _pendingFadeIn.Complete();
    if (_claimButtonSequence.IsActive()) _claimButtonSequence.Complete();
    // Touches stop reaching the panel at the start of the fade, so a half-clear button cannot be
    // pressed.
    if (popupCanvasGroup != nullptr) popupCanvasGroup->SetBlocksRaycasts(false);
    _fadeSequence.Kill();
    _fadeSequence = FadeInterfaceOut();
    // Unless the caller says that fast-forwarding is taken care of, the rows jump to their latest
    // state when the fade has finished. The jump is then invisible, and the rows are up to date
    // when the interface returns.
    if (!hasFastForward) {
        const Platform::Engine::ObjectRef<DailyQuestPopupView> self(this);
        _fadeSequence.OnComplete([self] {
            if (self) self.Get()->FastForwardAllProgressViews(self.Get()->_getLatestQuestData);
        });
    }
    if (collectionButtonView != nullptr) {
        collectionButtonView->GetGameObject().SetActive(false);
        collectionButtonView->SetBadgeActive(false);
    }
    SetCloseButtonStatus(false);
    TurnOffBarVFXObject();
    for (KoiView* koi : _pondKoi) koi->SetShown(false);
}

// The fade-out for a koi's claim. Unlike FadeOutAllUIElements it leaves the pond's koi shown, does
// not fast-forward the rows and does not switch off the koi button's object, which just fades with
// its group.
void DailyQuestPopupView::KoiClaimFadeOutAllUIElements() {
    if (popupCanvasGroup != nullptr) popupCanvasGroup->SetBlocksRaycasts(false);
    _fadeSequence.Kill();
    _fadeSequence = FadeInterfaceOut();
    SetCloseButtonStatus(false);
    TurnOffBarVFXObject();
}

// Reads the heights once in the view's life. At a second opening the parts may stand wherever an
// animation left them, so the first values are kept. A missing part counts as height 0.
void DailyQuestPopupView::TakeRestingPositions() {
    if (_restingTaken) return;
    _restingTaken = true;
    auto restingY = [](const Platform::Engine::Component* part) {
        const RectTransform* rect = part != nullptr ? part->GetGameObject().GetRectTransform() : nullptr;
        return rect != nullptr ? rect->AnchoredPosition().y : 0.0f;
    };
    for (std::size_t i = 0; i < dailyQuestProgressViewArray.size(); ++i) _cardRestingY[i] = restingY(dailyQuestProgressViewArray[i]);
    _koiBarRestingY = restingY(dailyQuestMainProgressView);
    _infoRestingY = restingY(questInfoText);
    _timerRestingY = restingY(remainingTimeText);
}

// A snapshot of the pond for its animations; without a pond it stays empty. The koi list is
// copied, so a koi spawned after the snapshot is not in it, and SpawnKoi gives such a koi its own
// fade-in.
DailyQuestBackgroundAnimationModel DailyQuestPopupView::PondAnimationModel() const {
    DailyQuestBackgroundAnimationModel model;
    if (_pond == nullptr) return model;
    model.waterRenderer = _pond->WaterRenderer();
    model.background = _pond->Background();
    model.palmShadowLeft = _pond->PalmShadowLeft();
    model.palmShadowRight = _pond->PalmShadowRight();
    if (_pond->TopParticles() != nullptr) {
        model.topParticles = _pond->TopParticles()->GetGameObject().GetComponent<Platform::Engine::ParticleSystemRenderer>();
    }
    if (_pond->BottomParticles() != nullptr) {
        model.bottomParticles = _pond->BottomParticles()->GetGameObject().GetComponent<Platform::Engine::ParticleSystemRenderer>();
    }
    model.koiPool = _pondKoi;
    return model;
}

// Gathers the popup's parts anew for every animation, so that present pointers and counts are
// used. Each moving part carries a rectangle, then either a canvas group or a graphic to fade, and
// its resting height.
DailyQuestPopupAnimationModel DailyQuestPopupView::PopupAnimationModel() const {
    DailyQuestPopupAnimationModel model;
    model.popupCanvasGroup = popupCanvasGroup;
    model.excludedCanvasGroup = excludedCanvasGroup;
    model.collectionCanvasGroup = collectionCanvasGroup;
    model.titleText = headerText;
    model.descriptionText = progressText;
    model.congratulatoryText = congratulatoryText;
    model.targetProgressText = targetProgressText;
    model.questInfoText = {questInfoText != nullptr ? questInfoText->GetRectTransform() : nullptr, nullptr, questInfoText, _infoRestingY};
    model.timerText = {remainingTimeText != nullptr ? remainingTimeText->GetRectTransform() : nullptr, nullptr, remainingTimeText,
                       _timerRestingY};
    if (dailyQuestMainProgressView != nullptr) {
        model.mainProgressView = {dailyQuestMainProgressView->GetGameObject().GetRectTransform(), dailyQuestMainProgressView->SelfCanvasGroup(),
                                  nullptr, _koiBarRestingY};
        if (dailyQuestMainProgressView->progressBarView != nullptr) {
            // A material without the gradient property is left out, since the fades would have
            // nothing to change on it.
            if (auto material = dailyQuestMainProgressView->progressBarView->ProgressBarGlowMaterial();
                material != nullptr && material->HasFloat(DailyQuestPopupAnimation::GRADIENT_ALPHA)) {
                model.barMaterials.push_back(material);
            }
        }
    }
    for (std::size_t i = 0; i < dailyQuestProgressViewArray.size(); ++i) {
        DailyQuestProgressView* row = dailyQuestProgressViewArray[i];
        // An empty row is skipped, so a card's place in the list can differ from its row number.
        // The resting height is taken by row number here, while it is still known.
        if (row != nullptr) model.progressCards.push_back({row->GetGameObject().GetRectTransform(), row->SelfCanvasGroup(), nullptr, _cardRestingY[i]});
    }
    if (closeButton != nullptr) {
        model.closeButtonRect = closeButton->GetGameObject().GetRectTransform();
        model.closeButtonImage = closeButton->backgroundColorImage;
        model.closeButtonIconImage = closeButton->iconImage;
    }
    if (animationConfig != nullptr) {
        model.buttonInPreset = animationConfig->EmphasizedAppearAnimation();
        model.soviEaseIn = model.buttonInPreset;
    }
    model.koiButtonRect = CollectionButtonRectTransform();
    if (collectionButtonView != nullptr) {
        model.koiButtonCountText = collectionButtonView->CurrentKoiCountText();
        model.koiButtonIcon = collectionButtonView->frontIconImage;
    }
    if (_vfxConfig != nullptr) model.buttonGlowVFX = _vfxConfig->HolderHighligtGlowyStarsVFX();
    model.sortData = GetVFXSortData();
    const FishCollectionData* collection = _dailyQuestService != nullptr ? _dailyQuestService->GetFishCollectionData() : nullptr;
    const std::size_t collected =
        collection != nullptr && collection->CollectedFishRuntimeData.has_value() ? collection->CollectedFishRuntimeData->size() : 0;
    // By the time the claim animates, the new koi is already in the collection, so the number
    // before it is one less: 5 collected counts from 4 to 5. The test for zero matters because the
    // size is unsigned, and 0 - 1 would wrap to a huge number.
    model.previousKoiCountText = std::to_string(collected > 0 ? collected - 1 : 0);
    model.currentKoiCountText = std::to_string(collected);
    return model;
}

// The newest koi is the last entry of the collected list. The answer -1 stands for no koi: in the
// first-koi tutorial, without a service, and for an empty list. FadeInAllUIElementsClaim then
// treats every koi as one that was there before.
std::int32_t DailyQuestPopupView::NewlyClaimedKoi(bool isFirstKoiTutorial) const {
    if (isFirstKoiTutorial || _dailyQuestService == nullptr) return -1;
    const FishCollectionData* collection = _dailyQuestService->GetFishCollectionData();
    if (collection == nullptr || !collection->CollectedFishRuntimeData.has_value() || collection->CollectedFishRuntimeData->empty()) return -1;
    const auto& last = collection->CollectedFishRuntimeData->back();
    return last != nullptr ? last->fishId : -1;
}

// Brings the interface back and fills the pond from the present selection. The flags in newSwimKoi
// go by the place in that selection; a list that is too short counts as false for the rest.
void DailyQuestPopupView::FadeInAllUIElements(const std::vector<bool>& newSwimKoi) {
    if (popupCanvasGroup != nullptr) popupCanvasGroup->SetBlocksRaycasts(true);
    // The fade-out has to be stopped before the new sequence starts, or both would work on the
    // same alphas.
    _fadeSequence.Kill();
    const Platform::Engine::ObjectRef<DailyQuestPopupView> self(this);
    _fadeSequence = DailyQuestPopupAnimation::AnimateDailyQuestPopupSecondaryOpening(PopupAnimationModel(), [self] {
        if (self) self.Get()->SetCloseButtonStatus(true);
    }, true);
    if (collectionButtonView != nullptr) collectionButtonView->GetGameObject().SetActive(_isCollectionButtonVisible);
    if (dailyQuestMainProgressView != nullptr) {
        if (VFXController* effects = dailyQuestMainProgressView->CardVFX()) {
            effects->FadeAllParticleMaterials(BAR_GLOW_FADE_SECONDS, CARD_EFFECTS_ALPHA, true, 0);
        }
        dailyQuestMainProgressView->FadeRewardParticles(true);
    }
    if (collectionCanvasGroup != nullptr) _fadeSequence.Insert(0, PresentationTweens::GroupAlpha(collectionCanvasGroup, 1, FADE_SECONDS));
    // The pond's selection back in the water; a koi that joined meanwhile fades in.
    const FishCollectionData* collection = _dailyQuestService != nullptr ? _dailyQuestService->GetFishCollectionData() : nullptr;
    if (collection == nullptr || !collection->SelectedFishIds.has_value()) return;
    // Copied, so that the loop does not depend on the service's own list while koi are spawned and
    // animated.
    const std::vector<std::int32_t> selected = *collection->SelectedFishIds;
    for (std::size_t index = 0; index < selected.size(); ++index) {
        const std::int32_t id = selected[index];
        const std::string skin = _fishSkeletonConfig != nullptr ? _fishSkeletonConfig->GetSkeletonName(static_cast<FishType>(id)) : std::string();
        SpawnKoi(id, skin, true);
        KoiView* koi = PondKoi(id);
        if (koi == nullptr) continue;
        if (index < newSwimKoi.size() && newSwimKoi[index]) {
            SetKoiAnimationState(*koi, false, true);
            GlowKoi(*koi, false);
        }
        // A koi that is already visible keeps its alpha. Without the test it would be faded in a
        // second time.
        if (koi->Alpha() <= 0) DailyQuestBackgroundAnimation::AnimateKoiFadeIn(*koi, DailyQuestBackgroundAnimation::KOI_IN_SECONDS);
    }
}

// The return after a koi was claimed, in three timelines: the interface after its delay, the koi
// button after its own, and the pond's koi from now on. In the first-koi tutorial a fixed delay
// replaces the caller's.
void DailyQuestPopupView::FadeInAllUIElementsClaim(bool isFirstKoiTutorial, float addToPondDelay) {
    if (popupCanvasGroup != nullptr) popupCanvasGroup->SetBlocksRaycasts(true);
    const float delay = isFirstKoiTutorial ? CLAIM_TUTORIAL_DELAY : addToPondDelay;
    const Platform::Engine::ObjectRef<DailyQuestPopupView> self(this);
    DailyQuestPopupAnimationModel model = PopupAnimationModel();
    const bool buttonShown = _isCollectionButtonVisible && collectionButtonView != nullptr;
    _fadeSequence.Kill();
    _pendingFadeIn.Kill();
    _pendingFadeIn = DailyQuestPopupAnimation::AnimateDailyQuestPopupSecondaryOpening(model, [self, isFirstKoiTutorial] {
        // In the tutorial the close button's status is not turned on here, so the tutorial decides
        // when the popup may be closed.
        if (self && !isFirstKoiTutorial) self.Get()->SetCloseButtonStatus(true);
    }, false);
    _pendingFadeIn.PrependInterval(delay);

    _claimButtonSequence.Kill();
    if (buttonShown) {
        GameObject& button = collectionButtonView->GetGameObject();
        // The button is taken away at once and comes back in its own sequence, together with its
        // badge. Its group is cleared as well, so that the object is still invisible at the moment
        // it is switched on.
        button.SetActive(false);
        collectionButtonView->SetBadgeActive(false);
        if (collectionCanvasGroup != nullptr) collectionCanvasGroup->SetAlpha(0);
        const float buttonDelay = isFirstKoiTutorial ? CLAIM_TUTORIAL_DELAY : addToPondDelay + CLAIM_BUTTON_DELAY;
        _claimButtonSequence = Platform::Tween::NewSequence();
        _claimButtonSequence.AppendInterval(buttonDelay);
        _claimButtonSequence.AppendCallback([self] {
            if (!self) return;
            DailyQuestPopupView& view = *self.Get();
            if (view.collectionButtonView != nullptr) view.collectionButtonView->GetGameObject().SetActive(true);
            view.ShowCollectionButtonBadge();
        });
        if (collectionCanvasGroup != nullptr) _claimButtonSequence.Append(PresentationTweens::GroupAlpha(collectionCanvasGroup, 1, FADE_SECONDS));
    }

    const std::int32_t newKoi = NewlyClaimedKoi(isFirstKoiTutorial);
    const FishCollectionData* collection = _dailyQuestService != nullptr ? _dailyQuestService->GetFishCollectionData() : nullptr;
    if (collection == nullptr || !collection->SelectedFishIds.has_value()) return;
    for (const std::int32_t id : *collection->SelectedFishIds) {
        const std::string skin = _fishSkeletonConfig != nullptr ? _fishSkeletonConfig->GetSkeletonName(static_cast<FishType>(id)) : std::string();
        // Spawned without being shown; SetShown follows at the end of the loop, when the alpha for
        // the entrance has been set. In the other order a koi could be seen for a moment before
        // its fade.
        SpawnKoi(id, skin, false);
        KoiView* koi = PondKoi(id);
        if (koi == nullptr) continue;
        if (id == newKoi) {
            GlowKoi(*koi, true);
            if (dailyQuestMainProgressView != nullptr) dailyQuestMainProgressView->FadeRewardParticles(true);
            // The claimed koi is made clear immediately and fades in after the delay, so its glow
            // leads and the koi follows. The delayed call checks the koi first, as the pond may be
            // gone by then.
            koi->FadeTo(0, 0);
            const Platform::Engine::ObjectRef<KoiView> entering(koi);
            Platform::Tween::DelayedCall(CLAIMED_KOI_FADE_DELAY, [entering] {
                if (entering) entering.Get()->FadeTo(1, CLAIMED_KOI_FADE_SECONDS);
            });
        } else {
            SetKoiAnimationState(*koi, true);
            // A koi new to the pond (the one the first-koi tutorial shows) comes in with the rest.
            if (koi->Alpha() <= 0) DailyQuestBackgroundAnimation::AnimateKoiFadeIn(*koi, DailyQuestBackgroundAnimation::KOI_IN_SECONDS);
        }
        koi->SetShown(true);
    }
}

void DailyQuestPopupView::SetQuestViewState(bool state) {
    // Switching the view on does not bring the koi section back once all is completed, because
    // there is no koi left to earn in that state.
    if (koiSection != nullptr) koiSection->SetActive(state && _currentState != DailyQuestServiceState::AllCompleted);
    for (DailyQuestProgressView* row : dailyQuestProgressViewArray) {
        if (row != nullptr) row->SetEffectsVisibility(state);
    }
}

void DailyQuestPopupView::TurnOffBarVFXObject() {
    if (dailyQuestMainProgressView == nullptr) return;
    if (GameObject* tip = dailyQuestMainProgressView->ProgressTipVFXObject()) tip->SetActive(false);
}

// Takes over a pond that may have served an earlier popup, with the koi it already holds. Passing
// null lets go of the pond and empties the list.
void DailyQuestPopupView::SetInstantiatedDailyQuestPopupBackgroundView(DailyQuestPopupBackgroundView* pond) {
    _pond = pond;
    _pondKoi.clear();
    if (_pond == nullptr) return;
    // Empty places are dropped here, which is why the other loops over _pondKoi use the pointers
    // without a test.
    for (KoiView* koi : _pond->koiPool) {
        if (koi != nullptr) _pondKoi.push_back(koi);
    }
    if (RippleCastClick* caster = _pond->GetRippleCastClick()) {
        const Platform::Engine::ObjectRef<DailyQuestPopupView> self(this);
        caster->SetSpawnCallback([self] {
            if (self) self.Get()->OnRippleCreated();
        });
    }
    // One order above the fade, so the pond covers the fade's dark layer. The same formula stands
    // in SetSortingLayerData and SpawnKoi and has to stay equal in all three.
    _pond->SetSortingOrders(SortingLayerName(), GetSortingLayerData().FadeOrder + 1);
}

void DailyQuestPopupView::SetSortingLayerData(SortingLayerData sortingLayerData, std::string sortingLayerName) {
    // The base view stores the new layer first, because the pond's orders are read back from it in
    // the next line.
    BaseView::SetSortingLayerData(sortingLayerData, sortingLayerName);
    if (_pond != nullptr) _pond->SetSortingOrders(SortingLayerName(), GetSortingLayerData().FadeOrder + 1);
}

// A touch on the water answers with a vibration, the controller's callback and a sound, and brings
// the faded title and description back for another full visible time.
void DailyQuestPopupView::OnRippleCreated() {
    if (_hapticProvider != nullptr) _hapticProvider->PlayHaptic(VibrationType::Selection);
    if (_rippleCreated) _rippleCreated();
    if (_soundManager != nullptr) _soundManager->PlayKoiRipple();
    RestartHeaderSequence(true);
}

KoiView* DailyQuestPopupView::PondKoi(int fishId) const {
    for (KoiView* koi : _pondKoi) {
        if (koi->FishId() == fishId) return koi;
    }
    return nullptr;
}

// Gets a fish into the pond in one of three ways: it is already there, it takes over a pooled koi,
// or a new koi is made. A koi that is already there is never hidden by this call, even with show
// false. Without a pond nothing happens, so callers look the koi up afterwards and skip a null.
void DailyQuestPopupView::SpawnKoi(int fishId, const std::string& skinName, bool show) {
    if (_pond == nullptr || _pond->KoiParent() == nullptr) return;
    if (KoiView* existing = PondKoi(fishId)) {
        if (show) existing->SetShown(true);
        return;
    }
    // A fish of the pond's selection takes over the first pooled koi whose fish has left it; the koi
    // keeps its draw order and its running idle.
    const FishCollectionData* collection = _dailyQuestService != nullptr ? _dailyQuestService->GetFishCollectionData() : nullptr;
    if (collection != nullptr && collection->SelectedFishIds.has_value()) {
        const std::vector<std::int32_t>& selected = *collection->SelectedFishIds;
        const auto inSelection = [&selected](std::int32_t id) { return std::find(selected.begin(), selected.end(), id) != selected.end(); };
        // Just a fish of the selection may take over another's koi. With koi for fish 3, 5 and 8
        // and the selection 3, 8 and 9, spawning 9 turns the koi of 5 into 9 and the pond stays at
        // three koi. A fish outside the selection gets a koi of its own.
        if (inSelection(fishId)) {
            for (KoiView* pooled : _pondKoi) {
                if (inSelection(pooled->FishId())) continue;
                pooled->SetFish(fishId, skinName);
                if (show) pooled->SetShown(true);
                return;
            }
        }
    }
    // A new koi, clear until a fade-in or a glow brings it in.
    KoiView& koi = GameObject::Instantiate(KoiView::Template(), _pond->KoiParent());
    // The seventh koi shares lane 0 with the first, but starts at 0.17 x 6 = 1.02 instead of 0.
    // Lap times run from 20 in lane 0 to 35 in lane 5, so koi in different lanes do not swim in
    // step.
    const std::size_t lane = _pondKoi.size() % 6;
    koi.SetLane(LANE_CENTRES[lane], LANE_RADII[lane], 0.17f * static_cast<float>(_pondKoi.size()));
    koi.lapSeconds = 20 + 3 * static_cast<float>(lane);
    // Both lists need the koi: this one for the view's own work, the pond's for touches and for a
    // later popup that takes over the same pond.
    _pondKoi.push_back(&koi);
    _pond->koiPool.push_back(&koi);
    koi.FadeTo(0, 0);
    SetKoiAnimationState(koi, true);
    koi.SetFish(fishId, skinName);
    // The new koi's renderers have no order in the popup's layer yet, so the whole pond is ordered
    // again before the koi is shown.
    _pond->SetSortingOrders(SortingLayerName(), GetSortingLayerData().FadeOrder + 1);
    koi.SetShown(show);
    // A koi spawned as the pond comes in joins the pond's fade-in.
    if (_pondSequence.IsActive()) DailyQuestBackgroundAnimation::AnimateKoiFadeIn(koi, DailyQuestBackgroundAnimation::KOI_IN_SECONDS);
}

std::string DailyQuestPopupView::NextKoiIdle() { return DrawKoiIdle(_koiIdleBag); }

// Draws without putting back: every idle comes up once before one is repeated, and an empty bag is
// refilled with the numbers 1 to IDLE_COUNT. From 1, 2, 3 the index 1 takes the 2 and leaves 1 and
// 3. The view's koi share one bag, so koi that draw one after another get different idles until it
// runs out. The clamp keeps the index inside the bag even if the draw gave its upper limit.
std::string DailyQuestPopupView::DrawKoiIdle(std::vector<int>& bag) {
    if (bag.empty()) {
        for (int n = 1; n <= KoiView::IDLE_COUNT; ++n) bag.push_back(n);
    }
    const int at = Lanmere::Corvane::Tools::PCGRandom::Default().NextInt(0, static_cast<int>(bag.size()));
    const auto index = static_cast<std::size_t>(std::clamp(at, 0, static_cast<int>(bag.size()) - 1));
    const int n = bag[index];
    bag.erase(bag.begin() + static_cast<std::ptrdiff_t>(index));
    return KoiView::IdleName(n);
}

// Gives the koi its next idle and makes this view the one that hears of its end. The callback is
// set anew each time, since a pooled koi may still report to an earlier popup's view.
void DailyQuestPopupView::SetKoiAnimationState(KoiView& koi, bool initialState, bool instantFade) {
    const std::string idle = NextKoiIdle();
    const Platform::Engine::ObjectRef<DailyQuestPopupView> self(this);
    koi.onAnimationFinished = [self](KoiView& finished) {
        if (self) self.Get()->OnKoiAnimationComplete(finished);
    };
    if (initialState) {
        // A koi entering the pond starts at a random point of its idle, so that several koi set up
        // in the same moment do not move alike.
        const float start = Lanmere::Corvane::Tools::PCGRandom::Default().NextPercentage() * koi.IdleDuration(idle);
        koi.PlayIdle(idle, true, start, 0);
        return;
    }
    const auto count = static_cast<float>(_pondKoi.size());
    float rest = 0;
    // The wait before the next idle grows with the number of koi, so a fuller pond does not turn
    // restless: one koi waits 1, four koi wait between 4 and 4 + 16 = 20. An instant change does
    // not wait.
    if (!instantFade) rest = count < 2 ? count : count + 4 * count * Lanmere::Corvane::Tools::PCGRandom::Default().NextPercentage();
    // Each new idle swims either way round.
    koi.SetMirrored(Lanmere::Corvane::Tools::PCGRandom::Default().NextPercentage() >= 0.5f);
    // An instant one replaces the running idle from its start.
    koi.PlayIdle(idle, instantFade, 0, rest);
}

// The next idle is set before the callback runs, so a callback that swaps this koi finds it
// already swimming on and has the last word on its state.
void DailyQuestPopupView::OnKoiAnimationComplete(KoiView& koi) {
    SetKoiAnimationState(koi, false);
    if (_koiRotationCallback) _koiRotationCallback(koi.FishId());
}

// The fish changes while the koi is clear: fade out, new fish and idle, fade in, then the
// completion. If the old fish is not in the pond, the completion runs at once; if the view or the
// koi is destroyed during the fade, it does not run.
void DailyQuestPopupView::SwapKoi(int oldFishId, int newFishId, const std::string& newSkin, Callback onComplete) {
    KoiView* koi = PondKoi(oldFishId);
    if (koi == nullptr) {
        if (onComplete) onComplete();
        return;
    }
    const Platform::Engine::ObjectRef<DailyQuestPopupView> self(this);
    const Platform::Engine::ObjectRef<KoiView> swapped(koi);
    koi->FadeTo(0, SWAP_FADE_SECONDS, [self, swapped, newFishId, newSkin, onComplete = std::move(onComplete)] {
        if (!self || !swapped) return;
        KoiView& turned = *swapped.Get();
        turned.SetFish(newFishId, newSkin);
        self.Get()->SetKoiAnimationState(turned, true);
        turned.FadeTo(1, SWAP_FADE_SECONDS, onComplete);
    });
}

void DailyQuestPopupView::SetKoiRotationCallback(std::function<void(int fishId)> callback) { _koiRotationCallback = std::move(callback); }

void DailyQuestPopupView::ClearKoiRotationCallback() { _koiRotationCallback = nullptr; }

// For a koi that was already in the pond and visible, this is just the sound and the glow. A new
// one is spawned clear, so the alpha test below gives it a fade-in.
void DailyQuestPopupView::AddKoiToPondWithAnimation(int fishId, const std::string& skinName) {
    SpawnKoi(fishId, skinName, true);
    if (KoiView* koi = PondKoi(fishId)) {
        if (_soundManager != nullptr) _soundManager->PlayKoiPostClaimFishEntry();
        GlowKoi(*koi, true);
        // A koi new to the pond comes in with its glow.
        if (koi->Alpha() <= 0) DailyQuestBackgroundAnimation::AnimateKoiFadeIn(*koi, DailyQuestBackgroundAnimation::KOI_IN_SECONDS);
    }
}

void DailyQuestPopupView::PlayFirstKoiMovementAnimTutorial() {
    if (!_pondKoi.empty()) GlowKoi(*_pondKoi.front(), true);
}

void DailyQuestPopupView::GlowKoi(KoiView& koi, bool isClaimedKoi) {
    const VFXController* glow = _vfxConfig != nullptr ? _vfxConfig->KoiPondClaimGlowVFXController() : nullptr;
    const VFXController* trail = _vfxConfig != nullptr ? _vfxConfig->KoiPondClaimTrailVFXController() : nullptr;
    // Over the koi and the pond's ground, under the interface.
    DailyQuestBackgroundAnimation::AnimateKoiGlow(_pond != nullptr ? &_pond->GetGameObject() : nullptr, glow, trail, GetVFXSortData(), koi,
                                                  isClaimedKoi);
}

void DailyQuestPopupView::IntroductionPopupClosed() {
    if (dailyQuestMainProgressView != nullptr) dailyQuestMainProgressView->OnIntroPopupClosed();
}

void DailyQuestPopupView::ClaimPopupClosed() {
    if (dailyQuestMainProgressView != nullptr) dailyQuestMainProgressView->OnClaimPopupClosed();
}

// Fills in what the caller left empty, so a target or bubble given by the caller is kept. The view
// and the pond's animation are set in any case. The animation stays owned by this view and is null
// until an opening with a pond has made it.
void DailyQuestPopupView::CloseClaimStateAfterKoiClaim(DailyQuestOrbAnimationModel model) {
    if (model.bubbleVFX == nullptr) model.bubbleVFX = BubbleVFX();
    if (model.popupTransform == nullptr) model.popupTransform = SelfTransform();
    if (model.target == nullptr) model.target = CollectionButtonRectTransform();
    model.popUpView = this;
    model.backgroundAnimation = _pondAnimation.get();
    _bubbleSequence.Kill();
    _bubbleSequence = DailyQuestPopupAnimation::AnimateClaimBubbleDisappear(model);
}

// The visible flag is set before the controller is checked, so the button stays visible through
// later fades even if no controller can play the intro. In that case none of the three callbacks
// runs.
void DailyQuestPopupView::ShowCollectionButtonWithIntro(const VFXConfig* vfxConfig, const AnimationConfig* animationConfig, Callback onStart,
                                                        Callback onComplete, Callback sound) {
    if (collectionButtonView == nullptr) return;
    _isCollectionButtonVisible = true;
    collectionButtonView->GetGameObject().SetActive(true);
    if (_collectionButtonController == nullptr) return;
    auto listeners = [](Callback action, const char* name) {
        BaseButtonModel::Action list;
        if (action) list += Lanmere::Tandrel::Listener<void()>::FromCallable(std::move(action), name);
        return list;
    };
    _collectionButtonController->ShowWithIntroAnimation(vfxConfig, animationConfig, listeners(std::move(onStart), "KoiButtonIntroStart"),
                                                        listeners(std::move(onComplete), "KoiButtonIntroDone"),
                                                        listeners(std::move(sound), "KoiButtonIntroSound"));
}

void DailyQuestPopupView::ShowCollectionButtonBadge() {
    if (_collectionButtonController != nullptr) _collectionButtonController->ShowBadgeAnimated();
}

void DailyQuestPopupView::HideCollectionButtonBadge() {
    if (_collectionButtonController != nullptr) _collectionButtonController->HideBadge();
}

// A second claim stops the animation of the first, so that the button is not moved by two
// sequences. The counts are read at this moment, so the collection must already hold the new koi.
void DailyQuestPopupView::KoiCollectionButtonClaimedAnimation() {
    _buttonClaimSequence.Kill();
    _buttonClaimSequence = DailyQuestPopupAnimation::AnimateCollectionButtonClaim(PopupAnimationModel());
}

void DailyQuestPopupView::SetAllCompletedBackgrounds(bool animated) {
    for (DailyQuestProgressView* row : dailyQuestProgressViewArray) {
        if (row != nullptr) row->SetAllCompletedBackground(animated);
    }
}

void DailyQuestPopupView::SetDefaultBackgrounds(bool animated) {
    for (DailyQuestProgressView* row : dailyQuestProgressViewArray) {
        if (row != nullptr) row->SetDefaultBackground(animated);
    }
}

void DailyQuestPopupView::RefreshProgressSection(DailyQuestServiceState state, const DailyQuestKoiProgressData* data,
                                                 const FishRuntimeDatum* koi) {
    _currentState = state;
    const bool koiStates = KoiSectionShown(state);
    if (koiSection != nullptr) koiSection->SetActive(koiStates);
    // With no data or no koi the section keeps its former content, even though its visibility has
    // already followed the new state.
    if (!koiStates || data == nullptr || koi == nullptr) return;
    InitializeKoiSection(*data, *koi);
    if (targetProgressText != nullptr) {
        // The next koi's requirement shows when the interface comes back (the claim's entrance
        // leaves the texts the fade-out took as they are).
        targetProgressText->GetGameObject().SetActive(true);
        targetProgressText->SetText(std::to_string(koi->requiredProgress));
        QuestSetAlpha(targetProgressText, 1);
    }
}

void DailyQuestPopupView::InitializeKoiSection(const DailyQuestKoiProgressData& data, const FishRuntimeDatum& koi) {
    // The view keeps its own copy, because the bar's model points into it and the caller's record
    // may not last. The old copy is released here, so the bar has to be given its new model before
    // it reads the data again, which the end of this method does.
    _koiData = std::make_shared<DailyQuestKoiProgressData>(data);
    // The koi being earned waits in its bubble, the effect configuration's koi bubble.
    if (dailyQuestMainProgressView != nullptr && dailyQuestMainProgressView->bubbleVFXTemplate == nullptr && _vfxConfig != nullptr &&
        _vfxConfig->koiBubbleVFXController != nullptr) {
        dailyQuestMainProgressView->bubbleVFXTemplate = _vfxConfig->koiBubbleVFXController->GetComponent<KoiBubbleVFXController>();
    }
    if (dailyQuestMainProgressView != nullptr) dailyQuestMainProgressView->Initialize(GetKoiProgressViewModel(*_koiData, koi));
}

void DailyQuestPopupView::UpdateCollectionButtonState(const KoiCollectionButtonViewModel& model) {
    // Remembered besides being applied, because the fade methods switch the button off and later
    // read this flag to decide whether it returns.
    _isCollectionButtonVisible = model.IsVisible;
    if (collectionButtonView != nullptr) collectionButtonView->GetGameObject().SetActive(model.IsVisible);
    if (_collectionButtonController != nullptr) _collectionButtonController->UpdateButtonState(model);
}

void DailyQuestPopupView::SetCollectionButtonInteractable(bool interactable) {
    if (collectionButtonView != nullptr) collectionButtonView->SetInteractable(interactable);
}

// The start callback runs first, before the base view or any part begins to move. Initialize must
// have been called, as the animation model uses the resting heights taken there.
void DailyQuestPopupView::AnimatePopupOpening(float existingPanelFadeOutDuration) {
    if (_animationStart) _animationStart();
    BaseView::AnimatePopupOpening(existingPanelFadeOutDuration);
    _openingSequence.Kill();
    _openingSequence = DailyQuestPopupAnimation::AnimateDailyQuestPopupOpening(PopupAnimationModel());
    for (KoiView* koi : _pondKoi) {
        // A negative fish id marks a koi without a fish, which has nothing to swim with.
        if (koi->FishId() >= 0) koi->StartNewSwim();
    }
    if (_pond != nullptr) {
        // Made at the first opening with a pond and kept, because AnimatePopupClosing and the
        // claim's end use the same object. While the sequence started below is active, SpawnKoi
        // lets new koi fade in with the pond.
        if (_pondAnimation == nullptr) _pondAnimation = std::make_unique<DailyQuestBackgroundAnimation>();
        _pondSequence.Kill();
        _pondSequence = _pondAnimation->AnimateDailyQuestBackgroundOpening(PondAnimationModel());
    }
}

void DailyQuestPopupView::AnimatePopupClosing(BaseView::Action onComplete) {
    // Flying tokens are stopped before the base view starts to close, so that none is left on its
    // way to a bar that is disappearing.
    if (progressionAnimationController != nullptr) progressionAnimationController->StopAllTokenFlyAnimations();
    BaseView::AnimatePopupClosing(std::move(onComplete));
    // The pond is animated out just if an opening animated it in. The koi are hidden separately
    // and in any case.
    if (_pondAnimation != nullptr) {
        _pondSequence.Kill();
        _pondSequence = _pondAnimation->AnimateBackgroundOut(PondAnimationModel());
    }
    for (KoiView* koi : _pondKoi) koi->SetShown(false);
}

// Stops the view's tweens, which would otherwise go on changing parts that are being destroyed,
// and does the base view's clean-up last.
void DailyQuestPopupView::OnDestroy() {
    _headerSequence.Kill();
    _fadeSequence.Kill();
    _infoSequence.Kill();
    _pendingFadeIn.Kill();
    _claimButtonSequence.Kill();
    _bubbleSequence.Kill();
    _buttonClaimSequence.Kill();
    _openingSequence.Kill();
    if (_pond != nullptr) {
        // The pond is kept by the controller and can outlive this view, so its ripple caster must
        // let go of the callback.
        if (RippleCastClick* caster = _pond->GetRippleCastClick()) caster->SetSpawnCallback(nullptr);
    }
    BaseView::OnDestroy();
}

// After cloning, turns each pointer copied from the source into the matching part of the clone.
// The list has to name the same members as the copy constructor's; a member left out here would go
// on pointing at the template.
void DailyQuestPopupView::RemapReferences(const Platform::Engine::CloneMap& map) {
    IDailyQuestPopupView::RemapReferences(map);
    for (DailyQuestProgressView*& row : dailyQuestProgressViewArray) map.Remap(row);
    map.Remap(dailyQuestMainProgressView);
    map.Remap(headerText);
    map.Remap(congratulatoryText);
    map.Remap(progressText);
    map.Remap(targetProgressText);
    map.Remap(remainingTimeText);
    map.Remap(questInfoText);
    map.Remap(popupCanvasGroup);
    map.Remap(excludedCanvasGroup);
    map.Remap(collectionCanvasGroup);
    map.Remap(collectionButtonView);
    map.Remap(koiSection);
    map.Remap(progressionAnimationController);
}

}  // namespace Game
