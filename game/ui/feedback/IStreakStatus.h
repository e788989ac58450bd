#pragma once

namespace Game {

// What the praise ribbon asks of the play streak: whether the feature runs and whether today's
// streak is achieved. The streak service implements it; the project context binds it.
class IStreakStatus {
public:
    virtual ~IStreakStatus() = default;
    virtual bool IsStreakActive() const = 0;
    virtual bool StreakAchievedToday() const = 0;
};

}  // namespace Game
