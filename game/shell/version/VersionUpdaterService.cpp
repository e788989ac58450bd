/*
 * Decides once per launch whether the running version is new to this installation and whether the
 * player is experienced, and acts on the answer. Initialize loads the stored log, looks the
 * version up and, for an experienced player on an unlisted version, saves the log and asks for a
 * chapter background. Later queries read the same in-memory log and fall back to the player's
 * level, so they depend on the injected inventory.
 */
#include "game/shell/version/VersionUpdaterService.h"

#include <exception>

#include "framework/injection/Injector.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/economy/items/SetNumberItem.h"
#include "game/seasonal/ExploreConfig.h"
#include "game/presentation/BackgroundService.h"
#include "game/shell/storage/StringSaver.h"
#include "platform/engine/Application.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/Resources.h"
#include "sdk/core/json/CorvaneJson.h"

namespace Game {

namespace {

const std::string& CurrentVersion() { return Platform::Engine::Application::Current().Settings().Version; }

}  // namespace

void VersionUpdaterService::Inject(Lanmere::Tandrel::Injector& in) {
    in(_playerInventory);
    in(_backgroundService);
    in(_exploreConfig);
}

void VersionUpdaterService::Initialize() {
    LoadLog();
    const std::string& version = CurrentVersion();
    auto& preferences = Platform::Engine::Application::Current().Preferences();
    if (preferences.HasKey(PLAYER_PREFS_VERSION_KEY)) preferences.DeleteKey(PLAYER_PREFS_VERSION_KEY);

    if (auto known = _versionLog.versionLog.find(version); known != _versionLog.versionLog.end()) {
        // The file keeps NewlyUpdated, so each later launch on this version settles it again in
        // memory.
        if (known->second == VersionStatus::NewlyUpdated) known->second = VersionStatus::Settled;
        return;
    }
    const bool updated = ReachedOldUserLevel();
    _versionLog.versionLog[version] = updated ? VersionStatus::NewlyUpdated : VersionStatus::NewUser;
    // Leaving before the save keeps NewUser out of the file: a player at level 40 now who starts
    // this version again at level 100 is then recorded as NewlyUpdated.
    if (!updated) return;
    // Once saved, the version is found at the next launch and the background is not requested
    // again.
    SaveLog();
    RequestChapterBackground();
}

bool VersionUpdaterService::IsOldUser() { return IsOldUser(CurrentVersion()); }

bool VersionUpdaterService::IsOldUser(std::string_view version) {
    if (auto it = _versionLog.versionLog.find(std::string(version)); it != _versionLog.versionLog.end()) {
        // A recorded status wins over the level, so a player logged as NewUser stays one for the
        // session even after reaching level 100.
        return it->second != VersionStatus::NewUser;
    }
    return ReachedOldUserLevel();
}

bool VersionUpdaterService::ReachedOldUserLevel() {
    return _playerInventory->Get<LevelNumberItem>() > OLD_USER_MIN_LEVEL - 1;
}

void VersionUpdaterService::LoadLog() {
    try {
        const std::string text = StringSaver::LoadString(VERSION_LOG_STORAGE_KEY);
        _versionLog = text.empty() ? VersionLog{} : Lanmere::Corvane::Tools::CorvaneJson::Deserialize<VersionLog>(text);
    } catch (const std::exception&) {
        _versionLog = {};  // an unreadable log starts afresh
    }
}

void VersionUpdaterService::SaveLog() const {
    try {
        StringSaver::SaveString(VERSION_LOG_STORAGE_KEY, Lanmere::Corvane::Tools::CorvaneJson::Serialize(_versionLog));
    } catch (const std::exception&) {
        // A full disk or a refused write leaves the log in memory; the next launch meets the
        // version again and tries once more.
    }
}

void VersionUpdaterService::RequestChapterBackground() {
    const int setIndex = _playerInventory->Get<SetNumberItem>();
    // Passing both tests makes the index below valid: with five explore items, only sets 0 to 4 go
    // on.
    if (setIndex < 0 || static_cast<std::size_t>(setIndex) >= _exploreConfig->exploreItems.size()) return;
    if (Platform::Engine::Application::Current().Content().Exists("Backgrounds/Set_" + std::to_string(setIndex))) return;
    _backgroundService->LoadExploreBackground(_exploreConfig->exploreItems[static_cast<std::size_t>(setIndex)].lowResImage);
}

}  // namespace Game
