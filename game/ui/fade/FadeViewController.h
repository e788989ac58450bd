#pragma once

namespace Game {

// Stand-in of a fade panel's controller (its fade in and out behind a popup). It fades nothing
// here; the fade panels come with the UI kit.
class FadeViewController final {};

}  // namespace Game
