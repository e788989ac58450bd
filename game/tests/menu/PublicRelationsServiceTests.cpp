// What the menu says: the morning greeting once per part of the day and process, the levels' own
// content (every time, or only in the first process), milestones first, the random lines' queue, the
// level-progress animation and the upcoming-chapter label, and the daily record's file.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/SetNumberItem.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/seasonal/arena/ArenaService.h"
#include "game/menu/LevelEndMilestoneController.h"
#include "game/shell/events/EventRegistration.h"
#include "game/menu/PublicRelationsService.h"
#include "game/shell/events/AnimateLevelProgressEvent.h"
#include "game/shell/events/ArenaEntryOccuredEvent.h"
#include "game/shell/events/MenuSceneInitializedEvent.h"
#include "game/shell/localization/SoviLocalization.h"
#include "game/shell/storage/StringSaver.h"
#include "game/shell/time/DateExtension.h"
#include "game/telemetry/UserDataTrackingService.h"
#include "game/tests/support/GameFixture.h"
#include "platform/engine/Application.h"
#include "platform/engine/PreferenceStore.h"
#include "sdk/analytics/BaseRemoteConfigManager.h"
#include "sdk/core/random/PCGRandom.h"

namespace Game {
namespace {

using C = CommunicationType;

// Tests run on a fixed time of day and a stored level, both set in the constructor before the
// project exists. The first call to Service() or Open() ends that phase: level changes made
// earlier go to the stored preferences, later ones through the live inventory.
class PublicRelationsTest : public Tests::GameFixture {
protected:
    PublicRelationsTest() {
        // The game's clock at 09:00 local time.
        const Platform::DateTime now = DateExtension::Now();
        // The third argument moves the clock by hours and the fourth by minutes. At 14:25 the
        // shift is -5 hours and -25 minutes, at 07:40 it is +2 hours and -40 minutes; both end at
        // 09:00 on the same day.
        DateExtension::TimeTravel(0, 0, 9 - now.Hour(), -now.Minute());
        Level(40);
    }

    void InstallProject(Context& context) override {
        EventRegistration::Register(context, EventScope::App);
        context.Register<PlayerInventory>().FromNew().NonLazy();
        context.Register<ArenaService>().FromNew().NonLazy();
        context.Register<UserDataTrackingService>().FromNew().NonLazy();
        context.Register<LevelEndMilestoneController>().FromNew().NonLazy();
        context.Register<PublicRelationsService>().FromNew().NonLazy();
    }

    // Before the project is made the stored item, after it through the inventory (which keeps what it loaded).
    void Level(int level) { Item<LevelNumberItem>("LevelNumber", level); }
    template <class T>
    void Item(const char* key, int value) {
        // The stored value is written under the inventory's prefix, a dot and the key, as text, so
        // the inventory loads it when it is made. Once it is made such a write would go unnoticed,
        // hence the second path.
        if (!made_) {
            App().Preferences().SetString(std::string(PlayerInventory::PREFIX) + "." + key, std::to_string(value));
            return;
        }
        auto& inventory = Resolve<PlayerInventory>();
        // Add takes a difference, not a target: going from level 44 to level 2 adds -42.
        inventory.Add<T>(value - inventory.Get<T>(), "test");
    }
    bool made_ = false;
    // Sets the flag before resolving, so that a later Level() or Item() goes through the
    // inventory. A test that must start at another level calls Level() before its first Service()
    // or Open().
    PublicRelationsService& Service() {
        made_ = true;
        return Resolve<PublicRelationsService>();
    }
    // Asking for the model is not a mere read. It uses up the greeting or a milestone and extends
    // the stored record, so the number and order of calls matter in each test.
    MenuCommunicationModel Open() { return Service().GetMenuCommunicationModel(); }
    // Reads the raw stored text, which lets tests check the saved format itself and what a next
    // process will load.
    static std::string File() { return StringSaver::LoadString(PublicRelationsService::DATA_KEY); }
};

TEST_F(PublicRelationsTest, TheMorningGreetingShowsOncePerPartOfTheDay) {
    const MenuCommunicationModel first = Open();
    EXPECT_EQ(first.CommunicationType, C::SessionGreeting);
    EXPECT_FALSE(first.LogoState);
    EXPECT_EQ(first.MenuTitle, SoviLocalization::GetText("TimeOfDay0"));
    // The subtitle is drawn at random, so the test asks only that it is not blank.
    EXPECT_NE(first.MenuSubtitle.find_first_not_of(' '), std::string::npos) << "a random line";
    EXPECT_EQ(first.MilestoneType, -1);
    const MenuCommunicationModel second = Open();
    EXPECT_EQ(second.CommunicationType, C::Logo);
    EXPECT_TRUE(second.LogoState);
    EXPECT_EQ(second.MenuTitle, "");

    const Platform::DateTime now = DateExtension::Now();
    const std::string file = File();
    // rfind with position 0 matches only at the very start, so this fixes the field order of the
    // record up to the list of seen lines. The list's content is random and is left open.
    EXPECT_EQ(file.rfind("{\"sessionDay\":" + std::to_string(now.Day()) + ",\"sessionMonth\":" + std::to_string(now.Month()) +
                             ",\"sessionYear\":" + std::to_string(now.Year()) + ",\"shownTargetedContentIndices\":[],\"lastSeenIndices\":[",
                         0),
              0u)
        << file;
    EXPECT_NE(file.find("],\"shownGreetingTypes\":1}"), std::string::npos) << file;

    Restart();  // later that morning
    // A greeting needs two things: the first opening of the process, and a part of the day not yet
    // greeted. Here the second is missing, at 13:00 before the restart the first is, and after the
    // restart both hold.
    EXPECT_EQ(Open().CommunicationType, C::Logo) << "the morning greeting was shown";
    DateExtension::TimeTravel(0, 0, 4, 0);  // 13:00
    EXPECT_EQ(Open().CommunicationType, C::Logo) << "not the first opening of this process";
    Restart();
    const MenuCommunicationModel afternoon = Open();
    EXPECT_EQ(afternoon.CommunicationType, C::SessionGreeting);
    EXPECT_EQ(afternoon.MenuTitle, SoviLocalization::GetText("TimeOfDay1"));
    // The morning greeting is still on record after two restarts, while the evening one has not
    // been used.
    EXPECT_TRUE(Service().CheckGreetingAvailability(GreetingType::Evening));
    EXPECT_FALSE(Service().CheckGreetingAvailability(GreetingType::Morning));
}

TEST_F(PublicRelationsTest, ALevelsOwnContentShowsAlwaysOrOnlyInTheFirstProcess) {
    // No service exists yet, so 44 goes to the stored preferences and replaces the 40 written by
    // the constructor.
    Level(44);
    for (int opening = 0; opening < 3; ++opening) {
        const MenuCommunicationModel model = Open();
        EXPECT_EQ(model.CommunicationType, C::TargetedContent) << opening;
        EXPECT_EQ(model.MenuSubtitle, SoviLocalization::GetText("MainMenuContent44"));
    }
    Restart();
    // This is a first opening at 09:00 with no greeting used, so a greeting is possible here. The
    // check therefore rules out only the targeted content.
    EXPECT_NE(Open().CommunicationType, C::TargetedContent) << "once-only content, shown in an earlier process";
    // One entry is added per showing and repeats are kept: three openings leave 44 three times.
    EXPECT_NE(File().find("\"shownTargetedContentIndices\":[44,44,44]"), std::string::npos) << File();

    Level(2);
    EXPECT_EQ(Open().CommunicationType, C::TargetedContent);
    EXPECT_EQ(Open().CommunicationType, C::TargetedContent);
    // Level 1 has no content of its own, and this is no longer the first opening of the process,
    // so neither targeted content nor a greeting applies and the logo remains.
    Level(1);
    EXPECT_EQ(Open().CommunicationType, C::Logo);
}

TEST_F(PublicRelationsTest, APendingMilestoneComesFirst) {
    // Set before Service() makes the project, so the milestone settings are in place however early
    // they are read.
    Lanmere::Corvane::GameData::Internal::BaseRemoteConfigManager::SetLastFetchedForTests(
        "milestone_reach_parameters", R"([{"milestoneType":1,"defaultStepSize":5,"milestoneReachPointList":[1],"milestoneIsOn":1}])");
    Level(1);
    Service();
    // A count of 2 brings up the milestone whose reach point is 1. That 1, not the 2, replaces the
    // '@' in the expected description below.
    Resolve<UserDataTrackingService>().completedLevelCountInCurrentSession = 2;
    const MenuCommunicationModel model = Open();
    EXPECT_EQ(model.CommunicationType, C::Milestone);
    EXPECT_EQ(model.MilestoneType, static_cast<int>(MilestoneType::MilestoneConsecutive));
    EXPECT_EQ(model.MenuTitle.empty(), false);
    std::string expected = SoviLocalization::GetText("MilestoneConsecutive");
    std::replace(expected.begin(), expected.end(), '@', '1');
    EXPECT_EQ(model.MenuDescription, expected);
    EXPECT_EQ(Open().CommunicationType, C::Logo) << "level 1 without a milestone";
}

TEST_F(PublicRelationsTest, ARandomLineIsDrawnFromThoseNotSeenLately) {
    const Platform::DateTime now = DateExtension::Now();
    StringSaver::SaveString(PublicRelationsService::DATA_KEY,
                            "{\"sessionDay\":" + std::to_string(now.Day()) + ",\"sessionMonth\":" + std::to_string(now.Month()) +
                                ",\"sessionYear\":" + std::to_string(now.Year()) +
                                ",\"shownTargetedContentIndices\":[],\"lastSeenIndices\":[3,17,9],\"shownGreetingTypes\":0}");
    for (std::uint64_t seed : {1u, 2u, 3u, 4u}) {
        // A fixed seed before each draw makes the run repeatable, and four seeds give four draws.
        Lanmere::Corvane::Tools::PCGRandom::Default() = Lanmere::Corvane::Tools::PCGRandom(seed);
        // A copy, taken before Open() changes the queue, so that the two states can be compared.
        const auto before = Service().Data().lastSeenIndices;
        const MenuCommunicationModel model = Open();
        ASSERT_EQ(model.CommunicationType, C::SessionGreeting);
        const auto& after = Service().Data().lastSeenIndices;
        ASSERT_EQ(after.size(), 3u);
        EXPECT_EQ(std::vector<std::int32_t>(after.begin(), after.begin() + 2), std::vector<std::int32_t>(before.begin() + 1, before.end()))
            << "the oldest leaves the queue";
        // Even the line that is just leaving the queue may not be drawn: with [3,17,9] before, 3
        // is excluded too.
        EXPECT_EQ(std::count(before.begin(), before.end(), after.back()), 0) << "not one of the last three";
        EXPECT_EQ(model.MenuSubtitle, SoviLocalization::GetText("MenuDescRandom" + std::to_string(after.back())));
        // The next process of the day, with the greeting not yet shown.
        std::string file = File();
        // 22 is the length of the text being replaced: 20 for the quoted name, one for the colon
        // and one for the digit. The edited file must be saved before Restart(), so that the next
        // process loads it with the greeting unused.
        file.replace(file.find("\"shownGreetingTypes\":1"), 22, "\"shownGreetingTypes\":0");
        StringSaver::SaveString(PublicRelationsService::DATA_KEY, file);
        Restart();
    }
}

TEST_F(PublicRelationsTest, ComingBackAtAHigherLevelAnimatesTheProgressOnceAndNotAfterADayChange) {
    // Makes the project at level 40, which becomes the level that later menu openings are compared
    // with.
    Service();
    const auto& progress = RecordEvents<AnimateLevelProgressEvent>();
    Project().SendEvent(MenuSceneInitializedEvent{}, nullptr);
    EXPECT_EQ(progress.size(), 0u) << "same level as at start-up";
    Level(41);
    Project().SendEvent(MenuSceneInitializedEvent{}, nullptr);
    EXPECT_EQ(progress.size(), 1u);
    // The level has not risen since the last menu, so the animation is not sent a second time.
    Project().SendEvent(MenuSceneInitializedEvent{}, nullptr);
    EXPECT_EQ(progress.size(), 1u);
    DateExtension::TimeTravel(1, 0, 0, 0);
    Level(42);
    Project().SendEvent(MenuSceneInitializedEvent{}, nullptr);
    EXPECT_EQ(progress.size(), 1u) << "the first menu after a day change";
    // The day change silences one menu only; the next rise in level animates again.
    Level(43);
    Project().SendEvent(MenuSceneInitializedEvent{}, nullptr);
    EXPECT_EQ(progress.size(), 2u);
}

TEST_F(PublicRelationsTest, TheUpcomingChapterLabelIsOffWithoutAModeAndEmptyForTheArena) {
    EXPECT_FALSE(Service().GetUpcomingChapterTextModel(UpcomingChapterTextType::None).IsEnabled);
    Project().SendEvent(ArenaEntryOccuredEvent{}, nullptr);
    const MenuCommunicationModel arena = Open();
    EXPECT_EQ(arena.CommunicationType, C::TimedArena);
    EXPECT_TRUE(arena.RemainingTimeBadgeState);
    EXPECT_FALSE(arena.ArenaRemainingTimeText.empty());
    const UpcomingChapterTextModel model = Service().GetUpcomingChapterTextModel(UpcomingChapterTextType::UpcomingChapterAt);
    EXPECT_TRUE(model.IsEnabled);
    EXPECT_EQ(model.ChapterString, "");
    // The project exists by now, so this goes through the inventory. With the set number at 373
    // the arena is reported as Arena instead of TimedArena and the title changes with it.
    Item<SetNumberItem>("SetNumber", 373);   // every chapter done
    Project().SendEvent(ArenaEntryOccuredEvent{}, nullptr);
    const MenuCommunicationModel last = Open();
    EXPECT_EQ(last.CommunicationType, C::Arena);
    EXPECT_EQ(last.MenuTitle, SoviLocalization::GetText("WelcomeNirvanaLabel"));
}

}  // namespace
}  // namespace Game
