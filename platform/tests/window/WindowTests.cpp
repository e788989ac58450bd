#include "platform/window/Window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/GraphicRaycaster.h"
#include "platform/engine/ui/Image.h"
#include "platform/tests/support/EngineFixture.h"
#include "platform/tests/support/OffscreenFrame.h"
#include "platform/tests/support/VirtualDisplay.h"

namespace Platform::Window {
namespace {

using namespace Engine;
namespace Support = Engine::Tests;

class WindowTest : public Support::EngineFixture {
protected:
    void SetUp() override {
        if (!Support::VirtualDisplay::Shared().Ready()) GTEST_SKIP() << "No display can be started here (no DISPLAY and no working Xvfb).";
        std::string error;
        Window::Options options;
        options.width = 200;
        options.height = 300;
        window_ = Window::Open(options, error);
        ASSERT_NE(window_, nullptr) << error;
        App().Start();
        window_->Attach(App());
        GameObject& canvas = GameObject::Create("Canvas");
        canvas.AddComponent<Canvas>();
        canvas.AddComponent<GraphicRaycaster>();
        canvas_ = &canvas;
        GameObject::Create("EventSystem").AddComponent<EventSystem>();
        Step();
    }
    void TearDown() override { window_.reset(); }

    static void Push(SDL_Event event) { SDL_PushEvent(&event); }

    std::unique_ptr<Window> window_;
    GameObject* canvas_ = nullptr;
};

TEST_F(WindowTest, TheWindowsSizeIsTheScreenAndItShowsTheFrame) {
    EXPECT_EQ(Screen::Width(), window_->Width());
    EXPECT_EQ(Screen::Height(), window_->Height());
    EXPECT_EQ(window_->Width(), 200);
    EXPECT_EQ(window_->Height(), 300);
    Support::MakeImage(*canvas_, {20, 20, 60, 60}, {0, 0, 1, 1});
    Step();
    auto pixels = window_->ReadPixels();
    EXPECT_EQ(Support::ScreenPixel(*pixels, 50, 50).b, 255);
    EXPECT_EQ(Support::ScreenPixel(*pixels, 150, 250).b, 0);
}

// Records the clicks it takes.
class ClickCounter : public Cloneable<ClickCounter>, public IPointerClickHandler {
public:
    void OnPointerClick(const PointerEventData&) override { ++*clicks; }
    std::shared_ptr<int> clicks = std::make_shared<int>(0);
};

TEST_F(WindowTest, TheLeftMouseButtonIsThePrimaryTouchAndClicksThroughTheEventSystem) {
    Image& image = Support::MakeImage(*canvas_, {0, 200, 100, 100}, {1, 1, 1, 1});  // the window's upper-left
    auto clicks = image.GetGameObject().AddComponent<ClickCounter>().clicks;
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 30;
    down.button.y = 40;  // window points, y down
    Push(down);
    Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{30, 260}));
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 32;
    motion.motion.y = 40;
    Push(motion);
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    SDL_Event up = down;
    up.type = SDL_MOUSEBUTTONUP;
    up.button.x = 32;
    Push(up);
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(*clicks, 1);
    Step();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(WindowTest, KeysAndTypedTextReachTheInput) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    Push(key);
    key.key.keysym.sym = SDLK_RETURN;
    Push(key);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::snprintf(text.text.text, sizeof(text.text.text), "%s", "ab");
    Push(text);
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Return));
    EXPECT_EQ(Input::InputString(), "\nab");
    SDL_Event release{};
    release.type = SDL_KEYUP;
    release.key.keysym.sym = SDLK_ESCAPE;
    Push(release);
    Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_TRUE(Input::InputString().empty());
}

TEST_F(WindowTest, ClosingTheWindowQuitsTheApplication) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    Step();
    EXPECT_TRUE(App().HasQuit());
}

}  // namespace
}  // namespace Platform::Window
