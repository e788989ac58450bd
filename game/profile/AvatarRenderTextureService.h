// Stand-in: renders the player's avatar for the profile popups (comes with the profile)
#pragma once

namespace Game {

// Stand-in of the render texture that shows the player's avatar in the profile popups and the dash
// popup's animated background, held by the project context's template. It renders nothing here:
// the dash background's start and unload are counted, and whether it plays is kept; avatars come
// with the profile screens.
class AvatarRenderTextureService final {
public:
    void InstantiateandPlayMatchaDashBgRenderTextureAnimation() {
        ++matchaDashBackgroundStarts;
        matchaDashBackgroundPlaying = true;
    }
    void UnloadMatchaDashBgRenderTextureAnimation() {
        ++matchaDashBackgroundUnloads;
        matchaDashBackgroundPlaying = false;
    }

    int matchaDashBackgroundStarts = 0;    // InstantiateandPlayMatchaDashBgRenderTextureAnimation calls
    int matchaDashBackgroundUnloads = 0;   // UnloadMatchaDashBgRenderTextureAnimation calls
    bool matchaDashBackgroundPlaying = false;
};

}  // namespace Game
