#pragma once

namespace Game {

// What the menu's middle area says to the player at a menu opening.
enum class CommunicationType { Logo = 0, SessionGreeting = 1, Arena = 2, TimedArena = 3, Milestone = 4, TargetedContent = 5 };

}  // namespace Game
