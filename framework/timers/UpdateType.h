#pragma once

namespace Lanmere::Tandrel {

// When an UpdatingTimer fires, measured on the time left.
enum class UpdateType : int {
    Secondly = 0,            // every second
    Minutely = 1,            // every minute
    DayCappedSecondly = 2,   // every hour above 24 hours left, then every second
    TwoMostSignificant = 3,  // every hour above 24 hours, every minute above 60 minutes, then every second
    CustomInterval = 4,      // every given number of milliseconds
};

}  // namespace Lanmere::Tandrel
