// Stand-in: opens and steps the multiple-hint booster's tutorial's view (comes with the tutorials)
#pragma once

namespace Game {

// Stand-in of the multiple-hint booster's tutorial's view controller; the tutorial's steps come with the tutorials.
class MultipleHintTutorialViewController {};

}  // namespace Game
