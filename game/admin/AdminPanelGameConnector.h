// Stand-in: adds the game's pages to the testers' admin panel: level jumps, level finish (comes with the admin panel)
#pragma once

namespace Game {

// Stand-in of the game's side of the testers' admin panel (its level jumps, the finish-level
// action that raises AdminLevelPassEvent, the localisation debug switch). It adds no panel here;
// the admin panels come with the debug tools.
class AdminPanelGameConnector final {};

}  // namespace Game
