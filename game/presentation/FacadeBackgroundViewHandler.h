// Stand-in: shows the facade picture in front of the background during a set change (comes with the presentation)
#pragma once

namespace Game {

// Stand-in of the view handler of the facade background (the picture shown in front of the scene's
// background during a set change), held by the project context's template. It shows nothing here;
// backgrounds come with the presentation layer.
class FacadeBackgroundViewHandler final {};

}  // namespace Game
