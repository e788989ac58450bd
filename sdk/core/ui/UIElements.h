#pragma once

namespace Platform::Engine {
class GameObject;
class RectTransform;
}  // namespace Platform::Engine

namespace Lanmere::Corvane::Core::Internal {

// The SDK's overlay canvas and the screen objects that live on it, each made on first use from the
// template that the SDK's build settings (ResourceData) name, and made again on the next read once
// the engine has destroyed it. The canvas sits at the top of the hierarchy and survives scene
// loads; the other objects are placed under it, except a replacement loading blocker of the game's
// (DeveloperData.CustomLoadingBlocker) that brings its own canvas, which is placed at the top. The
// admin panel and the loading blocker start hidden. A template that the settings do not name, or
// that the template catalogue does not know, makes the read fail (std::runtime_error). Main thread.
class UIElements {
public:
    UIElements() = delete;

    static Platform::Engine::RectTransform& CanvasTransform();
    static Platform::Engine::GameObject& LoadingBlocker();
    static Platform::Engine::GameObject& AdminPanelButton();
    static Platform::Engine::GameObject& AdminPanel();
    static Platform::Engine::GameObject& ScreenShotButton();
    static Platform::Engine::GameObject& HeaderArea();

    // Test fixtures: forgets every object (they stay in the world).
    static void ResetForTests();
};

}  // namespace Lanmere::Corvane::Core::Internal
