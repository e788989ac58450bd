#include <gtest/gtest.h>

#include <string>

#include "game/seasonal/arena/ArenaService.h"
#include "game/menu/PublicRelationsService.h"
#include "game/shell/events/EventRegistration.h"
#include "game/shell/time/DateExtension.h"
#include "game/tests/support/GameFixture.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/TimeSpan.h"

namespace Game::Tests {
namespace {

using Platform::TimeSpan;

// The public relations service over the arena stand-in, with the English texts ("d", "h", "min").
class RemainingTimeTextTest : public GameFixture {
protected:
    void InstallProject(Context& context) override {
        EventRegistration::Register(context, EventScope::App);
        context.Register<ArenaService>().FromNew();
        context.Register<PublicRelationsService>().FromNew();
    }
    PublicRelationsService& Texts() { return Resolve<PublicRelationsService>(); }
    static Platform::DateTime In(int days, int hours, int minutes) {
        // Half a minute on, so that the minutes do not round down while the clock ticks.
        return DateExtension::Now() + TimeSpan(days, hours, minutes, 30);
    }
};

TEST_F(RemainingTimeTextTest, TheThreeFormsJoinTheirPartsWithSingleSpacesEmptyPartsIncluded) {
    struct Case {
        int days, hours, minutes;
        std::string hourMinute, dayHourMinute;
    };
    for (const Case& c : {Case{0, 3, 7, "3h 7min", " 3h 7min"}, Case{2, 5, 0, "5h 0min", "2d 5h "},
                          Case{1, 0, 59, "0h 59min", "1d 0h "}, Case{0, 0, 0, "0h 0min", " 0h 0min"}}) {
        const auto date = In(c.days, c.hours, c.minutes);
        EXPECT_EQ(Texts().GetLocalizedSpecificRemainingTime(date), c.hourMinute) << c.days << "d " << c.hours << "h";
        EXPECT_EQ(Texts().GetLocalizedSpecificRemainingTimeDayHourMinute(date), c.dayHourMinute) << c.days << "d " << c.hours;
        EXPECT_EQ(Texts().GetLocalizedSpecificRemainingTimeForNewLevels(date), "New levels in " + c.dayHourMinute);
    }
}

TEST_F(RemainingTimeTextTest, APastDateHasNoHourMinuteText) {
    EXPECT_EQ(Texts().GetLocalizedSpecificRemainingTime(DateExtension::Now() - TimeSpan(0, 3, 7, 0)), "");
    EXPECT_EQ(Texts().GetLocalizedSpecificRemainingTime(DateExtension::Now() - TimeSpan(0, 0, 0, 1)), "");
}

TEST_F(RemainingTimeTextTest, TheArenaCountsToTheNextLocalThursdayMidnight) {
    // The fixture's clock stands on a Monday at noon or close to it in any zone: Thursday 00:00 is
    // two or three days away.
    const Platform::DateTime now = DateExtension::Now();
    int ahead = (static_cast<int>(Platform::DayOfWeek::Thursday) - static_cast<int>(now.DayOfWeek()) + 7) % 7;
    if (ahead == 0) ahead = 7;
    const TimeSpan left = now.Date().AddDays(ahead) - now;
    const std::string expected = PublicRelationsService::DayHourMinute(left);
    EXPECT_EQ(Texts().GetArenaRemainingTime(), expected);
    EXPECT_EQ(Texts().GetRemainingTimeText(), expected);
    EXPECT_GE(left.Days(), 1);
    EXPECT_EQ(expected.back(), ' ') << "a day part and no minutes";

    // On a Thursday's midnight itself the next week is a whole week away.
    const Platform::DateTime thursday = now.Date().AddDays(ahead);
    DateExtension::TimeTravel(0, 0, 0, static_cast<int>((thursday - now).TotalMinutes()) + 1);
    EXPECT_EQ(Resolve<ArenaService>().TimeUntilNextLocalThursdayMidnight().Days(), 6);
}

}  // namespace
}  // namespace Game::Tests
