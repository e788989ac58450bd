#pragma once

namespace Game {

// Stand-in of the normal mode's end-of-level screen controller, registered by the game scene in
// that mode only; the screen itself comes with the end-of-level screen.
class EndGameViewController {};

}  // namespace Game
