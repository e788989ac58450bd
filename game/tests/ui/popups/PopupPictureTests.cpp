/*
 * Draws the whole game scene off-screen and compares pixels before, during and after an
 * information popup. The fixture adds two probe popups to the scene's context template; Begin then
 * loads the scene at the case's screen size and keeps the context they live in. A test queues a
 * popup, steps frames until it has settled, renders, taps its button through the input system and
 * renders again. Begin has to come before any use of the popups, and positions are taken from the
 * open view so that they fit either screen.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>

#include "framework/context/ContextTemplates.h"
#include "framework/context/MonoInstaller.h"
#include "framework/context/SceneContextCreator.h"
#include "framework/factories/FactoryRegistration.h"
#include "framework/views/IViewSource.h"
#include "game/core/scene/GameMonoInstaller.h"
#include "game/core/scene/GameScene.h"
#include "game/core/sets/SetService.h"
#include "game/daily/StreakService.h"
#include "game/economy/ads/AdController.h"
#include "game/economy/ads/BannerController.h"
#include "game/presentation/BackgroundService.h"
#include "game/profile/achievements/AchievementController.h"
#include "game/shell/events/NewGameEvent.h"
#include "game/shell/fidelity/FidelityService.h"
#include "game/shell/settings/TutorialInfo.h"
#include "game/shell/sorting/CanvasOrderHelper.h"
#include "game/tests/support/BoardFixture.h"
#include "game/tests/support/InfoPopupProbe.h"
#include "game/tests/support/PictureProbe.h"
#include "game/ui/buttons/RoundedButtonView.h"
#include "game/ui/colors/ColorProvider.h"
#include "game/ui/popups/PanelPopupElementView.h"
#include "game/ui/popups/PopupFactories.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tests/support/OffscreenFrame.h"

namespace Game::Tests {
namespace {

using Lanmere::Tandrel::Context;
using Platform::Engine::Color;
using Platform::Engine::Color32;
using Platform::Engine::Rect;
using Platform::Engine::Vector2;

// An installer added to the game screen's context template by the test.
class PopupProbeInstaller final
    : public Platform::Engine::Cloneable<PopupProbeInstaller, Lanmere::Tandrel::MonoInstaller> {
public:
    // Runs when the context is built. Both probes are made at once and not on first use, so they
    // exist before a test queues them.
    void Install(Context& context) override {
        // The information popup's factory is the game screen's own.
        context.Register<InfoPopupProbe<1>>().FromNew().NonLazy();
        context.Register<InfoPopupProbe<2>>().FromNew().NonLazy();
    }
};

// The resolution a case runs at, also used in its test name and in the names of its pictures.
struct ScreenSize {
    int width;
    int height;
};

// The "Game" scene of level 100 drawn off-screen, with two information popups on the game screen's
// context that the test queues on the scene stream and closes with a tap on their button.
class PopupPictureTest : public BoardFixture, public testing::WithParamInterface<ScreenSize> {
protected:
    // The scene has to be registered and the project set up before its context template is loaded.
    // The installer is then added to the template itself, before Begin loads the scene, so the
    // scene made from it carries the probes too.
    PopupPictureTest() {
        PlainRemote();
        CanvasOrderHelper::AddEngineSortingLayers();
        GameScene::Register(App().Scenes());
        Project();
        Context* scene = Lanmere::Tandrel::ContextTemplates::Load(GameScene::ContextTemplateName);
        // The installer's reference to the context is read-only, and the test has to extend that
        // context's list of installers, hence the cast.
        auto* ui = const_cast<Context*>(scene->GetGameObject().GetComponent<GameMonoInstaller>()->gameUIContext);
        ui->MonoInstallers().push_back(&ui->GetGameObject().AddComponent<PopupProbeInstaller>());
    }

    // Adds to the board's project the services that the full game scene needs beyond it.
    void InstallProject(Context& context) override {
        BoardFixture::InstallProject(context);
        context.Register<StreakService>().FromNew();
        context.Register<TutorialInfo>().FromNew().NonLazy();
        context.Register<BackgroundService>().FromNew();
        context.Register<FidelityService>().FromNew();
        context.Register<AchievementController>().FromNew();
        context.Register<SetService>().FromNew();
        context.Register<AdController>().FromNew();
        context.Register<CanvasOrderHelper>().FromNew().NonLazy();
        // Bound both to the interface and to itself, so it can be asked for by either type.
        context.Register<BannerController>().FromNew().To<IBannerController>().ToSelf();
    }

    // The level at the screen size of the case, its opening over.
    void Begin() {
        // The size is set before loading, so the scene is laid out for it from its first frame.
        // The level number also goes in first, since the scene starts with it.
        Platform::Engine::Screen::SetResolution(GetParam().width, GetParam().height);
        SetLevelNumber(100);
        App().Scenes().LoadScene(GameScene::SceneName);
        StepFrames(150);
        // The probes are registered in the first child of the scene's context, so they are
        // resolved from there. Until this line has run ui_ is null and Popup cannot be used.
        ui_ = Lanmere::Tandrel::SceneContextCreator::SceneContext().ChildContexts().at(0);
    }
    template <int N>
    InfoPopupProbe<N>& Popup() {
        return *ui_->Resolve<InfoPopupProbe<N>>();
    }
    // The screen size is part of the name, as in popup-open-390x844, which keeps the pictures of
    // the two cases apart.
    std::shared_ptr<Platform::Engine::RenderTexture> Render(const std::string& name) {
        return Picture::Render("popup-" + name + "-" + std::to_string(GetParam().width) + "x" +
                               std::to_string(GetParam().height));
    }
    static Color32 Pixel(const Platform::Engine::Texture2D& frame, Vector2 at) { return Picture::Pixel(frame, at); }
    static bool Near(Color32 pixel, Color colour, int tolerance = 10) { return Picture::Near(pixel, colour, tolerance); }
    template <int N>
    Rect PanelArea() {
        // Needs a built view. The rectangle is returned by value, so a test can still use it after
        // the popup has closed.
        return Popup<N>().View()->panel->WorldRect();
    }
    template <int N>
    RoundedButtonView& Button() {
        auto* view = dynamic_cast<BaseInfoPopupView*>(Popup<N>().view());
        // The button is the second element of the panel, and its element component is the rounded
        // button view itself.
        return *dynamic_cast<RoundedButtonView*>(view->panelPopupElementViews.at(1)->GetElementComponent());
    }
    // The pointer is reported twice, to the polled input state and to the event system that finds
    // the object under it. A frame runs between press and release, so the tap is not over within a
    // single frame.
    void Tap(Vector2 at) {
        Platform::Engine::Input::PointerPressed(at);
        Platform::Engine::EventSystem::Current()->PointerDown(at);
        Step();
        Platform::Engine::Input::PointerReleased(at);
        Platform::Engine::EventSystem::Current()->PointerUp(at);
        Step();
    }
    // Points of the screen well outside the panel, above and below it.
    std::vector<Vector2> Outside(const Rect& panel) const {
        // 40 above the panel, 40 below it and one point near the screen's corner, so the fade is
        // checked both close to the panel and far from it.
        return {{panel.x + panel.width / 2, panel.y + panel.height + 40},
                {panel.x + panel.width / 2, panel.y - 40},
                {8, 8}};
    }

    Context* ui_ = nullptr;
};

TEST_P(PopupPictureTest, AnOpenPopupDimsTheLevelAndATapOnItsButtonClosesIt) {
    Begin();
    // Taken before the popup is queued; every later comparison with the level uses this picture,
    // so the scene must have come to rest by now.
    const auto level = Render("level");
    Popup<1>().Queue();
    StepFrames(60);   // the opening and its animations
    ASSERT_TRUE(Popup<1>().isOpen());
    const auto open = Render("open");

    const Rect panel = PanelArea<1>();
    EXPECT_GT(panel.width, 200);
    // 6 inside the upper left corner. The lower edge is y, so the height is added to reach the
    // top.
    const Vector2 corner{panel.x + 6, panel.y + panel.height - 6};
    EXPECT_TRUE(Near(Pixel(*open, corner), Popup<1>().panelColor)) << "inside the panel";
    const Rect button = Button<1>().backGroundRectTransform->WorldRect();
    // 12% in from the left at half height, away from the button's middle, so that its plain colour
    // is sampled.
    const Vector2 onButton{button.x + button.width * 0.12f, button.y + button.height / 2};
    EXPECT_TRUE(Near(Pixel(*open, onButton), Popup<1>().buttonColor)) << "on the button";

    const Color fade = ui_->Resolve<ColorProvider>()->GetColor(ColorType::FadePanel);
    // Without a visible fade the comparisons below would also hold for a level that was not dimmed
    // at all.
    ASSERT_GT(fade.a, 0.05f);
    for (const Vector2 at : Outside(panel)) {
        // The level is not one flat colour, so the expected value is worked out per point: the
        // fade blended over what the first picture shows at the same place.
        const Color expected = Picture::Over(fade, Picture::Of(Pixel(*level, at)));
        const Color32 shown = Pixel(*open, at);
        EXPECT_TRUE(Near(shown, expected)) << "at " << at.x << "," << at.y << ": " << int(shown.r) << ","
                                           << int(shown.g) << "," << int(shown.b) << " instead of the fade over the level";
    }

    Tap({button.x + button.width / 2, button.y + button.height / 2});
    StepFrames(30);   // the closing time
    EXPECT_FALSE(Popup<1>().isOpen());
    const auto closed = Render("closed");
    // The first two points were covered by the panel and its button and the third by the fade
    // alone, so leftovers of any of them would show.
    for (const Vector2 at : {corner, onButton, Outside(panel)[0]}) {
        EXPECT_TRUE(Near(Pixel(*closed, at), Picture::Of(Pixel(*level, at)))) << "the level shows again at " << at.x << "," << at.y;
    }
}

TEST_P(PopupPictureTest, AQueuedSecondPopupAppearsOnlyAfterTheFirstHasClosed) {
    Begin();
    // Set before queueing, so the popup is built with it, and so that the two panels can be told
    // apart in the pictures.
    Popup<2>().panelColor = {0.3f, 0.8f, 0.4f, 1};
    Popup<1>().Queue();
    Popup<2>().Queue();
    StepFrames(60);
    const auto first = Render("first");
    const Rect panel = PanelArea<1>();
    const Vector2 corner{panel.x + 6, panel.y + panel.height - 6};
    EXPECT_TRUE(Near(Pixel(*first, corner), Popup<1>().panelColor));
    // A waiting popup is not merely hidden: its view has not been built yet.
    EXPECT_EQ(Popup<2>().builds, 0);

    const Rect button = Button<1>().backGroundRectTransform->WorldRect();
    Tap({button.x + button.width / 2, button.y + button.height / 2});
    // Longer than the 30 frames allowed for a closing alone, as the second popup's opening has to
    // fit in as well.
    StepFrames(90);   // the first closes, the second opens
    ASSERT_TRUE(Popup<2>().isOpen());
    const auto second = Render("second");
    // Measured again from the second view, as its panel need not match the first one's rectangle.
    const Rect secondPanel = PanelArea<2>();
    EXPECT_TRUE(Near(Pixel(*second, {secondPanel.x + 6, secondPanel.y + secondPanel.height - 6}), Popup<2>().panelColor));
}

// A tall and a wide screen, so that layout and blending are checked in both shapes.
INSTANTIATE_TEST_SUITE_P(Screens, PopupPictureTest, testing::Values(ScreenSize{390, 844}, ScreenSize{700, 600}),
                         [](const testing::TestParamInfo<ScreenSize>& info) {
                             // Gives names such as 390x844, built from the same numbers as the
                             // picture names.
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace Game::Tests
