#include "game/menu/scene/MenuButtonTemplate.h"

#include <memory>
#include <string>
#include <type_traits>

#include "framework/ui/Button.h"
#include "game/economy/CoinHolderView.h"
#include "game/menu/MenuMiddleHolderView.h"
#include "game/menu/MenuStreakButtonView.h"
#include "game/menu/UpcomingChapterTextView.h"
#include "game/minigame/MiniGameButtonView.h"
#include "game/ui/buttons/BotanicButtonView.h"
#include "game/ui/buttons/ButtonBadgeView.h"
#include "game/ui/buttons/ButtonLockView.h"
#include "game/ui/buttons/DailyGiftButtonView.h"
#include "game/ui/buttons/DailyLevelButtonView.h"
#include "game/ui/buttons/DailyQuestButtonView.h"
#include "game/ui/buttons/IconButtonView.h"
#include "game/ui/buttons/KintsugiButtonView.h"
#include "game/ui/buttons/MainMenuExploreButtonView.h"
#include "game/ui/buttons/MatchaDashButtonView.h"
#include "game/ui/buttons/NoAdsButtonView.h"
#include "game/ui/buttons/PlayButtonView.h"
#include "game/ui/buttons/ProfileButtonView.h"
#include "game/ui/buttons/RoundedButtonView.h"
#include "game/ui/buttons/TimedOfferButtonView.h"
#include "game/ui/layout/TemplateIcons.h"
#include "game/ui/layout/TemplateLayout.h"
#include "platform/engine/GameObject.h"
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
using TemplateLayout::TemplateChild;

constexpr float ROUND_BUTTON_SIZE = 56;
constexpr float TOP_BAR_MARGIN = 44;
constexpr float TOP_BAR_SIDE = 40;
constexpr float FEATURE_COLUMNS_TOP = 100;   // just below the top bar
constexpr Vector2 PLAY_PILL_SIZE{240, 64};

std::shared_ptr<Platform::Engine::Sprite> RoundSprite(int diameter) {
    return Platform::Engine::Sprite::Create(Platform::Engine::Texture2D::Circle(diameter));
}

// A square rectangle of that size anchored (and pivoted) at the anchor, at the position from it.
RectTransform& AnchoredSquare(GameObject& object, Vector2 anchor, Vector2 position, float size) {
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(anchor);
    rect.SetSizeDelta({size, size});
    rect.SetAnchoredPosition(position);
    return rect;
}

Image& RoundIconImage(GameObject& parent, const char* name, Vector2 min, Vector2 max, RectTransform*& rect) {
    Image& image = TemplateLayout::AddImage(parent, name, min, max, {1, 1, 1, 1});
    image.SetSprite(RoundSprite(24));
    rect = image.GetGameObject().GetComponent<RectTransform>();
    return image;
}

// The count badge at the button's upper corner, hidden.
ButtonBadgeView& CountBadge(GameObject& button) {
    GameObject& badge = TemplateChild(button, "Badge");
    auto& rect = badge.AddComponent<RectTransform>();
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetSizeDelta({22, 22});
    rect.SetAnchoredPosition({ButtonBadgeView::POSITION_X * 0.6f, ButtonBadgeView::POSITION_Y * 0.6f});
    auto& view = badge.AddComponent<ButtonBadgeView>();
    view.badgeRectTransform = &rect;
    view.bgImage = &badge.AddComponent<Image>();
    view.bgImage->SetSprite(RoundSprite(22));
    view.bgImage->SetRaycastTarget(false);
    view.text = &TemplateLayout::AddText(badge, "Text", {0, 0}, {1, 1}, "!", 13);
    badge.SetActive(false);
    return view;
}

// The lock over the daily buttons: its background, halo and lock picture.
ButtonLockView& LockOver(GameObject& button) {
    GameObject& lock = TemplateChild(button, "Lock");
    TemplateLayout::Stretch(lock.AddComponent<RectTransform>());
    auto& view = lock.AddComponent<ButtonLockView>();
    view.backgroundHaloImage = &TemplateLayout::AddImage(lock, "Halo", {-0.1f, -0.1f}, {1.1f, 1.1f}, {1, 1, 1, 0});
    view.backgroundHaloImage->SetSprite(RoundSprite(64));
    view.backgroundImage = &TemplateLayout::AddImage(lock, "Background", {0, 0}, {1, 1}, {1, 1, 1, 1});
    view.backgroundImage->SetSprite(RoundSprite(56));
    view.lockImage = &TemplateLayout::AddImage(lock, "LockIcon", {0.3f, 0.3f}, {0.7f, 0.7f}, {1, 1, 1, 1});
    view.lockImage->SetSprite(TemplateIcons::Icon("lock"));
    return view;
}

// A round feature button: the circle taking the taps in its background colour, the back icon (its
// ring or frame) and the front pictogram, the named icon.
template <class TView>
TView& RoundButton(GameObject& parent, const char* name, const char* icon, Vector2 anchor, Vector2 position) {
    GameObject& object = TemplateChild(parent, name);
    RectTransform& rect = AnchoredSquare(object, anchor, position, ROUND_BUTTON_SIZE);
    auto& view = object.AddComponent<TView>();
    view.selfRectTransform = &rect;
    view.backGroundRectTransform = &rect;
    view.backgroundImage = &object.AddComponent<Image>();
    view.backgroundImage->SetSprite(RoundSprite(static_cast<int>(ROUND_BUTTON_SIZE)));
    view.backgroundImage->SetRaycastTarget(true);
    view.button = &object.AddComponent<Lanmere::Tandrel::View::Button>();
    view.selfCanvasGroup = &object.AddComponent<Platform::Engine::CanvasGroup>();
    view.backIconImage = &RoundIconImage(object, "BackIcon", {0.12f, 0.12f}, {0.88f, 0.88f}, view.backImageRT);
    view.frontIconImage = &RoundIconImage(object, "FrontIcon", {0.3f, 0.3f}, {0.7f, 0.7f}, view.frontImageRT);
    view.frontIconImage->SetSprite(TemplateIcons::Icon(icon));
    return view;
}

// The ring and the holder of the progress buttons: the ring over the circle, and under the icon a
// small group with its circle, check and counter, transparent until the view shows it.
struct Holder {
    Image* ring = nullptr;
    Platform::Engine::CanvasGroup* group = nullptr;
    Image* circle = nullptr;
    Image* check = nullptr;
    Platform::Engine::Text* counter = nullptr;
};

Holder RingAndHolder(GameObject& button) {
    Holder holder;
    holder.ring = &TemplateLayout::AddImage(button, "Ring", {0, 0}, {1, 1}, {1, 1, 1, 0});
    holder.ring->SetSprite(RoundSprite(56));
    holder.ring->SetType(Platform::Engine::ImageType::Filled);
    GameObject& group = TemplateChild(button, "Holder");
    auto& rect = group.AddComponent<RectTransform>();
    rect.SetAnchors({0.5f, 0}, {0.5f, 0});
    rect.SetSizeDelta({40, 16});
    rect.SetAnchoredPosition({0, 0});
    holder.group = &group.AddComponent<Platform::Engine::CanvasGroup>();
    holder.group->SetAlpha(0);
    holder.circle = &TemplateLayout::AddImage(group, "Circle", {0, 0}, {1, 1}, {1, 1, 1, 1});
    holder.check = &TemplateLayout::AddImage(group, "Check", {0.3f, 0}, {0.7f, 1}, {1, 1, 1, 1});
    holder.check->SetSprite(TemplateIcons::Icon("check"));
    holder.check->GetGameObject().SetActive(false);
    holder.counter = &TemplateLayout::AddText(group, "Counter", {0, 0}, {1, 1}, "", 11);
    return holder;
}

template <class TView>
void EventProgressParts(TView& view) {
    const Holder holder = RingAndHolder(view.GetGameObject());
    view.ProgressImage = holder.ring;
    view.checkmarkCanvasGroup = holder.group;
    view.checkmarkBackgroundImage = holder.circle;
    view.checkmarkIconImage = holder.check;
    view.stageText = holder.counter;
    view.buttonBadgeView = &CountBadge(view.GetGameObject());
}

// The left column's buttons hang from its top-left corner, the right column's from its top-right.
constexpr Vector2 LEFT_COLUMN_CORNER{0, 1};
constexpr Vector2 RIGHT_COLUMN_CORNER{1, 1};

}  // namespace

MenuButtonParts BuildMenuButtons(GameObject& root) {
    MenuButtonParts parts;

    // The play button in the lower middle, the arena's level button under it (hidden).
    GameObject& play = TemplateChild(root, "PlayButton");
    auto& playRect = play.AddComponent<RectTransform>();
    playRect.SetAnchors({0.5f, 0.32f}, {0.5f, 0.32f});
    playRect.SetSizeDelta(PLAY_PILL_SIZE);
    playRect.SetAnchoredPosition({0, 0});
    parts.playButtonView = &PlayButtonView::Build(play, &GameObject::CreateTemplate);

    GameObject& arena = TemplateChild(root, "ArenaLevelButton");
    auto& arenaRect = arena.AddComponent<RectTransform>();
    arenaRect.SetAnchors({0.5f, 0.32f}, {0.5f, 0.32f});
    arenaRect.SetSizeDelta({200, 48});
    arenaRect.SetAnchoredPosition({0, -72});
    auto& arenaView = arena.AddComponent<RoundedButtonView>();
    arenaView.selfRectTransform = &arenaRect;
    arenaView.backGroundRectTransform = &arenaRect;
    arenaView.backgroundImage = &arena.AddComponent<Image>();
    arenaView.backgroundImage->SetColor({1, 1, 1, 1.0f / 255.0f});
    arenaView.button = &arena.AddComponent<Lanmere::Tandrel::View::Button>();
    arenaView.backgroundColorImage = &TemplateLayout::AddImage(arena, "Background", {0, 0}, {1, 1}, {1, 1, 1, 1});
    arenaView.buttonText = &TemplateLayout::AddText(arena, "Text", {0, 0}, {1, 1}, "", 18);
    arena.SetActive(false);
    parts.arenaLevelButtonView = &arenaView;

    // The top bar: settings and profile on the left, the coin counter and the streak on the right.
    GameObject& settings = TemplateChild(root, "SettingsButton");
    RectTransform& settingsRect = AnchoredSquare(settings, {0, 1}, {TOP_BAR_SIDE - 20, -TOP_BAR_MARGIN + 20}, 40);
    auto& settingsView = settings.AddComponent<IconButtonView>();
    settingsView.selfRectTransform = &settingsRect;
    settingsView.backGroundRectTransform = &settingsRect;
    settingsView.backgroundImage = &settings.AddComponent<Image>();
    settingsView.backgroundImage->SetColor({1, 1, 1, 1.0f / 255.0f});
    settingsView.button = &settings.AddComponent<Lanmere::Tandrel::View::Button>();
    // The gear stands on the set's picture, as the level's back button does: its disc is clear.
    settingsView.backgroundColorImage = &TemplateLayout::AddImage(settings, "Background", {0, 0}, {1, 1}, {1, 1, 1, 0});
    settingsView.backgroundColorImage->SetSprite(RoundSprite(40));
    settingsView.iconImage = &TemplateLayout::AddImage(settings, "Icon", {0.25f, 0.25f}, {0.75f, 0.75f}, {1, 1, 1, 1});
    settingsView.iconImage->SetSprite(TemplateIcons::Icon("settings"));
    parts.settingsButtonView = &settingsView;

    parts.profileButtonView = &RoundButton<ProfileButtonView>(root, "ProfileButton", "profile", {0, 1}, {TOP_BAR_SIDE + 32, -TOP_BAR_MARGIN + 20});
    parts.profileButtonView->GetGameObject().SetActive(false);

    auto& holder = CoinHolderView::Create(root, "CoinHolder");
    holder.SelfRectTransform()->SetAnchors({1, 1}, {1, 1});
    holder.SelfRectTransform()->SetAnchoredPosition({-TOP_BAR_SIDE, -TOP_BAR_MARGIN});
    parts.coinHolderView = &holder;

    GameObject& streak = TemplateChild(root, "StreakButton");
    RectTransform& streakRect = AnchoredSquare(streak, {1, 1}, {-TOP_BAR_SIDE - 110, -TOP_BAR_MARGIN + 18}, 36);
    auto& streakView = streak.AddComponent<MenuStreakButtonView>();
    streakView.rectTransform = &streakRect;
    streakView.streakImage = &streak.AddComponent<Image>();
    streakView.streakImage->SetSprite(TemplateIcons::Icon("streak"));
    streakView.streakButton = &streak.AddComponent<Lanmere::Tandrel::View::Button>();
    streakView.streakText = &TemplateLayout::AddText(streak, "Days", {0, 0}, {1, 1}, "", 16);
    streakView.streakOnSprite = TemplateIcons::Icon("streak");
    streak.SetActive(false);
    parts.menuStreakButtonView = &streakView;

    // The feature columns, under the top bar.
    GameObject& columns = TemplateChild(root, "Columns");
    auto& columnsRect = columns.AddComponent<RectTransform>();
    columnsRect.SetAnchors({0, 1}, {1, 1});
    columnsRect.SetPivot({0.5f, 1});
    columnsRect.SetSizeDelta({0, 5 * 68});
    columnsRect.SetAnchoredPosition({0, -FEATURE_COLUMNS_TOP});

    auto& quest = RoundButton<DailyQuestButtonView>(columns, "DailyQuestButton", "quest", LEFT_COLUMN_CORNER, {28, 0});
    quest.badgeView = &CountBadge(quest.GetGameObject());
    quest.buttonLockView = &LockOver(quest.GetGameObject());
    parts.dailyQuestButtonView = &quest;

    auto& daily = RoundButton<DailyLevelButtonView>(columns, "DailyLevelButton", "daily", LEFT_COLUMN_CORNER, {28, -68});
    const Holder dailyHolder = RingAndHolder(daily.GetGameObject());
    daily.ProgressImage = dailyHolder.ring;
    daily.checkImageCanvasGroup = dailyHolder.group;
    daily.checkmarkCircleImage = dailyHolder.circle;
    daily.checkmarkIconImage = dailyHolder.check;
    daily.badgeView = &CountBadge(daily.GetGameObject());
    daily.buttonLockView = &LockOver(daily.GetGameObject());
    parts.dailyLevelButtonView = &daily;

    parts.kintsugiButtonView = &RoundButton<KintsugiButtonView>(columns, "KintsugiButton", "vase", LEFT_COLUMN_CORNER, {28, -136});
    EventProgressParts(*parts.kintsugiButtonView);
    parts.botanicButtonView = &RoundButton<BotanicButtonView>(columns, "BotanicButton", "plant", LEFT_COLUMN_CORNER, {28, -204});
    EventProgressParts(*parts.botanicButtonView);

    auto& mini = RoundButton<MiniGameButtonView>(columns, "MiniGameButton", "stones", LEFT_COLUMN_CORNER, {28, -272});
    const Holder miniHolder = RingAndHolder(mini.GetGameObject());
    mini.checkImageCanvasGroup = miniHolder.group;
    mini.checkmarkCircleImage = miniHolder.circle;
    mini.checkmarkIconImage = miniHolder.check;
    mini.stageText = miniHolder.counter;
    mini.badgeView = &CountBadge(mini.GetGameObject());
    parts.miniGameButtonView = &mini;

    auto& gift = RoundButton<DailyGiftButtonView>(columns, "DailyGiftButton", "gift", RIGHT_COLUMN_CORNER, {-28, 0});
    gift.badgeView = &CountBadge(gift.GetGameObject());
    parts.dailyGiftButtonView = &gift;

    auto& dash = RoundButton<MatchaDashButtonView>(columns, "MatchaDashButton", "dash", RIGHT_COLUMN_CORNER, {-28, -68});
    const Holder dashHolder = RingAndHolder(dash.GetGameObject());
    dash.progressImage = dashHolder.ring;
    dash.ProgressImage = dashHolder.ring;
    dash.checkImageCanvasGroup = dashHolder.group;
    dash.checkmarkCanvasGroup = dashHolder.group;
    dash.checkmarkCircleImage = dashHolder.circle;
    dash.checkmarkIconImage = dashHolder.check;
    dash.stageText = dashHolder.counter;
    dash.badgeView = &CountBadge(dash.GetGameObject());
    parts.matchaButtonView = &dash;

    parts.noAdsButtonView = &RoundButton<NoAdsButtonView>(columns, "NoAdsButton", "noads", RIGHT_COLUMN_CORNER, {-28, -136});

    auto& offer = RoundButton<TimedOfferButtonView>(columns, "TimedOfferButton", "offer", RIGHT_COLUMN_CORNER, {-28, -204});
    offer.badgeView = &CountBadge(offer.GetGameObject());
    parts.timedOfferButtonView = &offer;

    // The explore button low on the left, outside the columns but in line with the left one: its
    // first-show popover, 135 units to its right, lies in the middle of the screen.
    auto& explore = RoundButton<MainMenuExploreButtonView>(root, "ExploreButton", "explore", {0, 0.14f}, {28 + ROUND_BUTTON_SIZE / 2, 0});
    explore.GetGameObject().GetComponent<RectTransform>()->SetPivot({0.5f, 0.5f});
    explore.badgeView = &CountBadge(explore.GetGameObject());
    explore.GetGameObject().SetActive(false);
    parts.mainMenuExploreButtonView = &explore;

    // The middle holder above the play button, with the upcoming chapter's label.
    GameObject& middle = TemplateChild(root, "MiddleHolder");
    auto& middleRect = middle.AddComponent<RectTransform>();
    middleRect.SetAnchors({0.5f, 0.32f}, {0.5f, 0.32f});
    middleRect.SetPivot({0.5f, 0});
    middleRect.SetSizeDelta({300, MenuMiddleHolderView::DEFAULT_LAYOUT_HEIGHT});
    middleRect.SetAnchoredPosition({0, PLAY_PILL_SIZE.y / 2 + 8});
    auto& middleView = middle.AddComponent<MenuMiddleHolderView>();
    middleView.rectTransform = &middleRect;
    GameObject& chapter = TemplateChild(middle, "UpcomingChapter");
    TemplateLayout::Place(chapter, middle, {0, 0}, {1, 0.4f});
    auto& chapterView = chapter.AddComponent<UpcomingChapterTextView>();
    chapterView.chapterText = &TemplateLayout::AddText(chapter, "Text", {0, 0}, {1, 1}, "", 14);
    middleView.upcomingChapterTextView = &chapterView;
    parts.menuMiddleHolderView = &middleView;

    return parts;
}

}  // namespace Game
