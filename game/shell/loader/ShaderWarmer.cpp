/*
 * Makes a reduced render texture and stretches it across the screen through the image, when one is
 * set.
 */
#include "game/shell/loader/ShaderWarmer.h"

#include "platform/engine/Camera.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/RectTransform.h"

namespace Game {

using namespace Platform::Engine;

void ShaderWarmer::SetCamToRenderTexture() {
    const int width = Screen::Width();
    const int height = Screen::Height();
    // A 1080 by 1920 screen gives a texture of 135 by 240.
    texture_ = std::make_shared<RenderTexture>(width / 8, height / 8);
    // Texture() already returns the new texture here, even with no image to show it.
    if (image == nullptr) return;
    if (auto* rect = image->GetGameObject().GetComponent<RectTransform>()) {
        rect->SetSizeDelta({static_cast<float>(width), static_cast<float>(height)});
    }
    image->SetTexture(texture_);
    image->SetEnabled(true);
}

void ShaderWarmer::RemapReferences(const CloneMap& map) {
    map.Remap(cam);
    map.Remap(image);
}

}  // namespace Game
