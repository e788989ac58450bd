#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "framework/facades/Rect.h"
#include "framework/views/ReferenceScreen.h"
#include "framework/views/RenderSpace.h"
#include "platform/engine/math/Vector2.h"

namespace Lanmere::Tandrel::View {

// The settings of a context's viewer canvas (registered in the context beside the viewer). A
// sorting layer id other than 0 wins over the name; Camera and World render spaces need a camera
// service in the context. The device's safe area and screen size come from the device-facts facade.
class ViewerProperties {
public:
    bool overrideSorting = false;          // only for canvases nested in another
    std::int32_t sortingLayerId = 0;
    std::string sortingLayerName;
    std::int32_t sortingOrder = 0;
    bool hasRaycaster = true;              // pointer events reach the canvas
    bool pixelPerfect = false;
    bool forceGammaColorSpace = false;     // vertex colours always in gamma space
    RenderSpace renderSpace = RenderSpace::Camera;
    ReferenceScreen referenceScreen = ReferenceScreen::Standard916;
    bool makeReferenceEven = false;

    // The canvas scaler's reference resolution: width 375, height 667 (813 for Narrow9195, any other
    // value counting as Standard916); made even, 374 and an odd height less one.
    Platform::Engine::Vector2 ReferenceResolution() const;

    // The device's safe area in pixels and the screen's size, through NativeData.
    static Corvane::Rect SafeArea();
    static std::pair<std::int32_t, std::int32_t> ScreenSize();
};

}  // namespace Lanmere::Tandrel::View
