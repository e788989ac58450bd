// Stand-in: shows the milestones a player reaches at a level's end (comes with the menu)
#pragma once

#include "framework/context/Hooks.h"
#include "game/shell/storage/LegacyTextFiles.h"

namespace Game {

// Stand-in of the milestones shown at a level's end (level counts the player reaches). It shows
// none here; the milestones come with the meta screens. Of the table's load it runs the first
// step already: the table an older version kept in a text file moves into the persistent data.
class LevelEndMilestoneController final : public Lanmere::Tandrel::IInitializable {
public:
    void Initialize() override { LegacyTextFiles::MigrateLevelEndRuntimeData(); }
};

}  // namespace Game
