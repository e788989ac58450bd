/*
 * Brings cloud progress into the running game and handles signing in and deleting the account.
 * Cloud numbers are read as text from the preference store and applied to the inventory as
 * differences; the dependent services then reload, and background and scene follow only if level
 * or set number moved. This path is entered from the change listener that start-up registers, or
 * from the fetch that follows a sign-in. Account deletion runs separately: one pending request is
 * settled either by the cloud's answer or by a timeout, and success wipes local data and quits.
 * Asynchronous callbacks hold a weak token, so they do nothing once the helper is gone.
 */
#include "game/profile/CloudSaveHelper.h"

#include <charconv>
#include <utility>

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "game/core/sets/SetService.h"
#include "game/daily/DailyGameService.h"
#include "game/daily/StreakService.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/economy/items/SetNumberItem.h"
#include "game/presentation/BackgroundAnimationService.h"
#include "game/presentation/BackgroundViewHandler.h"
#include "game/quest/DailyQuestService.h"
#include "game/seasonal/arena/ArenaService.h"
#include "game/shell/MonoActionService.h"
#include "game/shell/camera/CameraMovementService.h"
#include "game/shell/events/ArenaStateChangedEvent.h"
#include "game/shell/events/SetChangeCompletedEvent.h"
#include "game/shell/events/TextToastMessageEvent.h"
#include "game/shell/localization/SoviLocalization.h"
#include "game/shell/scenes/SceneController.h"
#include "game/shell/settings/LevelInfo.h"
#include "platform/engine/Application.h"
#include "platform/engine/LogConsole.h"
#include "platform/engine/Network.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/Routine.h"
#include "sdk/core/data/PersistentData.h"
#include "sdk/device/UserDataSynchronizer.h"
#include "sdk/device/UserIdentification.h"

namespace Game {
namespace {

using Lanmere::Corvane::Tools::CloudFetchStatus;
using Lanmere::Corvane::Tools::Cloud::UserDataSynchronizer;

// The stored number text as a decimal integer; 0 when it is empty or not a whole number.
std::int32_t CloudNumber(const std::string& text) {
    // The whole text must be consumed: "42" gives 42, while "42a" stops early and gives 0. A
    // number too large for 32 bits sets the error and also gives 0, which the caller treats as no
    // value.
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

// Without a preference store the text is empty, which CloudNumber turns into 0, so the local
// number stays untouched.
std::string CloudPreferenceText(const char* key) {
    auto* preferences = Platform::Engine::Application::CurrentPreferences();
    return preferences != nullptr ? preferences->GetString(key, "") : std::string();
}

}  // namespace

// One signed-in deletion waiting for the cloud's answer.
struct CloudSaveHelper::Deletion {
    // May be empty, so it is tested before the call. The object holding it also serves as the
    // identity of one request: answers compare against it to tell whether they are still awaited.
    std::function<void(bool)> callback;
};

// Callbacks keep weak copies of this token; it dies with the helper, and they test for that before
// touching any member.
CloudSaveHelper::CloudSaveHelper() : _alive(std::make_shared<bool>(true)) {}

CloudSaveHelper::~CloudSaveHelper() {
    *_alive = false;
    UserDataSynchronizer::RemoveChangeListener(PLATFORM_LISTENER(this, &CloudSaveHelper::OnUserDataChange));
}

// Every service pointer filled here is tested for null before it is used, so each step below is
// skipped on its own when its service is absent.
void CloudSaveHelper::Inject(Lanmere::Tandrel::Injector& in) {
    in(_arenaService, false);
    in(_backgroundAnimationService, false);
    in(_backgroundViewHandler, false);
    in(_cameraMovementService, false);
    in(_dailyGameService, false);
    in(_dailyQuestService, false);
    in(_monoActionService, false);
    in(_playerInventory, false);
    in(_setService, false);
    in(_streakService, false);
}

void CloudSaveHelper::StartUp() {
    ++startUps;
    const auto listener = PLATFORM_LISTENER(this, &CloudSaveHelper::OnUserDataChange);
    // One registration however often the loader starts before a change arrives.
    UserDataSynchronizer::RemoveChangeListener(listener);
    UserDataSynchronizer::AddChangeListener(listener);
}

bool CloudSaveHelper::IsCloudSaveConnected() const {
    return UserIdentification::GetAuthStatus() == Lanmere::Corvane::Tools::AuthStatus::Authenticated;
}

bool CloudSaveHelper::ShouldShowCloudSaveButton() const { return !IsCloudSaveConnected(); }

// Handles a single notification per registration: the listener is removed first, whatever the
// status, and StartUp has to run again to hear another. Failed, missing or empty data changes
// nothing.
void CloudSaveHelper::OnUserDataChange(const std::optional<UserData>& data, CloudFetchStatus status) {
    UserDataSynchronizer::RemoveChangeListener(PLATFORM_LISTENER(this, &CloudSaveHelper::OnUserDataChange));
    if (status == CloudFetchStatus::Success && data && !data->empty()) HandleDataChange(true);
}

// Applies the stored cloud numbers to the game. Pass true to have the loader scene started here
// when something changed; LoginUser passes false because it loads the scene itself afterwards.
void CloudSaveHelper::HandleDataChange(bool loadLoader) {
    Platform::Engine::LogConsole::Info("Cloud data changed, updating local inventory...");
    const std::int32_t level = CloudNumber(CloudPreferenceText(LEVEL_KEY));
    const std::int32_t set = CloudNumber(CloudPreferenceText(SET_KEY));
    bool changed = false;
    if (_playerInventory != nullptr) {
        if (level != 0) {
            // The inventory is adjusted by difference so that it ends on the cloud's number: cloud
            // 42 against local 40 adds 2, cloud 10 against local 15 adds -5. Equal numbers add 0
            // and do not count as a change.
            const std::int32_t diff = level - _playerInventory->Get<LevelNumberItem>();
            _playerInventory->Add<LevelNumberItem>(diff, REASON);
            changed = changed || diff != 0;
        }
        if (set != 0) {
            const std::int32_t diff = set - _playerInventory->Get<SetNumberItem>();
            _playerInventory->Add<SetNumberItem>(diff, REASON);
            changed = changed || diff != 0;
        }
    }
    // These reloads run even when level and set are unchanged, since daily, arena, streak and
    // quest data can differ on their own.
    if (_dailyGameService != nullptr) _dailyGameService->LoadDailyData();
    if (_arenaService != nullptr) {
        _arenaService->LoadArenaData();
        _arenaService->TryLoadArenaRuntimeData();
    }
    if (_streakService != nullptr) _streakService->LoadData();
    if (_dailyQuestService != nullptr) _dailyQuestService->OnCloudSaveLoaded();
    if (!changed) return;
    SetupBgChange();
    if (loadLoader) LoadScene(false);
}

void CloudSaveHelper::SetupBgChange() {
    if (_cameraMovementService != nullptr) _cameraMovementService->ResetCameraInstant();
    // Asked after HandleDataChange has written the new numbers to the inventory. Without a set
    // service the mode falls back to the normal game.
    const bool arena = _setService != nullptr && _setService->IsLastLevelCompleted();
    LevelInfo::SetGameMode(arena ? GameMode::Arena : GameMode::Game);
    if (_setService != nullptr) _setService->LoadCurrentSet();
    if (_backgroundAnimationService != nullptr) {
        _backgroundAnimationService->SetLevelOngoing(false);
        _backgroundAnimationService->UnloadOldBackgroundAnimation();
    }
    if (_setService != nullptr) _setService->LoadEnvironmentalData();
    if (_backgroundViewHandler != nullptr) {
        _backgroundViewHandler->SetBackgroundHolderScale(1, 1, 1);
        _backgroundViewHandler->ManageBgPool();
    }
    if (arena) {
        // Sent only in arena mode and ahead of the set-change event, which goes out last in both
        // modes, after the set and background calls above.
        ArenaStateChangedEvent enter;
        enter.Trigger = ArenaTrigger::EnterArena;
        ::SendEvent(this, enter);
    }
    ::SendEvent(this, SetChangeCompletedEvent{});
}

void CloudSaveHelper::LoadScene(bool menu) {
    if (_backgroundAnimationService != nullptr) _backgroundAnimationService->SpeedUpBackgroundParticles();
    if (menu) {
        SceneController::LoadMenu();
    } else {
        SceneController::LoadLoader();
    }
}

void CloudSaveHelper::LoginUser() {
    if (Platform::Engine::Network::InternetReachability() == Platform::Engine::NetworkReachability::NotReachable) {
        TextToastMessageEvent toast;
        toast.Message = SoviLocalization::GetText(NO_INTERNET_KEY);
        ::SendEvent(this, toast);
        return;
    }
    std::weak_ptr<bool> alive = _alive;
    // Two steps in sequence: authenticate, then fetch. A refused sign-in returns to the menu;
    // after a successful one the loader runs whatever the fetch reported, and only a successful
    // fetch updates the inventory first.
    UserIdentification::Authenticate([this, alive](bool signedIn) {
        if (alive.expired()) return;
        if (!signedIn) {
            LoadScene(true);
            return;
        }
        UserDataSynchronizer::FetchUserData([this, alive](CloudFetchStatus status) {
            if (alive.expired()) return;
            if (status == CloudFetchStatus::Fail) {
                Platform::Engine::LogConsole::Info("Failed to fetch user data.");
            } else if (status == CloudFetchStatus::Success) {
                HandleDataChange(false);
            }
            LoadScene(false);
        });
    });
}

void CloudSaveHelper::SignOutUser() { LoadScene(true); }

void CloudSaveHelper::DeleteCloudData(std::function<void(bool)> callback) {
    if (IsCloudSaveConnected()) {
        Platform::Engine::LogConsole::Info("Deleting user data... Authenticated user.");
        UserDataSynchronizer::DeleteUserData(std::move(callback));
        return;
    }
    Platform::Engine::LogConsole::Info("Deleting user data... Not authenticated user.");
    // With nobody signed in there is no cloud request, so success is reported at once, before this
    // method returns.
    if (callback) callback(true);
}

void CloudSaveHelper::DeleteAccount(std::function<void(bool)> callback) {
    // One deletion at a time: a second call while one is pending returns without invoking its
    // callback.
    if (_deletion != nullptr) return;
    if (!IsCloudSaveConnected()) {
        DeleteCloudData(std::move(callback));
        DeleteLocalDataAndQuit();
        return;
    }
    auto deletion = std::make_shared<Deletion>();
    deletion->callback = std::move(callback);
    // Set before the request goes out, because an answer arriving inside the call must already
    // find its deletion pending.
    _deletion = deletion;
    std::weak_ptr<bool> alive = _alive;
    std::weak_ptr<Deletion> waiting = deletion;
    DeleteCloudData([this, alive, waiting](bool deleted) {
        // Drops an answer that comes after the timeout has settled this request, or after the
        // helper was destroyed.
        if (alive.expired() || waiting.expired() || _deletion != waiting.lock()) return;
        FinishDeletion(deleted);
    });
    // If the answer already came during the call, the deletion is no longer pending and no timeout
    // is started.
    if (_deletion == deletion && _monoActionService != nullptr) {
        _timeout = _monoActionService->AddCoroutine(DeletionTimeout(deletion, alive), false);
    }
}

Platform::Engine::Routine CloudSaveHelper::DeletionTimeout(std::weak_ptr<Deletion> deletion, std::weak_ptr<bool> alive) {
    co_await Platform::Engine::WaitSecondsRealtime{DELETE_TIMEOUT_SECONDS};
    if (alive.expired() || deletion.expired() || _deletion != deletion.lock()) co_return;
    // Cleared first so that FinishDeletion does not ask to remove the very routine that is running
    // it.
    _timeout = {};
    Platform::Engine::LogConsole::Warning("The cloud did not answer the account deletion in time; local data is kept.");
    FinishDeletion(false);
}

void CloudSaveHelper::FinishDeletion(bool deleted) {
    // Taking the pending deletion out before anything else means the callback runs once, and a
    // late answer or timeout finds nothing to settle.
    std::shared_ptr<Deletion> deletion = std::exchange(_deletion, nullptr);
    if (_monoActionService != nullptr) _monoActionService->RemoveCoroutine(_timeout);
    _timeout = {};
    // The caller hears the result before the wipe and quit; a refusal or timeout leaves local data
    // in place.
    if (deletion != nullptr && deletion->callback) deletion->callback(deleted);
    if (deleted) DeleteLocalDataAndQuit();
}

void CloudSaveHelper::DeleteLocalDataAndQuit() {
    if (auto* preferences = Platform::Engine::Application::CurrentPreferences()) {
        preferences->DeleteAll();
        // Written out right away, as the application is asked to quit just below.
        preferences->Save();
    }
    Lanmere::Corvane::Core::PersistentData::DeleteAll();
    if (auto* app = Platform::Engine::Application::TryCurrent()) app->Quit();
}

}  // namespace Game
