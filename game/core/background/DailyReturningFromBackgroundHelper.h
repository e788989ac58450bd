#pragma once

#include "game/core/background/BaseReturningFromBackgroundHelper.h"

namespace Game {

// The daily puzzle's variant: besides the base's 30-minute rule, a return on another day of the
// year than the stamp's also sends the player to the loader (both tests run; each may send). Only
// the day of the year is compared, so the same day a year later counts as the same day. No
// installer registers it.
class DailyReturningFromBackgroundHelper final : public BaseReturningFromBackgroundHelper {
public:
    void OnReturningFromBackground(bool isPaused) override;
    void SendToLoader() override;
};

}  // namespace Game
