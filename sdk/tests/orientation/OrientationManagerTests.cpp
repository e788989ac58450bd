/*
 * Checks how the orientation manager narrows the engine's four autorotate permissions to the
 * family in use while rotation is locked, and how it tells listeners about resizes. The fixture
 * starts a small app with two scenes, a given configuration and a detector that the test can
 * switch. Tests then change the system setting, the scene or the resolution and compare the
 * engine's permissions or the recorded notices. The system setting is polled by a checker on
 * stepped time, so a switch shows only after enough time has been stepped, while resizes and
 * SetAutoRotation act within the call.
 */
#include "sdk/core/orientation/OrientationManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/engine/StartupPhase.h"
#include "sdk/core/location/BaseAutoRotationDetector.h"
#include "sdk/tests/support/CorvaneFixture.h"

namespace Lanmere::Corvane::Core {
namespace {

using Platform::Engine::Screen;
using Platform::Engine::ScreenOrientation;
using Platform::Engine::Vector2;
using Permissions = std::array<bool, 4>;  // portrait, upside down, landscape left, landscape right

// The device's system auto-rotate setting, as a test switches it.
class SwitchableDetector final : public Internal::BaseAutoRotationDetector {
public:
    explicit SwitchableDetector(const bool* enabled) : enabled_(enabled) {}
    bool AutoRotationEnabled() const override { return *enabled_; }

private:
    // Points at the fixture's flag rather than copying it: the detector is handed over to the
    // manager, and the test must still be able to switch the setting. The flag must outlive the
    // detector.
    const bool* enabled_;
};

// Same order as the configuration given to Start, so results compare directly with the constants
// below.
Permissions EnginePermissions() {
    return {Screen::AutorotateToPortrait(), Screen::AutorotateToPortraitUpsideDown(), Screen::AutorotateToLandscapeLeft(),
            Screen::AutorotateToLandscapeRight()};
}

constexpr Permissions kAll{true, true, true, true};
constexpr Permissions kPortraitFamily{true, true, false, false};
constexpr Permissions kLandscapeFamily{false, false, true, true};

// Notices are compared as whole lists, so a missing, extra or misordered one fails the test.
struct Notice {
    ScreenOrientation orientation;
    Vector2 size;
    bool operator==(const Notice&) const = default;
};

class OrientationManagerTest : public Tests::CorvaneFixture {
protected:
    // Starts the app in `scene` with the given rotation configuration, the manager set up before the
    // first scene as the SDK's early start-up does it.
    void Start(Permissions configuration = kAll) {
        // Configuration and detector are in place before App().Start, because that call runs the
        // Init hook and loads the first scene, and a lock is already applied at that moment.
        auto settings = TestSettings();
        settings.AutorotateToPortrait = configuration[0];
        settings.AutorotateToPortraitUpsideDown = configuration[1];
        settings.AutorotateToLandscapeLeft = configuration[2];
        settings.AutorotateToLandscapeRight = configuration[3];
        Restart(settings);
        App().Scenes().Register("First", [] {});
        App().Scenes().Register("Second", [] {});
        OrientationManager::SetAutoRotationDetectorForTests(std::make_unique<SwitchableDetector>(&systemAutoRotate_));
        App().AddStartupHook(Platform::Engine::StartupPhase::Early, "OrientationManager.Init", &OrientationManager::Init);
        App().Start("First");
    }

    OrientationManager::Callback Recorder(std::vector<Notice>& notices) {
        // Holds the vector by reference, so the vector must live as long as notices can still
        // arrive.
        return OrientationManager::Callback::FromCallable(
            [&notices](ScreenOrientation orientation, Vector2 size) { notices.push_back({orientation, size}); });
    }

    bool systemAutoRotate_ = true;
};

TEST_F(OrientationManagerTest, SystemRotationOffLocksToTheCurrentFamilyAndTurningItOnFreesWithinASecond) {
    systemAutoRotate_ = false;
    Start();
    EXPECT_EQ(OrientationManager::CurrentOrientation(), ScreenOrientation::Portrait);
    EXPECT_EQ(EnginePermissions(), kPortraitFamily);
    EXPECT_TRUE(OrientationManager::IsLockCheckerRunning());

    systemAutoRotate_ = true;
    // The checker looks about once a second: 0.5 is too early for it to see the switch, 0.5 + 0.6
    // = 1.1 is past its next look.
    Step(0.5);
    EXPECT_EQ(EnginePermissions(), kPortraitFamily);
    Step(0.6);
    EXPECT_EQ(EnginePermissions(), kAll);
}

struct ConfigurationCase {
    Permissions configuration;
    Permissions lockedInPortrait;  // what the lock leaves in a portrait scene
    bool checkerRuns;
};

class OrientationConfigurationTest : public OrientationManagerTest,
                                     public ::testing::WithParamInterface<ConfigurationCase> {};

TEST_P(OrientationConfigurationTest, TheCheckerRunsOnlyWhenPortraitAndALandscapeAreAllowed) {
    systemAutoRotate_ = false;
    Start(GetParam().configuration);
    EXPECT_EQ(EnginePermissions(), GetParam().lockedInPortrait) << "the lock is applied at each scene load";
    EXPECT_EQ(OrientationManager::IsLockCheckerRunning(), GetParam().checkerRuns);
}

// The lock is the configuration cut down to the current family, which is portrait here. Four
// permissions leave the two portraits, a landscape-only configuration leaves nothing, and portrait
// with landscape right leaves portrait. Just the first and last cases allow both families, so only
// there does the checker have something to switch between.
INSTANTIATE_TEST_SUITE_P(Configurations, OrientationConfigurationTest,
                         ::testing::Values(ConfigurationCase{kAll, kPortraitFamily, true},
                                           ConfigurationCase{{true, false, false, false}, {true, false, false, false}, false},
                                           ConfigurationCase{kLandscapeFamily, {false, false, false, false}, false},
                                           ConfigurationCase{{true, false, false, true}, {true, false, false, false}, true}));

TEST_F(OrientationManagerTest, ASceneChangeWhileLockedKeepsTheAppsOwnConfiguration) {
    systemAutoRotate_ = false;
    Start();
    EXPECT_EQ(EnginePermissions(), kPortraitFamily);
    // At this point the engine holds the narrowed permissions. If the manager took its
    // configuration from them on the scene load, the lock would become the configuration and the
    // release below would give back just the two portraits.
    App().Scenes().LoadScene("Second");
    EXPECT_TRUE(OrientationManager::IsLockCheckerRunning()) << "the configuration still allows both families";
    systemAutoRotate_ = true;
    Step(1.1);
    EXPECT_EQ(EnginePermissions(), kAll) << "the landscapes are not barred for the rest of the process";
}

TEST_F(OrientationManagerTest, SetAutoRotationForcesTheLockWhateverTheSystemSaysAndReleasesIt) {
    Start();
    // Turns the current family to landscape, so the forced lock must keep the landscapes. The
    // system setting stays on throughout.
    Screen::SetResolution(1920, 1080);
    EXPECT_EQ(OrientationManager::CurrentOrientation(), ScreenOrientation::LandscapeLeft);
    OrientationManager::SetAutoRotation(false);
    EXPECT_EQ(EnginePermissions(), kLandscapeFamily);
    // Past one look of the checker, which sees the system setting on and must still not lift a
    // lock asked for by the app.
    Step(1.1);
    EXPECT_EQ(EnginePermissions(), kLandscapeFamily) << "the checker keeps the forced lock";
    OrientationManager::SetAutoRotation(true);
    EXPECT_EQ(EnginePermissions(), kAll);

    // The four-argument form replaces the configuration itself, while the one-argument form locks
    // or releases within it. The scene load afterwards would reveal a fallback to the values given
    // at the start.
    OrientationManager::SetAutoRotation(true, false, false, false);
    EXPECT_EQ(EnginePermissions(), (Permissions{true, false, false, false}));
    App().Scenes().LoadScene("Second");
    EXPECT_EQ(EnginePermissions(), (Permissions{true, false, false, false})) << "the new configuration holds";
    EXPECT_FALSE(OrientationManager::IsLockCheckerRunning());
}

TEST_F(OrientationManagerTest, ResizesNotifyBothListsOnlyWhenOrientationOrSizeChange) {
    Start();
    std::vector<Notice> ordinary;
    std::vector<Notice> persistent;
    OrientationManager::AddListener(Recorder(ordinary));
    OrientationManager::AddPersistentListener(Recorder(persistent));

    // Three calls give two notices: 1080 × 2400 changes the size, its repeat changes nothing, and
    // 1000 × 1000 changes both orientation and size.
    Screen::SetResolution(1080, 2400);  // same orientation, another size
    Screen::SetResolution(1080, 2400);  // no change at all
    Screen::SetResolution(1000, 1000);  // a square counts as landscape
    const std::vector<Notice> expected{{ScreenOrientation::Portrait, {1080, 2400}},
                                       {ScreenOrientation::LandscapeLeft, {1000, 1000}}};
    EXPECT_EQ(ordinary, expected);
    EXPECT_EQ(persistent, expected);
    EXPECT_EQ(OrientationManager::ScreenSize(), (Vector2{1000, 1000}));
}

TEST_F(OrientationManagerTest, OrdinaryListenersEndAtTheNextSceneUnloadAndAFailingOneStopsNoOther) {
    Start();
    std::vector<Notice> ordinary;
    std::vector<Notice> persistent;
    // Registered ahead of the other persistent listener so that, with listeners called in order,
    // an exception let out of the loop would keep that one from its notice.
    OrientationManager::AddPersistentListener(OrientationManager::Callback::FromCallable(
        [](ScreenOrientation, Vector2) { throw std::runtime_error("listener broke"); }));
    OrientationManager::AddListener(Recorder(ordinary));
    OrientationManager::AddPersistentListener(Recorder(persistent));
    // Unloads First, which ends the ordinary listener before the resize. The single persistent
    // notice also shows that the scene change alone sends none.
    App().Scenes().LoadScene("Second");
    Screen::SetResolution(1920, 1080);
    EXPECT_TRUE(ordinary.empty());
    EXPECT_EQ(persistent.size(), 1u);
}

}  // namespace
}  // namespace Lanmere::Corvane::Core
