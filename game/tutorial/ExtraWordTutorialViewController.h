// Stand-in: opens and steps the extra-word tutorial's view (comes with the tutorials)
#pragma once

namespace Game {

// Stand-in of the extra-word tutorial's view controller; the tutorial's steps come with the tutorials.
class ExtraWordTutorialViewController {};

}  // namespace Game
