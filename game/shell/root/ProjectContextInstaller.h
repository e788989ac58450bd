#pragma once

#include "framework/context/Installer.h"

namespace Game {

// The project context's plain installer, named by class in the project context's template: the
// composition root of every app-wide service. Install hooks the remote-configuration facade to the
// SDK's fetch listeners before anything is registered, registers the app-wide services in their
// fixed order (eager ones are created in that order when the context initialises, unless another
// eager service needs one earlier), sets the tween library's capacity, deletes the obsolete
// preference "StartingLevelSkip", registers the app-wide bus event records and, last, the
// return-from-background helper (resolvable only as BaseReturningFromBackgroundHelper). It holds
// no state.
class ProjectContextInstaller final : public Lanmere::Tandrel::Installer {
public:
    static constexpr const char* STARTING_LEVEL_SKIP_KEY = "StartingLevelSkip";
    static constexpr int TWEEN_CAPACITY = 3200;

    void Install(Lanmere::Tandrel::Context& context) override;

private:
    static void RegisterServices(Lanmere::Tandrel::Context& context);
    static void RegisterEvents(Lanmere::Tandrel::Context& context);
    static void RegisterNormal(Lanmere::Tandrel::Context& context);

    static void RegisterMainFixtures(Lanmere::Tandrel::Context& context);
    static void RegisterArena(Lanmere::Tandrel::Context& context);
    static void RegisterMoneyMakers(Lanmere::Tandrel::Context& context);
    static void RegisterDailyGameMode(Lanmere::Tandrel::Context& context);
    static void RegisterNotifiers(Lanmere::Tandrel::Context& context);
    static void ClearPrefs();
};

}  // namespace Game
