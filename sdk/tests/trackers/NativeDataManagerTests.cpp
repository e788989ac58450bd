/*
 * Checks that the player's display preferences go to analytics as one event at the first open and
 * not again at the next launch. The device facts are set on a placeholder first, and StartProcess
 * then brings up the session tracker ahead of the data manager.
 */
#include <gtest/gtest.h>

#include <vector>

#include "sdk/analytics/AnalyticsManagerPlaceholder.h"
#include "sdk/core/session/SessionTracker.h"
#include "sdk/device/NativeData.h"
#include "sdk/device/NativeDataPlaceholder.h"
#include "sdk/tests/support/CorvaneFixture.h"
#include "sdk/trackers/NativeDataManager.h"

namespace Lanmere::Corvane::GameData {
namespace {

class NativeDataManagerTest : public Tests::CorvaneFixture {
protected:
    void StartProcess() {
        Step();
        Core::SessionTracker::Init();
        NativeDataManager::Init();
    }
    static std::vector<Internal::AnalyticsManagerPlaceholder::Event> VisualPrefs() {
        return Internal::AnalyticsManagerPlaceholder::Current()->EventsNamed("visual_prefs");
    }
};

TEST_F(NativeDataManagerTest, VisualPreferencesAreSentOnceAtTheFirstOpen) {
    // Called for its effect: the placeholder has to exist before Current() can hand it out.
    Tools::NativeData::Instance();
    Tools::Internal::NativeDataPlaceholder::Facts facts;
    facts.darkMode = true;
    facts.fontSize = 1;
    facts.displaySize = -1;
    Tools::Internal::NativeDataPlaceholder::Current()->SetFacts(facts);
    StartProcess();
    const auto events = VisualPrefs();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(*events[0].Parameters, (std::vector<EventParam>{EventParam("darkMode", "on"), EventParam("fontSize", "1"),
                                                              EventParam("displaySize", "-1")}));

    // The next launch is no first open.
    NativeDataManager::ResetForTests();
    // Both trackers forget their memory, as at the end of a process, while the stored keys remain.
    // The recorded events are cleared as well, or the last check would find the one from the first
    // launch.
    Core::SessionTracker::ResetForTests();
    Internal::AnalyticsManagerPlaceholder::Current()->ClearRecords();
    AdvanceClock(4000);
    Restart();
    StartProcess();
    EXPECT_TRUE(VisualPrefs().empty());
}

}  // namespace
}  // namespace Lanmere::Corvane::GameData
