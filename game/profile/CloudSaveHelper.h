#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/RoutineHandle.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Lanmere::Corvane::Tools { enum class CloudFetchStatus : std::int32_t; }

namespace Platform::Engine { class Routine; }

namespace Game {

class ArenaService;
class BackgroundAnimationService;
class BackgroundViewHandler;
class CameraMovementService;
class DailyGameService;
class DailyQuestService;
class MonoActionService;
class PlayerInventory;
class SetService;
class StreakService;

// The game's side of the SDK's cloud sync, app-wide (created on first use). Each loader start
// (StartUp) listens for one applied cloud change: with Success and at least one entry it brings the
// stored level and set numbers into the inventory ("cloud_login"; an empty or non-numeric text
// leaves a number alone), reloads the daily, arena, streak and quest records and, when a number
// changed, rebuilds the set and background (arena mode after the last normal set, with
// ArenaStateChangedEvent(EnterArena) before SetChangeCompletedEvent) and restarts through the
// loader. LoginUser signs in: without network only the "NoInternetConnectionText" toast; a failed or
// cancelled sign-in goes back to the menu; a signed-in player's cloud copy is fetched and applied
// without restart, then the loader loads whatever the fetch answered. SignOutUser reloads the menu
// (it does not sign out of the platform's account).
//
// DeleteAccount empties the cloud copy and all local data and quits. A signed-in player's deletion
// waits for the cloud's answer (at most DELETE_TIMEOUT_SECONDS of real time): only a confirmed
// deletion clears the device and quits; a refused or unanswered one keeps every local value, answers
// the callback false and stays, so that a lost request never leaves the cloud copy behind a player
// who believes the account gone. A second deletion while one waits is ignored. Not signed in: the
// callback answers true at once, then the device is cleared and the app quits. Main thread.
class CloudSaveHelper final {
public:
    using UserData = std::map<std::string, std::string>;

    static constexpr const char* LEVEL_KEY = "SoviPlayer.LevelNumber";
    static constexpr const char* SET_KEY = "SoviPlayer.SetNumber";
    static constexpr const char* REASON = "cloud_login";
    static constexpr const char* NO_INTERNET_KEY = "NoInternetConnectionText";
    static constexpr double DELETE_TIMEOUT_SECONDS = 15.0;

    CloudSaveHelper();
    ~CloudSaveHelper();
    CloudSaveHelper(const CloudSaveHelper&) = delete;
    CloudSaveHelper& operator=(const CloudSaveHelper&) = delete;

    void Inject(Lanmere::Tandrel::Injector& in);

    void StartUp();
    void LoginUser();
    void SignOutUser();
    bool IsCloudSaveConnected() const;
    bool ShouldShowCloudSaveButton() const;
    void DeleteAccount(std::function<void(bool)> callback);
    void DeleteCloudData(std::function<void(bool)> callback);

    void OnUserDataChange(const std::optional<UserData>& data, Lanmere::Corvane::Tools::CloudFetchStatus status);
    void HandleDataChange(bool loadLoader);

    // Whether a signed-in deletion waits for the cloud's answer.
    bool IsDeleting() const { return _deletion != nullptr; }
    // How many times StartUp ran (the loader's starts).
    int startUps = 0;

private:
    struct Deletion;

    void SetupBgChange();
    void LoadScene(bool menu);
    void DeleteLocalDataAndQuit();
    void FinishDeletion(bool deleted);
    Platform::Engine::Routine DeletionTimeout(std::weak_ptr<Deletion> deletion, std::weak_ptr<bool> alive);

    ArenaService* _arenaService = nullptr;
    BackgroundAnimationService* _backgroundAnimationService = nullptr;
    BackgroundViewHandler* _backgroundViewHandler = nullptr;
    CameraMovementService* _cameraMovementService = nullptr;
    DailyGameService* _dailyGameService = nullptr;
    DailyQuestService* _dailyQuestService = nullptr;
    MonoActionService* _monoActionService = nullptr;
    PlayerInventory* _playerInventory = nullptr;
    SetService* _setService = nullptr;
    StreakService* _streakService = nullptr;

    std::shared_ptr<Deletion> _deletion;
    Platform::Engine::RoutineHandle _timeout;
    // Answers that arrive after the helper is gone are dropped.
    std::shared_ptr<bool> _alive;
};

}  // namespace Game
