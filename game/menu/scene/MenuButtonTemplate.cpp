/*
 * Creates the menu's button objects under one root, places them by anchors and offsets, and hands
 * back a pointer to each view. The arena button and the middle holder are put together piece by
 * piece here, while the feature and top bar views come from their own classes, which get a parent
 * and a place. Offsets count from the anchor with y pointing up, so places below the top edge are
 * negative. The returned pointers own nothing and are of use only while the built objects live.
 */
#include "game/menu/scene/MenuButtonTemplate.h"

#include "framework/ui/Button.h"
#include "game/daily/DailyGiftMenuButton.h"
#include "game/ui/buttons/CoinHolderView.h"
#include "game/economy/NoAdsMenuButton.h"
#include "game/economy/TimedOfferMenuButton.h"
#include "game/menu/DailyLevelMenuButton.h"
#include "game/menu/MenuMiddleHolderView.h"
#include "game/menu/MiniGameMenuButton.h"
#include "game/menu/ProfileMenuButton.h"
#include "game/menu/SettingsMenuButton.h"
#include "game/menu/StreakMenuButton.h"
#include "game/menu/UpcomingChapterTextView.h"
#include "game/menu/explore/ExploreMenuButton.h"
#include "game/quest/DailyQuestMenuButton.h"
#include "game/seasonal/BotanicMenuButton.h"
#include "game/seasonal/KintsugiMenuButton.h"
#include "game/seasonal/MatchaDashMenuButton.h"
#include "game/ui/buttons/MenuButtonShapes.h"
#include "game/ui/buttons/PlayButtonView.h"
#include "game/ui/buttons/RoundedButtonView.h"
#include "game/ui/layout/TemplateLayout.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace Game {
namespace {

using MenuButtonShapes::LEFT_COLUMN_CORNER;
using MenuButtonShapes::RIGHT_COLUMN_CORNER;
using MenuButtonShapes::ROUND_BUTTON_SIZE;
using Platform::Engine::GameObject;
using Platform::Engine::Image;
using Platform::Engine::RectTransform;
using Platform::Engine::Vector2;
using TemplateLayout::TemplateChild;

// Negated where it is used, because y grows upwards from the top anchor. Settings and profile add
// 20 to it (-44 + 20 = -24), the streak adds 18 (-26) and the coin counter takes it as it is
// (-44).
constexpr float TOP_BAR_MARGIN = 44;
// Mirrored by its sign: from the left edge settings lands at 40 - 20 = 20 and profile at 40 + 32 =
// 72, from the right edge the coin counter at -40 and the streak at -40 - 110 = -150.
constexpr float TOP_BAR_SIDE = 40;
constexpr float FEATURE_COLUMNS_TOP = 100;   // just below the top bar
// The height also sets where the middle holder starts, so a taller pill pushes the holder up with
// it.
constexpr Vector2 PLAY_PILL_SIZE{240, 64};

}  // namespace

// Sets every field of the result. The upcoming chapter's label has no field of its own and is
// reached through the middle holder's view.
MenuButtonParts BuildMenuButtons(GameObject& root) {
    MenuButtonParts parts;

    // The play button in the lower middle, the arena's level button under it (hidden).
    GameObject& play = TemplateChild(root, "PlayButton");
    auto& playRect = play.AddComponent<RectTransform>();
    // Both anchors are the same point, so the size delta is the button's full size. The point
    // follows the screen height: 0.32 of 844 is about 270 units from the bottom.
    playRect.SetAnchors({0.5f, 0.32f}, {0.5f, 0.32f});
    playRect.SetSizeDelta(PLAY_PILL_SIZE);
    playRect.SetAnchoredPosition({0, 0});
    parts.playButtonView = &PlayButtonView::Build(play, &GameObject::CreateTemplate);

    GameObject& arena = TemplateChild(root, "ArenaLevelButton");
    auto& arenaRect = arena.AddComponent<RectTransform>();
    arenaRect.SetAnchors({0.5f, 0.32f}, {0.5f, 0.32f});
    arenaRect.SetSizeDelta({200, 48});
    // With centred pivots the play pill reaches 32 units below the shared anchor and this button
    // spans 48 to 96 below it, which leaves a gap of 16.
    arenaRect.SetAnchoredPosition({0, -72});
    auto& arenaView = arena.AddComponent<RoundedButtonView>();
    // One rect serves as both the button's own and its background's, so a resize through either
    // pointer changes the same object.
    arenaView.selfRectTransform = &arenaRect;
    arenaView.backGroundRectTransform = &arenaRect;
    arenaView.backgroundImage = &arena.AddComponent<Image>();
    // An alpha of one 255th is the smallest eight-bit step above zero: the image is all but
    // invisible yet not fully transparent. The visible fill is the Background child.
    arenaView.backgroundImage->SetColor({1, 1, 1, 1.0f / 255.0f});
    arenaView.button = &arena.AddComponent<Lanmere::Tandrel::View::Button>();
    arenaView.backgroundColorImage = &TemplateLayout::AddImage(arena, "Background", {0, 0}, {1, 1}, {1, 1, 1, 1});
    arenaView.buttonText = &TemplateLayout::AddText(arena, "Text", {0, 0}, {1, 1}, "", 18);
    arena.SetActive(false);
    parts.arenaLevelButtonView = &arenaView;

    // The top bar: settings and profile on the left, the coin counter and the streak on the right.
    parts.settingsButtonView = &SettingsMenuButton::BuildView(root, {0, 1}, {TOP_BAR_SIDE - 20, -TOP_BAR_MARGIN + 20});
    parts.profileButtonView = &ProfileMenuButton::BuildView(root, {0, 1}, {TOP_BAR_SIDE + 32, -TOP_BAR_MARGIN + 20});

    auto& holder = CoinHolderView::Create(root, "CoinHolder");
    holder.SelfRectTransform()->SetAnchors({1, 1}, {1, 1});
    holder.SelfRectTransform()->SetAnchoredPosition({-TOP_BAR_SIDE, -TOP_BAR_MARGIN});
    parts.coinHolderView = &holder;

    parts.menuStreakButtonView = &StreakMenuButton::BuildView(root, {1, 1}, {-TOP_BAR_SIDE - 110, -TOP_BAR_MARGIN + 18});

    // The feature columns, under the top bar: each button 56 wide at its first slot, 68 apart,
    // anchored at its column's top corner and placed by the hub.
    GameObject& columns = TemplateChild(root, "Columns");
    auto& columnsRect = columns.AddComponent<RectTransform>();
    columnsRect.SetAnchors({0, 1}, {1, 1});
    // The anchors span the root's width, so a width delta of 0 means full width. The top pivot
    // lets the strip hang down from 100 units below the top edge, and its height of 5 * 68 = 340
    // holds five slots.
    columnsRect.SetPivot({0.5f, 1});
    columnsRect.SetSizeDelta({0, 5 * 68});
    columnsRect.SetAnchoredPosition({0, -FEATURE_COLUMNS_TOP});

    // Slot n, counted from 0, sits at y = -68 * n, so the fifth button on the left is at -272 and
    // fills the column. The right column mirrors x to -28.
    parts.dailyQuestButtonView = &DailyQuestMenuButton::BuildView(columns, LEFT_COLUMN_CORNER, {28, 0});
    parts.dailyLevelButtonView = &DailyLevelMenuButton::BuildView(columns, LEFT_COLUMN_CORNER, {28, -68});
    parts.kintsugiButtonView = &KintsugiMenuButton::BuildView(columns, LEFT_COLUMN_CORNER, {28, -136});
    parts.botanicButtonView = &BotanicMenuButton::BuildView(columns, LEFT_COLUMN_CORNER, {28, -204});
    parts.miniGameButtonView = &MiniGameMenuButton::BuildView(columns, LEFT_COLUMN_CORNER, {28, -272});
    parts.dailyGiftButtonView = &DailyGiftMenuButton::BuildView(columns, RIGHT_COLUMN_CORNER, {-28, 0});
    parts.matchaButtonView = &MatchaDashMenuButton::BuildView(columns, RIGHT_COLUMN_CORNER, {-28, -68});
    parts.noAdsButtonView = &NoAdsMenuButton::BuildView(columns, RIGHT_COLUMN_CORNER, {-28, -136});
    parts.timedOfferButtonView = &TimedOfferMenuButton::BuildView(columns, RIGHT_COLUMN_CORNER, {-28, -204});

    // The explore button low on the left, outside the columns but in line with the left one: its
    // first-show popover, 135 units to its right, lies in the middle of the screen.
    parts.mainMenuExploreButtonView = &ExploreMenuButton::BuildView(root, {0, 0.14f}, {28 + ROUND_BUTTON_SIZE / 2, 0});

    // The middle holder above the play button, with the upcoming chapter's label.
    GameObject& middle = TemplateChild(root, "MiddleHolder");
    auto& middleRect = middle.AddComponent<RectTransform>();
    middleRect.SetAnchors({0.5f, 0.32f}, {0.5f, 0.32f});
    // With the pivot at the bottom, the holder's lower edge lies 64 / 2 + 8 = 40 units above the
    // play button's centre, 8 clear of the pill, and a change of height moves only the upper edge.
    middleRect.SetPivot({0.5f, 0});
    middleRect.SetSizeDelta({300, MenuMiddleHolderView::DEFAULT_LAYOUT_HEIGHT});
    middleRect.SetAnchoredPosition({0, PLAY_PILL_SIZE.y / 2 + 8});
    auto& middleView = middle.AddComponent<MenuMiddleHolderView>();
    middleView.rectTransform = &middleRect;
    GameObject& chapter = TemplateChild(middle, "UpcomingChapter");
    // The label takes the lower two fifths of the holder, the part nearest the play button.
    TemplateLayout::Place(chapter, middle, {0, 0}, {1, 0.4f});
    auto& chapterView = chapter.AddComponent<UpcomingChapterTextView>();
    chapterView.chapterText = &TemplateLayout::AddText(chapter, "Text", {0, 0}, {1, 1}, "", 14);
    middleView.upcomingChapterTextView = &chapterView;
    parts.menuMiddleHolderView = &middleView;

    return parts;
}

}  // namespace Game
