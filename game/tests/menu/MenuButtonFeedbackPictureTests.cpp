// The menu drawn off screen at a phone's size and in a wide window: a held press on the play button
// shows the ripple's ring half a second later (lit on the ring, clear at its centre), and the play
// button's level-progress pulse shows outside the button's edge at 1.2 s.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "framework/context/Context.h"
#include "framework/context/SceneContextCreator.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/menu/PlayButtonController.h"
#include "game/shell/settings/GameInfo.h"
#include "game/tests/support/Finger.h"
#include "game/tests/support/GameFixture.h"
#include "game/ui/buttons/PlayButtonView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tests/support/OffscreenFrame.h"

namespace Game {
namespace {

using Lanmere::Tandrel::SceneContextCreator;
using Platform::Engine::Color32;
using Platform::Engine::Image;
using Platform::Engine::Tests::RenderOffscreen;
using Platform::Engine::Tests::ScreenPixel;

struct Size {
    int width;
    int height;
};

class MenuButtonFeedbackPictureTest : public Tests::GameFixture, public testing::WithParamInterface<Size> {
protected:
    MenuButtonFeedbackPictureTest() {
        GameInfo::SetFirstRun();
        App().Preferences().SetString(std::string(PlayerInventory::PREFIX) + ".LevelNumber", "7");
        StartFromLoader();
        Platform::Engine::Screen::SetResolution(GetParam().width, GetParam().height);
    }

    static int Difference(Color32 a, Color32 b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

    void Save(const Platform::Engine::Texture2D& frame, const char* name) {
        if (const char* folder = std::getenv("SOVI_SCREEN_PICTURES"))
            frame.SavePng(std::string(folder) + "/" + name + "-" + std::to_string(GetParam().width) + "x" +
                          std::to_string(GetParam().height) + ".png");
    }

    Tests::Finger finger{[this] { Step(); }};
};

TEST_P(MenuButtonFeedbackPictureTest, AHeldPressShowsTheRipplesRingHalfASecondLater) {
    PlayButtonView* view = StepUntilMenu();
    ASSERT_NE(view, nullptr);
    StepFrames(480);   // the menu has faded in, its button pulse and any button tutorial are over
    const auto area = view->GetGameObject().GetRectTransform()->WorldRect();
    const float cx = area.x + area.width / 2;
    const float cy = area.y + area.height / 2;
    const auto before = RenderOffscreen();

    finger.Press({cx, cy});
    const double pressed = App().Time();
    while (App().Time() - pressed < 0.5 - 1e-6) Step(1.0 / 60.0);
    // The ring the display draws: the copy of the ripple template under the button's background.
    Image* ring = nullptr;
    for (Image* image : view->GetGameObject().GetComponentsInChildren<Image>(true))
        if (image->GetGameObject().Name().find("ButtonRipple") != std::string::npos) ring = image;
    ASSERT_NE(ring, nullptr) << "no ripple under the play button";
    const auto ringArea = ring->GetRectTransform()->WorldRect();
    const float radius = ringArea.width / 2;
    EXPECT_NEAR(ringArea.x + radius, cx, 2) << "centred on the press";
    const auto frame = RenderOffscreen();
    Save(*frame, "menu-ripple");
    finger.Release();

    // Sideways along the pill, 90 % of the way out: on the ring, which has thinned to 83 % of the radius.
    const int ringX = static_cast<int>(cx + 0.9f * radius);
    const int y = static_cast<int>(cy);
    EXPECT_GE(Difference(ScreenPixel(*frame, ringX, y), ScreenPixel(*before, ringX, y)), 4) << "the ring is lit";
    EXPECT_LE(Difference(ScreenPixel(*frame, static_cast<int>(cx), y), ScreenPixel(*before, static_cast<int>(cx), y)), 2)
        << "its centre is clear";
}

TEST_P(MenuButtonFeedbackPictureTest, ThePlayButtonsPulseShowsOutsideItsEdgeAt1Point2Seconds) {
    PlayButtonView* view = StepUntilMenu();
    ASSERT_NE(view, nullptr);
    StepFrames(480);
    const auto area = view->GetGameObject().GetRectTransform()->WorldRect();
    const auto before = RenderOffscreen();
    auto& ui = *SceneContextCreator::SceneContext().ChildContexts().at(0);
    auto* controller = ui.ChildContexts().at(0)->Resolve<PlayButtonController>();
    ASSERT_NE(controller, nullptr);
    controller->AnimateLevelProgress();
    const double start = App().Time();
    while (App().Time() - start < 1.2 - 1e-6) Step(1.0 / 60.0);
    const auto frame = RenderOffscreen();
    Save(*frame, "menu-play-pulse");
    // Just above the pill's top edge, in the middle: the pulse has swollen past it.
    const float scale = view->GetGameObject().LossyScale().x;
    const int x = static_cast<int>(area.x + area.width / 2);
    const int y = static_cast<int>(area.y + area.height + 6 * scale);
    EXPECT_GE(Difference(ScreenPixel(*frame, x, y), ScreenPixel(*before, x, y)), 6) << "the pulse outside the edge";
    while (App().Time() - start < 2.0) Step(1.0 / 60.0);
    const auto after = RenderOffscreen();
    EXPECT_LE(Difference(ScreenPixel(*after, x, y), ScreenPixel(*before, x, y)), 2) << "gone at its end";
}

INSTANTIATE_TEST_SUITE_P(Sizes, MenuButtonFeedbackPictureTest, testing::Values(Size{390, 844}, Size{1280, 800}),
                         [](const testing::TestParamInfo<Size>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace Game
