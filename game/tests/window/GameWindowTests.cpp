#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <string>

#include "framework/context/Context.h"
#include "framework/context/RootContextCreator.h"
#include "framework/context/SceneContextCreator.h"
#include "game/GameScenes.h"
#include "game/core/levels/Cell.h"
#include "game/core/levels/Level.h"
#include "game/core/logic/BaseGameLogicController.h"
#include "game/core/wheel/WheelView.h"
#include "game/tests/support/Finger.h"
#include "game/tests/support/GameFixture.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tests/support/OffscreenFrame.h"
#include "platform/tests/support/VirtualDisplay.h"
#include "platform/tests/window/WindowMouse.h"
#include "platform/window/Window.h"
#include "sdk/core/startup/Initializer.h"

namespace Game {
namespace {

using Lanmere::Tandrel::Context;
using Platform::Engine::Vector2;

// The program in its window (390 x 844, on the display or an Xvfb server started for the test) on
// the fixture's manual clock: the start-up hooks, the loader, then the tutorial level in its own
// scene, which shows the game screen. The mouse is driven through the window's own events.
class GameWindowTest : public Tests::GameFixture {
protected:
    void SetUp() override {
        if (!Platform::Engine::Tests::VirtualDisplay::Shared().Ready()) {
            GTEST_SKIP() << "No display can be started here (no DISPLAY and no working Xvfb).";
        }
        std::string error;
        window_ = Platform::Window::Window::Open({.width = 390, .height = 844}, error);
        ASSERT_NE(window_, nullptr) << error;
        StartFromLoader([this](Platform::Engine::Application& app) { window_->Attach(app); });
    }
    void TearDown() override { window_.reset(); }

    static Context& GameUI() { return *Lanmere::Tandrel::SceneContextCreator::SceneContext().ChildContexts().at(0); }
    static WheelView& Wheel() { return *GameUI().ChildContexts().at(1)->Resolve<WheelView>(); }

    Level* WaitForLevel(int limit = 1200) {
        for (int i = 0; i < limit; ++i) {
            Step();
            const std::string& scene = App().Scenes().ActiveSceneName();
            if (scene != "Game" && scene != "TutorialLevel") continue;
            Level* level = GameUI().Resolve<BaseGameLogicController>()->CurrentLevel();
            if (level != nullptr && Wheel().letterClickEnabled) return level;
        }
        return nullptr;
    }

    // A mouse event at a screen point (y up), in the window's points (y down), then a frame.
    enum class Press { Down, Move, Up };
    void Mouse(Press kind, Vector2 at) {
        namespace Desktop = Platform::Window::Tests;
        const int x = static_cast<int>(at.x);
        const int y = window_->Height() - static_cast<int>(at.y);
        if (kind == Press::Down) Desktop::PushMouseDown(x, y);
        if (kind == Press::Move) Desktop::PushMouseMotion(x, y);
        if (kind == Press::Up) Desktop::PushMouseUp(x, y);
        Step();
    }

    std::unique_ptr<Platform::Window::Window> window_;
};

TEST_F(GameWindowTest, TheWindowShowsTheBoardAndTheWheelAndADragSpellsAWord) {
    Level* level = WaitForLevel();
    ASSERT_NE(level, nullptr) << "no level played; active scene " << App().Scenes().ActiveSceneName();
    EXPECT_EQ(Platform::Engine::Screen::Width(), window_->Width());
    StepFrames(60);   // every tile has appeared

    // The board's tiles and the wheel are in the window's picture.
    auto pixels = window_->ReadPixels();
    Word& word = level->Words.at(0);
    for (const Cell* cell : word.Cells) {
        const auto area = cell->rect().WorldRect();
        const auto tile = Platform::Engine::Tests::ScreenPixel(*pixels, static_cast<int>(area.x + area.width / 2),
                                                               static_cast<int>(area.y + area.height / 2));
        EXPECT_GT(tile.r + tile.g + tile.b, 60) << "a tile of " << word.V;
    }
    // Neighbouring tiles are apart: the point between two of them shows the background, not a tile.
    ASSERT_GE(word.Cells.size(), 2u);
    const auto first = word.Cells[0]->rect().WorldRect();
    const auto second = word.Cells[1]->rect().WorldRect();
    const auto between = Platform::Engine::Tests::ScreenPixel(
        *pixels, static_cast<int>((first.x + first.width / 2 + second.x + second.width / 2) / 2),
        static_cast<int>((first.y + first.height / 2 + second.y + second.height / 2) / 2));
    const auto tile = Platform::Engine::Tests::ScreenPixel(*pixels, static_cast<int>(first.x + first.width / 2),
                                                           static_cast<int>(first.y + first.height / 2));
    EXPECT_GT(std::abs(between.r - tile.r) + std::abs(between.g - tile.g) + std::abs(between.b - tile.b), 40)
        << "between the first two tiles of " << word.V;
    const Vector2 centre = Wheel().wheel->WorldPosition();
    const auto wheel = Platform::Engine::Tests::ScreenPixel(*pixels, static_cast<int>(centre.x), static_cast<int>(centre.y));
    EXPECT_GT(wheel.r + wheel.g + wheel.b, 300) << "the wheel's background";

    // A drag of the left mouse button over the word's letters spells it.
    const auto path = Tests::WordPath(Wheel(), word.V);
    ASSERT_FALSE(path.empty()) << word.V;
    Mouse(Press::Down, path[0]);
    for (std::size_t i = 1; i < path.size(); ++i) {
        for (int s = 1; s <= 6; ++s) {
            Mouse(Press::Move, {path[i - 1].x + (path[i].x - path[i - 1].x) * s / 6,
                                    path[i - 1].y + (path[i].y - path[i - 1].y) * s / 6});
        }
    }
    Mouse(Press::Up, path.back());
    StepFrames(10);
    EXPECT_TRUE(word.Found) << word.V;
    for (const Cell* cell : word.Cells) EXPECT_TRUE(cell->found);
}

}  // namespace
}  // namespace Game
