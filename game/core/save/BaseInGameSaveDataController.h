#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/context/Hooks.h"
#include "game/core/save/ISaveDataController.h"

namespace Game {

class ISaveData;
struct ExtraWordFoundEvent;
struct HintUsedEvent;
struct MultipleHintUsedEvent;
struct NewGameEvent;
struct SaveGameEvent;
struct TileRewardSuccessEvent;
struct WordFoundEvent;

// Keeps the in-level save record of one game mode under its key in the engine's preference store,
// as JSON text: loaded when the game scene's context initialises, updated from the gameplay events
// and written after each change (found words, extra words, hints, rewarded cells, multiple hints
// once after all their cells, an explicit save), deleted when the level ends or when the stored
// record belongs to another level. The new-game step gives the record its level id without
// writing. In the tutorial-level scene only the save, new-game and found-word events are followed.
//
// A stored text that cannot be read as a record is deleted with a warning, and the level starts
// from an empty record. The record is the controller's own; callers may keep a reference to it.
// One per game scene; main thread only.
class BaseInGameSaveDataController : public ISaveDataController,
                                     public Lanmere::Tandrel::IInitializable,
                                     public Lanmere::Tandrel::IDismissible {
public:
    bool HasSavedGame(std::string_view id) override;
    ISaveData& LoadGameData() override { return SaveData(); }
    void SaveGameData() override;
    void DeleteSave() override;
    void SetSessionCount(int sessionCount) override;
    void IncrementPlayTime(float deltaTime) override;
    float GetPlayTime() const override;
    void IncrementCoinHintUsageCount() override;
    std::string GetSaveDataString() const override;
    bool HasKey() const override;

    void Initialize() override;
    void Dismiss() override { UnfollowEvents(); }

    virtual ISaveData& SaveData() = 0;
    virtual const ISaveData& SaveData() const = 0;
    virtual std::string SaveDataKey() const = 0;
    virtual void ResetData() = 0;
    virtual void OnNewGame(const NewGameEvent& event) = 0;
    // Makes the stored text the record when it is not empty.
    virtual void LoadDataIfExists(std::string_view text) = 0;
    // The id the stored record belongs to (none until the new-game step set it).
    virtual std::optional<std::string> RecordId() const = 0;

    virtual void FollowEvents();
    virtual void UnfollowEvents();

protected:
    // Reads `text` into a fresh `record`; a text that is no such record deletes the key instead
    // (with a warning) and leaves `record` empty.
    template <class TRecord>
    void ReadRecord(std::string_view text, TRecord& record);

private:
    void OnSaveGame(const SaveGameEvent& event);
    void OnNewGameEvent(const NewGameEvent& event) { OnNewGame(event); }
    void OnWordFound(const WordFoundEvent& event);
    void OnExtraWordFound(const ExtraWordFoundEvent& event);
    void OnHintUsed(const HintUsedEvent& event);
    void OnTileRewardSuccess(const TileRewardSuccessEvent& event);
    void OnMultipleHintUsed(const MultipleHintUsedEvent& event);

    bool followsAll_ = false;   // what FollowEvents followed, so that the unfollow mirrors it
};

}  // namespace Game
