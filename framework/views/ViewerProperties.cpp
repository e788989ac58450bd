/*
 * Works out the reference size for the canvas scaler and passes safe-area and screen-size queries
 * on to NativeData.
 */
#include "framework/views/ViewerProperties.h"

#include "framework/facades/NativeData.h"

namespace Lanmere::Tandrel::View {

Platform::Engine::Vector2 ViewerProperties::ReferenceResolution() const {
    int width = 375;
    int height = referenceScreen == ReferenceScreen::Narrow9195 ? 813 : 667;
    if (makeReferenceEven) {
        width = 374;
        // 667 becomes 666 and 813 becomes 812; an even height would stay as it is.
        if (height % 2 != 0) height -= 1;
    }
    return {static_cast<float>(width), static_cast<float>(height)};
}

Corvane::Rect ViewerProperties::SafeArea() { return Corvane::NativeData::SafeArea(); }

std::pair<std::int32_t, std::int32_t> ViewerProperties::ScreenSize() { return Corvane::NativeData::ScreenSize(); }

}  // namespace Lanmere::Tandrel::View
