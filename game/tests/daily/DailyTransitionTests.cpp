/*
 * Drives the daily transition in the menu in both directions: in on a day not started, in on a day
 * already started, and in followed by out. Event recorders are attached before the helper is
 * called, so nothing it sends is missed. Frames are then stepped by hand, which separates what has
 * happened by the first frame or two from what waits for the overlay to finish.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/context/Context.h"
#include "framework/context/RootContextCreator.h"
#include "framework/context/SceneContextCreator.h"
#include "game/GameScenes.h"
#include "game/core/levels/SetAsset.h"
#include "game/core/sets/SetService.h"
#include "game/daily/DailyGameService.h"
#include "game/daily/DailyTransitionContentView.h"
#include "game/daily/DailyTransitionHelper.h"
#include "game/daily/DailyTransitionPopupViewController.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/shell/camera/CameraMovementService.h"
#include "game/shell/events/DailyButtonPressedEvent.h"
#include "game/shell/events/PreloadLevelEvent.h"
#include "game/shell/events/ReinitializeMenuEvent.h"
#include "game/shell/events/SetChangeCompletedEvent.h"
#include "game/shell/settings/GameInfo.h"
#include "game/tests/daily/DailyMenuFixture.h"
#include "game/ui/buttons/PlayButtonView.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "sdk/core/startup/Initializer.h"

namespace Game::Tests {
namespace {

// The daily transition for real in the menu: its overlay, the set, the camera and the menu's
// reinitialisation.
class DailyTransitionTest : public DailyMenuFixture {
protected:
    DailyTransitionHelper& Helper() { return *MenuUI().Resolve<DailyTransitionHelper>(); }
    DailyTransitionPopupViewController& Overlay() { return *MenuUI().Resolve<DailyTransitionPopupViewController>(); }
    // The packaged daily set's background.
    static std::string DailyBackground() {
        auto text = Platform::Engine::Resources().LoadText(SetService::DAILY_SET_PATH);
        // A missing asset and a missing key both end up as npos, so the single check below covers
        // the two cases.
        const auto at = text ? text->find("\"background\"") : std::string::npos;
        if (at == std::string::npos) return {};
        // A plain text search, not a JSON parse: from the key to its colon, then to the next
        // quote. For "background": "abc" this yields abc. The first such key in the text wins, and
        // an escaped quote inside the value would cut it short.
        const auto open = text->find('"', text->find(':', at)) + 1;
        return text->substr(open, text->find('"', open) - open);
    }
    float CameraSize() { return Platform::Engine::Camera::Main()->OrthographicSize(); }
    Platform::Engine::Vector3 CameraPosition() {
        return Platform::Engine::Camera::Main()->GetGameObject().GetComponent<Platform::Engine::RectTransform>()->LocalPosition();
    }
    // Steps until the overlay's animation has ended and a little more.
    void RunOverlay() {
        // Counts its own time from zero, so frames stepped before the call only carry the clock
        // further past the end.
        for (double t = 0; t < DailyTransitionContentView::TOTAL_SECONDS + 0.3; t += 1.0 / 60) Step(1.0 / 60);
    }
};

TEST_F(DailyTransitionTest, TheWayInOnADayNotStartedPreloadsTheLevelAndZoomsOntoTheDailyScene) {
    const auto& preloads = RecordEvents<PreloadLevelEvent>();
    const auto& opens = RecordEvents<DailyButtonPressedEvent>();
    const auto& sets = RecordEvents<SetChangeCompletedEvent>();
    const float baseSize = Resolve<CameraMovementService>().BaseOrthographicSize();
    int ends = 0;
    bool overlayOpenAtEnd = false;
    // The lambda writes to locals by reference and runs during RunOverlay below, while they are
    // still alive. The flag starts false, so it turns true only if the callback ran and found the
    // overlay open.
    Helper().DailySetIn([&] {
        ++ends;
        overlayOpenAtEnd = Overlay().isOpen();
    });
    Step(1.0 / 60);
    EXPECT_TRUE(Overlay().isOpen());
    EXPECT_EQ(preloads.size(), 1u);
    EXPECT_EQ(sets.size(), 1u);
    EXPECT_TRUE(opens.empty()) << "no daily popup on a day not started";
    EXPECT_EQ(Resolve<SetService>().CurrentSet()->background, DailyBackground());
    Step(1.0 / 60);   // the instant move is a tween of no length, applied on the next frame
    // A smaller orthographic size shows less of the world, hence the division: a base of 10 with a
    // zoom of 2 would give 5.
    EXPECT_NEAR(CameraSize(), baseSize / DailyTransitionHelper::DAILY_ZOOM, 1e-4);
    EXPECT_EQ(ends, 0) << "the end waits for the overlay";
    RunOverlay();
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(overlayOpenAtEnd) << "the caller's end runs before the overlay closes";
    EXPECT_FALSE(Overlay().isOpen());
}

TEST_F(DailyTransitionTest, TheWayInOnADayStartedOpensTheDailyPopupWithoutPreloadOrZoom) {
    Resolve<DailyGameService>().SetDailyStartedToday(true);
    const auto& preloads = RecordEvents<PreloadLevelEvent>();
    const auto& opens = RecordEvents<DailyButtonPressedEvent>();
    const float size = CameraSize();
    Helper().DailySetIn({});
    Step(1.0 / 60);
    EXPECT_TRUE(preloads.empty());
    // Stops the test here if nothing was recorded, since opens[0] would then be out of range.
    ASSERT_EQ(opens.size(), 1u);
    EXPECT_TRUE(opens[0].WithTransition);
    // A zoom would show only on this second frame, so comparing the size after the first would
    // prove nothing.
    Step(1.0 / 60);
    EXPECT_FLOAT_EQ(CameraSize(), size);
    RunOverlay();
}

TEST_F(DailyTransitionTest, TheWayOutRestoresThePlayersSetTheCameraAndTheMenu) {
    const std::string playerSet = Resolve<SetService>().CurrentSet()->background;
    // If the two backgrounds were equal, the later checks would pass without any change of set.
    ASSERT_NE(playerSet, DailyBackground());
    const auto& reinitialised = RecordEvents<ReinitializeMenuEvent>();
    const auto& preloads = RecordEvents<PreloadLevelEvent>();
    Helper().DailySetIn({});
    RunOverlay();
    ASSERT_EQ(Resolve<SetService>().CurrentSet()->background, DailyBackground());
    int ends = 0;
    Helper().DailySetOut([&] { ++ends; });
    Step(1.0 / 60);
    // Recording began before the way in, which accounts for the one preload; a second would come
    // from the way out.
    EXPECT_EQ(preloads.size(), 1u) << "the way out preloads nothing";
    EXPECT_EQ(Resolve<SetService>().CurrentSet()->background, playerSet);
    EXPECT_FLOAT_EQ(CameraSize(), Resolve<CameraMovementService>().BaseOrthographicSize());
    EXPECT_FLOAT_EQ(CameraPosition().y, Resolve<CameraMovementService>().BaseCameraPosition().y);
    // Counted over both directions, so the way in and the way out together reinitialise the menu
    // once.
    EXPECT_EQ(reinitialised.size(), 1u);
    RunOverlay();
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(Overlay().isOpen());
}

}  // namespace
}  // namespace Game::Tests
