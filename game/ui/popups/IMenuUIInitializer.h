#pragma once

namespace Game {

// What the daily transition asks of the menu on its way out of the daily mode: set the menu up again
// (daily roll-over, greeting, fades, first-time set-up). The menu's UI controller implements it;
// the menu scene binds it.
class IMenuUIInitializer {
public:
    virtual ~IMenuUIInitializer() = default;
    virtual void InitializeMenuUI() = 0;
};

}  // namespace Game
