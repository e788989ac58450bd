#include "game/shell/ambiance/VirtualAmbianceService.h"

#include <gmock/gmock.h>

#include "game/core/sets/SetService.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/SetNumberItem.h"
#include "game/events/arena/ArenaService.h"
#include "game/presentation/BackgroundAnimationService.h"
#include "game/presentation/BackgroundService.h"
#include "game/presentation/SoundManager.h"
#include "game/profile/AchievementController.h"
#include "game/profile/language/LanguageService.h"
#include "game/shell/events/EventRegistration.h"
#include "game/shell/events/ExploreShowcasePopupEvent.h"
#include "game/shell/fidelity/FidelityService.h"
#include "game/tests/support/GameFixture.h"

namespace Game {
namespace {

class VirtualAmbianceServiceTest : public Tests::GameFixture {
protected:
    void InstallProject(Context& context) override {
        EventRegistration::Register(context, EventScope::App);
        context.Register<PlayerInventory>().FromNew();
        context.Register<LanguageService>().FromNew();
        context.Register<BackgroundService>().FromNew();
        context.Register<BackgroundAnimationService>().FromNew();
        context.Register<SoundManager>().FromNew();
        context.Register<ArenaService>().FromNew();
        context.Register<FidelityService>().FromNew();
        context.Register<AchievementController>().FromNew();
        context.Register<SetService>().FromNew().NonLazy();
        context.Register<VirtualAmbianceService>().FromNew().NonLazy();
    }
};

TEST_F(VirtualAmbianceServiceTest, ShowcaseShowsTheChapterAndGivesTheOwnBackBack) {
    auto& ambiance = Resolve<VirtualAmbianceService>();
    auto& background = Resolve<BackgroundService>();
    auto& animation = Resolve<BackgroundAnimationService>();
    auto& sound = Resolve<SoundManager>();
    const std::string chapter5 = Resolve<SetService>().GetSetName(5, false);
    ASSERT_FALSE(chapter5.empty());

    Project().SendEvent(ExploreShowcasePopupEvent{{}, 5, true, false}, nullptr);
    ambiance.OnPortalSwipeOccured(5, false);
    const std::string track5 = sound.ambientOverride;
    EXPECT_FALSE(track5.empty());
    Project().SendEvent(ExploreShowcasePopupEvent{{}, 5, false, false}, nullptr);
    EXPECT_THAT(background.overrides, testing::ElementsAre(chapter5, "dispose"));
    EXPECT_THAT(animation.calls, testing::ElementsAre("5", "dispose"));
    EXPECT_EQ(sound.ambientOverride, track5);   // until the gallery reports that it closed

    ambiance.OnExploreClosed();
    EXPECT_EQ(sound.ambientOverride, "AmbientMeadow");   // set 1, where the player is
    ambiance.OnPortalSwipeOccured(0, true);
    EXPECT_EQ(sound.ambientOverride, "AmbientArena");
    ambiance.OnPortalSwipeOccured(900, false);   // no such chapter: no track
    EXPECT_EQ(sound.ambientOverride, "");
}

}  // namespace
}  // namespace Game
