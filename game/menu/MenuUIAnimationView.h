#pragma once

#include "platform/engine/Component.h"

namespace Platform::Engine {
class CanvasGroup;
class CloneMap;
}  // namespace Platform::Engine

namespace Game {

struct FadeUIEvent;

// The canvas group of the whole menu UI. FadeMenuUI stops every tween of the group, sets its alpha
// to the fade's start and tweens it to the target over the fade's duration (default ease), then
// runs the fade's completion guarded (a failing callback is logged). A fade still running when the
// menu is destroyed stops without its completion. Scene component of the menu.
class MenuUIAnimationView final : public Platform::Engine::Cloneable<MenuUIAnimationView> {
public:
    static constexpr const char* LOG_TAG = "Menu";

    void Initialize() {}
    void FadeMenuUIFromLoader() {}
    void FadeMenuUI(const FadeUIEvent& payload);

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::CanvasGroup* canvasGroup = nullptr;

protected:
    void OnDestroy() override;
};

}  // namespace Game
