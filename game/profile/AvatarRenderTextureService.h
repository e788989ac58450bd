// Stand-in: renders the player's avatar for the profile popups (comes with the profile)
#pragma once

namespace Game {

// Stand-in of the render texture that shows the player's avatar in the profile popups, held by the
// project context's template. It renders nothing here; avatars come with the profile screens.
class AvatarRenderTextureService final {};

}  // namespace Game
