// Stand-in: runs the menu screen: its background, daily roll-over, greeting and opening (comes with the menu)
#pragma once

#include "framework/context/Hooks.h"
#include "framework/injection/Injector.h"
#include "platform/engine/Cloneable.h"

namespace Platform::Engine {
class CloneMap;
class Image;
}  // namespace Platform::Engine

namespace Game {

class ColorProvider;
class SetService;

// Stand-in of the menu UI controller, as far as the stand-in menu goes: the set's background
// picture is not drawn yet, so the menu's full-screen background image takes the set's DarkPrimary
// colour when the controller initialises. The daily roll-over, the greeting, the arena's exit and
// the menu's opening events come with the menu. A component of the menu context's template, bound
// from its instance (eager).
class MenuUIController final : public Platform::Engine::Cloneable<MenuUIController>,
                               public Lanmere::Tandrel::IInitializable {
public:
    void Inject(Lanmere::Tandrel::Injector& in);
    void Initialize() override;

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    // Set in the template: the image over the whole menu canvas, behind the buttons.
    Platform::Engine::Image* background = nullptr;

private:
    SetService* _setService = nullptr;
    ColorProvider* _colorProvider = nullptr;
};

}  // namespace Game
