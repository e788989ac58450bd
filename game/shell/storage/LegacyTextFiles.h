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
    // of that name holds the milestone table (an object of kind names to two-integer arrays): the
    // text is stored there under that key, the domain saved at once, and the file deleted once the
    // save has reached the disk. True when it moved. Nothing else deletes or changes anything: a file
    // of another shape or cut short is left as it is, as is a file beside a stored key unless it
    // holds the stored text itself (a move that stopped before its delete); a file or domain that
    // cannot be read is logged and left for a later start.
    static bool MigrateLevelEndRuntimeData();
};

}  // namespace Game
