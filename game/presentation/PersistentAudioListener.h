// Stand-in: hears the game's audio across scene loads (comes with the presentation)
#pragma once

namespace Game {

// Stand-in of the audio listener that survives scene loads, held by the project context's
// template. It hears nothing here; audio comes with the presentation layer.
class PersistentAudioListener final {};

}  // namespace Game
