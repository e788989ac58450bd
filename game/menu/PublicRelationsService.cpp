#include "game/menu/PublicRelationsService.h"

#include "game/events/arena/ArenaService.h"
#include "game/shell/localization/SoviLocalization.h"
#include "game/shell/time/DateExtension.h"

namespace Game {

namespace {

std::string CountedUnit(int count, const char* unitKey) { return std::to_string(count) + SoviLocalization::GetText(unitKey); }

}  // namespace

void PublicRelationsService::Inject(Lanmere::Tandrel::Injector& in) {
    in(_arenaService, false);
}

std::string PublicRelationsService::DayHourMinute(Platform::TimeSpan span) {
    const int days = span.Days();
    const std::string dayPart = days >= 1 ? CountedUnit(days, COUNTER_DAY_TEXT_KEY) : std::string();
    const std::string minutePart = days < 1 ? CountedUnit(span.Minutes(), COUNTER_MINUTE_TEXT_KEY) : std::string();
    return dayPart + " " + CountedUnit(span.Hours(), COUNTER_HOUR_TEXT_KEY) + " " + minutePart;
}

std::string PublicRelationsService::GetLocalizedSpecificRemainingTimeDayHourMinute(Platform::DateTime date) const {
    return DayHourMinute(date - DateExtension::Now());
}

std::string PublicRelationsService::GetLocalizedSpecificRemainingTime(Platform::DateTime date) const {
    const Platform::TimeSpan span = date - DateExtension::Now();
    if (span < Platform::TimeSpan()) return {};
    return CountedUnit(span.Hours(), COUNTER_HOUR_TEXT_KEY) + " " + CountedUnit(span.Minutes(), COUNTER_MINUTE_TEXT_KEY);
}

std::string PublicRelationsService::GetLocalizedSpecificRemainingTimeForNewLevels(Platform::DateTime date) const {
    return SoviLocalization::GetText(NEW_LEVEL_COUNTER_TEXT_KEY) + " " + DayHourMinute(date - DateExtension::Now());
}

std::string PublicRelationsService::GetArenaRemainingTime() const {
    if (_arenaService == nullptr) return {};
    return DayHourMinute(_arenaService->TimeUntilNextLocalThursdayMidnight());
}

}  // namespace Game
