#pragma once

namespace Game {

// The text files that older versions kept and that now live elsewhere. Each move runs when its
// owner first loads its data, and deletes the file once its content has a new home.
class LegacyTextFiles {
public:
    LegacyTextFiles() = delete;

    static constexpr const char* DailyQuestFile = "DailyQuestData";
    static constexpr const char* DailyQuestPreference = "DailyQuestDataLocal";
    static constexpr const char* LevelEndRuntimeFile = "LevelEndRuntimeData";
    static constexpr const char* LevelEndRuntimeDomain = "Default";

    // When the file "DailyQuestData" holds text: the text goes to the preference
    // "DailyQuestDataLocal" (replacing what was there) and the file is deleted. True when it moved.
    static bool MigrateDailyQuestData();
    // When the SDK's persistent data domain "Default" has no "LevelEndRuntimeData" yet and the file
    // of that name holds a JSON object: the JSON text is stored there under that key and the file is
    // deleted. A file that does not parse is left alone. True when it moved.
    static bool MigrateLevelEndRuntimeData();
};

}  // namespace Game
