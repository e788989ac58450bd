/*
 * Supplies the levels of the numbered mode, with the player's LevelNumber as the level's name. A
 * request first repairs a negative number, then tries a segmented level when segmentation asks for
 * one, and otherwise goes to the base lookup. The stored number is thus both input and output: the
 * repair and a skipped level write it back through the inventory.
 */
#include "game/core/loading/NormalLevelService.h"

#include <charconv>
#include <cstdint>
#include <exception>
#include <string>

#include "framework/injection/Injector.h"
#include "game/core/levels/SegmentedLevelAsset.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/profile/language/LanguageService.h"
#include "game/shell/settings/LevelInfo.h"
#include "game/telemetry/LifecycleSegmentationService.h"
#include "platform/engine/Application.h"
#include "platform/engine/PreferenceStore.h"
#include "sdk/core/logging/Log.h"

namespace Game {

namespace {

using Lanmere::Corvane::Core::Log;

constexpr const char* LEVEL_REPAIRED_REASON = "level_repaired";

}  // namespace

void NormalLevelService::Inject(Lanmere::Tandrel::Injector& in) {
    // The false marks the service as optional, so GetLevel tests the pointer before using it.
    in(_lifecycleSegmentationService, false);
    BaseLevelService::Inject(in);
}

std::string NormalLevelService::GetUniqueName() { return std::to_string(_playerInventory->Get<LevelNumberItem>()); }

void NormalLevelService::RepairNegativeLevelNumber() {
    const std::int32_t stored = _playerInventory->Get<LevelNumberItem>();
    if (stored >= 0) return;
    std::int32_t repaired = 1;
    std::string source = "level 1 is played instead";
    const std::string key = std::string(PlayerInventory::PREFIX) + "." + LevelNumberItem().key();
    // The backup is looked up under the inventory's own preference key, the prefix, a dot and the
    // item's key. Without a backup, or with one that is negative or does not parse, level 1
    // stands.
    if (const auto good = Platform::Engine::Application::Current().Preferences().BackupString(key)) {
        try {
            if (const std::int32_t copy = Lanmere::Tandrel::Inventory::PersistentInventory::ParseAmount(*good); copy >= 0) {
                repaired = copy;
                source = "the last good copy's level " + std::to_string(copy) + " is played instead";
            }
        } catch (const std::exception&) {
            // the copy is spoilt too: level 1
        }
    }
    Log::Severe(BaseLevelService::LOG_TAG, "The level number " + std::to_string(stored) + " is below 0; " + source);
    // The inventory takes a difference, not a new value: with -5 stored and a good copy of 42 it
    // adds 47.
    _playerInventory->Add<LevelNumberItem>(repaired - stored, LEVEL_REPAIRED_REASON);
}

Level* NormalLevelService::GetLevel(std::string_view suffix) {
    // Must come before any lookup, because both paths build the level's name from this number.
    RepairNegativeLevelNumber();
    if (LevelInfo::GetGameMode() == GameMode::Game && _lifecycleSegmentationService != nullptr &&
        _lifecycleSegmentationService->ShouldUseSegmentedLevelsForCurrentLevel()) {
        if (Level* level = GetSegmentedLevel()) return level;
    }
    return BaseLevelService::GetLevel(suffix);
}

void NormalLevelService::OnLevelSkipped(const std::string& playedName) {
    std::int32_t number = 0;
    const auto [end, error] = std::from_chars(playedName.data(), playedName.data() + playedName.size(), number);
    // The whole name has to be a number: "58" is taken, while "58a" stops early and leaves the
    // player's number alone. With 57 stored, "58" adds 1.
    if (error != std::errc() || end != playedName.data() + playedName.size()) return;
    // The level played is the player's level from now on: the one that cannot be played is passed.
    _playerInventory->Add<LevelNumberItem>(number - _playerInventory->Get<LevelNumberItem>(), LEVEL_SKIPPED_REASON);
}

Level* NormalLevelService::GetSegmentedLevel() {
    const std::string name = GetUniqueName();
    const std::string segment = SanitizeSuffix(_lifecycleSegmentationService->GetLevelSuffix());
    const std::string levelId = segment.empty() ? name : name + "_" + segment;
    Level cached = ReadCache();
    // The Id carries the segment, so a cached "57_Easy" is not served once the segment has changed
    // to "Regular".
    if (cached.Id == levelId && IsPlayable(cached)) return HoldCachedLevel(std::move(cached));

    // File name and Id differ: number 57 with segment "Easy" reads the file "57Easy" but is known
    // as "57_Easy".
    const std::string path = SEGMENTED_LEVELS_PATH + LanguageName() + "/" + name + segment;
    LevelFileProblem problem;
    auto asset = LoadAsset<SegmentedLevelAsset>(path, problem);
    if (!asset) {
        // The ordinary level is played instead; only a file that is broken as a file is worth a line.
        if (problem.kind == LevelFileProblem::Kind::Empty || problem.kind == LevelFileProblem::Kind::CutShort) {
            Log::Error(BaseLevelService::LOG_TAG, Unreadable(path, problem));
        }
        return nullptr;
    }
    // Set before caching, since the next request compares the cached Id with this one.
    asset->level.Id = levelId;
    return HoldAndCache(std::move(asset));
}

}  // namespace Game
