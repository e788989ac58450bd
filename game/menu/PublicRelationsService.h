// Stand-in: announces what is new to the player, from "PublicRelationsData" (comes with the menu)
#pragma once

namespace Game {

// Stand-in of the menu's announcements to the player (what is new, kept in the text file
// "PublicRelationsData"). It announces nothing here; the menu comes with the meta screens.
class PublicRelationsService final {};

}  // namespace Game
