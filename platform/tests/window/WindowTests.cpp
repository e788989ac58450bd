/*
 * Opens a real SDL window on a display and checks both directions of its work: what the engine
 * draws reaches the pixels, and SDL events reach the engine's input. Setup attaches the window to
 * the application and builds a canvas with an event system. A test then adds images or queues
 * events, steps one frame and reads the result. Window points have y down while screen positions
 * have y up, so the mouse test converts between them.
 */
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
#include "platform/engine/ui/RawImage.h"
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
        // This comes first because everything below needs a display. The skip returns from SetUp,
        // and the test body is not run.
        if (!Support::VirtualDisplay::Shared().Ready()) GTEST_SKIP() << "No display can be started here (no DISPLAY and no working Xvfb).";
        std::string error;
        Window::Options options;
        options.width = 200;
        options.height = 300;
        // A failure is reported as a null window with the reason in error, and the assertion then
        // ends the setup before the pointer is used.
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
    // Closes the window while the fixture it was attached to still exists. After a skip the
    // pointer is null and this does nothing.
    void TearDown() override { window_.reset(); }

    // SDL copies the event into its queue, so passing the address of the parameter is enough.
    static void Push(SDL_Event event) { SDL_PushEvent(&event); }

    std::unique_ptr<Window> window_;
    GameObject* canvas_ = nullptr;
};

TEST_F(WindowTest, TheWindowsSizeIsTheScreenAndItShowsTheFrame) {
    EXPECT_EQ(Screen::Width(), window_->Width());
    EXPECT_EQ(Screen::Height(), window_->Height());
    EXPECT_EQ(window_->Width(), 200);
    EXPECT_EQ(window_->Height(), 300);
    // The rectangle is x, y, width and height, so it covers 20 to 80 on both axes: (50, 50) lies
    // inside and (150, 250) outside.
    Support::MakeImage(*canvas_, {20, 20, 60, 60}, {0, 0, 1, 1});
    Step();
    auto pixels = window_->ReadPixels();
    EXPECT_EQ(Support::ScreenPixel(*pixels, 50, 50).b, 255);
    EXPECT_EQ(Support::ScreenPixel(*pixels, 150, 250).b, 0);
}

// A 2 × 2 checker drawn at 100 × 100: bilinear, the window blends it into a ramp between the
// texel centres and keeps the texels at the corners; with Point filtering it stays four squares. A
// red texel beside a transparent black one fades out over blue without darkening.
TEST_F(WindowTest, BilinearPicturesAreSmoothWhenMagnified) {
    const Color32 white{255, 255, 255, 255}, black{0, 0, 0, 255};
    auto checker = std::make_shared<Texture2D>(2, 2);
    checker->SetPixels({white, black, black, white});
    checker->SetFilter(FilterMode::Bilinear);
    auto edge = std::make_shared<Texture2D>(2, 1);
    edge->SetPixels({Color32{255, 0, 0, 255}, Color32{0, 0, 0, 0}});
    edge->SetFilter(FilterMode::Bilinear);
    // A blue background under both pictures; the fading edge is judged by how much of it shows
    // through.
    Support::MakeImage(*canvas_, {0, 0, 200, 300}, {0, 0, 1, 1});
    Support::MakeUiObject(*canvas_, {0, 200, 100, 100}).AddComponent<RawImage>().SetTexture(checker);
    Support::MakeUiObject(*canvas_, {100, 0, 100, 20}).AddComponent<RawImage>().SetTexture(edge);
    Step();
    auto pixels = window_->ReadPixels();
    EXPECT_EQ(Support::ScreenPixel(*pixels, 5, 295), white);  // the texture's top-left texel
    EXPECT_EQ(Support::ScreenPixel(*pixels, 95, 295), black);
    // The texel centres lie at x = 25 and x = 75. Pixel 50 is midway, about 128. Pixel 37 has its
    // centre at 37.5, a quarter of the way, so 255 × 0.75 is about 191. At y = 295 the sample is
    // beyond the upper row's centre, so the lower row does not mix in.
    EXPECT_NEAR(Support::ScreenPixel(*pixels, 50, 295).r, 128, 8);
    EXPECT_NEAR(Support::ScreenPixel(*pixels, 37, 295).r, 191, 10);
    const Color32 fading = Support::ScreenPixel(*pixels, 150, 10);
    EXPECT_NEAR(fading.r, 128, 10);
    // Midway, half the red and half the blue should add up to about 255. Blending the colour and
    // the alpha separately would count the fade twice, leaving red near 64 and the sum near 191.
    EXPECT_NEAR(fading.r + fading.b, 255, 4);

    // The texture has already been drawn, so this also shows that a later filter change takes
    // effect. The samples lie just either side of the border at x = 50.
    checker->SetFilter(FilterMode::Point);
    Step();
    pixels = window_->ReadPixels();
    EXPECT_EQ(Support::ScreenPixel(*pixels, 48, 295), white);
    EXPECT_EQ(Support::ScreenPixel(*pixels, 52, 295), black);
}

// Records the clicks it takes.
class ClickCounter : public Cloneable<ClickCounter>, public IPointerClickHandler {
public:
    void OnPointerClick(const PointerEventData&) override { ++*clicks; }
    // The test keeps its own copy of this pointer and can read the count without going back to the
    // component.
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
    // A frame follows each pushed event, because the touch's phase describes a single frame and
    // would be missed otherwise.
    Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // The window is 300 high, so y = 40 from the top becomes 300 - 40 = 260, which is inside the
    // image's 200 to 300.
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
    // The ended touch stays visible for the frame that reports it and is gone in the next.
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
    // The event holds its text in a fixed array; snprintf keeps within it and terminates it.
    std::snprintf(text.text.text, sizeof(text.text.text), "%s", "ab");
    Push(text);
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Return));
    // Return adds a line break ahead of the typed text, in the order of the events, while Escape
    // adds nothing.
    EXPECT_EQ(Input::InputString(), "\nab");
    SDL_Event release{};
    release.type = SDL_KEYUP;
    release.key.keysym.sym = SDLK_ESCAPE;
    Push(release);
    Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    // The string holds one frame's input, so it is empty again once a frame passes without typing.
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
