#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "framework/context/Context.h"
#include "framework/context/RootContextCreator.h"
#include "framework/context/SceneContextCreator.h"
#include "framework/ui/Button.h"
#include "game/GameScenes.h"
#include "game/animations/MilestoneAnimation.h"
#include "game/core/levels/SetAsset.h"
#include "game/core/loading/BaseLevelService.h"
#include "game/core/logic/BaseGameLogicController.h"
#include "game/core/sets/SetService.h"
#include "game/daily/DailyPopupViewController.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/menu/DailyPopupView.h"
#include "game/menu/MenuGreetingMiddleUIViewController.h"
#include "game/menu/PlayButtonController.h"
#include "game/menu/PublicRelationsService.h"
#include "game/presentation/BackgroundService.h"
#include "game/presentation/BackgroundViewHandler.h"
#include "game/presentation/TextAnimation.h"
#include "game/seasonal/arena/ArenaService.h"
#include "game/shell/events/DailyButtonPressedEvent.h"
#include "game/shell/events/FadeUIEvent.h"
#include "game/shell/events/ForceOpenBeforeFadeEvent.h"
#include "game/shell/events/MenuSceneInitializedEvent.h"
#include "game/shell/events/ShowArenaExitViewEvent.h"
#include "game/shell/localization/SoviLocalization.h"
#include "game/shell/settings/GameInfo.h"
#include "game/shell/settings/LevelInfo.h"
#include "game/shell/time/DateExtension.h"
#include "game/tests/support/ArenaSetup.h"
#include "game/tests/support/Finger.h"
#include "game/tests/support/GameFixture.h"
#include "game/tests/support/PlayFixture.h"
#include "game/ui/buttons/CoinHolderView.h"
#include "game/ui/buttons/IconButtonView.h"
#include "game/ui/buttons/PlayButtonView.h"
#include "game/ui/colors/ColorType.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tests/support/OffscreenFrame.h"
#include "sdk/analytics/BaseRemoteConfigManager.h"
#include "sdk/core/data/PersistentData.h"
#include "sdk/core/startup/Initializer.h"

namespace Game {
namespace {

using Lanmere::Tandrel::SceneContextCreator;
using Platform::Engine::Color;
using Platform::Engine::Color32;

constexpr int LEVEL = 7;

// A later launch of the program on the fixture's manual clock: the tutorial level was completed
// earlier and the player is on level 7; the loader opens the menu (1080 x 1920 screen).
class MenuSceneTest : public Tests::GameFixture {
protected:
    explicit MenuSceneTest(int level = LEVEL) {
        GameInfo::SetFirstRun();
        App().Preferences().SetString(std::string(PlayerInventory::PREFIX) + ".LevelNumber", std::to_string(level));
        Tests::SeeMenuButtonTutorials(App().Preferences());
        StartFromLoader();
        Platform::Engine::Screen::SetResolution(1080, 1920);
    }

    // The current set's colour of that slot.
    Color SetColor(const char* name) { return Resolve<SetService>().CurrentSet()->colorConfig.setColorDictionary.at(name); }

    static bool Near(Color32 pixel, Color color) {
        auto channel = [](std::uint8_t value, float expected) { return std::abs(value - expected * 255.0f) <= 1.5f; };
        return channel(pixel.r, color.r) && channel(pixel.g, color.g) && channel(pixel.b, color.b);
    }

    // The texel of the set's background picture that the main camera shows at a screen point (y up).
    Color32 PicturePixel(int x, int y) {
        const auto* renderer = Resolve<BackgroundService>().viewHandler->BackgroundSpriteRenderer();
        const auto& sprite = *renderer->GetSprite();
        const auto world = Platform::Engine::Camera::Main()->ScreenToWorldPoint({static_cast<float>(x), static_cast<float>(y), 10});
        const auto local = renderer->GetGameObject().InverseTransformPoint({world.x, world.y});
        const float ppu = sprite.PixelsPerUnit();
        const auto& texture = *sprite.Texture();
        return texture.GetPixel(static_cast<int>(local.x * ppu + texture.Width() / 2.0f),
                                static_cast<int>(texture.Height() / 2.0f - local.y * ppu));
    }

    Tests::Finger finger{[this] { Step(); }};
};

TEST_F(MenuSceneTest, ALaterLaunchShowsThePlayButtonOnTheSetsColourAndATapPlaysThePlayersLevel) {
    PlayButtonView* view = StepUntilMenu();
    ASSERT_NE(view, nullptr) << "no play button in the menu; active scene " << App().Scenes().ActiveSceneName();
    const auto log = CaptureLog();
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const auto& entry) {
        return entry.Message.rfind("Menu scene opened", 0) == 0;
    }));
    EXPECT_EQ(view->text->GetText(), "Level 7");

    // Drawn off screen once the menu has faded in: the button in the lower middle of the screen in
    // the set's colours, the set's background picture around it.
    StepFrames(40);
    const auto area = view->GetGameObject().GetRectTransform()->WorldRect();
    const float middleX = area.x + area.width / 2;
    const float middleY = area.y + area.height / 2;
    EXPECT_NEAR(middleX, 540, 1);
    EXPECT_NEAR(middleY, 1920 * 0.32f, 1);
    const auto frame = Platform::Engine::Tests::RenderOffscreen();
    const Color buttonColor = SetColor("MainMenuLevelButtonBg");
    EXPECT_EQ(view->background->GetColor(), buttonColor);
    EXPECT_EQ(view->text->GetColor(), SetColor("MainMenuLevelButtonBgText"));
    const auto button = Platform::Engine::Tests::ScreenPixel(*frame, static_cast<int>(area.x + area.width * 0.03f),
                                                              static_cast<int>(middleY));
    EXPECT_TRUE(Near(button, buttonColor)) << "the play button's pixel " << int{button.r} << "," << int{button.g} << ","
                                           << int{button.b};
    const auto background = Platform::Engine::Tests::ScreenPixel(*frame, 20, 1900);
    const Color32 picture = PicturePixel(20, 1900);
    EXPECT_TRUE(Near(background, {picture.r / 255.0f, picture.g / 255.0f, picture.b / 255.0f, 1}))
        << "the background's pixel " << int{background.r} << "," << int{background.g} << "," << int{background.b};

    // A tap on it plays the player's level in the game scene, in the normal game mode.
    LevelInfo::SetGameMode(GameMode::DailyMeta);
    finger.Press({middleX, middleY});
    finger.Release();
    EXPECT_EQ(LevelInfo::GetGameMode(), GameMode::Game);
    BaseLevelService* levels = nullptr;
    for (int i = 0; i < 600 && levels == nullptr; ++i) {
        Step();
        if (App().Scenes().ActiveSceneName() != "Game") continue;
        const auto& children = SceneContextCreator::SceneContext().ChildContexts();
        if (children.empty()) continue;
        auto& logic = *children.at(0)->Resolve<BaseGameLogicController>();
        if (logic.CurrentLevel() != nullptr) levels = children.at(0)->Resolve<BaseLevelService>();
    }
    ASSERT_NE(levels, nullptr) << "no level in the game scene; active scene " << App().Scenes().ActiveSceneName();
    EXPECT_EQ(levels->LevelIndex(), LEVEL);
    EXPECT_EQ(Resolve<PlayerInventory>().Get<LevelNumberItem>(), LEVEL);
}

// The menu's contexts: the scene's, the UI's below it and the buttons' below that.
Lanmere::Tandrel::Context& ButtonContext() {
    auto& ui = *SceneContextCreator::SceneContext().ChildContexts().at(0);
    return *ui.ChildContexts().at(0);
}

// Columns and rows of a frame's rectangle (screen units, y up) whose pixels stand out from the
// background colour.
int Ink(const Platform::Engine::Texture2D& frame, Platform::Engine::Rect area, Color background) {
    int lit = 0;
    for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.width); x += 2) {
        for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.height); y += 2) {
            const Color32 pixel = Platform::Engine::Tests::ScreenPixel(frame, x, y);
            const float d = std::abs(pixel.r / 255.0f - background.r) + std::abs(pixel.g / 255.0f - background.g) +
                            std::abs(pixel.b / 255.0f - background.b);
            lit += d > 0.3f ? 1 : 0;
        }
    }
    return lit;
}

// The same against a frame drawn without the parts looked for: the pixels they change.
int Ink(const Platform::Engine::Texture2D& frame, Platform::Engine::Rect area, const Platform::Engine::Texture2D& without) {
    int lit = 0;
    for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.width); x += 2) {
        for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.height); y += 2) {
            const Color32 pixel = Platform::Engine::Tests::ScreenPixel(frame, x, y);
            const Color32 bare = Platform::Engine::Tests::ScreenPixel(without, x, y);
            const int d = std::abs(pixel.r - bare.r) + std::abs(pixel.g - bare.g) + std::abs(pixel.b - bare.b);
            lit += d > 76 ? 1 : 0;
        }
    }
    return lit;
}

// The same later launch at level 41, which has no content of its own: the first menu of the process
// greets the player.
class MenuGreetingSceneTest : public MenuSceneTest {
protected:
    MenuGreetingSceneTest() : MenuSceneTest(41) {}
};

// The first menu of the process: the time-of-day greeting and a random line above, the play button
// with the level below, the coin counter at the top.
TEST_F(MenuGreetingSceneTest, TheMenuGreetsAboveThePlayButtonAndTheCoinCounter) {
    PlayButtonView* view = StepUntilMenu();
    ASSERT_NE(view, nullptr);
    StepFrames(40);   // the menu fades in
    auto* greeting = Platform::Engine::FindObjectOfType<MenuGreetingMiddleUIViewController>();
    ASSERT_NE(greeting, nullptr);
    std::string level = SoviLocalization::GetText("PlayButtonText");
    level.replace(level.find('@'), 1, "41");
    EXPECT_EQ(view->text->GetText(), level);
    const auto type = greeting->CurrentCommunicationType();
    ASSERT_EQ(type, CommunicationType::SessionGreeting);
    auto* coins = Platform::Engine::FindObjectOfType<CoinHolderView>();
    ASSERT_NE(coins, nullptr) << "the coin counter";

    const auto frame = Platform::Engine::Tests::RenderOffscreen();
    if (const char* folder = std::getenv("SOVI_SCREEN_PICTURES")) frame->SavePng(std::string(folder) + "/menu.png");
    // The same screen without the greeting's lines and the coin counter: what they draw stands out.
    greeting->menuText->GetGameObject().SetActive(false);
    greeting->titleText->GetGameObject().SetActive(false);
    coins->GetGameObject().SetActive(false);
    const auto bare = Platform::Engine::Tests::RenderOffscreen();
    greeting->menuText->GetGameObject().SetActive(true);
    greeting->titleText->GetGameObject().SetActive(true);
    coins->GetGameObject().SetActive(true);
    const auto& background = *bare;
    const auto textArea = [](const Platform::Engine::Component* part) {
        return part->GetGameObject().GetRectTransform()->WorldRect();
    };
    EXPECT_FALSE(greeting->menuText->GetText().empty());
    EXPECT_FALSE(greeting->logoImage->GetGameObject().ActiveSelf());
    EXPECT_GT(Ink(*frame, textArea(greeting->menuText), background), 40) << "the greeting's line is drawn";
    EXPECT_GT(Ink(*frame, textArea(greeting->titleText), background), 20) << "the random line is drawn";
    EXPECT_GT(Ink(*frame, textArea(view->text), SetColor("MainMenuLevelButtonBg")), 20) << "the level on the button";
    EXPECT_GT(Ink(*frame, coins->GetGameObject().GetRectTransform()->WorldRect(), background), 10) << "the coin counter";
    // The greeting's lines read on the set's picture behind them (here a pale day sky): a contrast
    // of at least 3:1 with every pixel of the bare screen under their ink (their areas are wider
    // than the glyphs, and reach over the menu's left column of buttons).
    const auto luminance = [](float r, float g, float b) {
        auto channel = [](float c) { return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
        return 0.2126f * channel(r) + 0.7152f * channel(g) + 0.0722f * channel(b);
    };
    for (const Platform::Engine::Text* text : {greeting->menuText, greeting->titleText}) {
        const auto colour = text->GetColor();
        const float ink = luminance(colour.r, colour.g, colour.b);
        const auto area = textArea(text);
        float worst = 21;
        for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.width); x += 3) {
            for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.height); y += 3) {
                const Color32 pixel = Platform::Engine::Tests::ScreenPixel(background, x, y);
                const Color32 drawn = Platform::Engine::Tests::ScreenPixel(*frame, x, y);
                if (drawn.r == pixel.r && drawn.g == pixel.g && drawn.b == pixel.b) continue;   // no ink here
                const float behind = luminance(pixel.r / 255.0f, pixel.g / 255.0f, pixel.b / 255.0f);
                worst = std::min(worst, (std::max(ink, behind) + 0.05f) / (std::min(ink, behind) + 0.05f));
            }
        }
        EXPECT_GE(worst, 3.0f) << text->GetText();
    }
}

// With the daily popup built (the stand-ins switched on to play its part).
TEST_F(MenuSceneTest, ComingBackFromADailyLevelOpensTheDailyPopupOverAHiddenMenu) {
    LevelInfo::SetGameMode(GameMode::DailyMeta);
    const auto& daily = RecordEvents<DailyButtonPressedEvent>();
    const auto& forceOpen = RecordEvents<ForceOpenBeforeFadeEvent>();
    const auto& fades = RecordEvents<FadeUIEvent>();
    const auto& opened = RecordEvents<MenuSceneInitializedEvent>();
    ASSERT_NE(StepUntilMenu(), nullptr);
    StepFrames(2);
    ASSERT_EQ(daily.size(), 1u);
    EXPECT_FALSE(daily[0].WithTransition);
    EXPECT_TRUE(forceOpen.empty()) << "no force-open chain";
    ASSERT_FALSE(fades.empty());
    EXPECT_EQ(fades[0].fade, 0.0f);
    EXPECT_EQ(fades[0].from, 1.0f);
    EXPECT_EQ(opened.size(), 1u);
    auto* group = SceneContextCreator::SceneContext().ChildContexts().at(0)->GetGameObject().GetComponent<Platform::Engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->Alpha(), 0.0f) << "the menu stays hidden";
    const auto order = EventOrder();
    const auto at = [&order](const std::string& name) { return std::find(order.begin(), order.end(), name) - order.begin(); };
    EXPECT_LT(at("FadeUIEvent"), at("DailyButtonPressedEvent"));
    EXPECT_LT(at("DailyButtonPressedEvent"), at("MenuSceneInitializedEvent"));
}

// Coming back from a daily level, the daily popup opens over the hidden menu, and its back button
// brings the menu in whole, as after a level: the levels' game mode, and the menu shown with its
// buttons taking taps once the transition has faded out.
TEST_F(MenuSceneTest, ComingBackFromADailyLevelThePopupsBackButtonBringsTheWholeMenuBack) {
    LevelInfo::SetGameMode(GameMode::DailyMeta);
    const auto& daily = RecordEvents<DailyButtonPressedEvent>();
    PlayButtonView* play = StepUntilMenu();
    ASSERT_NE(play, nullptr);
    StepFrames(150);   // the popup's opening
    ASSERT_EQ(daily.size(), 1u);
    auto& ui = *SceneContextCreator::SceneContext().ChildContexts().at(0);
    auto* popup = dynamic_cast<DailyPopupView*>(ui.Resolve<DailyPopupViewController>()->view());
    ASSERT_NE(popup, nullptr);
    popup->backButton->button->Press();
    EXPECT_EQ(LevelInfo::GetGameMode(), GameMode::Game);
    StepFrames(240);   // the transition out and the menu's fade in
    EXPECT_FALSE(ui.Resolve<DailyPopupViewController>()->isOpen());
    auto* group = ui.GetGameObject().GetComponent<Platform::Engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->Alpha(), 1.0f) << "the menu is shown";
    EXPECT_TRUE(play->ButtonInteractable()) << "the play button takes taps";
}

// An arena that ended while the player was away: the menu hides at once and the exit popup's event
// is raised on its own, after the hide and before the opening goes on.
TEST_F(MenuSceneTest, AnArenaThatEndedAwayHidesTheMenuAndAlwaysRaisesTheExitPopup) {
    Tests::StoreFinishedArenaRun(Resolve<ArenaService>());
    const auto& exits = RecordEvents<ShowArenaExitViewEvent>();
    RecordEvents<FadeUIEvent>();
    RecordEvents<ForceOpenBeforeFadeEvent>();
    ASSERT_NE(StepUntilMenu(), nullptr);
    EXPECT_EQ(exits.size(), 1u);
    const auto order = EventOrder();
    const auto at = [&order](const std::string& name) { return std::find(order.begin(), order.end(), name) - order.begin(); };
    EXPECT_LT(at("FadeUIEvent"), at("ShowArenaExitViewEvent"));
    EXPECT_LT(at("ShowArenaExitViewEvent"), at("ForceOpenBeforeFadeEvent"));
}

// The menu's fades: a fade out stops the hub's buttons at once, even a zero-length one; a fade in
// lets them take touches only when its tween has ended.
TEST_F(MenuSceneTest, AFadeOutDisablesTheButtonsAtOnceAndAFadeInEnablesThemAfterItsTween) {
    PlayButtonView* view = StepUntilMenu();
    ASSERT_NE(view, nullptr);
    StepFrames(2);
    auto& scene = SceneContextCreator::SceneContext();
    FadeUIEvent out;
    out.fade = 0;
    out.duration = 0;
    out.from = 1;
    scene.SendEvent(out, nullptr);
    EXPECT_FALSE(view->button->Interactable()) << "at once";
    int completions = 0;
    FadeUIEvent in;
    in.fade = 1;
    in.duration = 0.5f;
    in.from = 0;
    in.onComplete = [&completions] { ++completions; };
    scene.SendEvent(in, nullptr);
    StepFrames(15);
    EXPECT_FALSE(view->button->Interactable()) << "still fading in";
    StepFrames(25);
    EXPECT_TRUE(view->button->Interactable());
    EXPECT_EQ(completions, 1);
}

// The play button's difficulty badge from the level's difficulty: none for a medium level;
// initialising again refreshes the badge but keeps the pulse's colour.
TEST_F(MenuSceneTest, ThePlayButtonShowsTheDifficultyBadgeExceptForAMediumLevel) {
    PlayButtonView* view = StepUntilMenu();
    ASSERT_NE(view, nullptr);
    auto* controller = ButtonContext().Resolve<PlayButtonController>();
    ASSERT_NE(controller, nullptr);
    const Color pulse = view->buttonPulseImage->GetColor();
    view->buttonPulseImage->SetColor({0.1f, 0.2f, 0.3f, 1});
    const struct {
        char letter;
        bool badge;
        const char* key;
    } cases[] = {{'M', false, "MediumText"}, {'E', true, "EasyText"}, {'H', true, "HardText"}, {'V', true, "VeryHardText"}};
    for (const auto& c : cases) {
        std::string pattern(16, 'M');
        pattern[LEVEL - 1] = c.letter;
        Lanmere::Corvane::GameData::Internal::BaseRemoteConfigManager::SetLastFetchedForTests(
            "difficulty_badge_parameters_v2", R"({"supported_languages":["EN"],"patterns":[")" + pattern + R"("]})");
        controller->Initialize();
        EXPECT_EQ(view->hardLevelBadgeRectTransform->GetGameObject().ActiveSelf(), c.badge) << c.letter;
        EXPECT_EQ(view->difficultyText->GetText(), SoviLocalization::GetText(c.key)) << c.letter;
    }
    EXPECT_EQ(view->buttonPulseImage->GetColor(), (Color{0.1f, 0.2f, 0.3f, 1})) << "the pulse keeps its colour";
    EXPECT_NE(pulse, (Color{0.1f, 0.2f, 0.3f, 1}));
}

// A milestone passed since the last menu: the greeting's first showing reveals the description
// letter by letter from 0.6 s (a frame during the reveal shows the line's start only); its shadows
// are soft ovals, and its spotlight stays clear until the line is on its way, then glows in. A later
// fade-in of the menu brings the whole line back.
TEST_F(MenuSceneTest, AMilestoneGreetingRevealsItsLineLetterByLetterAndThenItsSpotlight) {
    Lanmere::Corvane::GameData::Internal::BaseRemoteConfigManager::SetLastFetchedForTests(
        "milestone_reach_parameters", R"([{"milestoneType":2,"defaultStepSize":10,"milestoneReachPointList":[5],"milestoneIsOn":1}])");
    // The table as a menu at level 4 left it: the next level point is 5, passed at level 7.
    Lanmere::Corvane::Core::PersistentData::Set("LevelEndRuntimeData", std::string(R"({"MilestoneLevel":[5,0]})"), "Default");
    PlayButtonView* view = StepUntilMenu();
    ASSERT_NE(view, nullptr);
    auto* greeting = Platform::Engine::FindObjectOfType<MenuGreetingMiddleUIViewController>();
    ASSERT_NE(greeting, nullptr);
    ASSERT_EQ(greeting->CurrentCommunicationType(), CommunicationType::Milestone);
    std::string line = SoviLocalization::GetText("MilestoneLevel");
    line.replace(line.find('@'), 1, "5");
    EXPECT_EQ(greeting->descriptionText->GetText(), line);
    EXPECT_EQ(greeting->descriptionText->FontSize(), MenuGreetingMiddleUIViewController::LEVEL_MILESTONE_FONT_SIZE);

    // Pixels that changed between two frames in a rectangle of the screen.
    const auto changed = [](const Platform::Engine::Texture2D& a, const Platform::Engine::Texture2D& b, Platform::Engine::Rect r,
                            int threshold = 30) {
        int count = 0;
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
            for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y) {
                const Color32 p = Platform::Engine::Tests::ScreenPixel(a, x, y);
                const Color32 q = Platform::Engine::Tests::ScreenPixel(b, x, y);
                count += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > threshold ? 1 : 0;
            }
        }
        return count;
    };
    // What an element adds to the current frame in a rectangle (pixels it moves by more than a faint
    // tint): the frame against one drawn without it.
    const auto added = [&](Platform::Engine::Component& element, Platform::Engine::Rect r, int threshold = 6) {
        const auto with = Platform::Engine::Tests::RenderOffscreen();
        element.GetGameObject().SetActive(false);
        const auto without = Platform::Engine::Tests::RenderOffscreen();
        element.GetGameObject().SetActive(true);
        return changed(*with, *without, r, threshold);
    };
    auto& spotlight = *greeting->milestoneSpotlight;
    const auto lit = spotlight.GetGameObject().GetRectTransform()->WorldRect();
    // Its glow above the shadows, which lie over its middle.
    const Platform::Engine::Rect spotlightTop{lit.x + lit.width * 0.4f, lit.y + lit.height * 0.82f, lit.width * 0.2f, lit.height * 0.08f};
    EXPECT_EQ(spotlight.GetColor().a, 0.0f) << "the spotlight starts clear";

    StepFrames(56);   // 0.6 s and 20 frames into the reveal
    ASSERT_NE(greeting->MilestoneTextAnimation(), nullptr);
    EXPECT_TRUE(greeting->MilestoneTextAnimation()->IsRunning()) << "the reveal is under way";
    if (const char* folder = std::getenv("SOVI_SCREEN_PICTURES")) {
        Platform::Engine::Tests::RenderOffscreen()->SavePng(std::string(folder) + "/menu-milestone.png");
    }
    auto& text = *greeting->descriptionText;
    const auto area = text.GetGameObject().GetRectTransform()->WorldRect();
    const auto& glyphs = text.Layout().glyphs;
    ASSERT_GE(glyphs.size(), 6u);
    const float scale = area.width / text.GetGameObject().GetRectTransform()->GetRect().width;
    const auto box = [&](const Platform::Engine::PlacedGlyph& from, const Platform::Engine::PlacedGlyph& to) {
        const float bottom = std::min(from.box.y, to.box.y);
        const float top = std::max(from.box.y + from.box.height, to.box.y + to.box.height);
        return Platform::Engine::Rect{area.x + from.box.x * scale, area.y + bottom * scale, (to.box.x + to.box.width - from.box.x) * scale,
                                      (top - bottom) * scale};
    };
    const auto lastLetters = box(glyphs[glyphs.size() - 3], glyphs.back());
    EXPECT_GT(added(text, box(glyphs[0], glyphs[1]), 30), 5) << "the line's first letters are in";
    EXPECT_EQ(added(text, lastLetters, 30), 0) << "its last ones not yet";
    EXPECT_EQ(spotlight.GetColor().a, 0.0f) << "the spotlight waits for the line";
    EXPECT_EQ(added(spotlight, spotlightTop), 0);
    StepFrames(240);
    EXPECT_GT(added(text, lastLetters, 30), 5) << "the whole line at the end";
    EXPECT_NEAR(spotlight.GetColor().a, MilestoneAnimation::SPOTLIGHT_ALPHA, 1e-4f);
    EXPECT_GT(added(spotlight, spotlightTop), 0) << "the spotlight glows";

    // The shadow: tinted in its middle, nothing at the corners of its rectangle.
    auto& shadow = *greeting->milestoneShadow;
    const auto shade = shadow.GetGameObject().GetRectTransform()->WorldRect();
    EXPECT_GT(added(shadow, {shade.x + shade.width * 0.45f, shade.y + shade.height * 0.45f, shade.width * 0.1f, shade.height * 0.1f}), 0)
        << "the shadow's middle";
    const float corner = std::min(shade.width, shade.height) * 0.1f;
    EXPECT_EQ(added(shadow, {shade.x, shade.y, corner, corner}) +
                  added(shadow, {shade.x + shade.width - corner, shade.y + shade.height - corner, corner, corner}),
              0)
        << "a soft oval, not a panel";

    // A later fade-in of the menu (the first fade only marks the greeting filled) plays the greeting
    // in again: the line comes back whole.
    auto& scene = SceneContextCreator::SceneContext();
    FadeUIEvent in;
    in.fade = 1;
    in.duration = 0;
    in.from = 1;
    scene.SendEvent(in, nullptr);
    scene.SendEvent(in, nullptr);
    StepFrames(60);
    EXPECT_FLOAT_EQ(text.GetColor().a, 1.0f);
    EXPECT_GT(added(text, lastLetters, 30), 5) << "the whole line again";
}

}  // namespace
}  // namespace Game
