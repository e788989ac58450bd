#pragma once

#include <optional>

#include "framework/context/Hooks.h"
#include "game/core/background/BackgroundTimeData.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Game {

class MonoActionService;
class SessionRefreshService;

// Restarts the game through the loader after a long stay in the background. It stamps the game
// clock's now into the preference "BackgroundTimeData" each time the application goes to the
// background (the stamp survives the process) and, when the application comes back 30 minutes or
// more after that stamp (compared in minutes as a real number, so 29 min 59 s resumes), sends the
// player to the loader: game mode Game, the session-bound services refreshed last registered first,
// then the "Loader" scene. A missing or unreadable stamp is replaced by the clock's now at
// Initialize (not stored until the next pause). App-wide; the frame hub and the session refresh
// service are app-wide too and outlive it.
class BaseReturningFromBackgroundHelper : public Lanmere::Tandrel::IInitializable,
                                          public Lanmere::Tandrel::IDismissible {
public:
    static constexpr const char* BACKGROUND_TIME_DATA_KEY = "BackgroundTimeData";
    static constexpr double LONG_ABSENCE_MINUTES = 30;

    ~BaseReturningFromBackgroundHelper() override = default;

    void Inject(Lanmere::Tandrel::Injector& in);
    void Initialize() override;
    void Dismiss() override;

    // The frame hub's pause callback: true when the application goes to the background.
    virtual void OnReturningFromBackground(bool isPaused);
    virtual void SendToLoader();

    const std::optional<BackgroundTimeData>& Record() const { return backgroundTimeData; }

protected:
    void Load();
    void Save();

    MonoActionService* _monoActionService = nullptr;
    SessionRefreshService* _sessionRefreshService = nullptr;
    std::optional<BackgroundTimeData> backgroundTimeData;
};

}  // namespace Game
