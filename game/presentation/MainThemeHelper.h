// Stand-in: plays the current set's main ambient theme (comes with the presentation)
#pragma once

namespace Game {

// Stand-in of the helper that plays the current set's main ambient theme. It plays nothing here;
// the audio comes with the presentation layer.
class MainThemeHelper final {};

}  // namespace Game
