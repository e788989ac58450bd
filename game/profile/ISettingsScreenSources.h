#pragma once

#include <cstdint>

namespace Game {

// What the settings screen asks of features on its own floor that know about it: the daily
// puzzle's stage for the level line, and the arena's end screen, told when the settings close over
// it. Their services implement these; the contexts bind them.

class IDailyStageSource {
public:
    // The daily stage being played (1 for the first).
    virtual std::int32_t CurrentStage() const = 0;

protected:
    ~IDailyStageSource() = default;
};

class ISettingsClosedListener {
public:
    virtual void OnSettingsClosed() = 0;

protected:
    ~ISettingsClosedListener() = default;
};

}  // namespace Game
