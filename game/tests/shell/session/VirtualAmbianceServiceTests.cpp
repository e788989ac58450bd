/*
 * Follows the ambiance service through one visit to the gallery: a showcase of chapter 5 opens and
 * closes, the gallery closes, and then come swipes to the arena and to a chapter that does not
 * exist. Picture and sound are given back at different moments, the picture when the showcase ends
 * and the sound when the gallery reports its closing. The steps build on each other's state, so
 * their order matters.
 */
#include "game/shell/ambiance/VirtualAmbianceService.h"

#include <gmock/gmock.h>

#include "game/core/sets/SetService.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/SetNumberItem.h"
#include "game/seasonal/arena/ArenaService.h"
#include "game/presentation/BackgroundAnimationService.h"
#include "game/tests/support/RecordingBackgroundAnimationService.h"
#include "game/presentation/BackgroundService.h"
#include "game/presentation/BackgroundTemplates.h"
#include "game/presentation/BackgroundViewHandler.h"
#include "game/presentation/FacadeBackgroundViewHandler.h"
#include "game/presentation/SoundManager.h"
#include "platform/engine/SpriteRenderer.h"
#include "game/profile/achievements/AchievementController.h"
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
        auto& holder = Platform::Engine::GameObject::Create("BackgroundHolder");
        // The background service gets plain pointers to handlers under this object, so the object
        // must not go with a scene.
        holder.SurviveSceneLoads();
        main_ = &BackgroundTemplates::MakeViewHandler<BackgroundViewHandler>(holder, "BackgroundViewHandler", true);
        facade_ = &BackgroundTemplates::MakeViewHandler<FacadeBackgroundViewHandler>(holder, "Facade", false);
        // The handlers have to be made above this row, because both pointers are null until then.
        context.Register<BackgroundService>().FromNew().WithArguments(main_, facade_);
        // Registered under both types: the other services use it as the ordinary animation
        // service, and the test resolves the recording class to read its calls.
        context.Register<Tests::RecordingBackgroundAnimationService>().FromNew().ToSelf().To<BackgroundAnimationService>();
        context.Register<SoundManager>().FromNew();
        context.Register<ArenaService>().FromNew();
        context.Register<FidelityService>().FromNew();
        context.Register<AchievementController>().FromNew();
        context.Register<SetService>().FromNew().NonLazy();
        context.Register<VirtualAmbianceService>().FromNew().NonLazy();
    }

    // The handlers belong to the holder, not to the fixture. Both pointers are set in
    // InstallProject, so a test may use them only after a call that makes the project context,
    // such as its first Resolve.
    BackgroundViewHandler* main_ = nullptr;
    FacadeBackgroundViewHandler* facade_ = nullptr;
};

TEST_F(VirtualAmbianceServiceTest, ShowcaseShowsTheChapterAndGivesTheOwnBackBack) {
    auto& ambiance = Resolve<VirtualAmbianceService>();
    auto& background = Resolve<BackgroundService>();
    auto& animation = Resolve<Tests::RecordingBackgroundAnimationService>();
    auto& sound = Resolve<SoundManager>();
    const std::string chapter5 = Resolve<SetService>().GetSetName(5, false);
    // The test stops here if the set data has no chapter 5, as the checks on its picture and track
    // would then mean nothing.
    ASSERT_FALSE(chapter5.empty());

    // The first flag tells opening from closing: it is true here and false in the event that ends
    // the showcase.
    Project().SendEvent(ExploreShowcasePopupEvent{{}, 5, true, false}, nullptr);
    ambiance.OnPortalSwipeOccured(5, false);
    // The chapter's picture shows on the facade in place of the player's own background.
    EXPECT_TRUE(facade_->GetGameObject().ActiveSelf());
    EXPECT_NE(facade_->BackgroundSpriteRenderer()->GetSprite(), nullptr);
    EXPECT_FALSE(main_->GetGameObject().ActiveSelf());
    // The service still names the player's own background while the facade shows another picture,
    // so the name does not tell what is on screen.
    EXPECT_EQ(background.CurrentBackgroundName(), "Meadow01");
    // Kept for comparison, to show that the end of the showcase leaves the track as it is.
    const std::string track5 = sound.ambientOverride;
    EXPECT_FALSE(track5.empty());
    Project().SendEvent(ExploreShowcasePopupEvent{{}, 5, false, false}, nullptr);
    EXPECT_TRUE(main_->GetGameObject().ActiveSelf());
    EXPECT_FALSE(facade_->GetGameObject().ActiveSelf());
    // One start for chapter 5 and one disposal, in that order, so the animation does not outlast
    // the showcase.
    EXPECT_THAT(animation.calls, testing::ElementsAre("5", "dispose"));
    EXPECT_EQ(sound.ambientOverride, track5);   // until the gallery reports that it closed

    ambiance.OnExploreClosed();
    EXPECT_EQ(sound.ambientOverride, "AmbientMeadow");   // set 1, where the player is
    // With the flag set the arena's track is chosen, and the 0 is not looked up as a chapter.
    ambiance.OnPortalSwipeOccured(0, true);
    EXPECT_EQ(sound.ambientOverride, "AmbientArena");
    ambiance.OnPortalSwipeOccured(900, false);   // no such chapter: no track
    EXPECT_EQ(sound.ambientOverride, "");
}

}  // namespace
}  // namespace Game
