#pragma once

#include <string>
#include <string_view>

#include "framework/context/Hooks.h"
#include "game/shell/version/VersionLog.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Game {

class BackgroundService;
class PlayerInventory;
struct ExploreConfig;

// Keeps the log of the application versions this installation has run, in the text file
// "VersionLog" of the data folder, and does the once-per-version work for experienced players. At
// initialisation it loads the log (a missing or unreadable file gives an empty log; the start-up
// never fails here) and deletes the obsolete preference "Version". A version already in the log
// counts as known: NewlyUpdated turns into Settled in memory only. A version not in the log is added
// as NewlyUpdated for a player whose level number is above 99, and the log is then saved and the
// low-resolution explore background of the player's chapter requested, unless that chapter is
// outside the explore list or its background is packaged ("Backgrounds/Set_<set number>");
// otherwise it is added as NewUser, in memory only, and looked at again at the next launch.
// App-wide and eager; main thread only.
class VersionUpdaterService final : public Lanmere::Tandrel::IInitializable {
public:
    static constexpr const char* PLAYER_PREFS_VERSION_KEY = "Version";
    static constexpr const char* VERSION_LOG_STORAGE_KEY = "VersionLog";
    static constexpr int OLD_USER_MIN_LEVEL = 100;

    void Inject(Lanmere::Tandrel::Injector& in);
    void Initialize() override;

    // For the running (or the given) version: true when the log holds it with a status other than
    // NewUser, or, when it does not hold it, when the level number is above 99.
    bool IsOldUser();
    bool IsOldUser(std::string_view version);

    const VersionLog& Log() const { return _versionLog; }

private:
    void LoadLog();
    void SaveLog() const;
    void RequestChapterBackground();
    bool ReachedOldUserLevel();

    PlayerInventory* _playerInventory = nullptr;
    BackgroundService* _backgroundService = nullptr;
    ExploreConfig* _exploreConfig = nullptr;
    VersionLog _versionLog;
};

}  // namespace Game
