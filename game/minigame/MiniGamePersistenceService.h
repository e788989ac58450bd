#pragma once

#include <string>
#include <string_view>

namespace Game {

struct MiniGameRuntimeData;

// Keeps the mini-game's record as one JSON object under "MiniGameRuntimeData" in the preference
// store, flushed at every save. Booleans are written as JSON's true and false and the 64-bit times
// as plain numbers. A missing or unreadable record loads as a new one (the unreadable text stays
// until the next save replaces it). Main thread only.
class MiniGamePersistenceService final {
public:
    static constexpr const char* PREF_KEY = "MiniGameRuntimeData";

    MiniGameRuntimeData Load() const;
    // A new record: stage 0, no board, one zero per stage, the stone counts -1, updated now.
    static MiniGameRuntimeData CreateDefault();
    // Stamps the record with the current UTC time (Unix seconds), writes it and flushes the store.
    void Save(MiniGameRuntimeData* data) const;
    void Clear() const;

    // The record's stored text (booleans as true and false).
    static std::string ToJson(const MiniGameRuntimeData& data);
    // The current UTC time in Unix seconds.
    static std::int64_t UtcNowUnixSeconds();
};

}  // namespace Game
