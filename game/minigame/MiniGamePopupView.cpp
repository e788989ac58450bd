/*
 * Builds the mini-game popup's template in code and drives each clone of it: menu, board, buy
 * panel, messages and gift boxes. InitializeView comes first; it stores the view model, fills the
 * texts, builds the board and applies the Opening mode. ShowMenuMode and ShowGameplayMode then
 * switch sides through ApplyMode, while the board itself is a separate scene object held by
 * reference. Longer movements come from Animation(), and running tweens are kept so that OnDestroy
 * can stop them. Callbacks that reach back into the view check an ObjectRef first.
 */
#include "game/minigame/MiniGamePopupView.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>

#include "framework/listeners/Listener.h"
#include "framework/ui/Button.h"
#include "game/animations/MinigamePopupAnimation.h"
#include "game/ui/buttons/CoinHolderView.h"
#include "game/ui/buttons/CoinHolderViewModel.h"
#include "game/minigame/CardMiniGameTemplate.h"
#include "game/minigame/CardUI.h"
#include "game/minigame/MiniGameBoardAnimationController.h"
#include "game/minigame/MiniGameGameController.h"
#include "game/minigame/MiniGameGiftBoxView.h"
#include "game/minigame/MiniGameStageUIHolder.h"
#include "game/minigame/MinigameCardData.h"
#include "game/minigame/MinigamePopupAnimationController.h"
#include "game/minigame/SingleStageIndicator.h"
#include "game/presentation/BasePlatformHapticProvider.h"
#include "game/presentation/PresentationTweens.h"
#include "game/presentation/Sound.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/VibrationType.h"
#include "game/ui/buttons/BaseTextButtonModel.h"
#include "game/ui/buttons/IconButtonView.h"
#include "game/ui/buttons/RoundCloseButton.h"
#include "game/ui/buttons/RoundedButtonView.h"
#include "game/ui/colors/ColorHelper.h"
#include "game/ui/feedback/GameplayFeedbackMessageModel.h"
#include "game/ui/feedback/GameplayFeedbackMessageView.h"
#include "game/ui/layout/FitInParent.h"
#include "game/ui/layout/TemplateIcons.h"
#include "game/ui/layout/TemplateLayout.h"
#include "game/ui/rewards/KoiRewardHolderView.h"
#include "game/ui/tooltips/TooltipView.h"
#include "platform/engine/BaseRenderer.h"
#include "platform/engine/Camera.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogConsole.h"
#include "platform/engine/Material.h"
#include "platform/engine/MemoTemplate.h"
#include "platform/engine/Random.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TemplateCatalog.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/SortingLayer.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/TextSpriteAsset.h"
#include "platform/tween/Tweens.h"
#include "sdk/core/localization/Localization.h"

namespace Game {
namespace {

namespace Tween = Platform::Tween;
using Lanmere::Corvane::Tools::Localization;
using Platform::Engine::CanvasGroup;
using Platform::Engine::Color;
using Platform::Engine::GameObject;
using Platform::Engine::Image;
using Platform::Engine::ObjectRef;
using Platform::Engine::RectTransform;
using Platform::Engine::Sprite;
using Platform::Engine::Text;
using Platform::Engine::Texture2D;
using Platform::Engine::Vector2;

constexpr Color BACKDROP_COLOR{0.09f, 0.12f, 0.2f, 1};        // night over the temple
constexpr Color PATH_COLOR{0.3f, 0.34f, 0.45f, 1};
constexpr Color STAGE_DOT_COLOR{0.22f, 0.26f, 0.36f, 1};
constexpr Color CHECK_BG_COLOR{0.38f, 0.66f, 0.42f, 1};        // jade
constexpr Color MARKER_COLOR{0.98f, 0.82f, 0.42f, 1};          // lantern gold
constexpr Color BOX_BOTTOM_COLOR{0.66f, 0.24f, 0.2f, 1};       // lacquer red
constexpr Color BOX_TOP_COLOR{0.8f, 0.32f, 0.24f, 1};
constexpr Color RIBBON_COLOR{0.98f, 0.82f, 0.42f, 1};
constexpr Color BOWL_COLOR{0.42f, 0.31f, 0.24f, 1};            // dark wood
constexpr Color BOWL_RIM_COLOR{0.55f, 0.41f, 0.3f, 1};
constexpr Color TEXT_SOFT_COLOR{0.85f, 0.87f, 0.93f, 1};
constexpr Color POPOVER_COLOR{0.16f, 0.14f, 0.2f, 0.92f};
constexpr Color BUY_BUTTON_COLOR{0.36f, 0.55f, 0.35f, 1};
// Two rows of six; the slot loop in the template relies on six columns a row.
constexpr int BOWL_TILE_SLOTS = 12;
// The number of dots drawn, and also the count used for the last stage's label and for marking the
// whole path as done. It has to agree with the number of stages the game plays.
constexpr int PATH_STAGE_COUNT = 9;
constexpr float PATH_STAGE_SPACING = 38;

void PopupText(Text* text, const std::string& value) {
    if (text != nullptr) text->SetText(value);
}

// The search goes on behind the inserted text, so a replacement that itself holds the marker is
// not expanded again and the loop ends. Replacing @ by @@ in "a@b" gives "a@@b".
std::string PopupReplace(std::string text, char what, const std::string& with) {
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) text.replace(at, 1, with);
    return text;
}

// The picture a text's "<sprite index=0>" tag draws inline.
std::shared_ptr<const Platform::Engine::TextSpriteAsset> PopupInlineIcon(std::string_view icon) {
    return std::make_shared<Platform::Engine::TextSpriteAsset>(Platform::Engine::TextSpriteAsset{{std::string(icon), TemplateIcons::Icon(icon)}});
}

std::shared_ptr<Sprite> PopupRound(int diameter) { return Sprite::Create(Texture2D::Circle(diameter)); }
std::shared_ptr<Sprite> PopupRounded(int width, int height, int radius) { return Sprite::Create(Texture2D::RoundedRectangle(width, height, radius)); }

Image& PopupPicture(GameObject& parent, const std::string& name, Vector2 position, Vector2 size, Color color, std::shared_ptr<Sprite> sprite = {}) {
    RectTransform& rect = TemplateLayout::Centred(parent, name, position, size);
    Image& image = rect.GetGameObject().AddComponent<Image>();
    image.SetColor(color);
    // Pictures let taps through; otherwise a decoration drawn over a button would swallow them.
    // Parts that should take taps switch this back on or use an Image of their own.
    image.SetRaycastTarget(false);
    if (sprite != nullptr) image.SetSprite(std::move(sprite));
    return image;
}

// The group fills its parent, so positions inside nested groups share the panel's centre. That is
// why the path and the stage marker, which sit in different groups, can both use y = 214.
CanvasGroup& PopupGroup(GameObject& parent, const std::string& name) {
    GameObject& object = TemplateLayout::TemplateChild(parent, name);
    TemplateLayout::Stretch(object.AddComponent<RectTransform>());
    return object.AddComponent<CanvasGroup>();
}

RoundedButtonView& PopupTextButton(GameObject& parent, const std::string& name, Vector2 position, Vector2 size, Color color, int fontSize) {
    RectTransform& rect = TemplateLayout::Centred(parent, name, position, size);
    GameObject& object = rect.GetGameObject();
    Image& fill = object.AddComponent<Image>();
    fill.SetColor(color);
    // A radius of half the height makes the ends round: the 240 × 64 play button gets a radius of
    // 32.
    fill.SetSprite(PopupRounded(static_cast<int>(size.x), static_cast<int>(size.y), static_cast<int>(size.y / 2)));
    auto& button = object.AddComponent<Lanmere::Tandrel::View::Button>();
    Text& label = TemplateLayout::AddText(object, "Label", {0, 0}, {1, 1}, "", fontSize);
    auto& view = object.AddComponent<RoundedButtonView>();
    // One rectangle serves as the button itself and as its background, so resizing the view
    // resizes the fill and the tap area together.
    view.selfRectTransform = &rect;
    view.backGroundRectTransform = &rect;
    view.backgroundColorImage = &fill;
    view.button = &button;
    view.buttonText = &label;
    return view;
}

// A stage of the path: a dot, and over it the checkmark (jade disc and check) shown once done.
SingleStageIndicator& PathStageIndicator(GameObject& path, int index) {
    // Centres the row on the path: with nine stages 38 apart, index 0 lies at -152, index 4 at 0
    // and index 8 at 152.
    const float x = (static_cast<float>(index) - (PATH_STAGE_COUNT - 1) / 2.0f) * PATH_STAGE_SPACING;
    Image& dot = PopupPicture(path, "Stage" + std::to_string(index), {x, 0}, {26, 26}, STAGE_DOT_COLOR, PopupRound(26));
    GameObject& stage = dot.GetGameObject();
    auto& indicator = stage.AddComponent<SingleStageIndicator>();
    GameObject& checkmark = TemplateLayout::TemplateChild(stage, "Checkmark");
    TemplateLayout::Stretch(checkmark.AddComponent<RectTransform>());
    indicator.checkmark = &checkmark;
    indicator.checkmarkBg = &PopupPicture(checkmark, "CheckmarkBg", {0, 0}, {26, 26}, CHECK_BG_COLOR, PopupRound(26));
    indicator.checkmarkIcon = &PopupPicture(checkmark, "CheckmarkIcon", {0, 0}, {16, 16}, {1, 1, 1, 1}, TemplateIcons::Icon("check"));
    // The dot starts without its checkmark, which shows once the stage is marked as done.
    checkmark.SetActive(false);
    return indicator;
}

// A gift box: the base, the lid with its ribbon, and the three looks over them (a lock while
// locked, a golden ring while it waits to be opened, a check and a dark veil once claimed).
MiniGameGiftBoxView& PathGiftBox(GameObject& row, int index, TooltipView& tooltip) {
    // The three boxes lie at x = -112, 0 and 112, each 76 wide, which leaves 36 units between
    // them.
    RectTransform& rect = TemplateLayout::Centred(row, "GiftBox" + std::to_string(index), {(static_cast<float>(index) - 1) * 112, 0}, {76, 76});
    GameObject& object = rect.GetGameObject();
    Image& hit = object.AddComponent<Image>();
    // Invisible but a tap target. The visible parts of the box let taps through, so this picture
    // makes the whole square answer, including the gaps around the lid.
    hit.SetColor({1, 1, 1, 0});
    hit.SetRaycastTarget(true);
    auto& box = object.AddComponent<MiniGameGiftBoxView>();
    box.giftBoxButton = &object.AddComponent<Lanmere::Tandrel::View::Button>();
    // Added before the base and the lid, so the ring is drawn behind them and shows as a glow
    // around the box.
    Image& unlockedRing = PopupPicture(object, "UnlockedState", {0, 0}, {76, 76}, {MARKER_COLOR.r, MARKER_COLOR.g, MARKER_COLOR.b, 0.5f}, PopupRound(76));
    box.unlockedState = &unlockedRing.GetGameObject();
    Image& bottom = PopupPicture(object, "BoxBottom", {0, -10}, {52, 40}, BOX_BOTTOM_COLOR, PopupRounded(52, 40, 6));
    box.boxBottomRt = bottom.GetRectTransform();
    PopupPicture(bottom.GetGameObject(), "Ribbon", {0, 0}, {10, 40}, RIBBON_COLOR);
    // The lid is a picture of its own, with its ribbon as a child, so that the claim can turn and
    // raise it while the base stays in place.
    Image& top = PopupPicture(object, "BoxTop", {0, 14}, {60, 16}, BOX_TOP_COLOR, PopupRounded(60, 16, 4));
    box.boxTopRt = top.GetRectTransform();
    box.boxTopImage = &top;
    PopupPicture(top.GetGameObject(), "Ribbon", {0, 0}, {10, 16}, RIBBON_COLOR);
    GameObject& locked = TemplateLayout::TemplateChild(object, "LockedState");
    TemplateLayout::Stretch(locked.AddComponent<RectTransform>());
    PopupPicture(locked, "Lock", {24, -26}, {22, 22}, {1, 1, 1, 0.9f}, TemplateIcons::Icon("lock"));
    box.lockedState = &locked;
    GameObject& claimed = TemplateLayout::TemplateChild(object, "ClaimedState");
    TemplateLayout::Stretch(claimed.AddComponent<RectTransform>());
    PopupPicture(claimed, "Veil", {0, -10}, {52, 40}, {0, 0, 0, 0.45f}, PopupRounded(52, 40, 6));
    PopupPicture(claimed, "Check", {24, -26}, {22, 22}, CHECK_BG_COLOR, TemplateIcons::Icon("check"));
    box.claimedState = &claimed;
    // All boxes share one tooltip; each one moves it to its own place when it opens it.
    box.tooltipView = &tooltip;
    box.rewardHolderTemplate = &KoiRewardHolderView::MakeTemplate();
    // Sets the template's objects to the locked look, so that clones start with the look that
    // matches their default state.
    box.SetState(MiniGameGiftBoxView::GiftBoxState::Locked);
    return box;
}

// The bowl's tile: a flat picture (a unit square drawn at the tile's scale) whose first material
// takes the tile's face.
const CardUI& BowlTileTemplate() {
    GameObject& tile = GameObject::CreateTemplate("BowlTile");
    auto& mesh = tile.AddComponent<Platform::Engine::MeshRenderer>();
    auto face = std::make_shared<Platform::Engine::Material>("BowlTile");
    mesh.SetSharedMaterials({face});
    // The order is relative to the popup: LiftRenderers later adds the popup's own order to it.
    mesh.SetSortingOrder(2);
    auto& card = tile.AddComponent<CardUI>();
    card.cardMeshRenderer = &mesh;
    return card;
}

// Builds the whole hierarchy and stores plain pointers to its parts in the view. Parts made later
// are drawn over earlier ones, so the order of the blocks matters: menu, gameplay, then the
// overlays. A new part held by the view also has to be added to the copy constructor and to
// RemapReferences, or clones will miss it or go on using the template's.
MiniGamePopupView& MakeMiniGameTemplate() {
    using namespace TemplateLayout;
    GameObject& root = GameObject::CreateTemplate("MiniGamePopupView");
    Stretch(root.AddComponent<RectTransform>());
    auto& view = root.AddComponent<MiniGamePopupView>();
    Image& backdrop = AddImage(root, "Backdrop", {0, 0}, {1, 1}, BACKDROP_COLOR);
    backdrop.SetRaycastTarget(true);   // the menu below takes no taps

    // The phone-sized panel, scaled down to fit a shorter or narrower window.
    RectTransform& fit = Centred(root, "PanelFit", {0, 0}, {390, 844});
    fit.GetGameObject().AddComponent<FitInParent>();
    RectTransform& panel = Centred(fit.GetGameObject(), "Panel", {0, 0}, {390, 844});
    view.panel = &panel;
    view.animatedBgRect = &panel;
    GameObject& panelObject = panel.GetGameObject();
    CanvasGroup& main = PopupGroup(panelObject, "MainPanel");
    view.mainPanelCanvasGroup = &main;
    GameObject& mainObject = main.GetGameObject();

    // The menu side.
    CanvasGroup& menu = PopupGroup(mainObject, "Menu");
    view.menuCanvasGroup = &menu;
    GameObject& menuObject = menu.GetGameObject();
    view.headerText = &CentredText(menuObject, "Title", {0, 350}, {340, 40}, 30);
    view.timerText = &CentredText(menuObject, "Timer", {0, 314}, {340, 24}, 16);
    view.timerText->SetColor(TEXT_SOFT_COLOR);
    view.timerText->SetSpriteAsset(PopupInlineIcon("clock"));   // the clock before the time left
    CanvasGroup& stageHolder = PopupGroup(menuObject, "StageHolder");
    view.stageHolderCG = &stageHolder;
    view.stageText = &CentredText(stageHolder.GetGameObject(), "Stage", {0, 270}, {300, 32}, 22);

    RectTransform& pathRect = Centred(menuObject, "StagePath", {0, 214}, {PATH_STAGE_SPACING * PATH_STAGE_COUNT, 30});
    GameObject& path = pathRect.GetGameObject();
    // The line spans the eight gaps between nine dots, 8 × 38 = 304, so it ends at the centres of
    // the first and last dot.
    PopupPicture(path, "PathLine", {0, 0}, {PATH_STAGE_SPACING * (PATH_STAGE_COUNT - 1), 4}, PATH_COLOR);
    auto& holder = path.AddComponent<MiniGameStageUIHolder>();
    for (int i = 0; i < PATH_STAGE_COUNT; ++i) holder.singleStageIndicators.push_back(&PathStageIndicator(path, i));
    view.stageUIHolder = &holder;
    // The marker has a group of its own so that it can fade apart from the dots it moves over.
    CanvasGroup& selection = PopupGroup(menuObject, "SelectionIndicator");
    view.selectionIndicatorCG = &selection;
    Image& marker = PopupPicture(selection.GetGameObject(), "StageIndicator", {0, 214}, {36, 36}, MARKER_COLOR, PopupRound(36));
    view.stageIndicator = marker.GetRectTransform();
    view.stageIndicatorImage = &marker;
    // A child of the marker, so it travels along with it; the quarter turn makes the icon point
    // down at the stage. Its height of 30 is also the resting height that StartIndicatorAnimation
    // and ApplyMode put it back to.
    Image& arrow = PopupPicture(marker.GetGameObject(), "Arrow", {0, 30}, {14, 14}, MARKER_COLOR, TemplateIcons::Icon("play"));
    arrow.GetRectTransform()->SetLocalRotationZ(-90);
    view.arrowIndicator = arrow.GetRectTransform();
    view.stageIndicatorArrowImage = &arrow;

    // Made before the boxes because each box takes a pointer to it, and moved behind them in the
    // child order afterwards.
    RectTransform& tooltipRect = Centred(menuObject, "Tooltip", {0, 0}, {10, 10});
    GameObject& tooltipObject = tooltipRect.GetGameObject();
    tooltipObject.AddComponent<CanvasGroup>();
    Image& body = PopupPicture(tooltipObject, "Body", {0, 0}, {60, 40}, POPOVER_COLOR, PopupRounded(60, 40, 10));
    RectTransform& content = Centred(body.GetGameObject(), "Content", {0, 0}, {10, 10});
    Image& tip = PopupPicture(tooltipObject, "Tip", {0, 0}, {16, 10}, POPOVER_COLOR);
    auto& tooltip = tooltipObject.AddComponent<TooltipView>();
    tooltip.bg = body.GetRectTransform();
    tooltip.contentRoot = &content;
    tooltip.tip = tip.GetRectTransform();
    view.tooltipView = &tooltip;

    RectTransform& boxRow = Centred(menuObject, "GiftBoxes", {0, 126}, {340, 80});
    for (int i = 0; i < 3; ++i) view.giftBoxViews.push_back(&PathGiftBox(boxRow.GetGameObject(), i, tooltip));
    tooltipRect.GetGameObject().SetParent(&menuObject);   // drawn over the boxes

    view.descriptionText = &CentredText(menuObject, "Description", {0, 48}, {330, 60}, 17);
    view.descriptionText->SetColor(TEXT_SOFT_COLOR);

    // The bowl: an oval of dark wood with twelve tile places in two rows.
    Image& bowl = PopupPicture(menuObject, "Bowl", {0, -96}, {280, 110}, BOWL_COLOR, PopupRounded(280, 110, 48));
    view.bowlImage = &bowl;
    GameObject& bowlObject = bowl.GetGameObject();
    PopupPicture(bowlObject, "Rim", {0, 40}, {250, 14}, BOWL_RIM_COLOR, PopupRounded(250, 14, 7));
    auto& tiles = bowlObject.AddComponent<MinigamePopupAnimationController>();
    tiles.tileTemplate = &BowlTileTemplate();
    for (int i = 0; i < BOWL_TILE_SLOTS; ++i) {
        const int row = i / 6, column = i % 6;
        RectTransform& slot = Centred(bowlObject, "TileSlot" + std::to_string(i),
                                      {(static_cast<float>(column) - 2.5f) * 38 + (row == 1 ? 8.0f : 0.0f), row == 0 ? 8.0f : -28.0f}, {30, 30});
        tiles.tileSlots.push_back(&slot.GetGameObject());
    }
    for (int kind = 0; kind < CardMiniGameTemplate::CARD_KIND_COUNT; ++kind) {
        auto face = std::make_shared<MinigameCardData>();
        // Card ids start at 1 while the picture files start at 0, so id 1 uses Face0.
        face->cardID = kind + 1;
        face->frontTexture = Texture2D::Load("MiniGame/CardFaces/Face" + std::to_string(kind));
        tiles.basketCardData.push_back(std::move(face));
    }
    tiles.miniGamePopupView = &root;
    tiles.tileCount = 0;
    view.basketTilesAnimationController = &tiles;
    CanvasGroup& badge = PopupGroup(menuObject, "Badge");
    view.badgeCG = &badge;
    PopupPicture(badge.GetGameObject(), "BadgeBg", {118, -40}, {64, 30}, POPOVER_COLOR, PopupRounded(64, 30, 15));
    PopupPicture(badge.GetGameObject(), "BadgeIcon", {100, -40}, {20, 20}, {1, 1, 1, 1}, TemplateIcons::Icon("stones"));
    view.badgeTileCountText = &CentredText(badge.GetGameObject(), "BadgeCount", {128, -40}, {40, 26}, 17);

    CanvasGroup& popover = PopupGroup(menuObject, "Popover");
    view.popoverCanvasGroup = &popover;
    PopupPicture(popover.GetGameObject(), "PopoverBg", {0, -190}, {300, 44}, POPOVER_COLOR, PopupRounded(300, 44, 14));
    view.popoverText = &CentredText(popover.GetGameObject(), "PopoverText", {0, -190}, {290, 40}, 16);

    CanvasGroup& cost = PopupGroup(menuObject, "PlayCost");
    view.playCostCG = &cost;
    view.requirementText = &CentredText(cost.GetGameObject(), "Requirement", {0, -236}, {300, 30}, 18);
    view.requirementText->SetSpriteAsset(PopupInlineIcon("stones"));   // the stone after the cost
    CanvasGroup& play = PopupGroup(menuObject, "PlayButton");
    view.playButtonCG = &play;
    // The colour comes from the view's own tuning value, so the template looks the same as the
    // enabled state set later by InitializeView.
    view.playButtonView = &PopupTextButton(play.GetGameObject(), "Play", {0, -300}, {240, 64}, view.playButtonEnabledColor, 26);
    view.playButtonPulseImage = view.playButtonView->backgroundColorImage;
    tiles.targetTransform = &view.playButtonView->GetGameObject();
    tiles.playButtonRt = view.playButtonView->selfRectTransform;

    // The gameplay side: the stage at the top, the moves and the buy panel at the bottom.
    CanvasGroup& gameplay = PopupGroup(mainObject, "Gameplay");
    view.gameplayCanvasGroup = &gameplay;
    GameObject& gameplayObject = gameplay.GetGameObject();
    view.gameplayStageText = &CentredText(gameplayObject, "GameplayStage", {0, 330}, {300, 36}, 26);
    view.gameplayMoveLeftText = &CentredText(gameplayObject, "MovesLabel", {0, -268}, {200, 26}, 18);
    view.gameplayMoveLeftText->SetColor(TEXT_SOFT_COLOR);
    view.gameplayMoveLeftCountText = &CentredText(gameplayObject, "MovesCount", {0, -306}, {200, 48}, 40);
    // Covers the lower 30 % of the gameplay side, behind the buy button.
    view.extraMoveShadow = &AddImage(gameplayObject, "ExtraMoveShadow", {0, 0}, {1, 0.3f}, {0, 0, 0, 0.5f});
    CanvasGroup& buy = PopupGroup(gameplayObject, "BuyExtraMovePanel");
    view.buyExtraMovePanelCG = &buy;
    GameObject& buyObject = buy.GetGameObject();
    view.buyExtraMovementButton = &PopupTextButton(buyObject, "BuyExtraMove", {0, -350}, {220, 58}, BUY_BUTTON_COLOR, 22);
    view.payForExtraMovementText = view.buyExtraMovementButton->buttonText;
    // A second label on the same button. SetBuyExtraMoveActive shows either the coin price or this
    // one, and ResizeBuyButton fits the button to the one shown.
    view.watchAdsForMovementText = &CentredText(view.buyExtraMovementButton->GetGameObject(), "WatchAd", {0, 0}, {220, 58}, 22);
    view.payForExtraMovementText->SetSpriteAsset(PopupInlineIcon("coin"));
    view.watchAdsForMovementText->SetSpriteAsset(PopupInlineIcon("rewarded"));
    CoinHolderView& coins = CoinHolderView::Create(buyObject, "CoinHolder");
    if (RectTransform* rect = coins.SelfRectTransform()) {
        rect->SetAnchors({1, 1}, {1, 1});
        // The pivot lies on the right edge, so the holder grows to the left as the amount gets
        // longer. Its right edge stays 64 units inside the panel's, clear of the close button,
        // whose centre is 35 units from that edge.
        rect->SetPivot({1, 0.5f});
        rect->SetAnchoredPosition({-64, -44});
    }
    view.coinHolderView = &coins;

    // Over everything: the stage-complete band, the success picture and the fail overlay.
    CanvasGroup& stageSuccess = PopupGroup(panelObject, "StageSuccess");
    view.stageSuccessCanvasGroup = &stageSuccess;
    // A shared template and not a part of this hierarchy: PlayStageRibbon makes a new copy of it
    // for each message.
    view.stageFeedbackMessageView = &GameplayFeedbackMessageView::Template();
    CanvasGroup& success = PopupGroup(panelObject, "Success");
    view.successCanvasGroup = &success;
    view.successImage = &PopupPicture(success.GetGameObject(), "SuccessImage", {0, 40}, {180, 180}, MARKER_COLOR, TemplateIcons::Icon("star"));
    view.successText = &CentredText(success.GetGameObject(), "SuccessText", {0, -90}, {340, 40}, 28);
    CanvasGroup& fail = PopupGroup(panelObject, "FailOverlay");
    view.failOverlayCanvasGroup = &fail;
    AddImage(fail.GetGameObject(), "FailBg", {0, 0}, {1, 1}, {0, 0, 0, 0.6f});
    view.failMessageText = &CentredText(fail.GetGameObject(), "FailMessage", {0, 40}, {320, 40}, 28);
    view.failReturnButton = &PopupTextButton(fail.GetGameObject(), "Return", {0, -40}, {200, 56}, view.playButtonEnabledColor, 22);

    // The close button at the top right.
    view.closeButton = &MakeRoundCloseButton(panelObject, {160, 388}, {1, 1, 1, 1});
    return view;
}

}  // namespace

// Builds a fresh template at each call, unlike Template, which builds one and hands out the same
// one afterwards.
MiniGamePopupView& MiniGamePopupView::MakeTemplate() { return MakeMiniGameTemplate(); }

const MiniGamePopupView& MiniGamePopupView::Template() { return Platform::Engine::MemoTemplate<&MakeMiniGameTemplate>(); }

// Copies the wired parts and the tuning values; the view model, board, modes and tweens start
// empty. The pointers still name the template's parts until RemapReferences replaces them. The
// ambient track is loaded anew instead of being copied from the other view.
MiniGamePopupView::MiniGamePopupView(const MiniGamePopupView& other)
    : Cloneable(other),
      requirementText(other.requirementText),
      headerText(other.headerText),
      timerText(other.timerText),
      stageText(other.stageText),
      descriptionText(other.descriptionText),
      badgeTileCountText(other.badgeTileCountText),
      gameplayMoveLeftCountText(other.gameplayMoveLeftCountText),
      gameplayMoveLeftText(other.gameplayMoveLeftText),
      gameplayStageText(other.gameplayStageText),
      watchAdsForMovementText(other.watchAdsForMovementText),
      payForExtraMovementText(other.payForExtraMovementText),
      popoverText(other.popoverText),
      failMessageText(other.failMessageText),
      successText(other.successText),
      stageHolderCG(other.stageHolderCG),
      playCostCG(other.playCostCG),
      selectionIndicatorCG(other.selectionIndicatorCG),
      playButtonCG(other.playButtonCG),
      badgeCG(other.badgeCG),
      menuCanvasGroup(other.menuCanvasGroup),
      gameplayCanvasGroup(other.gameplayCanvasGroup),
      successCanvasGroup(other.successCanvasGroup),
      popoverCanvasGroup(other.popoverCanvasGroup),
      stageSuccessCanvasGroup(other.stageSuccessCanvasGroup),
      buyExtraMovePanelCG(other.buyExtraMovePanelCG),
      failOverlayCanvasGroup(other.failOverlayCanvasGroup),
      mainPanelCanvasGroup(other.mainPanelCanvasGroup),
      stageFeedbackMessageView(other.stageFeedbackMessageView),
      playButtonView(other.playButtonView),
      buyExtraMovementButton(other.buyExtraMovementButton),
      failReturnButton(other.failReturnButton),
      stageUIHolder(other.stageUIHolder),
      basketTilesAnimationController(other.basketTilesAnimationController),
      stageIndicator(other.stageIndicator),
      arrowIndicator(other.arrowIndicator),
      coinHolderView(other.coinHolderView),
      extraMoveShadow(other.extraMoveShadow),
      bowlImage(other.bowlImage),
      giftBoxViews(other.giftBoxViews),
      tooltipView(other.tooltipView),
      successImage(other.successImage),
      stageIndicatorImage(other.stageIndicatorImage),
      stageIndicatorArrowImage(other.stageIndicatorArrowImage),
      playButtonPulseImage(other.playButtonPulseImage),
      bowlSettleOffsetY(other.bowlSettleOffsetY),
      bowlSettleScaleFrom(other.bowlSettleScaleFrom),
      bowlSettleDuration(other.bowlSettleDuration),
      bowlSettleRotationX(other.bowlSettleRotationX),
      bowlSettleRotationY(other.bowlSettleRotationY),
      bowlSettleRotationZ(other.bowlSettleRotationZ),
      bowlSettleEase(other.bowlSettleEase),
      playButtonEnabledColor(other.playButtonEnabledColor),
      playButtonDisabledColor(other.playButtonDisabledColor),
      playButtonTextEnabledColor(other.playButtonTextEnabledColor),
      playButtonTextDisabledColor(other.playButtonTextDisabledColor),
      slideColors(other.slideColors),
      _ambientTrack(CompoundTrack::Load(AMBIENT_TRACK)) {}

// Changes alpha, interaction and tap blocking together. A group that only had its alpha set to 0
// would go on catching taps meant for what lies beneath it.
void MiniGamePopupView::SetGroupVisible(CanvasGroup* group, bool visible) {
    if (group == nullptr) return;
    group->SetAlpha(visible ? 1.0f : 0.0f);
    group->SetInteractable(visible);
    group->SetBlocksRaycasts(visible);
}

void MiniGamePopupView::Keep(Tween::Sequence sequence) {
    // Ended sequences are dropped whenever a new one comes in, so the list stays about as long as
    // the number that really run. What remains is killed in OnDestroy.
    std::erase_if(_running, [](const Tween::Sequence& running) { return !running.IsActive(); });
    _running.push_back(std::move(sequence));
}

void MiniGamePopupView::Keep(Tween::Tween tween) {
    std::erase_if(_calls, [](const Tween::Tween& running) { return !running.IsActive(); });
    _calls.push_back(std::move(tween));
}

// Made on first use from the parts and the board as they are at that moment. It keeps the board it
// was given, so it has to be reset whenever the board is replaced; InitializeView and OnDisable do
// that.
MinigamePopupAnimation& MiniGamePopupView::Animation() {
    if (_animation == nullptr) {
        MinigamePopupAnimationModel model;
        model.headerText = headerText;
        model.timerText = timerText;
        model.stageText = stageText;
        model.descriptionText = descriptionText;
        model.moveCountText = gameplayMoveLeftCountText;
        model.moveLabelText = gameplayMoveLeftText;
        model.gameplayStageText = gameplayStageText;
        model.stageIndicator = stageIndicator;
        model.arrowIndicator = arrowIndicator;
        // The close button is held as a general button. If it is not an icon button, the model
        // goes without an icon and the close icon is left out of the animations.
        if (auto* icon = dynamic_cast<IconButtonView*>(closeButton)) model.closeIconImage = icon->iconImage;
        model.stageHolderCG = stageHolderCG;
        model.selectionIndicatorCG = selectionIndicatorCG;
        model.playCostCG = playCostCG;
        model.playButtonCG = playButtonCG;
        model.badgeCG = badgeCG;
        model.menuCanvasGroup = menuCanvasGroup;
        model.gameplayCanvasGroup = gameplayCanvasGroup;
        model.buyExtraMovePanelCG = buyExtraMovePanelCG;
        model.successCanvasGroup = successCanvasGroup;
        model.stageIndicatorImage = stageIndicatorImage;
        model.stageIndicatorArrowImage = stageIndicatorArrowImage;
        model.successImage = successImage;
        model.successText = successText;
        model.board = _gameControllerInstance.Get();
        model.previousStageText = _previousStageText;
        model.lastStageText = _lastStageText;
        // The callbacks are stored in an object the view owns, but they may be run from a tween,
        // so they check that the view still exists.
        const ObjectRef<MiniGamePopupView> self(this);
        model.showTiles = [self] {
            if (self && self.Get()->basketTilesAnimationController != nullptr) self.Get()->basketTilesAnimationController->ShowTiles();
        };
        model.fadeInGiftBoxGlows = [self] {
            if (self) self.Get()->FadeAllGiftboxVFX(true);
        };
        _animation = std::make_unique<MinigamePopupAnimation>(std::move(model));
    }
    return *_animation;
}

void MiniGamePopupView::InitializeView(const MiniGamePopupViewModel& viewModel) {
    _viewModel = viewModel;
    // Used up once. While it is set, the Opening mode skips its animation, and the first return to
    // the menu shows the groups at once and clears it.
    _allStagesFlag = viewModel.ShouldAnimateAllStagesComplete;
    if (basketTilesAnimationController != nullptr) {
        basketTilesAnimationController->SetSoundManager(viewModel.SoundManager);
        basketTilesAnimationController->SetHapticProvider(viewModel.HapticProvider);
    }
    _playButtonStateColorData = ButtonStateColorData(playButtonEnabledColor, playButtonDisabledColor, playButtonTextEnabledColor,
                                                     playButtonTextDisabledColor);
    SetGroupVisible(failOverlayCanvasGroup, false);
    SetGroupVisible(successCanvasGroup, false);
    SetGroupVisible(stageSuccessCanvasGroup, false);
    if (popoverCanvasGroup != nullptr) popoverCanvasGroup->SetAlpha(0);

    PopupText(headerText, Localization::GetText(TITLE_KEY));
    // The ordinary description is picked at random from a set of numbered texts; the completed
    // path has a text of its own.
    PopupText(descriptionText, viewModel.ShouldAnimateAllStagesComplete
                                  ? Localization::GetText(COMPLETE_DESCRIPTION_KEY)
                                  : Localization::GetText(DESCRIPTION_KEY + std::to_string(Platform::Engine::Random::Range(0, 3))));
    PopupText(stageText, viewModel.StageText);
    PopupText(timerText, TIMER_ICON_TEXT + viewModel.TimerText);
    PopupText(requirementText, viewModel.RequirementText);
    // Both texts have to be set before the first call of Animation() below, which copies them into
    // its model.
    _previousStageText = viewModel.PreviousStageText();
    _lastStageText = Localization::GetText(STAGE_KEY) + " " + std::to_string(PATH_STAGE_COUNT);
    UpdateBadgeTileCount(viewModel.CurrentTempleStoneCount);
    // Stages count from 0 inside and from 1 on screen: index 0 fills the @ with 1.
    PopupText(gameplayStageText, PopupReplace(Localization::GetText(STAGE_TEXT_KEY), '@', std::to_string(viewModel.StageDefinition.StageIndex + 1)));
    PopupText(gameplayMoveLeftText, Localization::GetText(MOVES_TEXT_KEY));
    PopupText(gameplayMoveLeftCountText, std::to_string(viewModel.MoveCount));
    // Remembered so that an update with the same count does not play the digit swap.
    _lastDisplayedMoveCount = viewModel.MoveCount;

    if (playButtonView != nullptr) {
        BaseTextButtonModel button;
        button.Text = viewModel.PlayButtonText;
        // The handlers below capture copies of the callback and the service pointers, not the
        // view, so they work without reaching into it.
        const auto click = viewModel.OnPlayButtonClicked;
        button.OnClick = Lanmere::Tandrel::Listener<void()>::FromCallable([click] { if (click) click(); }, "MiniGamePlay");
        SoundManager* sound = viewModel.SoundManager;
        BasePlatformHapticProvider* haptics = viewModel.HapticProvider;
        button.OnPress = Lanmere::Tandrel::Listener<void()>::FromCallable(
            [sound, haptics] {
                if (sound != nullptr) sound->PlayButtonPressed();
                if (haptics != nullptr) haptics->PlayHaptic(VibrationType::Medium);
            },
            "MiniGamePlayPress");
        button.OnRelease = Lanmere::Tandrel::Listener<void()>::FromCallable(
            [sound] {
                if (sound != nullptr) sound->PlayButtonReleased();
            },
            "MiniGamePlayRelease");
        button.RippleColor = {0.341f, 0.173f, 0.098f, 1};
        button.ButtonVFXData = ButtonVFXData{vfxConfig, mainCamera};
        button.ColorData = {playButtonEnabledColor, playButtonTextEnabledColor};
        playButtonView->InitializeButton(button);
    }

    BuildGameplay(viewModel.HasActiveBoard);
    // Reset after the new board is built and before ShowMenuMode, which asks for the animation
    // again; the other way round it would keep working with the previous board.
    _animation.reset();
    ShowMenuMode(MiniGamePopupMode::Opening);
    // Comes after InitializeButton, which has set the enabled colours; a button that cannot be
    // played is recoloured here.
    SetPlayButtonInteractable(viewModel.IsPlayButtonEnabled, true);
    if (stageUIHolder != nullptr) {
        stageUIHolder->MarkCompletedStages(viewModel.StageDefinition.StageIndex, viewModel.ShouldAnimateStageAdvance, 0);
        SoundManager* sound = viewModel.SoundManager;
        // The tick is delayed so that it sounds during the checkmark's animation and not when the
        // popup appears.
        if (viewModel.ShouldAnimateStageAdvance && sound != nullptr) Keep(Tween::DelayedCall(0.85f, [sound] { sound->PlayTick(); }));
    } else if (stageIndicator != nullptr) {
        stageIndicator->GetGameObject().SetActive(false);
    }
    if (viewModel.ShouldAnimateStageAdvance) {
        Tween::Sequence sequence = Tween::NewSequence();
        sequence.Append(Animation().FadeOutPreviousStageText(0));
        sequence.Join(Animation().AnimateStageIndicatorFadeOut(0));
        sequence.AppendInterval(0.15f);
        // The marker moves on by itself only when nothing else comes first. With a gift to claim
        // or the whole path complete, the sequence ends after the old stage has faded, and the
        // rest is left to a later call.
        if (!viewModel.HasPendingGiftClaim && !viewModel.ShouldAnimateAllStagesComplete) {
            const ObjectRef<MiniGamePopupView> self(this);
            sequence.AppendCallback([self] {
                if (self) self.Get()->ShowStageAdvanceAnimations();
            });
        }
        Keep(sequence);
    }
}

void MiniGamePopupView::SetPlayButtonInteractable(bool canPlay, bool updateVisualState) {
    if (_viewModel) _viewModel->IsPlayButtonEnabled = canPlay;
    if (playButtonView == nullptr) return;
    // The button keeps taking taps even when play is not possible; only its colours change. The
    // click callback therefore still runs and can tell the player what is missing.
    playButtonView->SetInteractable(true);
    if (updateVisualState) playButtonView->SetButtonVisualState(canPlay, _playButtonStateColorData);
}

void MiniGamePopupView::UpdateRequirement(const std::string& text) {
    if (_viewModel) _viewModel->RequirementText = text;
    PopupText(requirementText, text);
}

void MiniGamePopupView::RefreshPlayLabel(const std::string& label) {
    if (_viewModel) _viewModel->PlayButtonText = label;
    // Sets the label alone, without initialising the button again, so its listeners and colours
    // stay as they are.
    if (playButtonView != nullptr && playButtonView->buttonText != nullptr) playButtonView->buttonText->SetText(label);
}

// Null when there is no board or when it has been destroyed, so callers test the result each time
// instead of storing it.
MiniGameGameController* MiniGamePopupView::BoardController() const {
    GameObject* board = _gameControllerInstance.Get();
    return board != nullptr ? board->GetComponent<MiniGameGameController>() : nullptr;
}

void MiniGamePopupView::EnableGameplayInput(bool enabled) {
    if (MiniGameGameController* board = BoardController()) board->SetInputEnabled(enabled);
}

void MiniGamePopupView::UpdateAttemptCount(std::int32_t attempts) {
    if (_viewModel) _viewModel->StageAttemptCount = attempts;
}

void MiniGamePopupView::FitBoard(GameObject& board) const {
    if (!_viewModel) return;
    const Platform::Engine::Camera* camera = Platform::Engine::Camera::Main();
    const float ortho = camera != nullptr ? camera->OrthographicSize() : 5.0f;
    const float screenHeight = static_cast<float>(std::max(1, Platform::Engine::Screen::Height()));
    // Canvas units per world unit: the popup's canvas is as high as the screen.
    const float canvasHeight = panel != nullptr ? std::max(1.0f, panel->WorldRect().height) : screenHeight;
    // The screen height cancels out, leaving the canvas height over the world height the camera
    // sees: 844 / (2 × 5) = 84.4.
    const float perUnit = screenHeight / (2 * ortho) * (canvasHeight / screenHeight);
    const MiniGameGameController* controller = board.GetComponent<MiniGameGameController>();
    const Vector2 spacing = controller != nullptr ? controller->cardSpacing : Vector2{1.95f, 2.35f};
    const float width = (spacing.x * static_cast<float>(std::max(1, _viewModel->StageDefinition.Columns) - 1) + 1.7f) * perUnit;
    const float height = (spacing.y * static_cast<float>(std::max(1, _viewModel->StageDefinition.Rows) - 1) + 2.1f) * perUnit;
    // The smaller ratio wins, so both sides fit and the cards keep their proportions. The limit of
    // 1 means a small board is not enlarged.
    const float scale = std::min({1.0f, BOARD_MAX_WIDTH / width, BOARD_MAX_HEIGHT / height});
    board.SetLocalScale({scale, scale, 1});
    if (auto* animation = board.GetComponent<MiniGameBoardAnimationController>()) {
        // The zoom animation works from its own stored scales, so they have to follow the fit;
        // otherwise zooming would bring back the unfitted size. The zoomed size is 5 % larger.
        animation->boardOriginalScale = {scale, scale, 1};
        animation->boardZoomedScale = {scale * 1.05f, scale * 1.05f, 1};
    }
}

// Replaces any earlier board with a new one. The cards are set up here only for a board that is
// already paid for; otherwise the board waits for StartGameplaySession or ShowGameplayMode.
void MiniGamePopupView::BuildGameplay(bool initializeBoard) {
    if (GameObject* previous = _gameControllerInstance.Get()) GameObject::Destroy(*previous);
    _gameControllerInstance = ObjectRef<GameObject>();
    _lifted.clear();
    const GameObject* prefab = Platform::Engine::TemplateCatalog::Load(CARD_MINI_GAME_RESOURCE);
    // Without the prefab the popup carries on with its menu alone; code that needs the board finds
    // no controller and does nothing.
    if (prefab == nullptr) {
        Platform::Engine::LogConsole::Warning("MiniGamePopupView: CardMiniGame prefab could not be loaded.");
        return;
    }
    GameObject& board = GameObject::Instantiate(*prefab);
    board.SetPosition({0, 0, MINI_GAME_Z_POS});
    FitBoard(board);
    _gameControllerInstance = ObjectRef<GameObject>(&board);
    if (auto* controller = board.GetComponent<MiniGameGameController>()) {
        controller->SetSoundManager(_viewModel ? _viewModel->SoundManager : nullptr);
        controller->SetHapticProvider(_viewModel ? _viewModel->HapticProvider : nullptr);
        // The board's taps are cast from in front of it, through a camera of its own that maps the
        // screen as the main camera does.
        if (const Platform::Engine::Camera* main = Platform::Engine::Camera::Main()) {
            GameObject& rayObject = GameObject::Create("MiniGameRayCamera");
            rayObject.SetParent(&board);
            const auto at = main->GetGameObject().Position();
            // Set in world space after the parent, so the board's scale does not shift it. It lies
            // 6 units before the board and keeps the main camera's x and y, so a screen point maps
            // to the same world point.
            rayObject.SetPosition({at.x, at.y, MINI_GAME_Z_POS - 6});
            auto& ray = rayObject.AddComponent<Platform::Engine::Camera>();
            ray.SetOrthographicSize(main->OrthographicSize());
            // Disabled so that it draws nothing; it serves only to turn taps into positions. As a
            // child of the board it is destroyed with it.
            ray.SetEnabled(false);
            controller->gameplayCamera = &ray;
            _rayCamera = &rayObject;
        }
    }
    if (auto* animation = board.GetComponent<MiniGameBoardAnimationController>()) animation->SetSoundManager(_viewModel ? _viewModel->SoundManager : nullptr);
    _isGameplayInitialized = false;
    if (!initializeBoard) return;
    const ObjectRef<MiniGamePopupView> self(this);
    const ObjectRef<GameObject> built(&board);
    Keep(Tween::DelayedCall(BOARD_INITIALIZE_DELAY, [self, built] {
        // The board may have been rebuilt during the delay. Comparing it with the one built here
        // keeps an old call from setting up a newer board too early.
        if (self && built && self.Get()->_gameControllerInstance.Get() == built.Get()) self.Get()->InitializeGameplay();
    }));
}

// May be called repeatedly: it returns true at once when the board is set up, and false when there
// is no board or no view model. The flag is set before the controller is called, so a call made
// from inside its callbacks does not start the setup again.
bool MiniGamePopupView::InitializeGameplay() {
    if (_isGameplayInitialized) return true;
    MiniGameGameController* board = BoardController();
    if (board == nullptr || !_viewModel) return false;
    _isGameplayInitialized = true;
    _activeBoardState = board->Initialize(_viewModel->StageDefinition, _viewModel->BoardState, _viewModel->ControllerCallbacks);
    // The controller returns the state it plays with, which is kept in the view model in place of
    // the one passed in.
    _viewModel->BoardState = _activeBoardState;
    LiftBoardRenderers();
    // ApplyMode may have switched to gameplay before the board was set up, so input is enabled
    // here as well.
    if (_hasModeApplied && _currentMode == MiniGamePopupMode::Gameplay) board->SetInputEnabled(true);
    return true;
}

void MiniGamePopupView::LiftBoardRenderers() {
    LiftRenderers(_gameControllerInstance.Get());
    // The bowl's tiles belong to the popup's hierarchy and not to the board's, so the popup is
    // searched as well.
    if (basketTilesAnimationController != nullptr) LiftRenderers(&GetGameObject());
}

void MiniGamePopupView::LiftRenderers(GameObject* root) {
    if (root == nullptr) return;
    // The board and the bowl's tiles are drawn on the popup's layer just above its canvas, so that
    // the popup's fade and backdrop lie under them and popups opened over this one cover them.
    const int layer = Platform::Engine::SortingLayer::NameToId(SortingLayerName());
    const int order = GetSortingLayerData().ViewOrder;
    // References to destroyed objects are dropped first, which keeps the list short over many
    // rounds of tiles.
    std::erase_if(_lifted, [](const auto& lifted) { return !lifted; });
    for (auto* renderer : root->GetComponentsInChildren<Platform::Engine::BaseRenderer>(true)) {
        GameObject& object = renderer->GetGameObject();
        // Each object is lifted once, because the popup's order is added to the renderer's own.
        // With a popup order of 100, a tile of order 2 goes to 102; a second pass would make it
        // 202.
        if (std::any_of(_lifted.begin(), _lifted.end(), [&object](const auto& lifted) { return lifted.Get() == &object; })) continue;
        renderer->SetSortingLayerId(layer);
        renderer->SetSortingOrder(order + renderer->SortingOrder());
        _lifted.emplace_back(&object);
    }
}

void MiniGamePopupView::DestroyGameplay(bool animateZoomOut) {
    GameObject* board = _gameControllerInstance.Get();
    // The reference is cleared first, so the rest of the view treats the board as gone even while
    // it is still zooming out.
    _gameControllerInstance = ObjectRef<GameObject>();
    if (board == nullptr) return;
    if (!animateZoomOut) {
        GameObject::Destroy(*board);
        return;
    }
    if (auto* controller = board->GetComponent<MiniGameGameController>()) controller->PlayBoardZoomOut();
    // The delayed call holds the board itself and not the view, so a new board built in the
    // meantime is not touched.
    const ObjectRef<GameObject> doomed(board);
    Keep(Tween::DelayedCall(DESTROY_AFTER_ZOOM_OUT, [doomed] {
        if (doomed) GameObject::Destroy(*doomed.Get());
    }));
}

// Starts a paid round. It needs InitializeView first, sets up the board if that has not happened,
// notes in the view model that the fee is settled, and hands onComplete to the bowl's spending
// animation. Without a bowl onComplete runs at once; without a view model or a usable board it
// does not run.
void MiniGamePopupView::StartGameplaySession(std::function<void()> onComplete) {
    if (!_viewModel) {
        Platform::Engine::LogConsole::Warning("MiniGamePopupView: Cannot start gameplay without view model.");
        return;
    }
    if (!InitializeGameplay()) return;
    _viewModel->HasActiveBoard = true;
    _viewModel->RequiresEntryFee = false;
    if (basketTilesAnimationController == nullptr) {
        if (onComplete) onComplete();
        return;
    }
    const ObjectRef<MiniGamePopupView> self(this);
    basketTilesAnimationController->SpendTiles(_viewModel->TempleStoneCost, [self, onComplete = std::move(onComplete)] {
        // The glows belong to the view and need it alive, while onComplete is run either way.
        if (self) self.Get()->FadeAllGiftboxVFX(false);
        if (onComplete) onComplete();
    });
    LiftRenderers(&GetGameObject());   // the new tiles on their way
}

// Shows the marker and lets its arrow bob. The marker is put on its stage only until that has
// worked once; later moves belong to the stage animations, and setting it again here would undo
// them.
void MiniGamePopupView::StartIndicatorAnimation() {
    if (stageIndicator == nullptr) return;
    _indicatorTween.Kill();
    stageIndicator->GetGameObject().SetActive(true);
    if (!_isIndicatorPositionSet && stageUIHolder != nullptr && _viewModel) {
        if (GameObject* point = stageUIHolder->GetStagePoint(_viewModel->StageDefinition.StageIndex)) {
            const auto at = point->Position();
            // Only x and y come from the stage's point; the marker keeps its own depth.
            stageIndicator->GetGameObject().SetPosition({at.x, at.y, stageIndicator->GetGameObject().Position().z});
            _isIndicatorPositionSet = true;
        }
    }
    if (arrowIndicator == nullptr) return;
    // Put back to the lower end first. The loop runs between the starting height and 35, so
    // starting halfway would shorten the movement for good.
    arrowIndicator->SetAnchoredPosition({0, 30});
    _indicatorTween = Tween::NewSequence();
    _indicatorTween.Append(PresentationTweens::AnchoredY(arrowIndicator, 35, 0.5f).SetEase(Tween::Ease::OutSine).SetLoops(-1, Tween::LoopType::Yoyo));
}

// Switches between the menu and gameplay sides. Taps are handed over at once, while the fading is
// left to the mode's sequence, so during the change only the new side can be used. Repeating the
// current mode does nothing, which keeps a running animation from starting over.
void MiniGamePopupView::ApplyMode(MiniGamePopupMode mode, bool isFreshStage) {
    if (_hasModeApplied && _currentMode == mode) return;
    // The earlier mode's animation is stopped first, since both would change the same groups.
    _activeModeSequence.Kill();
    _currentMode = mode;
    _hasModeApplied = true;
    const bool gameplay = mode == MiniGamePopupMode::Gameplay;
    if (menuCanvasGroup != nullptr) {
        menuCanvasGroup->SetInteractable(!gameplay);
        menuCanvasGroup->SetBlocksRaycasts(!gameplay);
    }
    if (gameplayCanvasGroup != nullptr) {
        gameplayCanvasGroup->SetInteractable(gameplay);
        gameplayCanvasGroup->SetBlocksRaycasts(gameplay);
    }
    switch (mode) {
        case MiniGamePopupMode::Menu:
            if (arrowIndicator != nullptr) arrowIndicator->SetAnchoredPosition({0, 30});
            // After the whole path was completed the menu is shown without the way back from the
            // board, and later returns are animated as usual.
            if (_allStagesFlag) {
                SetGroupVisible(menuCanvasGroup, true);
                SetGroupVisible(mainPanelCanvasGroup, true);
                SetGroupVisible(gameplayCanvasGroup, false);
                _allStagesFlag = false;
            } else {
                _activeModeSequence = Animation().AnimateBackToMenuAnimation();
            }
            StartIndicatorAnimation();
            break;
        case MiniGamePopupMode::Gameplay:
            _activeModeSequence = Animation().AnimateGameplayOpeningAnimation(isFreshStage);
            FadeAllGiftboxVFX(false);
            // The arrow is on the menu side, so its endless loop is stopped while the board is
            // shown; returning to the menu starts it again.
            _indicatorTween.Kill();
            break;
        case MiniGamePopupMode::Opening:
            if (arrowIndicator != nullptr) arrowIndicator->SetAnchoredPosition({0, 30});
            SetGroupVisible(gameplayCanvasGroup, false);
            if (!_allStagesFlag) _activeModeSequence = Animation().AnimateMenuOpeningAnimation();
            StartIndicatorAnimation();
            break;
    }
    // Done last and for every mode, so the board takes taps in Gameplay and in no other mode.
    EnableGameplayInput(gameplay);
}

void MiniGamePopupView::ShowMenuMode(MiniGamePopupMode mode) {
    ApplyMode(mode, false);
    if (_viewModel) PopupText(requirementText, _viewModel->RequirementText);
    const ObjectRef<MiniGamePopupView> self(this);
    auto hide = [self] {
        // Checked when the call runs, not when it was planned: the player may have gone back to
        // the board within the quarter second, and then it has to stay visible.
        if (!self || self.Get()->IsInGameplayMode()) return;
        if (MiniGameGameController* board = self.Get()->BoardController()) board->SetBoardVisible(false);
    };
    if (_gameControllerInstance.Get() == nullptr) {
        hide();
    } else {
        // The board stays on screen for a moment so that it does not vanish before the menu has
        // begun to appear.
        Keep(Tween::DelayedCall(0.25f, hide));
    }
    if (basketTilesAnimationController != nullptr && _viewModel) {
        basketTilesAnimationController->RefreshTiles(_viewModel->CurrentTempleStoneCount);
        // Refreshing can add tiles, and new ones still have their low drawing order.
        LiftRenderers(&basketTilesAnimationController->GetGameObject());
    }
}

void MiniGamePopupView::ShowGameplayMode(bool isFreshStage) {
    // Comes before ApplyMode, so that the board has its cards by the time the opening animation
    // and the input are started.
    InitializeGameplay();
    ApplyMode(MiniGamePopupMode::Gameplay, isFreshStage);
    const ObjectRef<MiniGamePopupView> self(this);
    // The board appears half a second in, after the menu has had time to fade, and the bowl's
    // tiles leave at the same moment. The view and the board are looked up again, as either may be
    // gone by then.
    Keep(Tween::DelayedCall(0.5f, [self] {
        if (!self) return;
        MiniGamePopupView& view = *self.Get();
        if (MiniGameGameController* board = view.BoardController()) {
            board->SetBoardVisible(true);
            board->PlayBoardZoomIn();
            // Renderers made since the board was set up are lifted as well; those already lifted
            // are skipped.
            view.LiftBoardRenderers();
        }
        if (view.basketTilesAnimationController != nullptr) view.basketTilesAnimationController->HideTiles();
    }));
}

bool MiniGamePopupView::IsInGameplayMode() const { return _hasModeApplied && _currentMode == MiniGamePopupMode::Gameplay; }

void MiniGamePopupView::UpdateBadgeTileCount(std::int32_t count) { PopupText(badgeTileCountText, std::to_string(count)); }

// Makes the close button lead back to the menu instead of closing the popup. An empty callback is
// ignored, since it would leave a button that does nothing. RestoreDefaultCloseClick undoes it.
void MiniGamePopupView::OverrideCloseClickToBack(std::function<void()> onBack) {
    if (!onBack || closeButton == nullptr) return;
    BaseButtonModel model;
    model.OnClick = Lanmere::Tandrel::Listener<void()>::FromCallable([onBack] { onBack(); }, "MiniGameBack");
    model.ButtonVFXData = ButtonVFXData{vfxConfig, mainCamera};
    model.RippleColor = CloseButtonRippleColor();
    closeButton->InitializeButton(model);
    closeButton->SetInteractable(true);
    _isCloseOverridden = true;
}

void MiniGamePopupView::RestoreDefaultCloseClick() {
    // Does nothing unless the action was replaced, so it can be called on any way back to the
    // menu.
    if (!_isCloseOverridden || closeButton == nullptr) return;
    BaseButtonModel model;
    model.OnClick = TANDREL_LISTENER(static_cast<BaseView*>(this), &BaseView::AnimatedOnCloseButtonClicked);
    model.ButtonVFXData = ButtonVFXData{vfxConfig, mainCamera};
    model.RippleColor = CloseButtonRippleColor();
    closeButton->InitializeButton(model);
    _isCloseOverridden = false;
}

void MiniGamePopupView::SetCloseButtonActive(bool active) {
    if (closeButton != nullptr) closeButton->GetGameObject().SetActive(active);
}

void MiniGamePopupView::UpdateGameplayMoveCount(std::int32_t movesRemaining) {
    if (movesRemaining == _lastDisplayedMoveCount) return;
    // Stored before the delay, so several calls with the same count plan a single swap.
    _lastDisplayedMoveCount = movesRemaining;
    const ObjectRef<MiniGamePopupView> self(this);
    Keep(Tween::DelayedCall(0.025f, [self, movesRemaining] {
        if (!self || self.Get()->gameplayMoveLeftCountText == nullptr) return;
        MiniGamePopupView& view = *self.Get();
        Text* text = view.gameplayMoveLeftCountText;
        const std::string digits = std::to_string(movesRemaining);
        // While the gameplay side cannot be seen the digits are set directly, as a swap would pass
        // unnoticed.
        if (view.gameplayCanvasGroup == nullptr || view.gameplayCanvasGroup->Alpha() < 0.01f) {
            text->SetText(digits);
            return;
        }
        // The vertical swap: the old digits rise out, the new ones come up from below.
        RectTransform* rect = text->GetRectTransform();
        const float y = rect->AnchoredPosition().y;
        view._moveCountTween.Kill();
        // The swap takes 0.25 s: the old digits fade and rise by 12 in 0.1 s, then the text
        // changes while clear, starts 12 below its place and comes up in 0.15 s.
        view._moveCountTween = Tween::NewSequence();
        view._moveCountTween.Append(PresentationTweens::GraphicAlpha(text, 0, 0.1f));
        view._moveCountTween.Join(PresentationTweens::AnchoredY(rect, y + 12, 0.1f));
        const ObjectRef<Text> label(text);
        view._moveCountTween.AppendCallback([label, rect, y, digits] {
            // The rectangle belongs to the same object as the label, so this check covers both.
            if (!label) return;
            label.Get()->SetText(digits);
            rect->SetAnchoredPosition({rect->AnchoredPosition().x, y - 12});
        });
        view._moveCountTween.Append(PresentationTweens::GraphicAlpha(text, 1, 0.15f));
        view._moveCountTween.Join(PresentationTweens::AnchoredY(rect, y, 0.15f).SetEase(Tween::Ease::OutBack));
    }));
}

void MiniGamePopupView::InitializeCoinHolder(const CoinHolderViewModel& model) {
    if (coinHolderView == nullptr) return;
    coinHolderView->Initialize(model);
    // The holder starts clear and switched off; SetBuyExtraMoveActive switches it on and fades it
    // in.
    if (coinHolderView->CanvasGroup() != nullptr) coinHolderView->CanvasGroup()->SetAlpha(0);
    coinHolderView->GetGameObject().SetActive(false);
}

void MiniGamePopupView::UpdateCoinHolderText(std::int32_t oldAmount, std::int32_t newAmount) {
    if (coinHolderView != nullptr) coinHolderView->UpdateCoinText(oldAmount, newAmount, 0);
}

void MiniGamePopupView::SetupBuyExtraMoveButton(std::function<void()> onClick, std::int32_t cost) {
    // Kept in the view and looked up at each tap, so the button's handler uses the callback given
    // last.
    _buyClick = std::move(onClick);
    if (buyExtraMovementButton == nullptr) return;
    const std::string move = Localization::GetText(MOVE_TEXT_KEY);
    BaseTextButtonModel button;
    // The cost goes in first and the translated word second. The other way round, an exclamation
    // mark inside the translation would be taken for the place of the cost.
    button.Text = PopupReplace(PopupReplace(GET_COIN_TEXT_FORMAT, '!', std::to_string(cost)), '@', move);
    const ObjectRef<MiniGamePopupView> self(this);
    button.OnClick = Lanmere::Tandrel::Listener<void()>::FromCallable(
        [self] {
            if (!self) return;
            if (self.Get()->_viewModel && self.Get()->_viewModel->HapticProvider != nullptr)
                self.Get()->_viewModel->HapticProvider->PlayHaptic(VibrationType::Light);
            if (self.Get()->_buyClick) self.Get()->_buyClick();
        },
        "MiniGameBuyExtraMove");
    button.RippleColor = {0.94f, 0.95f, 0.66f, 1};
    button.ButtonVFXData = ButtonVFXData{vfxConfig, mainCamera};
    button.ColorData = {BUY_BUTTON_COLOR, {1, 1, 1, 1}};
    buyExtraMovementButton->InitializeButton(button);
    PopupText(watchAdsForMovementText, PopupReplace(GET_MOVE_WITH_ADS_TEXT, '@', move));
    // Setting up leaves the whole offer hidden: button, shadow and panel wait for
    // SetBuyExtraMoveActive.
    buyExtraMovementButton->GetGameObject().SetActive(false);
    if (extraMoveShadow != nullptr) extraMoveShadow->GetGameObject().SetActive(false);
    SetGroupVisible(buyExtraMovePanelCG, false);
}

// Fits the button to the label that is switched on, so it has to run after the labels were
// switched. The width is the text's preferred width plus BUY_BUTTON_PADDING; the height stays.
void MiniGamePopupView::ResizeBuyButton() {
    if (buyExtraMovementButton == nullptr) return;
    const Text* shown = payForExtraMovementText != nullptr && payForExtraMovementText->GetGameObject().ActiveSelf() ? payForExtraMovementText
                                                                                                                  : watchAdsForMovementText;
    if (shown == nullptr || buyExtraMovementButton->selfRectTransform == nullptr) return;
    RectTransform* rect = buyExtraMovementButton->selfRectTransform;
    rect->SetSizeDelta({shown->PreferredWidth() + BUY_BUTTON_PADDING, rect->SizeDelta().y});
}

// Shows or hides the offer of extra moves. When shown, it asks for coins if the player can afford
// them and offers an ad otherwise. When hidden, the shadow goes at once and the rest is switched
// off after fading.
void MiniGamePopupView::SetBuyExtraMoveActive(bool active, bool canAffordCoins, std::int32_t cost) {
    if (active) {
        if (extraMoveShadow != nullptr) extraMoveShadow->GetGameObject().SetActive(true);
        if (coinHolderView != nullptr) coinHolderView->GetGameObject().SetActive(true);
        if (buyExtraMovementButton != nullptr) {
            buyExtraMovementButton->GetGameObject().SetActive(true);
            // The button takes no taps until the panel has faded in, so a quick tap meant for the
            // board does not buy anything.
            buyExtraMovementButton->SetInteractable(false);
        }
        SetGroupVisible(buyExtraMovePanelCG, true);
        // Showing the group also made it opaque; the alpha goes back to 0 so that the fade starts
        // from nothing, while the group already blocks taps.
        if (buyExtraMovePanelCG != nullptr) buyExtraMovePanelCG->SetAlpha(0);
        Tween::Sequence fadeIn = Animation().AnimateBuyPanelFadeIn();
        const ObjectRef<RoundedButtonView> button(buyExtraMovementButton);
        fadeIn.AppendCallback([button] {
            if (button) button.Get()->SetInteractable(true);
        });
        Keep(fadeIn);
        // These fades run beside the panel's and are kept apart from it, so the button becomes
        // usable when its own panel is ready.
        Tween::Sequence fades = Tween::NewSequence();
        if (gameplayStageText != nullptr) fades.Join(PresentationTweens::GraphicAlpha(gameplayStageText, 0, 0.25f).SetEase(Tween::Ease::InSine));
        if (coinHolderView != nullptr && coinHolderView->CanvasGroup() != nullptr)
            fades.Join(PresentationTweens::GroupAlpha(coinHolderView->CanvasGroup(), 1, 0.25f).SetEase(Tween::Ease::InSine));
        if (extraMoveShadow != nullptr)
            fades.Join(PresentationTweens::GraphicAlphaFromTo(extraMoveShadow, 0, 0.5f, 0.25f).SetEase(Tween::Ease::InSine));
        Keep(fades);
        if (canAffordCoins && payForExtraMovementText != nullptr) {
            payForExtraMovementText->SetText(
                PopupReplace(PopupReplace(GET_COIN_TEXT_FORMAT, '!', std::to_string(cost)), '@', Localization::GetText(MOVE_TEXT_KEY)));
        }
        // Exactly one of the two labels on the button is switched on, depending on canAffordCoins.
        if (payForExtraMovementText != nullptr) payForExtraMovementText->GetGameObject().SetActive(canAffordCoins);
        if (watchAdsForMovementText != nullptr) watchAdsForMovementText->GetGameObject().SetActive(!canAffordCoins);
        ResizeBuyButton();
        return;
    }
    if (extraMoveShadow != nullptr) extraMoveShadow->GetGameObject().SetActive(false);
    Tween::Sequence fadeOut = Animation().AnimateBuyPanelFadeOut();
    const ObjectRef<RoundedButtonView> button(buyExtraMovementButton);
    const ObjectRef<CanvasGroup> panelGroup(buyExtraMovePanelCG);
    // Switched off at the end of the fade, not before, or the panel would disappear at once.
    fadeOut.AppendCallback([button, panelGroup] {
        if (button) button.Get()->GetGameObject().SetActive(false);
        if (panelGroup) SetGroupVisible(panelGroup.Get(), false);
    });
    Keep(fadeOut);
    Tween::Sequence fades = Tween::NewSequence();
    if (coinHolderView != nullptr && coinHolderView->CanvasGroup() != nullptr) {
        const ObjectRef<CoinHolderView> coins(coinHolderView);
        // The coin holder is switched off by its own fade, as it fades separately from the panel.
        fades.Join(PresentationTweens::GroupAlpha(coinHolderView->CanvasGroup(), 0, 0.25f).SetEase(Tween::Ease::InSine).OnComplete([coins] {
            if (coins) coins.Get()->GetGameObject().SetActive(false);
        }));
    }
    if (gameplayStageText != nullptr) fades.Join(PresentationTweens::GraphicAlpha(gameplayStageText, 1, 0.25f).SetEase(Tween::Ease::InSine));
    Keep(fades);
}

void MiniGamePopupView::AddExtraMove() {
    if (MiniGameGameController* board = BoardController()) board->AddExtraMove(2);
}

// Sets a shader value shared by all materials that read it, not just by this popup's. The first
// value is written at once, so no frame is drawn with the old one. The tween's callback uses
// nothing of the view.
void MiniGamePopupView::FadeShaderGlobal(float from, float to) {
    Platform::Engine::Material::SetGlobalFloat(TILE_UI_VISIBILITY, from);
    Keep(Tween::NewSequence().Append(
        Tween::Value<float>(from, to, 0.5f, [](const float& value) { Platform::Engine::Material::SetGlobalFloat(TILE_UI_VISIBILITY, value); })
            .SetEase(Tween::Ease::InSine)));
}

// Changes the alpha alone; whether the panel takes taps stays as it was. SetMenuVisible changes
// both.
void MiniGamePopupView::SetMainPanelVisible(bool visible) {
    if (mainPanelCanvasGroup != nullptr) mainPanelCanvasGroup->SetAlpha(visible ? 1.0f : 0.0f);
}

void MiniGamePopupView::SetMenuVisible() {
    SetGroupVisible(menuCanvasGroup, true);
    SetGroupVisible(mainPanelCanvasGroup, true);
}

// Brings the panel back at once while the tiles fade in through the shader value, and takes the
// play button away completely.
void MiniGamePopupView::SetMainPanelVisibleForLastStage() {
    SetGroupVisible(mainPanelCanvasGroup, true);
    FadeShaderGlobal(0, 1);
    SetGroupVisible(playButtonCG, false);
}

void MiniGamePopupView::FadeOutUI() {
    // The play button stops taking taps at once, because it would stay usable during the half
    // second of fading.
    if (playButtonCG != nullptr) playButtonCG->SetBlocksRaycasts(false);
    Tween::Sequence sequence = Tween::NewSequence();
    // Both groups, and the close icon below, are joined and so fade together over the same half
    // second.
    for (CanvasGroup* group : {mainPanelCanvasGroup, menuCanvasGroup}) {
        if (group != nullptr) sequence.Join(PresentationTweens::GroupAlpha(group, 0, 0.5f));
    }
    if (auto* icon = dynamic_cast<IconButtonView*>(closeButton); icon != nullptr && icon->iconImage != nullptr)
        sequence.Join(PresentationTweens::GraphicAlpha(icon->iconImage, 0, 0.5f));
    Keep(sequence);
    FadeShaderGlobal(1, 0);
    FadeAllGiftboxVFX(false);
}

void MiniGamePopupView::FadeInUI(bool withoutPlayButton) {
    for (CanvasGroup* group : {playButtonCG, playCostCG}) {
        if (group == nullptr) continue;
        // With withoutPlayButton set, the button and the cost stop following the fading panel and
        // stay clear by their own alpha. A later call without it puts them back under their
        // parents.
        group->SetIgnoreParentGroups(withoutPlayButton);
        if (withoutPlayButton) group->SetAlpha(0);
    }
    Tween::Sequence sequence = Tween::NewSequence();
    for (CanvasGroup* group : {mainPanelCanvasGroup, menuCanvasGroup}) {
        if (group == nullptr) continue;
        // Both groups take taps from the start of the fade; only their alpha is animated.
        group->SetInteractable(true);
        group->SetBlocksRaycasts(true);
        sequence.Join(PresentationTweens::GroupAlpha(group, 1, 0.5f));
    }
    if (auto* icon = dynamic_cast<IconButtonView*>(closeButton); icon != nullptr && icon->iconImage != nullptr)
        sequence.Join(PresentationTweens::GraphicAlpha(icon->iconImage, 1, 0.5f));
    Keep(sequence);
    FadeShaderGlobal(0, 1);
    FadeAllGiftboxVFX(true);
    if (withoutPlayButton || playButtonCG == nullptr) return;
    // The button gets a fade of its own, and the callback then makes it fully usable again,
    // undoing the tap block set by FadeOutUI.
    playButtonCG->SetAlpha(0);
    const ObjectRef<CanvasGroup> play(playButtonCG);
    Keep(Tween::NewSequence().Append(PresentationTweens::GroupAlpha(playButtonCG, 1, 0.5f)).AppendCallback([play] {
        if (play) SetGroupVisible(play.Get(), true);
    }));
}

// Covers the popup until the player taps the button. The overlay is hidden before onDismiss runs,
// so the callback may show it again; onDismiss runs even if the view is gone.
void MiniGamePopupView::ShowFailOverlay(std::function<void()> onDismiss) {
    SetGroupVisible(failOverlayCanvasGroup, true);
    PopupText(failMessageText, "Out of Moves!");
    if (failReturnButton == nullptr) return;
    BaseTextButtonModel button;
    button.Text = "Return";
    const ObjectRef<MiniGamePopupView> self(this);
    button.OnClick = Lanmere::Tandrel::Listener<void()>::FromCallable(
        [self, onDismiss] {
            if (self) SetGroupVisible(self.Get()->failOverlayCanvasGroup, false);
            if (onDismiss) onDismiss();
        },
        "MiniGameFailReturn");
    failReturnButton->InitializeButton(button);
}

void MiniGamePopupView::ShowInsufficientStonesPopover() {
    // Ignored while the message is on screen, so repeated taps do not make it flicker or start
    // over.
    if (popoverCanvasGroup == nullptr || _popoverSequence.IsActive()) return;
    popoverCanvasGroup->SetAlpha(0);
    const ObjectRef<MiniGamePopupView> self(this);
    // Builds a callback that records the phase. The phase goes through in, hold and out and is
    // empty again at the end, after 2 × POPOVER_FADE + POPOVER_DURATION.
    auto state = [self](const char* name) {
        return [self, name] {
            if (self) self.Get()->_popoverState = name;
        };
    };
    _popoverState = "in";
    _popoverSequence = Tween::NewSequence();
    _popoverSequence.Append(PresentationTweens::GroupAlpha(popoverCanvasGroup, 1, POPOVER_FADE));
    _popoverSequence.AppendCallback(state("hold"));
    _popoverSequence.AppendInterval(POPOVER_DURATION);
    _popoverSequence.AppendCallback(state("out"));
    _popoverSequence.Append(PresentationTweens::GroupAlpha(popoverCanvasGroup, 0, POPOVER_FADE));
    _popoverSequence.AppendCallback(state(""));
}

// Shakes the bowl when stones are missing. It lifts, scales and tilts for 0.4 of
// bowlSettleDuration and settles back over the full duration: a setting of 0.5 s gives 0.2 + 0.5 =
// 0.7 s in all.
void MiniGamePopupView::ShowInsufficientStoneAnimateBowl() {
    if (bowlImage == nullptr) return;
    RectTransform* bowl = bowlImage->GetRectTransform();
    const Vector2 home = bowl->AnchoredPosition();
    const auto scale = bowl->LocalScale();
    _bowlTween.Kill();
    _bowlTween = Tween::NewSequence();
    const float up = 0.4f * bowlSettleDuration;
    // A new angle each time, to either side, so that repeated shakes do not look alike.
    const float turn = Platform::Engine::Random::Range(-bowlSettleRotationZ, bowlSettleRotationZ);
    _bowlTween.Append(PresentationTweens::AnchoredY(bowl, home.y + bowlSettleOffsetY, up).SetEase(Tween::Ease::OutSine));
    _bowlTween.Join(PresentationTweens::LocalScale(bowl, {scale.x * bowlSettleScaleFrom, scale.y * bowlSettleScaleFrom, scale.z}, up)
                        .SetEase(Tween::Ease::OutSine));
    _bowlTween.Join(PresentationTweens::LocalRotationZ(bowl, turn, up).SetEase(Tween::Ease::OutSine));
    _bowlTween.Append(PresentationTweens::AnchoredPosition(bowl, home, bowlSettleDuration).SetEase(bowlSettleEase));
    _bowlTween.Join(PresentationTweens::LocalScale(bowl, scale, bowlSettleDuration).SetEase(bowlSettleEase));
    _bowlTween.Join(PresentationTweens::LocalRotationZ(bowl, 0, bowlSettleDuration).SetEase(bowlSettleEase));
}

SlidePopupColors MiniGamePopupView::GetSlidePopupColors() const { return slideColors; }

void MiniGamePopupView::ShowStageAdvanceAnimations() {
    // Without a path or a view model there is no point to move to, and null is passed on.
    GameObject* point = stageUIHolder != nullptr && _viewModel ? stageUIHolder->GetStagePoint(_viewModel->StageDefinition.StageIndex) : nullptr;
    Tween::Sequence sequence = Animation().AnimateStageIndicatorNewPosition(point, 0);
    sequence.Join(Animation().AnimateNewStageText());
    Keep(sequence);
}

// Puts the marker on the ninth stage (index 8), fades it out together with the stage text, and
// marks all nine stages as done with animation.
void MiniGamePopupView::UpdateIndicatorsForLastStage() {
    if (stageIndicator != nullptr && stageUIHolder != nullptr) {
        if (GameObject* point = stageUIHolder->GetStagePoint(PATH_STAGE_COUNT - 1)) {
            const auto at = point->Position();
            stageIndicator->GetGameObject().SetPosition({at.x, at.y, stageIndicator->GetGameObject().Position().z});
        }
    }
    Tween::Sequence sequence = Animation().FadeOutPreviousStageText(0);
    sequence.Join(Animation().AnimateStageIndicatorFadeOut(0));
    Keep(sequence);
    if (stageUIHolder != nullptr) stageUIHolder->MarkCompletedStages(PATH_STAGE_COUNT, true, 0);
    SoundManager* sound = _viewModel ? _viewModel->SoundManager : nullptr;
    // Later than the tick of an ordinary stage in InitializeView, 1.65 s against 0.85 s.
    if (sound != nullptr) Keep(Tween::DelayedCall(1.65f, [sound] { sound->PlayTick(); }));
}

void MiniGamePopupView::SetActiveStageIndicatorsForCompletion(bool status) {
    if (stageIndicator != nullptr) stageIndicator->GetGameObject().SetActive(!status);
    // The stage text is cleared for both values of status; what shows it again is a later
    // animation.
    if (stageText != nullptr) stageText->SetColor(ColorHelper::SetAlpha01(stageText->GetColor(), 0));
    if (!status) return;
    // The marker's pictures are made clear as well as switched off, so that an animation which
    // switches it on again can fade it in from nothing.
    for (Image* image : {stageIndicatorImage, stageIndicatorArrowImage}) {
        if (image != nullptr) image->SetColor(ColorHelper::SetAlpha01(image->GetColor(), 0));
    }
}

void MiniGamePopupView::ShowAllStagesCompleteSequence(std::function<void()> onComplete) {
    if (stageUIHolder != nullptr) {
        // Marks all nine stages as done without animation, since this sequence starts from the
        // finished path.
        stageUIHolder->MarkCompletedStages(PATH_STAGE_COUNT, false, 0);
        stageUIHolder->RefreshCompletedStages();
    }
    FadeAllGiftboxVFX(true);
    SetActiveStageIndicatorsForCompletion(true);
    Tween::Sequence sequence = Animation().AnimateStagesCompletedTextChange();
    // The marker goes to the first stage, not the last, because the path begins again after being
    // completed.
    GameObject* first = stageUIHolder != nullptr ? stageUIHolder->GetStagePoint(0) : nullptr;
    sequence.Join(Animation().AnimateStageIndicatorNewPosition(first, 2.5f));
    sequence.Join(Animation().AnimateStagesCompletedMenuUI());
    // Appended after the three joined parts, so it runs when the longest of them has ended.
    if (onComplete) sequence.AppendCallback(std::move(onComplete));
    Keep(sequence);
}

void MiniGamePopupView::ShowSuccessSequence(std::function<void()> onComplete) {
    // Without the success picture both sides are hidden at once and the caller goes straight on,
    // so the flow does not stop here.
    if (successCanvasGroup == nullptr) {
        SetGroupVisible(gameplayCanvasGroup, false);
        SetGroupVisible(menuCanvasGroup, false);
        if (onComplete) onComplete();
        return;
    }
    const ObjectRef<MiniGamePopupView> self(this);
    Keep(Animation().AnimateSuccessImage([self, onComplete = std::move(onComplete)] {
        if (self) {
            SetGroupVisible(self.Get()->successCanvasGroup, false);
            // The path is brought up to date after the picture has gone, so the player sees the
            // last stage being checked.
            self.Get()->UpdateIndicatorsForLastStage();
        }
        if (onComplete) onComplete();
    }));
}

void MiniGamePopupView::ShowStageFeedbackMessage(const std::string& message, std::function<void()> onComplete, Color bgColor,
                                                 Color textColor, float duration) {
    PlayStageRibbon(message, std::move(onComplete), bgColor, textColor, duration, false);
}

void MiniGamePopupView::ShowMinigameEndFeedbackMessage(const std::string& message, std::function<void()> onComplete, Color bgColor,
                                                       Color textColor, float duration) {
    PlayStageRibbon(message, std::move(onComplete), bgColor, textColor, duration, true);
}

// Plays one message band for both kinds of message. After a stage the gameplay side and the close
// icon fade out beneath it; at the end of the mini-game they are left alone and the band is placed
// at a fixed height. Without the group or the band's template onComplete runs at once, so the flow
// goes on.
void MiniGamePopupView::PlayStageRibbon(const std::string& message, std::function<void()> onComplete, Color bgColor, Color textColor,
                                        float duration, bool isEnd) {
    if (stageSuccessCanvasGroup == nullptr || stageFeedbackMessageView == nullptr) {
        if (onComplete) onComplete();
        return;
    }
    stageSuccessCanvasGroup->SetAlpha(0);
    Tween::Sequence fade = Tween::NewSequence();
    fade.Append(PresentationTweens::GroupAlpha(stageSuccessCanvasGroup, 1, 0.5f).SetEase(Tween::Ease::OutSine));
    if (!isEnd) {
        if (gameplayCanvasGroup != nullptr) fade.Join(PresentationTweens::GroupAlpha(gameplayCanvasGroup, 0, 0.5f).SetEase(Tween::Ease::OutSine));
        if (auto* icon = dynamic_cast<IconButtonView*>(closeButton); icon != nullptr && icon->iconImage != nullptr)
            fade.Join(PresentationTweens::GraphicAlpha(icon->iconImage, 0, 0.5f).SetEase(Tween::Ease::OutSine));
    }
    Keep(fade);

    // One ribbon per message, under the stage-success group, gone once it has played.
    if (_stageRibbon) GameObject::Destroy(*_stageRibbon.Get());
    auto& ribbon = GameObject::Instantiate(*stageFeedbackMessageView, &stageSuccessCanvasGroup->GetGameObject());
    _stageRibbon = ObjectRef<GameObject>(&ribbon.GetGameObject());
    GameplayFeedbackMessageModel model;
    model.message = message;
    model.bgColor = bgColor;
    model.textColor = textColor;
    model.animationDuration = duration;
    model.isGolden = true;
    Platform::Engine::Vector3 at = stageSuccessCanvasGroup->GetGameObject().Position();
    if (isEnd) at.y = -5;
    model.worldPosition = at;
    const ObjectRef<MiniGamePopupView> self(this);
    // The callback holds its own band and not the member, which may name a newer one by the time
    // it runs.
    const ObjectRef<GameObject> played(&ribbon.GetGameObject());
    model.onComplete = [self, played, onComplete = std::move(onComplete)] {
        // The group is hidden and the band destroyed before onComplete, so the callback can show
        // the next message right away.
        if (self) SetGroupVisible(self.Get()->stageSuccessCanvasGroup, false);
        if (played) GameObject::Destroy(*played.Get());
        if (onComplete) onComplete();
    };
    ribbon.InitializeView(model);
    Keep(isEnd ? ribbon.AnimateMinigameEndFeedback() : ribbon.AnimateMinigameStageCompleteFeedback());
}

void MiniGamePopupView::InitializeGiftBoxes(const std::vector<MiniGameGiftBoxData>& data) {
    // Goes by the shorter list: boxes without data stay as they are, and data without a box is
    // ignored.
    const std::size_t count = std::min(data.size(), giftBoxViews.size());
    for (std::size_t i = 0; i < count; ++i) {
        MiniGameGiftBoxView* box = giftBoxViews[i];
        if (box == nullptr) continue;
        // The provider may be null; the box checks it before each haptic.
        box->SetHapticProvider(_viewModel ? _viewModel->HapticProvider : nullptr);
        box->Initialize(data[i].Rewards, data[i].OnClaim);
    }
}

// Brings the boxes in line with stored progress, without animation or payment. It belongs after
// InitializeGiftBoxes, which locks every box again.
void MiniGamePopupView::UpdateGiftBoxStates(std::int32_t completedStageIndex, const std::vector<bool>& claimed) {
    for (std::size_t i = 0; i < giftBoxViews.size(); ++i) {
        MiniGameGiftBoxView* box = giftBoxViews[i];
        if (box == nullptr) continue;
        if (i < claimed.size() && claimed[i]) {
            box->SetClaimed();
        } else if (3 * static_cast<std::int32_t>(i) + 2 < completedStageIndex) {
            box->SetUnlocked(false);
        }
    }
}

void MiniGamePopupView::UnlockGiftBox(std::int32_t index) {
    // The sign is tested before the cast, since -1 as an unsigned number would be huge.
    if (index < 0 || static_cast<std::size_t>(index) >= giftBoxViews.size() || giftBoxViews[static_cast<std::size_t>(index)] == nullptr) return;
    // Earned just now, so the box claims itself after its delay unless the player taps it first.
    giftBoxViews[static_cast<std::size_t>(index)]->SetUnlocked(true);
}

void MiniGamePopupView::PlayBoardZoomOut() {
    if (MiniGameGameController* board = BoardController()) board->PlayBoardZoomOut();
}

void MiniGamePopupView::FadeAllGiftboxVFX(bool start) {
    for (MiniGameGiftBoxView* box : giftBoxViews) {
        // Claimed boxes ignore the call themselves, so they stay dark when the others light up.
        if (box != nullptr) box->VFXState(start);
    }
}

// Sends each box through ResetBox, which returns it to the unlocked look and fades its lid and
// glow back in.
void MiniGamePopupView::SetAllGiftboxVisualsCompleted() {
    for (MiniGameGiftBoxView* box : giftBoxViews) {
        if (box != nullptr) box->ResetBox();
    }
}

void MiniGamePopupView::OnDisable() {
    // The controller gives the close button its action back as the popup closes; the services the
    // button's model reads may be gone by now.
    _isCloseOverridden = false;
    SetGroupVisible(failOverlayCanvasGroup, false);
    // Destroyed at once and without the zoom, as there is nothing left to watch it.
    DestroyGameplay(false);
    // Cleared so that opening the popup again applies its mode afresh; otherwise ApplyMode could
    // take it for the current one and skip it.
    _hasModeApplied = false;
    // No real count is -1, so the next update is shown whatever its number.
    _lastDisplayedMoveCount = -1;
    // The animation holds the board that was just destroyed, so it is built anew at the next use.
    _animation.reset();
}

void MiniGamePopupView::OnDestroy() {
    // Kills the tweens before the parts they move go away, including the endless arrow loop, which
    // would not end by itself.
    for (auto& sequence : _running) sequence.Kill();
    for (auto& call : _calls) call.Kill();
    _popoverSequence.Kill();
    _indicatorTween.Kill();
    _bowlTween.Kill();
    _moveCountTween.Kill();
    _activeModeSequence.Kill();
    // The board was created without a parent, so it does not go away with the popup and has to be
    // destroyed here.
    if (GameObject* board = _gameControllerInstance.Get()) GameObject::Destroy(*board);
    IMiniGamePopupView::OnDestroy();
}

// Points a clone's members at its own parts after copying. The lists hold the addresses of the
// members, so that the members themselves are rewritten. stageFeedbackMessageView is left out, as
// it names a shared template outside the hierarchy.
void MiniGamePopupView::RemapReferences(const Platform::Engine::CloneMap& map) {
    IMiniGamePopupView::RemapReferences(map);
    for (Text** text : {&requirementText, &headerText, &timerText, &stageText, &descriptionText, &badgeTileCountText, &gameplayMoveLeftCountText,
                        &gameplayMoveLeftText, &gameplayStageText, &watchAdsForMovementText, &payForExtraMovementText, &popoverText,
                        &failMessageText, &successText})
        map.Remap(*text);
    for (CanvasGroup** group : {&stageHolderCG, &playCostCG, &selectionIndicatorCG, &playButtonCG, &badgeCG, &menuCanvasGroup, &gameplayCanvasGroup,
                                &successCanvasGroup, &popoverCanvasGroup, &stageSuccessCanvasGroup, &buyExtraMovePanelCG, &failOverlayCanvasGroup,
                                &mainPanelCanvasGroup})
        map.Remap(*group);
    for (Image** image : {&extraMoveShadow, &bowlImage, &successImage, &stageIndicatorImage, &stageIndicatorArrowImage,
                          &playButtonPulseImage})
        map.Remap(*image);
    map.Remap(playButtonView);
    map.Remap(buyExtraMovementButton);
    map.Remap(failReturnButton);
    map.Remap(stageUIHolder);
    map.Remap(basketTilesAnimationController);
    map.Remap(stageIndicator);
    map.Remap(arrowIndicator);
    map.Remap(coinHolderView);
    map.Remap(tooltipView);
    // Taken by reference, so that the entry in the vector is replaced and not a copy of it.
    for (MiniGameGiftBoxView*& box : giftBoxViews) map.Remap(box);
}

}  // namespace Game
