/*
 * Turns gameplay events into changes of the in-level record and writes the record to the
 * preference store. Handlers reach the record through the virtual SaveData(), so the derived class
 * chooses its type and key, while SaveGameData serialises it whole each time. Initialize
 * subscribes and then hands the stored text to LoadDataIfExists, for which ReadRecord does the
 * parsing. The choice of events made in FollowEvents is kept in followsAll_ for UnfollowEvents.
 */
#include "game/core/save/BaseInGameSaveDataController.h"

#include <exception>

#include "framework/context/ContextExtensions.h"
#include "game/core/levels/Cell.h"
#include "game/core/levels/Word.h"
#include "game/core/save/DailySaveData.h"
#include "game/core/save/LevelSaveData.h"
#include "game/shell/events/ExtraWordFoundEvent.h"
#include "game/shell/events/HintUsedEvent.h"
#include "game/shell/events/MultipleHintUsedEvent.h"
#include "game/shell/events/NewGameEvent.h"
#include "game/shell/events/SaveGameEvent.h"
#include "game/shell/events/TileRewardSuccessEvent.h"
#include "game/shell/events/WordFoundEvent.h"
#include "game/shell/scenes/SceneController.h"
#include "platform/engine/Application.h"
#include "platform/engine/PreferenceStore.h"
#include "sdk/core/json/CorvaneJson.h"
#include "sdk/core/logging/Log.h"

namespace Game {
namespace {

using Lanmere::Corvane::Tools::CorvaneJson;
using Lanmere::Corvane::Tools::JsonObject;

using Platform::Engine::Prefs;

}  // namespace

void BaseInGameSaveDataController::Initialize() {
    FollowEvents();
    // Without a stored key the text is empty, which leaves the record as it was.
    LoadDataIfExists(GetSaveDataString());
}

void BaseInGameSaveDataController::FollowEvents() {
    followsAll_ = !SceneController::IsTutorialLevelScene();
    FollowEvent<SaveGameEvent>(this, TANDREL_LISTENER(this, &BaseInGameSaveDataController::OnSaveGame));
    FollowEvent<NewGameEvent>(this, TANDREL_LISTENER(this, &BaseInGameSaveDataController::OnNewGameEvent));
    FollowEvent<WordFoundEvent>(this, TANDREL_LISTENER(this, &BaseInGameSaveDataController::OnWordFound));
    if (!followsAll_) return;
    FollowEvent<ExtraWordFoundEvent>(this, TANDREL_LISTENER(this, &BaseInGameSaveDataController::OnExtraWordFound));
    FollowEvent<HintUsedEvent>(this, TANDREL_LISTENER(this, &BaseInGameSaveDataController::OnHintUsed));
    FollowEvent<TileRewardSuccessEvent>(this,
                                        TANDREL_LISTENER(this, &BaseInGameSaveDataController::OnTileRewardSuccess));
    FollowEvent<MultipleHintUsedEvent>(this, TANDREL_LISTENER(this, &BaseInGameSaveDataController::OnMultipleHintUsed));
}

void BaseInGameSaveDataController::UnfollowEvents() {
    // The list followed, not the scene type now: by the time the scene's context is dismissed the
    // scene controller may already name the next scene.
    UnfollowEvent<SaveGameEvent>(this, TANDREL_LISTENER(this, &BaseInGameSaveDataController::OnSaveGame));
    UnfollowEvent<NewGameEvent>(this, TANDREL_LISTENER(this, &BaseInGameSaveDataController::OnNewGameEvent));
    UnfollowEvent<WordFoundEvent>(this, TANDREL_LISTENER(this, &BaseInGameSaveDataController::OnWordFound));
    if (!followsAll_) return;
    UnfollowEvent<ExtraWordFoundEvent>(this, TANDREL_LISTENER(this, &BaseInGameSaveDataController::OnExtraWordFound));
    UnfollowEvent<HintUsedEvent>(this, TANDREL_LISTENER(this, &BaseInGameSaveDataController::OnHintUsed));
    UnfollowEvent<TileRewardSuccessEvent>(this,
                                          TANDREL_LISTENER(this, &BaseInGameSaveDataController::OnTileRewardSuccess));
    UnfollowEvent<MultipleHintUsedEvent>(this,
                                         TANDREL_LISTENER(this, &BaseInGameSaveDataController::OnMultipleHintUsed));
    // A repeated unfollow then stops after the three basic events.
    followsAll_ = false;
}

// More than a query: asking for another level's id discards the save. With a record of level "12",
// asking for "13" deletes it and returns false, and asking for "12" again then finds no key. A
// record without an id counts as a mismatch too.
bool BaseInGameSaveDataController::HasSavedGame(std::string_view id) {
    if (!HasKey()) return false;
    const std::optional<std::string> recordId = RecordId();
    if (recordId && *recordId == id) return true;
    DeleteSave();
    return false;
}

void BaseInGameSaveDataController::SaveGameData() { Prefs().SetString(SaveDataKey(), SaveData().SerializeData()); }

void BaseInGameSaveDataController::DeleteSave() {
    // The record in memory goes together with the key; otherwise the next save event would write
    // the old finds back to the store.
    ResetData();
    Prefs().DeleteKey(SaveDataKey());
}

void BaseInGameSaveDataController::SetSessionCount(int sessionCount) {
    SaveData().SetSessionCount(sessionCount);
    SaveGameData();
}

// Changes memory only, as it is meant for frequent calls; the time reaches the store with the next
// SaveGameData.
void BaseInGameSaveDataController::IncrementPlayTime(float deltaTime) { SaveData().IncrementPlayTime(deltaTime); }

float BaseInGameSaveDataController::GetPlayTime() const { return SaveData().GetPlayTime(); }

void BaseInGameSaveDataController::IncrementCoinHintUsageCount() {
    SaveData().IncrementCoinHintUsageCount();
    SaveGameData();
}

std::string BaseInGameSaveDataController::GetSaveDataString() const { return Prefs().GetString(SaveDataKey(), ""); }

bool BaseInGameSaveDataController::HasKey() const { return Prefs().HasKey(SaveDataKey()); }

// Ends in one of three ways: empty text returns with the record untouched, a readable map replaces
// the record, and everything else falls through to the reset and key deletion at the bottom.
template <class TRecord>
void BaseInGameSaveDataController::ReadRecord(std::string_view text, TRecord& record) {
    if (text.empty()) return;
    try {
        const JsonObject tree = CorvaneJson::Deserialize(text);
        // Valid JSON of another kind, such as a bare number or a list, does not throw, so it needs
        // this check to be treated as unreadable.
        if (tree.GetKind() == JsonObject::Kind::Map) {
            record = CorvaneJson::ConvertTo<TRecord>(tree);
            return;
        }
    } catch (const std::exception&) {
        // handled below, like any text that is no record
    }
    // A failed parse or conversion throws before the assignment, so the record may still hold
    // earlier contents and is emptied here.
    record = TRecord();
    Prefs().DeleteKey(SaveDataKey());
    Lanmere::Corvane::Core::Log::Warning("SAVE", "The in-level save under " + SaveDataKey() +
                                                     " cannot be read; it is deleted and the level starts fresh");
}

// The template's body is visible only in this source file, so each record type used by a derived
// controller needs its own instantiation here; a new type without one fails at link time.
template void BaseInGameSaveDataController::ReadRecord<LevelSaveData>(std::string_view, LevelSaveData&);
template void BaseInGameSaveDataController::ReadRecord<DailySaveData>(std::string_view, DailySaveData&);

void BaseInGameSaveDataController::OnSaveGame(const SaveGameEvent&) { SaveGameData(); }

void BaseInGameSaveDataController::OnWordFound(const WordFoundEvent& event) {
    // An event without a word adds nothing to the record but still causes a write.
    if (event.Word != nullptr) SaveData().OnFordWord(event.Word->GetValue());
    SaveGameData();
}

void BaseInGameSaveDataController::OnExtraWordFound(const ExtraWordFoundEvent& event) {
    SaveData().OnExtraFordWord(event.Value);
    SaveGameData();
}

void BaseInGameSaveDataController::OnHintUsed(const HintUsedEvent& event) {
    // A hint from this source is counted in addition to having its cell recorded; other sources
    // record the cell only.
    if (event.source == HintUsageSource::CellFound) SaveData().CellFoundHintUsed();
    SaveData().OnHintUsed(event.x, event.y);
    SaveGameData();
}

void BaseInGameSaveDataController::OnTileRewardSuccess(const TileRewardSuccessEvent& event) {
    // A rewarded tile goes into the record the same way as a hinted cell, so the record does not
    // tell the two apart through this call.
    SaveData().OnHintUsed(event.x, event.y);
    SaveGameData();
}

void BaseInGameSaveDataController::OnMultipleHintUsed(const MultipleHintUsedEvent& event) {
    for (const Cell* cell : event.hintCells) {
        // Null entries are skipped and the remaining cells still recorded; with three cells, one
        // of them null, two are added before the single write.
        if (cell != nullptr) SaveData().OnHintUsed(cell->x, cell->y);
    }
    SaveGameData();
}

}  // namespace Game
