#pragma once

#include <string_view>

namespace Lanmere::Corvane::Core::Internal {

// The SDK's own screen templates, built by code and entered in the engine's template catalogue under
// the names the SDK's build settings (ResourceData) refer to: the overlay canvas, the loading
// blocker, the admin panel and its button, the screenshot button and the admin header area. Each is
// the bare frame of its screen (a rectangle; for the overlay canvas a canvas that takes taps); the
// services that show them fill them in. Register is called by the SDK's registration function.
class CorvaneTemplates {
public:
    CorvaneTemplates() = delete;

    static constexpr std::string_view Canvas = "Corvane/Canvas";
    static constexpr std::string_view LoadingBlocker = "Corvane/LoadingBlocker";
    static constexpr std::string_view AdminPanelButton = "Corvane/AdminPanelButton";
    static constexpr std::string_view AdminPanel = "Corvane/AdminPanel";
    static constexpr std::string_view ScreenShotButton = "Corvane/ScreenShotButton";
    static constexpr std::string_view HeaderArea = "Corvane/HeaderArea";

    // The sorting order of the overlay canvas: above every canvas of the game.
    static constexpr int CanvasSortingOrder = 30000;

    static void Register();
};

}  // namespace Lanmere::Corvane::Core::Internal
