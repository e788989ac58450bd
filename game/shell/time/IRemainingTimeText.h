#pragma once

#include <string>

#include "platform/runtime/DateTime.h"

namespace Game {

// The localised time left until a date, in days and hours (hours and minutes under a day), for
// the features that show a countdown without reaching the menu's services (PublicRelationsService
// answers it).
class IRemainingTimeText {
public:
    virtual ~IRemainingTimeText() = default;
    virtual std::string GetLocalizedSpecificRemainingTimeDayHourMinute(Platform::DateTime date) const = 0;
};

}  // namespace Game
