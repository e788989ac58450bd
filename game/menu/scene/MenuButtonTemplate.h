#pragma once

namespace Platform::Engine {
class GameObject;
}  // namespace Platform::Engine

namespace Game {

class BotanicButtonView;
class CoinHolderView;
class DailyGiftButtonView;
class DailyLevelButtonView;
class DailyQuestButtonView;
class IconButtonView;
class KintsugiButtonView;
class MainMenuExploreButtonView;
class MatchaDashButtonView;
class MenuMiddleHolderView;
class MenuStreakButtonView;
class MiniGameButtonView;
class NoAdsButtonView;
class PlayButtonView;
class ProfileButtonView;
class RoundedButtonView;
class TimedOfferButtonView;

// The menu's buttons as the button context's template holds them.
struct MenuButtonParts {
    PlayButtonView* playButtonView = nullptr;
    RoundedButtonView* arenaLevelButtonView = nullptr;
    DailyLevelButtonView* dailyLevelButtonView = nullptr;
    IconButtonView* settingsButtonView = nullptr;
    NoAdsButtonView* noAdsButtonView = nullptr;
    DailyGiftButtonView* dailyGiftButtonView = nullptr;
    DailyQuestButtonView* dailyQuestButtonView = nullptr;
    KintsugiButtonView* kintsugiButtonView = nullptr;
    TimedOfferButtonView* timedOfferButtonView = nullptr;
    MainMenuExploreButtonView* mainMenuExploreButtonView = nullptr;
    ProfileButtonView* profileButtonView = nullptr;
    BotanicButtonView* botanicButtonView = nullptr;
    MatchaDashButtonView* matchaButtonView = nullptr;
    MiniGameButtonView* miniGameButtonView = nullptr;
    MenuStreakButtonView* menuStreakButtonView = nullptr;
    CoinHolderView* coinHolderView = nullptr;
    MenuMiddleHolderView* menuMiddleHolderView = nullptr;
};

// Builds the menu's buttons under the button context's root (laid out on the 390 x 844 reference
// screen): the top bar (settings and profile on the left, the streak button and the coin counter on
// the right), the two feature columns below it (left: daily quest, daily puzzle, vase-repair,
// plant-growing, mini-game; right: daily gift, dash, no-ads, timed offer; each button at its first
// slot from its column's top corner, placed by the hub), the middle holder with the upcoming
// chapter's label above the play button, the play button in the lower middle, the arena's level
// button under it and the explore button at the bottom. Each feature button's view is built by its
// binder (from the shapes in MenuButtonShapes); this says where each goes.
MenuButtonParts BuildMenuButtons(Platform::Engine::GameObject& root);

}  // namespace Game
